/*
 * A row of play, pause and stop buttons drives one lazily made media player. The player's error,
 * status and state signals feed unplayable() and updateButtons(), so the enabled buttons always
 * follow the player. Without Qt Multimedia every call does nothing and all buttons stay disabled.
 */
#include "preview/SoundPlayer.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

#ifdef QM_HAVE_MULTIMEDIA
#include <QAudioOutput>
#include <QMediaPlayer>
#endif

SoundPlayer::SoundPlayer(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->addStretch();
    // Stretches on both sides of the buttons keep them centred in the row.
    const auto makeButton = [&](QStyle::StandardPixmap icon, const char* name) {
        auto* button = new QPushButton(style()->standardIcon(icon), QString(), this);
        button->setObjectName(name);
        row->addWidget(button);
        return button;
    };
    m_play = makeButton(QStyle::SP_MediaPlay, "play");
    m_pause = makeButton(QStyle::SP_MediaPause, "pause");
    m_stop = makeButton(QStyle::SP_MediaStop, "stop");
    row->addStretch();
    connect(m_play, &QPushButton::clicked, this, &SoundPlayer::play);
    connect(m_pause, &QPushButton::clicked, this, &SoundPlayer::pause);
    connect(m_stop, &QPushButton::clicked, this, &SoundPlayer::stop);
    // No player exists yet, so this disables all three buttons.
    updateButtons();
}

SoundPlayer::~SoundPlayer() {
    // Stops playback and releases the file before the player child is destroyed with the widget.
    close();
}

#ifdef QM_HAVE_MULTIMEDIA

namespace {

// Qt 6.4's GStreamer backend crashes while it builds a player on systems that lack GStreamer's
// base plugins; the FFmpeg backend has no such dependency. The backend is chosen once, when the
// first player is made, and a user's own QT_MEDIA_BACKEND still wins.
void preferFfmpegBackend() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

} // namespace

void SoundPlayer::ensurePlayer() {
    if (m_player)
        return;
    // This has to come before the QMediaPlayer below is constructed, or it would not take effect.
    preferFfmpegBackend();
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    // Playback problems that the player reports after open() returns arrive through these signals,
    // not through open's result.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            emit unplayable();
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::InvalidMedia)
                    emit unplayable();
                updateButtons();
            });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &SoundPlayer::updateButtons);
}

bool SoundPlayer::open(const QString& path) {
    // Releases the previous file first, so a failed open leaves no old sound selected.
    close();
    if (!QFileInfo(path).isFile())
        return false;
    ensurePlayer();
    // With no usable backend, the player exists but open still reports false.
    if (!m_player->isAvailable())
        return false;
    m_player->setSource(QUrl::fromLocalFile(path));
    updateButtons();
    // Only an error already known at this point makes open fail.
    return m_player->error() == QMediaPlayer::NoError;
}

void SoundPlayer::play() {
    // Without this check, play after close would start a player with no source.
    if (m_player && !m_player->source().isEmpty())
        m_player->play();
}

void SoundPlayer::pause() {
    if (m_player)
        m_player->pause();
}

void SoundPlayer::stop() {
    if (m_player)
        m_player->stop();
}

void SoundPlayer::close() {
    if (!m_player)
        return;
    m_player->stop();
    // An empty source counts as "no file" in play and in updateButtons.
    m_player->setSource(QUrl());
}

bool SoundPlayer::isPlaying() const {
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void SoundPlayer::updateButtons() {
    const bool open = m_player && !m_player->source().isEmpty();
    const auto state = m_player ? m_player->playbackState() : QMediaPlayer::StoppedState;
    // Play is on whenever a file is loaded and not playing, pause only while it plays, and stop
    // while it plays or is paused.
    m_play->setEnabled(open && state != QMediaPlayer::PlayingState);
    m_pause->setEnabled(open && state == QMediaPlayer::PlayingState);
    m_stop->setEnabled(open && state != QMediaPlayer::StoppedState);
}

#else // Built without Qt Multimedia: no sound can be played.

void SoundPlayer::ensurePlayer() {}
bool SoundPlayer::open(const QString&) {
    return false;
}
void SoundPlayer::play() {}
void SoundPlayer::pause() {}
void SoundPlayer::stop() {}
void SoundPlayer::close() {}
bool SoundPlayer::isPlaying() const {
    return false;
}
// The buttons still exist here, so they are disabled rather than hidden.
void SoundPlayer::updateButtons() {
    m_play->setEnabled(false);
    m_pause->setEnabled(false);
    m_stop->setEnabled(false);
}

#endif
