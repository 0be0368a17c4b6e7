// The open documents of the main window and the document commands: new, open, save, close,
// reopen, print, recent files; the tab strip that selects among the documents.

#include "app/DocumentController.h"

#include "app/BottomPanel.h"
#include "app/FileChoice.h"
#include "app/MenuBuilder.h"
#include "app/main.h"
#include "editor/DocumentHost.h"

#include "app/FileWatch.h"
#include "app/PreviewController.h"
#include "app/ProgressPanel.h"
#include "app/RecoveryCopies.h"
#include "app/ShellRules.h"
#include "app/TabStrip.h"
#include "app/TextLossNotices.h"
#include "dialogs/TEtiquetteFrm.h"
#include "editor/Childwin.h"
#include "editor/Colouring.h"
#include "editor/LineEnds.h"
#include "platform/Codec.h"
#include "platform/DocumentEncoding.h"
#include "platform/FileWrite.h"
#include "platform/MemoryRelease.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/RegularFile.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QTabBar>
#include <Qsci/qsciprinter.h>

namespace {

// These are the file manager mode numbers handed to the window for Open, Save As (and saving a
// page without a folder), and the plain File Manager command.
constexpr int kOpenMode = 0;
constexpr int kSaveMode = 3;
constexpr int kBrowseMode = 12;

// Today's date in the stampDate format, used both in a new page's header and when the modification
// stamp is refreshed.
std::string todayShortDate() {
    const QDate today = QDate::currentDate();
    return stampDate(today.year(), today.month(), today.day());
}

// A caption with a '/' is a path on disk. A caption without one, such as the caption of a new
// page, counts as never saved.
bool hasFolderPart(const QString& path) {
    return path.contains('/');
}

// Lines are joined with CRLF and no trailing line end: {"a","b"} gives "a\r\nb", and an empty list
// gives "".
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            text += "\r\n";
        text += lines[i];
    }
    return text;
}

std::vector<std::string> documentLines(const DocumentEditor& memo) {
    std::vector<std::string> lines;
    // At most six lines are read. If the document has more, one empty entry is added, so ten lines
    // give six texts plus "" and three lines give exactly three.
    const int count = std::min(memo.LineCount(), 6); // the stamp stands on the fifth line
    for (int i = 0; i < count; ++i)
        lines.push_back(memo.LineText(i));
    if (memo.LineCount() > count)
        lines.resize(static_cast<std::size_t>(count) + 1);
    return lines;
}

// Rewrites the "LAST MODIFIED" line of another day, keeping caret, selection and view.
void refreshModificationStamp(DocumentEditor& memo, QWidget* frozenWindow) {
    const std::string stamp = refreshedStamp(documentLines(memo), todayShortDate());
    // An empty result from refreshedStamp leaves the document untouched.
    if (stamp.empty())
        return;
    FrozenDrawing frozen(frozenWindow);
    const int start = memo.SelStart();
    const int length = memo.SelLength();
    const int firstLine = memo.FirstVisibleLine();
    // Index 4 is the fifth line, the one the stamp occupies.
    const int lineStart = memo.LineStart(4);
    const int oldLength = static_cast<int>(memo.LineText(4).size());
    memo.SetSelStart(lineStart);
    memo.SetSelLength(oldLength);
    // The typing attributes are taken from the first character of the old line, so the new stamp
    // keeps the old line's formatting.
    memo.SetTypingAttributes(memo.FormatAt(lineStart));
    memo.ReplaceSelection(stamp);
    // The caret moves by the change in length, but never before the start of the line. For
    // example, a 30-character line replaced by 32 characters moves a caret at lineStart+40 to
    // lineStart+42. A caret at or before lineStart stays where it was, and the selection length is
    // not changed.
    const int shift = static_cast<int>(stamp.size()) - oldLength;
    memo.SetSelStart(start > lineStart ? std::max(lineStart, start + shift) : start);
    memo.SetSelLength(length);
    memo.setFirstVisibleLine(firstLine);
}

QString bracketed(const QString& path) {
    return "[" + path + "]";
}

