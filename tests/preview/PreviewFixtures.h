#pragma once
// Small picture and page files written into a temporary folder for the preview tests.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

namespace fixtures {

inline QString dataFile(const char* name) {
    return QStringLiteral(QM_TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

// Writes a picture of the given size; the format follows the file's extension.
inline QString writePicture(const QDir& dir, const QString& name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    const QString path = dir.filePath(name);
    const QString format = name.section('.', -1).toLower();
    return image.save(path, format.toLatin1().constData()) ? path : QString();
}

inline QString writeFile(const QDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace fixtures
