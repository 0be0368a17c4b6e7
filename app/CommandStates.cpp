// Enabled, visible and checked states of the main window's commands.

#include "app/main.h"

#include "app/BottomPanel.h"
#include "app/TabStrip.h"
#include "app/TagToolBar.h"
#include "editor/Childwin.h"
#include "platform/Texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

constexpr int kEditMenu = 7609;
constexpr int kTabsMenu = 7612;

// Items and buttons that exist only while a document is open.
constexpr int kDocumentItems[] = {7638, 842,  7733, 7597, 7598, 7600,
                                  7601, 7604, 7599, 7596, 7602, 7708};
constexpr int kDocumentButtons[] = {7506, 7511, 7512, 7517, 7769, 7514};

} // namespace

void TMainForm::UpdateCommandStates() {
    action(7615)->setEnabled(!m_repeat.empty());

    TMDIChild* child = ActiveDocument();
    if (child) {
        const DocumentEditor& memo = *child->Memo1;
        setCutCopyEnabled(memo.SelLength() != 0);
        const bool canUndo = child->history().CanUndo();
        const bool canRedo = child->history().CanRedo();
        toolButton(7516)->setEnabled(canUndo);
        action(7614)->setEnabled(canUndo);
        toolButton(7711)->setEnabled(canRedo);
        action(7712)->setEnabled(canRedo);
        action(7618)->setEnabled(!QApplication::clipboard()->text().isEmpty());
        const bool modified = memo.Modified();
        const QIcon bullet = modified ? QIcon(":/named/BMP_BULLET.svg") : QIcon();
        if (m_tabStrip->tabIcon(child->tabIndex()).isNull() == modified)
            m_tabStrip->setTabIcon(child->tabIndex(), bullet);
        m_bottom->setPanelText(1, modified ? tx("status.modified") : QString());
        // A command may have moved the caret without a key or the mouse.
        showCaretPosition();
        toolButton(7508)->setEnabled(modified);
        updateProjectDocumentStates(*child, modified);
    } else {
        for (int id : {7624, 7625, 7614, 7712})
            action(id)->setEnabled(false);
        for (int id : {7513, 7515, 7516, 7711})
            toolButton(id)->setEnabled(false);
        m_tagToolBar->pages()->setCurrentIndex(0);
        m_tagToolBar->hide();
        closeSearchWindow();
        releaseSpecialCharacters(); // rule 3: the tool window goes with the last document
    }

    // Rule 4: the project commands wait for an open project.
    updateProjectCommandStates();

    // Rule 5: the Edit and Tabs menus and the document commands follow the first and last
    // document.
    const bool hasDocument = child != nullptr;
    if (hasDocument != m_tabsMenuShown) {
        m_tabsMenuShown = hasDocument;
        for (int id : {kEditMenu, kTabsMenu}) {
            menu(id)->menuAction()->setVisible(hasDocument);
            menu(id)->menuAction()->setEnabled(hasDocument);
        }
        for (int id : kDocumentItems)
            action(id)->setEnabled(hasDocument);
        for (int id : kDocumentButtons)
            toolButton(id)->setEnabled(hasDocument);
        if (!hasDocument)
            toolButton(7508)->setEnabled(false);
    }
}

void TMainForm::DisableMainCommands() {
    for (QMenu* top : {menu(7608), menu(7609), menu(7610), menu(7611), menu(7612), menu(7613)})
        top->menuAction()->setEnabled(false);
    m_tabStrip->setEnabled(false);
    m_tagToolBar->pages()->setEnabled(false);
    m_panel4->setEnabled(false);
}

void TMainForm::EnableMainCommands() {
    for (QMenu* top : {menu(7608), menu(7610), menu(7611), menu(7613)})
        top->menuAction()->setEnabled(true);
    for (QMenu* top : {menu(7609), menu(7612)})
        top->menuAction()->setEnabled(m_tabsMenuShown);
    m_tabStrip->setEnabled(true);
    m_tagToolBar->pages()->setEnabled(true);
    m_panel4->setEnabled(true);
}