// The document text of an open file; the window keeps the file's line-end style and encoding
// for saving. The encoding is decided from the bytes unless one is forced. The file's bytes are
// freed on return, so that they are not held beside the text while it loads.
std::string readDocumentText(QFile& file, TMDIChild& child,
                             std::optional<TextEncoding> forced = std::nullopt) {
    // The whole file is read into memory at once.
    const QByteArray bytes = file.readAll();
    std::string_view view(bytes.constData(), bytes.size());
    EncodingDecision encoding = decideEncoding(view);
    // A forced encoding replaces the decided one only when the two differ. The byte order mark
    // flag is then recomputed: it is true only when UTF-8 is forced and the bytes begin with the
    // mark. When Windows-1252 is forced, the flag is false, so any mark bytes stay in the view.
    if (forced && *forced != encoding.encoding) {
        encoding = EncodingDecision{*forced, false, false};
        encoding.byteOrderMark =
            *forced == TextEncoding::Utf8 && withoutByteOrderMark(view) != view;
    }
    if (encoding.byteOrderMark)
        view = withoutByteOrderMark(view);
    // The child keeps the encoding and line-end style, and writeDocumentFile later writes with
    // them.
    child.setEncoding(encoding);
    child.setLineEnds(lineEndStyleOf(view));
    std::string text = documentTextFromFile(view);
    tellOfBinaryBytes(child.caption(), text);
    return text;
}

// A new page is Windows-1252 unless its META says UTF-8: then its text is written in UTF-8.
std::string newPageText(TMDIChild& child, std::string text) {
    if (!declaresUtf8(text))
        return text;
    // The template is built in Windows-1252, so when the META declares UTF-8, the page is marked
    // UTF-8 without a mark and its text is converted.
    child.setEncoding(EncodingDecision{TextEncoding::Utf8, false, false});
    return utf8FromWindows1252(text);
}

} // namespace

DocumentController::DocumentController(TMainForm& window)
    : QObject(&window), m_window(window), m_settings(window.settings()), m_menus(window.menus()),
      m_recentFiles(m_settings.recentFiles, m_menus.recentFiles, *window.menu(cmd::LastFilesMenu),
                    kRecentFileCount),
      m_tabStrip(window.parts().tabStrip), m_documentArea(window.parts().documentArea),
      m_bottom(window.parts().bottom), m_panel3(window.parts().documentPanel),
      m_preview(&window.preview()) {
    // Every change of the current tab, whether by the user or by code, reaches selectTab. Code
    // that selects a tab itself sets m_selectingTab so that selectTab ignores the signal.
    connect(m_tabStrip, &QTabBar::currentChanged, this, &DocumentController::selectTab);
    createDocumentSafety();
}

DocumentController::~DocumentController() = default;

void DocumentController::connectCommands() {
    m_recentFiles.onChosen(this, [this](const QString& path) { openRecentFile(path); });
    m_window.on(cmd::New, [this] { newCommand(); });
    m_window.on(cmd::Reopen, [this] { reopenCommand(); });
    m_window.on(cmd::RereadInOtherEncoding, [this] { rereadInOtherEncodingCommand(); });
    // Each chosen path is opened in turn, in the order the file manager returns them.
    m_window.on(cmd::Open, [this] {
        for (const QString& path : runFileManager(kOpenMode).files)
            OpenDocumentFile(path);
    });
    m_window.on(cmd::SaveAs, [this] { saveActiveDocumentAs(); });
    m_window.on(cmd::FileManager, [this] { runFileManager(kBrowseMode); });
    m_window.on(cmd::Close, [this] { closeCommand(); });
    m_window.on(cmd::CloseAll, [this] { closeAllCommand(); });
    m_window.on(cmd::Save, [this] { saveCommand(); });
    m_window.on(cmd::SaveAll, [this] { saveAllCommand(); });
    m_window.on(cmd::Print, [this] { printCommand(); });
    m_window.on(cmd::RecolourTags, [this] { RecolourDocument(); });
}

QStringList DocumentController::recentFiles() const {
    return m_recentFiles.paths();
}

