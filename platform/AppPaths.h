#pragma once
// Where the program finds its shipped data and keeps its per-user files.

#include <QString>

namespace apppaths {

// The folder of the executable, with a trailing "/".
QString applicationFolder();
// A shipped data file or folder (relative, "/"-separated): beside the program first, then in
// ../share/quillmark/ relative to it. Returns the first candidate when neither exists.
QString dataPath(const QString& relative);
// The per-user cache folder, created on demand, with a trailing "/".
QString cacheFolder();
// The per-user configuration folder, created on demand, with a trailing "/".
QString configFolder();

} // namespace apppaths
