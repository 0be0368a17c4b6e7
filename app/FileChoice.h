#pragma once
// What the file manager dialog gave back: the chosen file or files, and the picture size it
// read for a chosen image.

#include <QString>
#include <QStringList>

struct FileChoice {
    bool accepted = false;
    QString fileName;
    QStringList files;
    QString dimensions;
};