// These members forward to the main window, so the code below calls the same names whether they
// belong to the controller or the window.
void DocumentController::updateCommandStates() {
    m_window.updateCommandStates();
}
void DocumentController::showCaretPosition() {
    m_window.showCaretPosition();
}
void DocumentController::DisableMainCommands() {
    m_window.DisableMainCommands();
}
void DocumentController::EnableMainCommands() {
    m_window.EnableMainCommands();
}
void DocumentController::showDocumentPanels() {
    m_window.showDocumentPanels();
}
void DocumentController::hideDocumentPanels() {
    m_window.hideDocumentPanels();
}
QMenu* DocumentController::menu(int id) const {
    return m_window.menu(id);
}
FileChoice DocumentController::runFileManager(int mode, const QString& proposedName) {
    return m_window.runFileManager(mode, proposedName);
}

// ---------------------------------------------------------------------------------------------
// Creating and loading

TMDIChild* DocumentController::createDocumentWindow(const QString& caption) {
    // Each document gets the scheme's font, background and plain-text format before any text is
    // loaded into it.
    auto* child = new TMDIChild(m_window.documentHost(), m_documentArea);
    const ColourScheme& scheme = m_settings.scheme;
    child->memo()->setEditorFont(codec::toQt(scheme.fontName), scheme.fontSize);
    child->memo()->setBackgroundColour(scheme.backgroundColour);
    child->memo()->SetTypingAttributes(scheme.formatOf(TextClass::Text));
    child->memo()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Every document shares the one context menu from the menus, popped up at the click point
    // mapped to screen coordinates.
    connect(child->memo(), &QWidget::customContextMenuRequested, this, [this, child](QPoint at) {
        m_menus.contextMenu->popup(child->memo()->mapToGlobal(at));
    });
    child->setCaption(caption);
    // The child is listed, stacked, made current and put at the front of the activation history
    // before its tab exists. Its tab index is set only after AddDocumentTab returns.
    m_children.append(child);
    m_documentArea->addWidget(child);
    m_documentArea->setCurrentWidget(child);
    m_activationHistory.prepend(child);
    child->setTabIndex(AddDocumentTab(QFileInfo(caption).fileName()));
    // From here on the recovery copies follow the document, until a save or close discards them.
    m_recovery->track(*child);
    return child;
}

void DocumentController::loadText(TMDIChild& child, const std::string& text) {
    child.memo()->SetTypingAttributes(m_settings.scheme.formatOf(TextClass::Text));
    // The progress panel is sized by the text's byte count and lives only for this one load.
    ProgressPanel progress(*m_bottom, text.size(), m_settings.statusBar);
    LoadColoured(*child.memo(), text, m_settings.scheme, m_window.documentHost().caretContext(),
                 progress.hooks());
}

void DocumentController::RecolourDocument() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    // The main commands stay disabled while the document is recoloured.
    DisableMainCommands();
    recolourWindow(*child);
    EnableMainCommands();
    child->memo()->setFocus();
}

void DocumentController::recolourAll() {
    if (m_children.isEmpty())
        return;
    DisableMainCommands();
    // Documents are visited by tab index, 0 up to the count of documents; an index with no
    // document is skipped.
    for (int tab = 0; tab < m_children.size(); ++tab)
        if (TMDIChild* child = documentWithTab(tab))
            recolourWindow(*child);
    EnableMainCommands();
    if (TMDIChild* active = ActiveDocument())
        active->memo()->setFocus();
}

void DocumentController::applySchemeBackground() {
    for (TMDIChild* child : m_children)
        child->memo()->setBackgroundColour(m_settings.scheme.backgroundColour);
}

