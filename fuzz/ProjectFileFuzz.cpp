// Any bytes as a project file: no crash, no hang, a sound entry list, and a list that writes and
// reads back unchanged.

#include "project/ProjectFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

// Whether a file "exists" follows from the path itself, so that runs repeat.
std::optional<project::FileFacts> someExist(const std::string& path) {
    // Paths whose length is a multiple of three count as missing, so a 6-byte path is absent and a
    // 7-byte one exists with facts built from "7"; this makes the loader skip some entries for
    // missing files.
    if (path.size() % 3 == 0)
        return std::nullopt;
    return project::FileFacts{"1/2/97", std::to_string(path.size())};
}

// Every path exists, so the reload below has no missing files to skip.
std::optional<project::FileFacts> allExist(const std::string& path) {
    return project::FileFacts{"1/2/97", std::to_string(path.size())};
}

// Rejects names ending in 'x' and accepts the empty name; both loads use it, so an entry the first
// load kept passes it again.
bool acceptAlmostAll(std::string_view name) {
    return name.empty() || name.back() != 'x';
}

// Aborts on a repeated full path, on more than one main entry, or on a main index at or past the
// count, so an empty list must report a negative index.
void check(const project::ProjectList& list) {
    std::set<std::string> paths;
    int mains = 0;
    for (const project::ProjectEntry& entry : list.entries()) {
        if (!paths.insert(entry.fullPath()).second)
            std::abort();
        mains += entry.main ? 1 : 0;
    }
    if (mains > 1 || list.mainIndex() >= list.count())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const project::ProjectFileText text = project::parseProjectFile(bytes);
    project::ProjectList list(acceptAlmostAll);
    project::loadProjectEntries(text, list, someExist);
    check(list);

    // The written text, reloaded with every file present, must skip nothing and give the same
    // count, main index and full paths, in the same order.
    const std::string written = project::writeProjectFile(list.entries(), list.mainIndex());
    project::ProjectList again(acceptAlmostAll);
    const project::LoadOutcome outcome =
        project::loadProjectEntries(project::parseProjectFile(written), again, allExist);
    check(again);
    if (!outcome.skipped.empty() || again.count() != list.count() ||
        again.mainIndex() != list.mainIndex())
        std::abort();
    for (int i = 0; i < list.count(); ++i)
        if (again.entries()[std::size_t(i)].fullPath() != list.entries()[std::size_t(i)].fullPath())
            std::abort();
    return 0;
}
