// The main window's markup commands: the simple tag commands, Font Color, the clipboard and
// selection commands, Repeat Last Command, the case toggle of the selection, and the states and
// captions refreshed when the editor's context menu or the Edit menu opens.

#include "app/main.h"

#include "dialogs/ColourChooser.h"
#include "editor/Childwin.h"
#include "editor/LineEnds.h"
#include "markup/CaretTagName.h"
#include "markup/FontColour.h"
#include "markup/MarkupText.h"
#include "markup/TagCommands.h"
#include "platform/Codec.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"
#include "platform/Utf8Case.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QMenu>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr int kTagNameReach = 64;

// Font Color: a colour value in the selection is replaced by the chosen colour; anything else is
// wrapped in a FONT COLOR pair.
void fontColourCommand(QWidget* parent, TMDIChild& child, RepeatLists& repeat,
                       std::string& capturedTag) {
    DocumentEditor& memo = *child.memo();
    const int start = memo.SelStart();
    const int length = memo.SelLength();
    capturedTag = memo.SelText();
    const markup::FontColourTarget target = markup::fontColourTarget(capturedTag);
    if (target.action == markup::FontColourAction::HashColour) {
        memo.SetSelStart(start + target.hashOffset);
        memo.SetSelLength(7);
        if (std::optional<Colour> preset = markup::hashColour(memo.SelText())) {
            if (std::optional<Colour> chosen = chooseColour(parent, preset))
                InsertMarkup(child, "#" + markup::colourDigits(*chosen), "", EditKind::Replace,
                             true, true, &repeat);
            return;
        }
        memo.SetSelStart(start);
        memo.SetSelLength(length);
    } else if (target.action == markup::FontColourAction::BareDigits) {
        if (std::optional<Colour> chosen = chooseColour(parent, target.preset))
            InsertMarkup(child, markup::colourDigits(*chosen), "", EditKind::Replace, true, true,
                         &repeat);
        return;
    }
    if (std::optional<Colour> chosen = chooseColour(parent, std::nullopt))
        InsertMarkup(child, markup::fontColourOpening(*chosen), markup::kFontColourClosing,
                     EditKind::Wrap, true, true, &repeat);
}

// Replays the remembered insertions as one undo step: the first opens the record, the others
// add to it.
void repeatInsertions(QWidget* window, TMDIChild& child, const RepeatLists& repeat) {
    const RepeatLists entries = repeat; // the insertions below must not see the lists change
    const std::size_t count = entries.openings.size();
    std::optional<WaitCursor> wait;
    std::optional<FrozenDrawing> frozen;
    if (count > 1) {
        wait.emplace();
        frozen.emplace(window);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& closing = entries.closings[i];
        InsertMarkup(child, entries.openings[i], closing,
                     closing.empty() ? EditKind::Insert : EditKind::Wrap, false, i == 0, nullptr);
    }
}

// The separator that follows the edit-tag item of the context menu.
QAction* separatorAfter(QMenu& menu, QAction* item) {
    const QList<QAction*> items = menu.actions();
    const int index = static_cast<int>(items.indexOf(item));
    if (index < 0 || index + 1 >= items.size() || !items[index + 1]->isSeparator())
        return nullptr;
    return items[index + 1];
}

// Cut, Copy and Clear need a selection and Paste clipboard text; the first item offers to edit
// the tag under the caret when a dialog can.
void refreshContextMenu(TMainForm& window) {
    const BuiltMenus& menus = window.menus();
    TMDIChild* child = window.ActiveDocument();
    const bool selection = child && child->memo()->SelLength() > 0;
    for (int id : {cmd::Cut, cmd::Copy, cmd::Clear})
        window.action(id)->setEnabled(selection);
    window.action(cmd::Paste)->setEnabled(!QApplication::clipboard()->text().isEmpty());
    window.action(cmd::FindNext)->setEnabled(window.search().canFindNext());

    std::string name;
    if (child) {
        // A name longer than the list of editable names is never offered, so the stretch of
        // the line around the caret is enough, however long the line.
        const DocumentEditor& memo = *child->memo();
        const int caret = memo.SelStart();
        const int lineStart = memo.LineStart(memo.LineOf(caret));
        const int from = std::max(lineStart, caret - kTagNameReach);
        const int to = std::min(lineStart + memo.LineLength(caret), caret + kTagNameReach);
        name = markup::CaretTagName(memo.TextRange(from, to), caret - from);
    }
    window.caretTagName() = name;
    const bool offered = markup::offersEditTag(name);
    menus.editTag->setText(tx(cmd::EditTag) + codec::toQt(name));
    menus.editTag->setVisible(offered);
    if (QAction* separator = separatorAfter(*menus.contextMenu, menus.editTag))
        separator->setVisible(offered);
}