// Colours every character again from a full scan in the current font; the modified flag, the
// caret and the view stay, and no undo record is added.
void DocumentController::recolourWindow(TMDIChild& child) {
    DocumentEditor& memo = *child.memo();
    // Tracking is switched off for the reload and restored afterwards to its old value.
    const bool tracking = child.tracking();
    child.setTracking(false);
    const bool modified = memo.Modified();
    const int caret = memo.SelStart();
    const int selLength = memo.SelLength();
    const int firstLine = memo.FirstVisibleLine();
    {
        WaitCursor wait;
        memo.BeginUpdate();
        memo.setEnabled(false);
        const ColourScheme& scheme = m_settings.scheme;
        // The font is set before the text is reloaded, so the colouring is done in the current
        // font.
        memo.setEditorFont(codec::toQt(scheme.fontName), scheme.fontSize);
        loadText(child, memo.Text());
        memo.setEnabled(true);
        ApplyMarginMode();
        memo.setFirstVisibleLine(firstLine);
        memo.SetSelStart(caret);
        memo.SetSelLength(selLength);
        memo.EndUpdate();
    }
    // The modified flag saved before the reload is put back, so a recolour never makes a saved
    // document look changed.
    memo.SetModified(modified);
    child.setTracking(tracking);
}

TMDIChild* DocumentController::NewDocument(const QString& caption) {
    // The encoding is set before the dialog opens. Cancelling the dialog returns nullptr without
    // creating a window.
    codec::setDocumentEncoding(TextEncoding::Windows1252); // the template's own encoding
    TEtiquetteFrm dialog(&m_window);
    dialog.setWindowTitle(tx(cmd::HeaderProperties));
    if (modal::run(dialog) != modal::Ok)
        return nullptr;
    const PageHeader header = dialog.fields();
    FrozenDrawing frozen(&m_window);
    TMDIChild* child = createDocumentWindow(caption);
    child->setIdle(false);
    const std::string date = todayShortDate();
    loadText(*child, newPageText(*child, joinLines(newPageLines(header, date))));
    DocumentEditor& memo = *child->memo();
    // A new page starts out modified, so closing it asks whether to save.
    memo.SetModified(true);
    showCaretPosition();
    memo.SetSelStart(memo.LineStart(memo.LineCount() - 4));
    updateCommandStates();
    ApplyMarginMode();
    child->setIdle(true);
    memo.setFocus();
    m_preview->layoutArea();
    return child;
}

void DocumentController::newCommand() {
    // This caption has no '/', so hasFolderPart treats the page as never saved, and the first save
    // goes through Save As.
    NewDocument(tx(923));
}

void DocumentController::OpenDocumentFile(const QString& path) {
    // If the path is already open, the user is asked once. Yes opens a second window on the same
    // file; any other answer returns.
    for (TMDIChild* open : m_children) {
        if (open->caption() != path)
            continue;
        const QString question = bracketed(path) + " " + tx(10);
        if (msg::show(question, msg::Icon::Question, msg::Buttons::YesNo) != msg::Answer::Yes)
            return;
        break;
    }
    // Only a regular file: a FIFO or a device would block the window or never end.
    QFile file;
    if (!regularfile::open(file, path)) {
        msg::show(bracketed(path) + tx(11), msg::Icon::Information);
        return;
    }
    DisableMainCommands();
    // The path enters the recent list before the file is read.
    m_recentFiles.add(path);
    TMDIChild* child = nullptr;
    {
        WaitCursor wait;
        {
            // Drawing is frozen only while the window is created; the load itself runs under the
            // wait cursor alone.
            FrozenDrawing frozen(&m_window);
            child = createDocumentWindow(path);
            child->setIdle(false);
            child->memo()->setEnabled(false);
            ApplyMarginMode();
        }
        loadText(*child, readDocumentText(file, *child));
        // The folder is stored with a trailing '/'.
        m_settings.lastFolder = QFileInfo(path).absolutePath() + "/";
    }
    child->memo()->setEnabled(true);
    // The flag is cleared after the load, so the freshly read text counts as unchanged.
    child->memo()->SetModified(false);
    child->memo()->SetSelStart(0);
    m_fileWatch->watch(*child, path);
    child->setIdle(true);
    EnableMainCommands();
    updateCommandStates();
    showCaretPosition();
    // The working folder becomes the file's folder.
    EnterDocumentFolder();
    child->memo()->setFocus();
    m_preview->layoutArea();
}

// ---------------------------------------------------------------------------------------------
// Saving

