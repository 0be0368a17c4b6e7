/*
 * Builds, once, a table of sixteen rows, one for each way the file manager dialog is used, and
 * hands out rows by mode number. openMode gives the defaults of an open dialog; saveMode and
 * mediaMode change a few fields of it, and buildTable adjusts single rows further. A mode outside
 * the table gets row 0.
 */
#include "filemanager/FileManagerModes.h"

namespace filemanager {

namespace {

// Text ids of the OK captions and window titles.
constexpr int kOpen = 2026;
constexpr int kSave = 7600;
constexpr int kClose = 7597;
constexpr int kOpenTitle = 7586;
constexpr int kSaveTitle = 7601;
constexpr int kGraphicTitle = 740;
constexpr int kBrowseTitle = 924;

ModeInfo openMode(std::vector<int> types, StartFolder start = StartFolder::LastUsed,
                  FolderUpdate update = FolderUpdate::LastUsed) {
    // The values follow ModeInfo's field order: no initial last type, no multi-select, Open
    // caption and title with ampersand kept, no buttons down, no tree, no collection, Cancel kept,
    // help topic 86, not saving, no extension, files chosen.
    return ModeInfo{
        std::move(types), false, false, kOpen, kOpenTitle, false,  start, false, false, false,
        Collection::None, false, 86,    false, nullptr,    update, true};
}

ModeInfo saveMode(int types, const char* extension) {
    ModeInfo info = openMode({types});
    info.okCaptionId = kSave;
    info.titleId = kSaveTitle;
    info.titleWithoutAmpersand = true;
    info.helpTopic = 162;
    info.saveMode = true;
    info.saveExtension = extension;
    return info;
}

ModeInfo mediaMode(int types, Collection collection) {
    ModeInfo info = openMode({types}, StartFolder::Media, FolderUpdate::Media);
    // Preview and Properties start down only when the mode has a media collection, so row 8 starts
    // with both up.
    info.previewDown = collection != Collection::None;
    info.propertiesDown = info.previewDown;
    info.collection = collection;
    return info;
}

// The row's position is its mode number, as the trailing comments mark. modeInfo indexes by
// position, so kModeCount must match the 16 rows pushed here.
std::vector<ModeInfo> buildTable() {
    std::vector<ModeInfo> rows;
    ModeInfo documents = openMode({3000});
    documents.multiSelect = true;
    rows.push_back(documents);                                                   // 0
    rows.push_back(openMode({3000}));                                            // 1
    rows.push_back(openMode({3005}, StartFolder::LastUsed, FolderUpdate::None)); // 2
    rows.push_back(saveMode(3000, nullptr));                                     // 3
    rows.push_back(saveMode(3007, ".proj"));                                     // 4
    ModeInfo picture = mediaMode(3003, Collection::Pictures);                    // 5
    picture.titleId = kGraphicTitle;
    rows.push_back(picture);
    rows.push_back(mediaMode(3002, Collection::Sounds));                                 // 6
    rows.push_back(mediaMode(3001, Collection::Sounds));                                 // 7
    rows.push_back(mediaMode(3004, Collection::None));                                   // 8
    rows.push_back(openMode({3006}));                                                    // 9
    rows.push_back(openMode({3007}));                                                    // 10
    rows.push_back(openMode({3008}));                                                    // 11
    ModeInfo browse = openMode({3009, 3003}, StartFolder::LastUsed, FolderUpdate::None); // 12
    browse.initialTypeLast = true;
    browse.multiSelect = true;
    browse.okCaptionId = kClose;
    browse.titleId = kBrowseTitle;
    browse.propertiesDown = true;
    browse.treeShown = true;
    browse.noCancel = true;
    browse.helpTopic = 350;
    browse.choosesFiles = false;
    rows.push_back(browse);
    ModeInfo parameter = openMode({3009, 3003}, StartFolder::LastUsed, FolderUpdate::None); // 13
    parameter.initialTypeLast = true;
    rows.push_back(parameter);
    rows.push_back(openMode({3010}, StartFolder::LastUsed, FolderUpdate::None)); // 14
    rows.push_back(saveMode(3010, ".css"));                                      // 15
    return rows;
}

} // namespace

const ModeInfo& modeInfo(int mode) {
    // Built on the first call and kept for the program's life.
    static const std::vector<ModeInfo> table = buildTable();
    // For example, 16 or -1 both give row 0.
    if (mode < 0 || mode >= kModeCount)
        mode = 0;
    return table[static_cast<std::size_t>(mode)];
}

bool isSaveMode(int mode) {
    return modeInfo(mode).saveMode;
}

// Every "&" goes, doubled ones too: "A&&B" gives "AB".
std::string withoutAmpersand(const std::string& caption) {
    std::string result;
    for (char c : caption)
        if (c != '&')
            result += c;
    return result;
}

} // namespace filemanager
