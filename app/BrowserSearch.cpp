#include "app/BrowserSearch.h"

#include <QFile>
#include <cstring>
#include <dirent.h>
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

// wanted: the entry bears a searched name; only then is a file looked at as a program.
EntryKind kindOf(const QString& path, bool wanted) {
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
    if (!wanted)
        return kind;
    struct stat target {};
    if (::stat(native.constData(), &target) == 0 && S_ISREG(target.st_mode))
        kind.executable = ::access(native.constData(), X_OK) == 0;
    return kind;
}

QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The entries straight from the directory stream, which says of most of them what they are: a
// file or a link needs no look-up unless it bears a wanted name, so a search costs little more
// than listing the folders. Looking up every entry would cost several times that.
std::vector<BrowserSearch::Entry> readFolder(const QString& folder) {
    std::vector<BrowserSearch::Entry> entries;
    DIR* stream = ::opendir(QFile::encodeName(folder).constData());
    if (!stream)
        return entries;
    while (const dirent* entry = ::readdir(stream)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        const bool mayBeFolder = entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN;
        entries.push_back({QFile::decodeName(name), mayBeFolder});
    }
    ::closedir(stream);
    return entries;
}

} // namespace

QStringList listFolder(const QString& folder) {
    QStringList names;
    for (BrowserSearch::Entry& entry : readFolder(folder))
        names.append(std::move(entry.name));
    return names;
}

QStringList BrowserSearch::run(const QString& root) {
    QStringList found;
    m_step = 0;
    const EntryKind start = kindOf(root, false);
    if (start.folder)
        walk(withSlash(root), start.device, found);
    return found;
}

std::vector<BrowserSearch::Entry> BrowserSearch::entriesOf(const QString& folder) const {
    if (!list)
        return readFolder(folder);
    std::vector<Entry> entries;
    for (const QString& name : list(folder))
        entries.push_back({name, true});
    return entries;
}

void BrowserSearch::walk(const QString& folder, unsigned long long device, QStringList& found) {
    for (const Entry& entry : entriesOf(folder)) {
        if (stopped && stopped())
            return;
        const bool wanted = names.contains(entry.name);
        if (entry.mayBeFolder || wanted) {
            const QString path = folder + entry.name;
            const EntryKind kind = kindOf(path, wanted);
            if (kind.folder && kind.device == device)
                walk(path + QLatin1Char('/'), device, found);
            else if (kind.executable)
                found.append(path);
        }
        step();
    }
}

void BrowserSearch::step() {
    m_step = (m_step + 1) % kStepCycle;
    if (stepped)
        stepped(m_step);
}