bool DocumentController::SaveDocument(const QString& path, bool confirm) {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return false;
    const QFileInfo target(path);
    // An existing read-only file is refused with a message.
    if (target.exists() && !target.isWritable()) {
        msg::show(path + tx(1), msg::Icon::Warning);
        return false;
    }
    // A path without a folder fails silently. saveCommand and closeActiveDocument then fall back
    // to Save As.
    if (!hasFolderPart(path))
        return false;
    if (confirm && target.exists()) {
        const QString question = tx(2) + bracketed(target.fileName()) + "?";
        if (msg::show(question, msg::Icon::Question, msg::Buttons::YesNo) != msg::Answer::Yes)
            return false;
    }
    // The size of the replaced file counts toward the room check here.
    if (!writeDocumentFile(*child, path, true))
        return false;
    // Only the caption changes here; saveActiveDocumentAs updates the tab text.
    child->setCaption(path);
    updateCommandStates();
    return true;
}

bool DocumentController::SaveDocumentAt(int index) {
    // An index out of range returns false without a message.
    if (index < 0 || index >= m_children.size())
        return false;
    TMDIChild* child = m_children[index];
    const QString path = child->caption();
    const QFileInfo target(path);
    if (target.exists() && !target.isWritable()) {
        msg::show(path + tx(6), msg::Icon::Warning);
        return false;
    }
    // A never-saved page first asks for a path; saveWithoutFolder sets the caption, so the write
    // below goes to the chosen path.
    if (!hasFolderPart(path) && !saveWithoutFolder(*child))
        return false;
    return writeDocumentFile(*child, child->caption(), false);
}

bool DocumentController::writeDocumentFile(TMDIChild& child, const QString& path,
                                           bool countReplacedFile) {
    // The file watch can veto the write before anything is changed.
    if (!m_fileWatch->mayOverwrite(child, path))
        return false;
    DocumentEditor& memo = *child.memo();
    // The stamp is refreshed before the text length is measured, so the room check sees the text
    // that will actually be written.
    refreshModificationStamp(memo, &m_window);
    const QFileInfo target(path);
    // QFileInfo reports a size of 0 for a file that does not exist. For example, writing 12 000
    // characters over a 10 000-byte file passes 12000 and 10000 to the room check.
    const qint64 replaced = countReplacedFile ? target.size() : 0;
    if (!filewrite::roomToWrite(path, memo.TextLength(), replaced)) {
        msg::show(tx(80) + target.fileName() + "]", msg::Icon::Error);
        return false;
    }
    WaitCursor wait;
    if (m_settings.backup && target.exists()) {
        // A copy, not a rename: should the write fail, the file itself stays in place.
        const QString backup = target.absolutePath() + "/" + target.completeBaseName() + ".bak";
        // The old backup is removed first, because QFile::copy does not overwrite an existing
        // file.
        QFile::remove(backup);
        QFile::copy(path, backup);
    }
    QString error;
    // A UTF-8 mark is written only when the file had one, or when it was forced on reading.
    const std::string_view head =
        child.encoding().byteOrderMark ? kUtf8ByteOrderMark : std::string_view();
    if (!memo.SaveAsPlainText(path, child.lineEnds(), &error, head)) {
        msg::show(tx("save.failed") + bracketed(path) + ": " + error, msg::Icon::Error);
        return false;
    }
    // After a successful write, the tab's icon is cleared, the flag is reset, the file is watched
    // again at the new path and its recovery copy is dropped. A failed write skips all of this, so
    // the document stays modified.
    m_tabStrip->setTabIcon(child.tabIndex(), QIcon());
    memo.SetModified(false);
    m_fileWatch->watch(child, path);
    m_recovery->discard(child);
    return true;
}

void DocumentController::saveCommand() {
    TMDIChild* child = ActiveDocument();
    // Any failure, whether no folder, read-only, declined or a failed write, leads to Save As.
    if (child && !SaveDocument(child->caption(), false))
        saveActiveDocumentAs();
}

void DocumentController::saveAllCommand() {
    WaitCursor wait;
    // Modified documents are saved in list order and the results are ignored; one that fails stays
    // modified.
    for (int i = 0; i < m_children.size(); ++i)
        if (m_children[i]->memo()->Modified())
            SaveDocumentAt(i);
}

// ---------------------------------------------------------------------------------------------
// Closing and reverting

