#pragma once
// A small window with what the file system knows of one file or folder: name, type, size,
// dates and permissions.

#include <QDialog>

class FilePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit FilePropertiesDialog(const QString& path, QWidget* parent = nullptr);
};
