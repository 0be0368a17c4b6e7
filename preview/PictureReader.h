#pragma once
// Decodes GIF (first frame), JPEG, PNG and BMP files into an image. The caller hears the
// progress in percent and can stop the load at each report; the reader never touches the
// network and a file it cannot decode is a plain failure.

#include <QImage>
#include <QString>
#include <functional>

class QMovie;
class QObject;

struct PictureResult {
    enum class Status { Loaded, Stopped, Unreadable };
    Status status = Status::Unreadable;
    QImage image;
    int width = 0;
    int height = 0;

    bool loaded() const { return status == Status::Loaded; }
};

class PictureReader {
public:
    // Receives 0 to 100 and returns whether to go on; false stops the load.
    using Progress = std::function<bool(int percent)>;

    static PictureResult read(const QString& path, const Progress& progress = {});

    // An animation over a GIF file when it holds more than one frame, else nullptr.
    static QMovie* openAnimation(const QString& path, QObject* parent);
};