bool DocumentController::closeActiveDocument() {
    TMDIChild* child = ActiveDocument();
    // Having nothing to close counts as success.
    if (!child)
        return true;
    if (child->memo()->Modified()) {
        const QString question = tx(3) + " - " + bracketed(child->caption()) + "?";
        switch (msg::show(question, msg::Icon::Question, msg::Buttons::YesNoCancel)) {
        case msg::Answer::Yes:
            // A document whose save did not happen stays open: closing it would lose the text.
            if (!SaveDocument(child->caption(), true) && !saveActiveDocumentAs())
                return false;
            break;
        case msg::Answer::No:
            break;
        default:
            // Cancel, or closing the question, keeps the document open.
            return false;
        }
    }
    WaitCursor wait;
    FrozenDrawing frozen(&m_window);
    m_children.removeAll(child);
    m_activationHistory.removeAll(child);
    const int tab = child->tabIndex();
    // The most recently used remaining document is made current before the closed one leaves the
    // stack, so the stack does not pick one itself.
    if (!m_activationHistory.isEmpty())
        m_documentArea->setCurrentWidget(m_activationHistory.front());
    m_documentArea->removeWidget(child);
    m_fileWatch->forget(*child);
    m_recovery->discard(*child);
    delete child;
    releaseFreedMemorySoon(); // a large page's text and styles would otherwise stay resident
    // The tab is removed after the window is deleted, using the index saved from the child
    // beforehand.
    RemoveDocumentTab(tab);
    if (ActiveDocument()) {
        ActivateTabDocument();
        ApplyMarginMode();
    }
    return true;
}

void DocumentController::closeCommand() {
    // The save question runs a modal loop, so a second Close could arrive while the first is still
    // asking; m_closing makes that second call return at once.
    if (m_closing)
        return;
    m_closing = true;
    if (closeActiveDocument() && ActiveDocument())
        m_preview->refreshIfShown();
    m_closing = false;
}

void DocumentController::closeAllCommand() {
    // The loop ends when no document is left, or when a close is cancelled or its save fails.
    while (ActiveDocument() && closeActiveDocument()) {
    }
}

void DocumentController::reopenCommand() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    const QString path = child->caption();
    QFile file;
    // Reopening needs a path with a folder that opens as a regular file; otherwise the user gets a
    // warning.
    if (!hasFolderPart(path) || !regularfile::open(file, path)) {
        msg::show(tx(24), msg::Icon::Warning);
        return;
    }
    if (child->memo()->Modified()) {
        const QString question = tx(3) + " - " + bracketed(path) + "?";
        switch (msg::show(question, msg::Icon::Question, msg::Buttons::YesNoCancel)) {
        case msg::Answer::Yes:
            if (!SaveDocument(path, true) && !saveActiveDocumentAs())
                return;
            break;
        // Declining to save still records the path in the recent list and as the last folder.
        case msg::Answer::No:
            m_recentFiles.add(path);
            m_settings.lastFolder = QFileInfo(path).absolutePath() + "/";
            break;
        default:
            return;
        }
    }
    DisableMainCommands();
    child->memo()->setEnabled(false);
    {
        WaitCursor wait;
        child->memo()->BeginUpdate();
        loadText(*child, readDocumentText(file, *child));
        child->memo()->EndUpdate();
    }
    child->memo()->setEnabled(true);
    // The reread text counts as unchanged, and the file is watched again.
    child->memo()->SetModified(false);
    m_fileWatch->watch(*child, path);
    EnableMainCommands();
    child->memo()->setFocus();
    m_preview->refreshIfShown();
}

