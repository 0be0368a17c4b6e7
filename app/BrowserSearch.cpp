#include "app/BrowserSearch.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kStepCycle = 40;

struct EntryKind {
    bool exists = false;
    bool folder = false;     // a real folder, not a link to one
    bool executable = false; // a regular file (or a link to one) the user may run
    unsigned long long device = 0;
};

EntryKind kindOf(const QString& path) {
    EntryKind kind;
    const QByteArray native = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(native.constData(), &link) != 0)
        return kind;
    kind.exists = true;
    kind.device = static_cast<unsigned long long>(link.st_dev);
    if (S_ISDIR(link.st_mode)) {
        kind.folder = true;
        return kind;
    }
    struct stat target {};
    if (::stat(native.constData(), &target) == 0 && S_ISREG(target.st_mode))
        kind.executable = ::access(native.constData(), X_OK) == 0;
    return kind;
}

QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QStringList listFolder(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

QStringList BrowserSearch::run(const QString& root) {
    QStringList found;
    m_step = 0;
    const EntryKind start = kindOf(root);
    if (start.folder)
        walk(withSlash(root), start.device, found);
    return found;
}

void BrowserSearch::walk(const QString& folder, unsigned long long device, QStringList& found) {
    const QStringList entries = list ? list(folder) : listFolder(folder);
    for (const QString& name : entries) {
        if (stopped && stopped())
            return;
        const QString path = folder + name;
        const EntryKind kind = kindOf(path);
        if (kind.folder && kind.device == device)
            walk(path + QLatin1Char('/'), device, found);
        else if (kind.executable && names.contains(name))
            found.append(path);
        step();
    }
}

void BrowserSearch::step() {
    m_step = (m_step + 1) % kStepCycle;
    if (stepped)
        stepped(m_step);
}
