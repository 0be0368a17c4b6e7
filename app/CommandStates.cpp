// Enabled, visible and checked states of the main window's commands.

#include "app/DocumentWindowsHost.h"
#include "app/main.h"

#include "app/BottomPanel.h"
#include "app/TabStrip.h"
#include "app/TagToolBar.h"
#include "editor/Childwin.h"
#include "markup/TcharsetFrm.h"
#include "platform/Codec.h"
#include "platform/Texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Items and buttons that exist only while a document is open.
constexpr int kDocumentItems[] = {cmd::StartExternalBrowser,
                                  cmd::StartInternalBrowser,
                                  cmd::RecolourTags,
                                  cmd::Close,
                                  cmd::CloseAll,
                                  cmd::Save,
                                  cmd::SaveAs,
                                  cmd::Print,
                                  cmd::ImportFile,
                                  cmd::Reopen,
                                  cmd::SaveAll,
                                  cmd::CompressTags};
// These buttons are switched together with the document items. Save is left out because it follows
// the Modified state while a document is open.
constexpr int kDocumentButtons[] = {button::CloseFile,
                                    button::Print,
                                    button::Find,
                                    button::StartExternalBrowser,
                                    button::StartInternalBrowser,
                                    button::Paste};

// The encoding's name; when the bytes overruled the page's META, the panel says so.
QString encodingPanelText(const EncodingDecision& encoding) {
    // When metaOverruled is set, the translated note follows the encoding name after one space.
    const QString name = textEncodingName(encoding.encoding);
    return encoding.metaOverruled ? name + " " + tx("status.metaOverruled") : name;
}

} // namespace

void TMainForm::updateCommandStates() {
    // Repeat depends only on whether any command has been recorded, with or without an open
    // document.
    action(cmd::RepeatLastCommand)->setEnabled(!m_repeat.empty());

    TMDIChild* child = ActiveDocument();
    if (child) {
        const DocumentEditor& memo = *child->memo();
        // Cut and Copy are enabled only while some text is selected.
        m_documentHost->setCutCopyEnabled(memo.SelLength() != 0);
        const bool canUndo = child->history().CanUndo();
        const bool canRedo = child->history().CanRedo();
        toolButton(button::Undo)->setEnabled(canUndo);
        action(cmd::Undo)->setEnabled(canUndo);
        toolButton(button::Redo)->setEnabled(canRedo);
        action(cmd::Redo)->setEnabled(canRedo);
        // Paste is enabled only while the clipboard holds non-empty text at the moment of this
        // update.
        action(cmd::Paste)->setEnabled(!QApplication::clipboard()->text().isEmpty());
        const bool modified = memo.Modified();
        const QIcon bullet = modified ? QIcon(":/named/BMP_BULLET.svg") : QIcon();
        // The icon is changed only when it disagrees with the Modified state: a modified page with
        // no icon gets the bullet, and an unmodified page that has one gets an empty icon.
        if (m_parts.tabStrip->tabIcon(child->tabIndex()).isNull() == modified)
            m_parts.tabStrip->setTabIcon(child->tabIndex(), bullet);
        m_parts.bottom->setPanelText(1, modified ? tx("status.modified") : QString());
        m_parts.bottom->setPanelText(3, lineEndStyleName(child->lineEnds()));
        m_parts.bottom->setPanelText(4, encodingPanelText(child->encoding()));
        // The codec's document encoding follows the active page and goes back to Windows-1252 when
        // no page is open.
        codec::setDocumentEncoding(child->encoding().encoding);
        // A command may have moved the caret without a key or the mouse.
        showCaretPosition();
        toolButton(button::SaveFile)->setEnabled(modified);
        m_projects->updateProjectDocumentStates(*child, modified);
    } else {
        m_parts.bottom->setPanelText(3, QString());
        m_parts.bottom->setPanelText(4, QString());
        codec::setDocumentEncoding(TextEncoding::Windows1252);
        // These run on every update made without a document, unlike the block below, which runs
        // only when that state changes.
        for (int id : {cmd::AddFileToProject, cmd::RemoveFileFromProject, cmd::Undo, cmd::Redo})
            action(id)->setEnabled(false);
        for (int id : {button::Cut, button::Copy, button::Undo, button::Redo})
            toolButton(id)->setEnabled(false);
        m_parts.tagToolBar->pages()->setCurrentIndex(0);
        m_parts.tagToolBar->hide();
        m_search->closeSearchWindow();
        delete findChild<TcharsetFrm*>(); // rule 3: the tool window goes with the last document
    }

    // Rule 4: the project commands wait for an open project.
    m_projects->updateProjectCommandStates();

    // Rule 5: the Edit and Tabs menus and the document commands follow the first and last
    // document.
    const bool hasDocument = child != nullptr;
    // m_tabsMenuShown remembers the last state, so the menus and document items are switched only
    // when the first page opens or the last one closes, not on every update.
    if (hasDocument != m_tabsMenuShown) {
        m_tabsMenuShown = hasDocument;
        for (int id : {cmd::EditMenu, cmd::TabsMenu}) {
            menu(id)->menuAction()->setVisible(hasDocument);
            menu(id)->menuAction()->setEnabled(hasDocument);
        }
        for (int id : kDocumentItems)
            action(id)->setEnabled(hasDocument);
        for (int id : kDocumentButtons)
            toolButton(id)->setEnabled(hasDocument);
        // The no-document branch above never touches the Save button, so it is switched off here.
        if (!hasDocument)
            toolButton(button::SaveFile)->setEnabled(false);
    }
}

// Switches off every top menu, the tab strip, the tag pages and the main tool bar;
// EnableMainCommands undoes this.
void TMainForm::DisableMainCommands() {
    for (QMenu* top : {menu(cmd::FileMenu), menu(cmd::EditMenu), menu(cmd::ProjectMenu),
                       menu(cmd::OptionsMenu), menu(cmd::TabsMenu), menu(cmd::HelpMenu)})
        top->menuAction()->setEnabled(false);
    m_parts.tabStrip->setEnabled(false);
    m_parts.tagToolBar->pages()->setEnabled(false);
    m_parts.mainToolBar->setEnabled(false);
}

// Edit and Tabs go back to m_tabsMenuShown instead of being enabled outright, so a Disable
// followed by an Enable with no document open leaves them off.
void TMainForm::EnableMainCommands() {
    for (QMenu* top :
         {menu(cmd::FileMenu), menu(cmd::ProjectMenu), menu(cmd::OptionsMenu), menu(cmd::HelpMenu)})
        top->menuAction()->setEnabled(true);
    for (QMenu* top : {menu(cmd::EditMenu), menu(cmd::TabsMenu)})
        top->menuAction()->setEnabled(m_tabsMenuShown);
    m_parts.tabStrip->setEnabled(true);
    m_parts.tagToolBar->pages()->setEnabled(true);
    m_parts.mainToolBar->setEnabled(true);
}
