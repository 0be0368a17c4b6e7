#pragma once
// A small player for the sound preview: play, pause and stop buttons over one file. When the
// system has no way to play the file, unplayable() is emitted instead.

#include <QString>
#include <QWidget>

class QPushButton;
class QMediaPlayer;
class QAudioOutput;

class SoundPlayer : public QWidget {
    Q_OBJECT
public:
    explicit SoundPlayer(QWidget* parent = nullptr);
    ~SoundPlayer() override;

    // Opens the file without playing it; false when it cannot be played at all.
    bool open(const QString& path);
    void play();
    void pause();
    void stop();
    // Stops playing and lets go of the file.
    void close();
    bool isPlaying() const;

signals:
    void unplayable();

private:
    void ensurePlayer();
    void updateButtons();

    QPushButton* m_play = nullptr;
    QPushButton* m_pause = nullptr;
    QPushButton* m_stop = nullptr;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
};
