#pragma once
// The tag dialogs that re-edit a tag (horizontal line, page body, lists, object) and the
// context menu's edit item, which runs the dialog of the tag under the caret.

#include "app/LauncherHost.h"

class QAction;
namespace dialogs {
enum class ListKind;
struct ListMarkup;
} // namespace dialogs

class TagDialogLauncher : public Launcher {
public:
    // editTag: the context menu's edit item.
    TagDialogLauncher(LauncherHost& host, QAction& editTag);

private:
    // fromEditTag: run by Commande1Click, which holds the editor's drawing until the selection
    // is narrowed.
    void HorizontalLineDialog(bool fromEditTag);
    void DocumentBodyDialog();
    void ListDialog(dialogs::ListKind buttonKind, bool fromEditTag);
    void writeList(TMDIChild& child, const dialogs::ListMarkup& list);
    // Re-edits the OBJECT element in the selection or makes a new one (ObjectCommands.cpp).
    void ObjectDialog(bool fromEditTag);
    // Re-edits the tag under the caret with its dialog.
    void Commande1Click();
};
