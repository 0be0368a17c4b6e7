/*
 * Picks a folder for the local socket that only the effective user may enter. The runtime folder
 * is used when it qualifies, and otherwise a "sockets" folder in the cache folder. It also reads
 * the user id of the peer of a connected socket through SO_PEERCRED.
 */
#include "platform/PrivateSocketFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace singleinstance {
namespace {

constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;

// The user's own folder for the socket, made when missing; one that exists already is closed
// to others when the user owns it, and refused when anyone else does.
QString ownFolderIn(const QString& cache, uid_t user) {
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    const QString folder = cache + QStringLiteral("/sockets");
    const QByteArray name = QFile::encodeName(folder);
    // The folder is made with owner-only bits; one that exists already (EEXIST) goes on to the
    // checks below.
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return {};
    struct stat info {};
    // lstat does not follow links, so a symbolic link in the folder's place is refused, and so is
    // a folder owned by someone else.
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != user)
        return {};
    if ((info.st_mode & kOthersBits) != 0 && ::chmod(name.constData(), S_IRWXU) != 0)
        return {};
    // The folder is stated again after chmod to confirm that the bits took effect.
    return isPrivateFolder(folder, user) ? folder : QString();
}

} // namespace

bool isPrivateFolder(const QString& path, uid_t owner) {
    if (path.isEmpty())
        return false;
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == owner && (info.st_mode & kOthersBits) == 0;
}

QString privateSocketFolder(const QString& runtime, const QString& cache, uid_t user) {
    if (isPrivateFolder(runtime, user))
        return runtime;
    return ownFolderIn(cache, user);
}

QString privateSocketFolder() {
    return privateSocketFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                               QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
                               ::geteuid());
}

std::optional<uid_t> peerUserId(qintptr descriptor) {
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    // A negative descriptor or a failed getsockopt gives no id.
    if (descriptor < 0 || ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED,
                                       &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

} // namespace singleinstance
