#pragma once
// The preview pane of the file manager: shows the selected file as a picture, a small sound
// player, a rendered page, or a caption saying it cannot be previewed.

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QStackedWidget;
class QMovie;
class HtmlView;
class SoundPlayer;

class FilePreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit FilePreviewPane(QWidget* parent = nullptr);
    ~FilePreviewPane() override;
    // An empty path means nothing is selected: "preview cannot be displayed".
    void showFile(const QString& path);
    void stop();                    // stop a playing sound, abandon a picture load
    QString dimensionsText() const; // "%dx%d" while a picture is shown, else empty
    bool isLoading() const;
signals:
    void dimensionsChanged(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showMessage(const QString& text);
    void showPicture(const QString& path, bool animated);
    void showSound(const QString& path);
    void showDocument(const QString& path);
    void showInvalid(const QString& path);
    void setDimensions(const QString& text);
    void fitPicture();
    void releaseMedia();

    QStackedWidget* m_stack = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_picture = nullptr;
    QProgressBar* m_progress = nullptr;
    HtmlView* m_html = nullptr;
    SoundPlayer* m_sound = nullptr;
    QMovie* m_movie = nullptr;
    QImage m_image;
    QString m_dimensions;
    bool m_loading = false;
    unsigned m_generation = 0;
};
