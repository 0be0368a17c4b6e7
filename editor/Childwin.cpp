#include "editor/Childwin.h"

#include "editor/DocumentHost.h"
#include "platform/Codec.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

// Clears tracking for the duration of a handler and restores what was there before, so that the
// edits the handler makes through the editor do not re-enter the change handling.
class TMDIChild::TrackingPause {
public:
    explicit TrackingPause(TMDIChild& window) : m_window(window), m_saved(window.m_tracking) {
        m_window.m_tracking = false;
    }
    ~TrackingPause() { m_window.m_tracking = m_saved; }
    TrackingPause(const TrackingPause&) = delete;
    TrackingPause& operator=(const TrackingPause&) = delete;

private:
    TMDIChild& m_window;
    bool m_saved;
};

namespace {

constexpr Qt::KeyboardModifiers kShiftKeys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

Qt::KeyboardModifiers shiftKeysOf(const QKeyEvent* event) {
    return event->modifiers() & kShiftKeys;
}

} // namespace

TMDIChild::TMDIChild(DocumentHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    m_memo = new DocumentEditor(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_memo);
    setFocusProxy(m_memo);

    m_memo->installEventFilter(this);
    m_memo->viewport()->installEventFilter(this);
    connect(m_memo, &DocumentEditor::selectionPresenceChanged, this,
            &TMDIChild::onSelectionPresence);
    connect(m_memo, &DocumentEditor::contentChanged, this, &TMDIChild::onContentChanged);
    connect(m_memo, &DocumentEditor::textDraggedInside, this, &TMDIChild::onTextDragged);
    connect(m_memo, &DocumentEditor::mousePressed, this, [this] {
        m_mouseCaret = m_memo->mouseCaretPosition();
        m_mouseShift = m_memo->mouseModifiers();
        m_pressSelStart = m_memo->SelStart();
        m_pressSelLength = m_memo->SelLength();
        m_host.showCaretPosition();
    });
}

TMDIChild::~TMDIChild() {
    // The editor's last signals must not reach a half-destroyed window.
    m_memo->disconnect(this);
    m_memo->removeEventFilter(this);
    m_memo->viewport()->removeEventFilter(this);
}

void TMDIChild::refreshCaretWindow() {
    m_caretWindow = m_memo->ReadWindow(m_memo->SelStart(), -5);
}

// ---------------------------------------------------------------------------------------------
// Events of the editor

bool TMDIChild::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_memo) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // The window's own keys win over menu shortcuts while the editor has the focus.
            if (isWindowKey(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            // A key that neither the window nor the editor used goes on to the editor once
            // more (which ignores it again) and from there to the parent widgets.
            return keyDown(static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            m_host.showCaretPosition();
            break;
        case QEvent::InputMethod:
            return inputMethodCommit(static_cast<QInputMethodEvent*>(event));
        default:
            break;
        }
    } else if (watched == m_memo->viewport()) {
        return fileDragEvent(event);
    }
    return QWidget::eventFilter(watched, event);
}

// Files dragged over the editor are the host's to open; text drags stay with the editor.
bool TMDIChild::fileDragEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!m_host.canOpenDrop(drag->mimeData()))
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!m_host.canOpenDrop(drop->mimeData()))
            return false;
        drop->acceptProposedAction();
        m_host.openDrop(drop->mimeData());
        return true;
    }
    default:
        return false;
    }
}

void TMDIChild::closeEvent(QCloseEvent* event) {
    // The host decides (it may ask to save) and deletes the window itself.
    event->ignore();
    DocumentHost& host = m_host;
    host.closeActiveDocument();
    host.updateCommandStates();
}

void TMDIChild::onSelectionPresence(bool hasSelection) {
    m_hasSelection = hasSelection;
    if (m_tracking)
        m_host.setCutCopyEnabled(hasSelection);
}

void TMDIChild::onContentChanged() {
    if (m_idle && m_tracking)
        m_host.updateCommandStates();
}

