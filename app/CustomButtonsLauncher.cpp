/*
 * Loads the button records from their file when constructed, then ties the menu item, the context
 * menu item and the tool button of every slot to runButton, whether or not the slot is in use.
 * rebuild hides all of the slot controls and then shows only the used slots, with their titles,
 * keys and pictures. runButton wraps the active document's selection with the slot's markup.
 * configure opens the dialog, and the dialog's apply callback saves the new records to the file.
 * Only when that save succeeds does it replace m_buttons and call rebuild, so the controls and the
 * records never disagree with the file.
 */
#include "app/CustomButtonsLauncher.h"

#include "custom/CustomButtonsFile.h"
#include "custom/CustomPictures.h"
#include "custom/ShortcutText.h"
#include "custom/TMacroFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/Codec.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

namespace {

// Passed to the host's file manager when the dialog asks for a file to import.
constexpr int kSingleFileOpenMode = 1;

// Only Ctrl and Shift become modifiers. The parsed key code is cast to Qt::Key as it stands.
QKeySequence keySequenceOf(const KeyShortcut& shortcut) {
    Qt::KeyboardModifiers modifiers;
    if (shortcut.ctrl)
        modifiers |= Qt::ControlModifier;
    if (shortcut.shift)
        modifiers |= Qt::ShiftModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(shortcut.key)));
}

// The keys of the used slots. Two actions with one key would both stay silent, so a key that a
// built-in command or a lower slot already holds is given to no other slot.
QList<QKeySequence> slotKeys(const CustomButtons& buttons, QList<QKeySequence> taken) {
    QList<QKeySequence> keys;
    for (int slot = 0; slot < usedSlotCount(buttons); ++slot) {
        const auto shortcut = ParseShortcutText(buttons[static_cast<std::size_t>(slot)].shortcut);
        // Shortcut text that does not parse gives an empty sequence, so that slot has no key.
        QKeySequence key = shortcut ? keySequenceOf(*shortcut) : QKeySequence();
        if (taken.contains(key))
            key = QKeySequence();
        if (!key.isEmpty())
            taken << key;
        // There is one entry per used slot, even when the key is empty, so rebuild can index the
        // list by slot. For example, if slots 0 and 1 both ask for Ctrl+K, slot 0 gets it and slot
        // 1 gets an empty key.
        keys << key;
    }
    return keys;
}

} // namespace

CustomButtonsLauncher::CustomButtonsLauncher(LauncherHost& host)
    : Launcher(host), m_buttons(custombuttons::load(custombuttons::filePath())) {
    const CustomButtonControls controls = m_host.customButtonControls();
    // Every slot up to kCustomButtonCount is connected once, and rebuild decides which slots are
    // visible. Each lambda captures its own slot number by value.
    for (int slot = 0; slot < kCustomButtonCount; ++slot) {
        const auto run = [this, slot] { runButton(slot); };
        QObject::connect(controls.menuItems.value(slot), &QAction::triggered, run);
        QObject::connect(controls.contextItems.value(slot), &QAction::triggered, run);
        QObject::connect(controls.toolButtons.value(slot), &QToolButton::clicked, run);
        // The main menu's item holds the key wherever the focus is in the window; the context
        // menu's copy only shows it, or the two would silence each other.
        m_host.dialogParent()->addAction(controls.menuItems.value(slot));
        controls.contextItems.value(slot)->setShortcutContext(Qt::WidgetShortcut);
    }
    m_host.on(cmd::ConfigureCustomButtons, [this] { configure(); });
    // Nothing is shown until the loaded records are applied here.
    rebuild();
}

void CustomButtonsLauncher::rebuild() {
    // Hiding every slot first means a slot that was used before the last apply does not stay
    // visible.
    const CustomButtonControls controls = m_host.customButtonControls();
    for (int slot = 0; slot < kCustomButtonCount; ++slot) {
        controls.menuItems.value(slot)->setVisible(false);
        controls.contextItems.value(slot)->setVisible(false);
        controls.toolButtons.value(slot)->setVisible(false);
    }
    const QList<QKeySequence> keys = slotKeys(m_buttons, m_host.builtInShortcuts());
    // The separators appear only when at least one slot is used.
    for (QAction* separator : controls.separators)
        separator->setVisible(!keys.isEmpty());
    for (int slot = 0; slot < keys.size(); ++slot) {
        const RButton& button = m_buttons[static_cast<std::size_t>(slot)];
        const QString title = codec::toQt(button.title);
        for (QAction* item : {controls.menuItems.value(slot), controls.contextItems.value(slot)}) {
            item->setText(title);
            item->setShortcut(keys[slot]);
            item->setVisible(true);
        }
        QToolButton* toolButton = controls.toolButtons.value(slot);
        toolButton->setToolTip(title);
        const QIcon picture = customButtonPicture(button.icon);
        // A null picture leaves whatever icon the button already had.
        if (!picture.isNull())
            toolButton->setIcon(picture);
        toolButton->setVisible(true);
    }
}

void CustomButtonsLauncher::runButton(int slot) {
    TMDIChild* child = m_host.ActiveDocument();
    // A hidden control of a slot beyond the used count, or a click with no document open, does
    // nothing.
    if (!child || slot >= usedSlotCount(m_buttons))
        return;
    const RButton& button = m_buttons[static_cast<std::size_t>(slot)];
    InsertMarkup(*child, button.content, button.contentEnd, EditKind::Wrap, true, true,
                 &m_host.repeatLists());
    // The click moved focus to the button, so the command states and caret display are refreshed
    // and focus goes back to the editor.
    m_host.updateCommandStates();
    m_host.showCaretPosition();
    child->memo()->setFocus();
}

void CustomButtonsLauncher::configure() {
    TMacroFrm::Host host;
    host.chooseImportFile = [this] {
        const FileChoice choice = m_host.runFileManager(kSingleFileOpenMode);
        // A cancelled choice gives an empty name to the dialog.
        return choice.accepted ? choice.fileName : QString();
    };
    host.apply = [this](const CustomButtons& buttons) { return apply(buttons); };
    TMacroFrm dialog(m_buttons, host, m_host.dialogParent());
    modal::run(dialog);
}

bool CustomButtonsLauncher::apply(const CustomButtons& buttons) {
    const QString path = custombuttons::filePath();
    // The file is written before m_buttons is touched, so a failed write leaves both the records
    // and the controls as they were.
    if (!custombuttons::save(path, buttons)) {
        msg::show(tx("custom.writeFailedFormat").replace("%s", "[" + path + "]"), msg::Icon::Error);
        return false;
    }
    m_buttons = buttons;
    rebuild();
    return true;
}
