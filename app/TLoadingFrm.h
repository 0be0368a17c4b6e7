#pragma once
// The about box, also shown at start: the program's picture, name, version and notices.

#include <QDate>
#include <QDialog>

class QLabel;

class TLoadingFrm : public QDialog {
    Q_OBJECT
public:
    // Reads the picture; a picture file that is missing or unreadable is reported first, and the
    // box opens without it.
    explicit TLoadingFrm(const QString& picturePath, QWidget* parent = nullptr);

    bool hasPicture() const { return m_hasPicture; }
    QString versionText() const;

    // "Version 2.50a - " and the program file's date in the system's short date format.
    static QString versionLine(const QDate& programDate);

private:
    QLabel* m_version = nullptr;
    bool m_hasPicture = false;
};
