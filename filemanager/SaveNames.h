#pragma once
// File names chosen in the file manager: the name box after a type change in a save mode, the
// path that OK gives in a save mode, and the files OK takes in an open mode.

#include <string>
#include <vector>

namespace filemanager {

// The extension of a path's last part, with its ".", or empty ("a.b/c" has none).
std::string extensionOf(const std::string& path);

// A save mode's name box after choosing a type with these patterns: one pattern holding ".*"
// leaves it; otherwise the extension becomes that of the first pattern.
std::string nameForType(const std::string& name, const std::string& patterns);

// The extension a save in mode 3 appends for a type: the first pattern without its "*";
// none for "*.*".
std::string typeExtension(const std::string& patterns);

struct SaveChoice {
    bool valid = false; // false: "Choose a valid filename to save." and the dialog stays
    std::string path;   // the full path to save to
    std::string folder; // the folder saved to (else the list's) with a final "/": the new
                        // last-used folder
};

// OK in a save mode. `defaultExtension` is the mode's fixed extension (".proj", ".css") or, in
// mode 3, the chosen type's (see typeExtension).
SaveChoice saveChoice(const std::string& listFolder, const std::string& name,
                      const std::string& defaultExtension);

struct ListItem {
    std::string path;
    bool existingFile; // false for folders and vanished entries
};

// OK in an open mode: the selected items in list order that are existing files; all of them
// when several files can be chosen, else the first one.
std::vector<std::string> chosenFiles(const std::vector<ListItem>& selectedInListOrder,
                                     bool several);

// A size as the file list shows it: kilobytes rounded up, with thousands separators, then
// the unit ("0KB" for nothing).
std::string sizeText(unsigned long long bytes, const std::string& separator,
                     const std::string& unit);

} // namespace filemanager