// Removes the selection as one block deletion, only while the editor has the focus.
void clearCommand(TMainForm& window) {
    TMDIChild* child = window.ActiveDocument();
    if (!child || !child->isAncestorOf(window.focusWidget()) || child->memo()->SelLength() == 0)
        return;
    const bool tracking = child->tracking();
    const bool idle = child->idle();
    child->setTracking(false);
    child->setIdle(false);
    child->history().RecordEdit(EditKind::Block);
    child->colouring().RepaintAfterCaret("");
    child->history().endTypingRun();
    child->setIdle(idle);
    child->setTracking(tracking);
    window.updateCommandStates();
}

} // namespace

void TMainForm::connectMarkupCommands() {
    for (const markup::TagCommand& command : markup::simpleTagCommands()) {
        const markup::TagCommand* tag = &command; // the table lives for the whole run
        on(command.id, [this, tag] {
            if (TMDIChild* child = ActiveDocument())
                InsertMarkup(*child, tag->opening, tag->closing, tag->kind, true, true, &m_repeat);
        });
    }
    on(cmd::FontColour, [this] {
        if (TMDIChild* child = ActiveDocument())
            fontColourCommand(this, *child, m_repeat, m_capturedTag);
    });
    on(cmd::RepeatLastCommand, [this] {
        TMDIChild* child = ActiveDocument();
        if (child && !m_repeat.empty())
            repeatInsertions(this, *child, m_repeat);
    });
    on(cmd::Cut, [this] { cutCommand(); });
    on(cmd::Copy, [this] { copyCommand(); });
    on(cmd::Paste, [this] { pasteCommand(); });
    on(cmd::Clear, [this] { clearCommand(*this); });
    on(cmd::SelectAll, [this] {
        TMDIChild* child = ActiveDocument();
        if (child && child->isAncestorOf(focusWidget()))
            child->memo()->selectAll();
    });

    // Opening either menu disables what cannot run now; closing it gives the items back their
    // states, so that their shortcuts keep following the command states.
    auto saved = std::make_shared<QHash<int, bool>>();
    for (QMenu* menu : {m_menus.contextMenu, this->menu(cmd::EditMenu)}) {
        connect(menu, &QMenu::aboutToShow, this, [this, saved] {
            for (int id : {cmd::Cut, cmd::Copy, cmd::Paste, cmd::Clear, cmd::FindNext})
                saved->insert(id, action(id)->isEnabled());
            refreshContextMenu(*this);
        });
        connect(menu, &QMenu::aboutToHide, this, [this, saved] {
            for (auto it = saved->cbegin(); it != saved->cend(); ++it)
                action(it.key())->setEnabled(it.value());
        });
    }
}

void TMainForm::cutCommand() {
    copyCommand();
    clearCommand(*this);
}

void TMainForm::copyCommand() {
    TMDIChild* child = ActiveDocument();
    if (child && child->memo()->SelLength() != 0)
        QApplication::clipboard()->setText(child->memo()->toQt(child->memo()->SelText()));
    updateCommandStates();
}

void TMainForm::pasteCommand() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    const std::string text =
        documentTextFromFile(child->memo()->fromQt(QApplication::clipboard()->text()));
    if (text.empty())
        return;
    DocumentEditor& memo = *child->memo();
    const EditKind kind = memo.SelLength() > 0 ? EditKind::Replace : EditKind::Insert;
    memo.BeginUpdate();
    InsertMarkup(*child, text, "", kind, true, true, &m_repeat);
    memo.EndUpdate();
}

void TMainForm::toggleSelectionCase() {
    TMDIChild* child = ActiveDocument();
    if (!child || child->memo()->SelLength() == 0)
        return;
    DocumentEditor& memo = *child->memo();
    const int start = memo.SelStart();
    const int length = memo.SelLength();
    const std::string toggled = memo.encoding() == TextEncoding::Utf8
                                    ? utf8::toggledCase(memo.SelText())
                                    : markup::toggledCase(memo.SelText());
    InsertMarkup(*child, toggled, "", EditKind::Replace, false, true, &m_repeat);
    memo.SetSelStart(start);
    memo.SetSelLength(length);
}