// When the encoding was guessed wrong: the file is read again in the other encoding (its changes
// given up, after asking); a page never saved keeps its bytes and only shows them in the other.
void DocumentController::rereadInOtherEncodingCommand() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    // The two encodings simply alternate: UTF-8 becomes Windows-1252, and anything else becomes
    // UTF-8.
    const TextEncoding other = child->encoding().encoding == TextEncoding::Utf8
                                   ? TextEncoding::Windows1252
                                   : TextEncoding::Utf8;
    const QString path = child->caption();
    QFile file;
    // A page that cannot be read from disk keeps its current text, now shown under the other
    // encoding. Its modified flag is kept, and its undo history is left alone.
    if (!hasFolderPart(path) || !regularfile::open(file, path)) {
        const bool modified = memo.Modified();
        child->setEncoding(EncodingDecision{other, false, false});
        reloadText(*child, memo.Text());
        memo.SetModified(modified);
        return;
    }
    // Rereading from the file gives up unsaved changes, so the user confirms first.
    if (memo.Modified()) {
        const QString question = tx("reread.discardChanges") + " " + bracketed(path) + "?";
        if (msg::show(question, msg::Icon::Question, msg::Buttons::YesNo) != msg::Answer::Yes)
            return;
    }
    reloadText(*child, readDocumentText(file, *child, other));
    child->history().FreeHistory(); // its records describe the text that was replaced
    memo.SetModified(false);
    m_fileWatch->watch(*child, path);
}

// Loads a document's text again, keeping the caret's line and the view.
void DocumentController::reloadText(TMDIChild& child, const std::string& text) {
    DocumentEditor& memo = *child.memo();
    const int line = memo.LineOf(memo.SelStart());
    const int firstLine = memo.FirstVisibleLine();
    DisableMainCommands();
    memo.setEnabled(false);
    {
        WaitCursor wait;
        memo.BeginUpdate();
        loadText(child, text);
        ApplyMarginMode();
        memo.SetSelStart(std::max(memo.LineStart(std::min(line, memo.LineCount() - 1)), 0));
        memo.setFirstVisibleLine(firstLine);
        memo.EndUpdate();
    }
    memo.setEnabled(true);
    EnableMainCommands();
    updateCommandStates();
    showCaretPosition();
    memo.setFocus();
    m_preview->refreshIfShown();
}

// ---------------------------------------------------------------------------------------------
// Recent files and printing

void DocumentController::openRecentFile(const QString& path) {
    OpenDocumentFile(path);
    updateCommandStates();
}

void DocumentController::printCommand() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    // Printing uses word wrap, and printRange is given only the editor, so the whole document is
    // printed.
    QsciPrinter printer;
    printer.setDocName(child->caption());
    printer.setWrapMode(QsciScintilla::WrapWord);
    QPrintDialog dialog(&printer, &m_window);
    if (modal::run(dialog) == modal::Ok)
        printer.printRange(child->memo());
}

// ---------------------------------------------------------------------------------------------
// The tab strip

TMDIChild* DocumentController::ActiveDocument() const {
    // This returns null when the stack is empty or its current widget is not a document.
    return qobject_cast<TMDIChild*>(m_documentArea->currentWidget());
}

TMDIChild* DocumentController::documentWithTab(int tabIndex) const {
    for (TMDIChild* child : m_children)
        if (child->tabIndex() == tabIndex)
            return child;
    return nullptr;
}

// The first tab makes the document panels visible again.
int DocumentController::AddDocumentTab(const QString& fileName) {
    if (m_panel3->isHidden())
        showDocumentPanels();
    const int index = m_tabStrip->addTab(codec::toQt(tabLabel(codec::fromQt(fileName))));
    // m_selectingTab stops selectTab from reacting; the caller has already made the document
    // current.
    m_selectingTab = true;
    m_tabStrip->setCurrentIndex(index);
    m_selectingTab = false;
    return index;
}

void DocumentController::RemoveDocumentTab(int index) {
    m_selectingTab = true;
    m_tabStrip->removeTab(index);
    m_selectingTab = false;
    // The tab indices above the removed one shift down: removing tab 1 of tabs 0 to 3 renumbers 2
    // as 1 and 3 as 2.
    for (TMDIChild* child : m_children)
        if (child->tabIndex() > index)
            child->setTabIndex(child->tabIndex() - 1);
    // The last tab closing hides the panels. Otherwise the strip is moved to the active document's
    // tab, since the removal may have selected a different one.
    if (m_tabStrip->count() == 0)
        hideDocumentPanels();
    else if (TMDIChild* active = ActiveDocument()) {
        m_selectingTab = true;
        m_tabStrip->setCurrentIndex(active->tabIndex());
        m_selectingTab = false;
    }
}

