#pragma once
// File icons chosen by extension alone and kept per extension. The default provider looks at
// every file's contents for its type, which makes a folder of thousands of files crawl.
// The file system model asks from its loader thread as well, so the caches are locked.

#include <QFileIconProvider>
#include <QHash>
#include <QMutex>

class QuickIconProvider : public QFileIconProvider {
public:
    // One provider for every file list; it lives as long as the program.
    static QuickIconProvider* shared();

    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    mutable QMutex m_lock;
    mutable QHash<QString, QIcon> m_icons;
    mutable QHash<QString, QString> m_types;
};
