#pragma once
// What each use of the file manager dialog fixes: types offered, captions, start folder, extras.

#include <string>
#include <vector>

namespace filemanager {

enum class StartFolder { LastUsed, Media };
enum class Collection { None, Pictures, Sounds };
// Which of the main window's folders OK records.
enum class FolderUpdate { None, LastUsed, Media };

struct ModeInfo {
    std::vector<int> typeTextIds; // joined by "|" into one type text
    bool initialTypeLast;
    bool multiSelect;
    int okCaptionId;
    int titleId;
    bool titleWithoutAmpersand;
    StartFolder startFolder;
    bool previewDown;    // Preview and Properties buttons down at creation
    bool propertiesDown; // Properties button down at creation
    bool treeShown;      // Files button pressed when the dialog appears
    Collection collection;
    bool noCancel; // Help takes the Cancel button's place
    int helpTopic;
    bool saveMode;
    const char* saveExtension; // appended on OK when the name has none; nullptr: by chosen type
    FolderUpdate folderUpdate;
    bool choosesFiles; // false for browsing: OK closes without choosing
};

constexpr int kModeCount = 16;

// The row of a mode 0-15; any other number gives mode 0's row.
const ModeInfo& modeInfo(int mode);

bool isSaveMode(int mode);

// A caption without its "&" accelerator marks ("Save &As..." -> "Save As...").
std::string withoutAmpersand(const std::string& caption);

} // namespace filemanager