void DocumentController::selectTab(int index) {
    // Only changes the user makes get here, and a negative index, which means no tab, is ignored.
    if (m_selectingTab || index < 0)
        return;
    WaitCursor wait;
    // The panel is disabled while the switch runs, and the preview is refreshed only when more
    // than one tab exists.
    m_panel3->setEnabled(false);
    {
        FrozenDrawing frozen(&m_window);
        ActivateTabDocument();
        if (m_tabStrip->count() > 1)
            m_preview->refreshIfShown();
    }
    m_panel3->setEnabled(true);
}

void DocumentController::ActivateTabDocument() {
    TMDIChild* child = documentWithTab(m_tabStrip->currentIndex());
    if (!child)
        return;
    m_documentArea->setCurrentWidget(child);
    m_activationHistory.removeAll(child);
    // The document moves to the front of the history, so closing a later one comes back to it.
    m_activationHistory.prepend(child);
    child->memo()->setFocus();
    showCaretPosition();
    updateCommandStates();
    EnterDocumentFolder();
}

void DocumentController::EnterDocumentFolder() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    const QString caption = child->caption();
    // A caption without a folder, or a folder that can be entered, needs nothing more.
    if (!caption.contains('/') || QDir::setCurrent(QFileInfo(caption).absolutePath()))
        return;
    // The folder is gone: the document counts as never saved and must get a new path.
    msg::show(tx(19), msg::Icon::Information);
    // The tab text is left as it is; only the caption loses its folder, and the document is marked
    // modified.
    child->setCaption(QFileInfo(caption).fileName());
    child->memo()->SetModified(true);
    updateCommandStates();
}

void DocumentController::activateNextDocument() {
    TMDIChild* active = ActiveDocument();
    if (!active || m_children.size() < 2)
        return;
    // The next document in open order becomes active, wrapping around: with three documents, the
    // third is followed by the first.
    TMDIChild* next = m_children[(m_children.indexOf(active) + 1) % m_children.size()];
    FrozenDrawing frozen(&m_window);
    m_selectingTab = true;
    m_tabStrip->setCurrentIndex(next->tabIndex());
    m_selectingTab = false;
    ActivateTabDocument();
    m_preview->refreshIfShown();
}

void DocumentController::ApplyMarginMode() {
    // The margin settings are applied to every open document, not just the active one.
    for (TMDIChild* child : m_children)
        child->memo()->setMarginMode(m_settings.marginMode, m_settings.leftMargin,
                                     m_settings.rightMargin);
}

// ---------------------------------------------------------------------------------------------
// Save As

bool DocumentController::saveActiveDocumentAs() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return false;
    // The file manager proposes the current file name. SaveDocument asks before overwriting and
    // sets the caption.
    const FileChoice choice = runFileManager(kSaveMode, QFileInfo(child->caption()).fileName());
    if (!choice.accepted || choice.fileName.isEmpty() || !SaveDocument(choice.fileName, true))
        return false;
    // Only a successful Save As adds the new path to the recent list and renames the tab.
    m_recentFiles.add(choice.fileName);
    m_tabStrip->setTabText(
        child->tabIndex(),
        codec::toQt(tabLabel(codec::fromQt(QFileInfo(choice.fileName).fileName()))));
    return true;
}

bool DocumentController::saveWithoutFolder(TMDIChild& child) {
    // This only picks a path, confirms any overwrite and renames the caption and tab; the caller
    // writes the file. The new path is not added to the recent list.
    const FileChoice choice = runFileManager(kSaveMode, child.caption());
    if (!choice.accepted || choice.fileName.isEmpty())
        return false;
    if (QFileInfo::exists(choice.fileName)) {
        const QString question = tx(2) + QFileInfo(choice.fileName).fileName() + "?";
        if (msg::show(question, msg::Icon::Question, msg::Buttons::YesNo) != msg::Answer::Yes)
            return false;
    }
    child.setCaption(choice.fileName);
    m_tabStrip->setTabText(
        child.tabIndex(),
        codec::toQt(tabLabel(codec::fromQt(QFileInfo(choice.fileName).fileName()))));
    return true;
}
