#pragma once
// Where the hand-over socket may live, and who is at the other end of it. A socket in a folder
// other users can enter could be replaced by theirs, and they would receive the paths; so the
// socket goes only into a folder the user owns and no one else may enter, and each side still
// checks the other's user id.

#include <QString>
#include <optional>
#include <sys/types.h>

namespace singleinstance {

// Whether path is a folder itself (not a link to one), owned by owner, closed to group and
// others.
bool isPrivateFolder(const QString& path, uid_t owner);

// The runtime folder when it is private to user; else a folder of the program's own in the
// cache folder, created or closed to others as needed. Empty when neither can be had.
QString privateSocketFolder(const QString& runtime, const QString& cache, uid_t user);

// The same for this process: its runtime and cache folders and its effective user.
QString privateSocketFolder();

// The effective user id of the process at the other end of a connected local socket.
std::optional<uid_t> peerUserId(qintptr descriptor);

} // namespace singleinstance