void TMDIChild::onTextDragged(int sourcePosition, bool copy) {
    if (!m_tracking)
        return;
    // A press inside the selection leaves it as it was: the dragged text started where the
    // selection did, wherever in it the press was.
    if (m_pressSelLength == m_memo->SelLength())
        sourcePosition = m_pressSelStart;
    if (m_observer) {
        TrackingPause pause(*this);
        m_observer->textDragged(*this, sourcePosition, copy);
    }
    if (m_idle)
        m_host.updateCommandStates();
}

// ---------------------------------------------------------------------------------------------
// Keys

bool TMDIChild::isWindowKey(const QKeyEvent* event) const {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = shiftKeysOf(event);
    switch (key) {
    case Qt::Key_Insert:
        return mods == Qt::NoModifier || mods == Qt::ShiftModifier || mods == Qt::ControlModifier;
    case Qt::Key_Delete:
        return mods == Qt::ShiftModifier || mods == Qt::ControlModifier;
    case Qt::Key_Backspace:
        return mods == Qt::ControlModifier;
    case Qt::Key_J:
        return mods == (Qt::ControlModifier | Qt::ShiftModifier);
    case Qt::Key_F1:
        return mods == Qt::NoModifier;
    case Qt::Key_F3:
        return mods == Qt::ShiftModifier;
    case Qt::Key_Tab:
    case Qt::Key_F6:
        return mods == Qt::ControlModifier;
    default:
        return false;
    }
}

bool TMDIChild::keyDown(QKeyEvent* event) {
    TrackingPause pause(*this);
    m_host.showCaretPosition();
    const int key = event->key();
    const Qt::KeyboardModifiers mods = shiftKeysOf(event);
    event->accept();

    if (runCommandKey(key, mods)) {
        // handled by the host
    } else if (key == Qt::Key_J && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        editingKey(&enter, EditKey::Return);
    } else if (key == Qt::Key_Backspace && mods == Qt::ControlModifier) {
        selectWordLeft();
        if (m_memo->SelLength() > 0) {
            m_blockDelete = true;
            deleteKey();
        }
    } else if (key == Qt::Key_Delete && mods == Qt::ControlModifier) {
        selectWordRight();
        if (m_memo->SelLength() > 0)
            deleteKey();
    } else if (key == Qt::Key_Backspace && (mods & ~Qt::ShiftModifier) == Qt::NoModifier) {
        if (m_memo->SelLength() > 0) {
            m_blockDelete = true;
            deleteKey();
        } else {
            editingKey(event, EditKey::Backspace);
        }
    } else if (key == Qt::Key_Delete && mods == Qt::NoModifier) {
        deleteKey();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
               (mods & ~Qt::ShiftModifier) == Qt::NoModifier) {
        editingKey(event, EditKey::Return);
    } else if (key == Qt::Key_Tab && mods == Qt::NoModifier) {
        editingKey(event, EditKey::Tab);
    } else if (DocumentEditor::typesCharacter(event)) {
        typedCharacter(event);
    } else {
        m_memo->performKey(event);
    }

    m_blockDelete = false;
    refreshCaretWindow();
    m_host.updateCommandStates();
    m_host.showCaretPosition();
    return event->isAccepted();
}

// Keys that run a command of the host or toggle a mode; true when the key was one of them.
bool TMDIChild::runCommandKey(int key, Qt::KeyboardModifiers mods) {
    if (key == Qt::Key_Insert && mods == Qt::NoModifier)
        m_host.setInsertMode(!m_host.insertMode());
    else if (key == Qt::Key_Insert && mods == Qt::ShiftModifier)
        m_host.pasteCommand();
    else if (key == Qt::Key_Delete && mods == Qt::ShiftModifier)
        m_host.cutCommand();
    else if (key == Qt::Key_Insert && mods == Qt::ControlModifier)
        m_host.copyCommand();
    else if (key == Qt::Key_F1 && mods == Qt::NoModifier)
        m_host.helpOnTag();
    else if (key == Qt::Key_F3 && mods == Qt::ShiftModifier)
        m_host.toggleSelectionCase();
    else if ((key == Qt::Key_Tab || key == Qt::Key_F6) && mods == Qt::ControlModifier)
        m_host.activateNextDocument();
    else
        return false;
    return true;
}

// Selects from the word start before the selection (or caret) to the selection's end.
void TMDIChild::selectWordLeft() {
    const int start = m_memo->SelStart();
    const int end = start + m_memo->SelLength();
    m_memo->SetSelStart(start);
    m_memo->SendScintilla(QsciScintillaBase::SCI_WORDLEFT);
    const int wordStart = m_memo->SelStart();
    m_memo->SetSelStart(wordStart);
    m_memo->SetSelLength(end - wordStart);
}

// Selects from the selection start (or caret) to the next word start after the selection.
void TMDIChild::selectWordRight() {
    const int start = m_memo->SelStart();
    m_memo->SetSelStart(start + m_memo->SelLength());
    m_memo->SendScintilla(QsciScintillaBase::SCI_WORDRIGHT);
    const int wordStart = m_memo->SelStart();
    m_memo->SetSelStart(start);
    m_memo->SetSelLength(wordStart - start);
}

void TMDIChild::editingKey(QKeyEvent* event, EditKey key) {
    refreshCaretWindow();
    const bool consumed = m_observer && m_observer->editKey(*this, key);
    if (!consumed)
        m_memo->performKey(event);
    if (key == EditKey::Backspace && m_observer) {
        refreshCaretWindow();
        m_observer->backspaced(*this);
    }
}

void TMDIChild::deleteKey() {
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    editingKey(&del, EditKey::Delete);
    if (m_observer) {
        refreshCaretWindow();
        m_observer->blockDeleted(*this);
    }
}

void TMDIChild::typedCharacter(QKeyEvent* event) {
    typeText(event->text());
}

// Character by character: in a Windows-1252 page a character the code page lacks goes in as a
// numeric character reference, each of whose bytes joins the typing run and is coloured like any
// typed character; in a UTF-8 page a character's whole sequence goes in at once.
void TMDIChild::typeText(const QString& text) {
    const bool overwrite = !m_host.insertMode() && selectCharacterAfterCaret();
    refreshCaretWindow();
    const std::string bytes = m_memo->fromQt(text);
    const bool utf8 = m_memo->encoding() == TextEncoding::Utf8;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length =
            utf8 ? std::max<std::size_t>(utf8::sequenceLength(bytes, i), 1) : 1;
        const std::string_view character = std::string_view(bytes).substr(i, length);
        const bool consumed =
            m_observer && m_observer->characterTyped(*this, character, overwrite && i == 0);
        if (!consumed)
            m_memo->typeBytes(character);
        i += length;
    }
}

// A character composed by an input method is typed like a key's character.
bool TMDIChild::inputMethodCommit(QInputMethodEvent* event) {
    const QString text = event->commitString();
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() != 0x7F;
        }))
        return false;
    TrackingPause pause(*this);
    typeText(text);
    event->accept();
    refreshCaretWindow();
    m_host.updateCommandStates();
    return true;
}

// Overwrite mode: the typed character replaces the one after the caret, but a line end stays,
// so that a CR LF pair is never split.
bool TMDIChild::selectCharacterAfterCaret() {
    if (m_memo->SelLength() > 0)
        return false;
    const int caret = m_memo->SelStart();
    const char next = m_memo->CharAt(caret);
    if (caret >= m_memo->TextLength() || next == '\r' || next == '\n')
        return false;
    m_memo->SetSelLength(m_memo->PositionAfter(caret) - caret);
    return true;
}

void TMDIChild::setEncoding(const EncodingDecision& encoding) {
    m_encoding = encoding;
    m_memo->setEncoding(encoding.encoding);
}

Colouring TMDIChild::colouring() {
    return Colouring(*m_memo, m_host.colourScheme(), m_host.caretContext());
}
