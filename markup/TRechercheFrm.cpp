/*
 * Runs the find and replace window over the host's active document. Find, Replace and F3 all reach
 * SearchNext, and Find and Replace go through searchFromSelection, which first settles the search
 * origin. Three fields carry state between clicks: m_origin, where a global round started;
 * m_mayWrap, whether that round may still wrap to the start; and m_matchSelected, whether the
 * editor's selection came from the last successful step. Editing a box, reopening the window and a
 * failed Find clear the origin, so the next search opens a fresh round. Replace All is left to the
 * host.
 */
#include "markup/TRechercheFrm.h"

#include "editor/Childwin.h"
#include "markup/InsertMarkup.h"
#include "markup/MarkupText.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"
#include "platform/Utf8Case.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string_view>

namespace {

// Texts shown by tx() are picked by these numbers. kWindowMargin is the gap in pixels that
// keepAwayFromFoundText leaves at the main window's top or bottom edge.
constexpr int kSearchComplete = 33;
constexpr int kReplacementComplete = 34;
constexpr int kReplacementsMade = 35;
constexpr int kCut = 7616;
constexpr int kCopy = 7617;
constexpr int kPaste = 7618;
constexpr int kClear = 7619;
constexpr int kWindowMargin = 22;

// The editor's text without a copy; valid until the text changes.
std::string_view textOf(const DocumentEditor& memo) {
    const auto* data = reinterpret_cast<const char*>(
        memo.SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return {data, static_cast<std::size_t>(memo.TextLength())};
}

// Byte lengths are compared first, so two texts of different length never count as equal, in UTF-8
// too. Otherwise both sides go through the upper casing of the document's encoding.
bool sameIgnoringCase(std::string_view a, std::string_view b, TextEncoding encoding) {
    if (a.size() != b.size())
        return false;
    if (encoding == TextEncoding::Utf8)
        return utf8::upperCase(a) == utf8::upperCase(b);
    return markup::upperCase1252(a) == markup::upperCase1252(b);
}

} // namespace

// setMode must follow buildWindow, because it hides the replace label, box and Replace All button
// created there. The window therefore opens in find mode.
TRechercheFrm::TRechercheFrm(std::unique_ptr<SearchHost> host, QWidget* parent)
    : QDialog(parent), m_host(std::move(host)) {
    buildWindow();
    setMode(Mode::Find);
}

TRechercheFrm::~TRechercheFrm() = default;

// ---------------------------------------------------------------------------------------------
// Window

void TRechercheFrm::buildWindow() {
    setModal(false);
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    auto* boxes = new QGridLayout;
    SearchLbl = new QLabel(tx("search.textToFind"), this);
    SearchCb = makeBox();
    SearchLbl->setBuddy(SearchCb);
    ReplaceLbl = new QLabel(tx("search.textToReplace"), this);
    ReplaceCb = makeBox();
    ReplaceLbl->setBuddy(ReplaceCb);
    boxes->addWidget(SearchLbl, 0, 0);
    boxes->addWidget(SearchCb, 0, 1);
    boxes->addWidget(ReplaceLbl, 1, 0);
    boxes->addWidget(ReplaceCb, 1, 1);
    boxes->setColumnStretch(1, 1);
    left->addLayout(boxes);

    auto* groups = new QHBoxLayout;
    auto* direction = new QGroupBox(tx("search.direction"), this);
    auto* directionLayout = new QVBoxLayout(direction);
    GloballyRb = new QRadioButton(tx("search.globally"), direction);
    ForwardRb = new QRadioButton(tx("search.forward"), direction);
    GloballyRb->setChecked(true);
    directionLayout->addWidget(GloballyRb);
    directionLayout->addWidget(ForwardRb);
    auto* optionsBox = new QGroupBox(tx("search.options"), this);
    auto* optionsLayout = new QVBoxLayout(optionsBox);
    CaseCb = new QCheckBox(tx("search.caseSensitive"), optionsBox);
    WholeWordCb = new QCheckBox(tx("search.wholeWord"), optionsBox);
    optionsLayout->addWidget(CaseCb);
    optionsLayout->addWidget(WholeWordCb);
    groups->addWidget(direction);
    groups->addWidget(optionsBox);
    left->addLayout(groups);
    layout->addLayout(left, 1);

    auto* buttons = new QVBoxLayout;
    FindBtn = new QPushButton(tx("search.find"), this);
    ReplaceBtn = new QPushButton(tx("search.replace"), this);
    ReplaceAllBtn = new QPushButton(tx("search.replaceAll"), this);
    CloseBtn = new QPushButton(tx("search.close"), this);
    // No button becomes default through focus. Only setMode picks Find or Replace as the one that
    // Enter presses.
    for (QPushButton* button : {FindBtn, ReplaceBtn, ReplaceAllBtn, CloseBtn}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(FindBtn, &QPushButton::clicked, this, &TRechercheFrm::Find);
    connect(ReplaceBtn, &QPushButton::clicked, this, &TRechercheFrm::Replace);
    connect(ReplaceAllBtn, &QPushButton::clicked, this, &TRechercheFrm::ReplaceAll);
    connect(CloseBtn, &QPushButton::clicked, this, &TRechercheFrm::Close);
}

QComboBox* TRechercheFrm::makeBox() {
    auto* box = new QComboBox(this);
    box->setEditable(true);
    // Enter does not add entries; a text joins the history only through AddToHistory after a
    // successful step. Typing and picking a history entry both call boxEdited.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(220);
    QLineEdit* edit = box->lineEdit();
    connect(edit, &QLineEdit::textEdited, this, &TRechercheFrm::boxEdited);
    connect(box, &QComboBox::textActivated, this, &TRechercheFrm::boxEdited);
    // The line edit's own context menu is replaced by one built once below. It is kept as a child
    // named BoxMenu, which boxMenu finds and refreshes each time it pops up.
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this,
            [this, box, edit](const QPoint& at) { boxMenu(box)->popup(edit->mapToGlobal(at)); });

    auto* menu = new QMenu(box);
    menu->setObjectName("BoxMenu");
    auto edited = [this] { boxEdited(); };
    connect(menu->addAction(tx(kCut)), &QAction::triggered, edit, [edit, edited] {
        edit->cut();
        edited();
    });
    connect(menu->addAction(tx(kCopy)), &QAction::triggered, edit, &QLineEdit::copy);
    connect(menu->addAction(tx(kPaste)), &QAction::triggered, edit, [edit, edited] {
        edit->paste();
        edited();
    });
    connect(menu->addAction(tx(kClear)), &QAction::triggered, edit, [edit, edited] {
        edit->del();
        edited();
    });
    return box;
}

QMenu* TRechercheFrm::boxMenu(QComboBox* box) {
    // The item indices follow the order of addition in makeBox: Cut, Copy, Paste, Clear.
    // Reordering there must be matched here. Paste needs text on the clipboard; the other three
    // need a selection in the box.
    auto* menu = box->findChild<QMenu*>("BoxMenu", Qt::FindDirectChildrenOnly);
    const bool selection = box->lineEdit()->hasSelectedText();
    const QList<QAction*> items = menu->actions();
    items[0]->setEnabled(selection);
    items[1]->setEnabled(selection);
    items[2]->setEnabled(!QApplication::clipboard()->text().isEmpty());
    items[3]->setEnabled(selection);
    return menu;
}

void TRechercheFrm::setMode(Mode mode) {
    m_mode = mode;
    const bool replacing = mode == Mode::Replace;
    setWindowTitle(tx(replacing ? "search.captionReplace" : "search.captionFind"));
    ReplaceLbl->setVisible(replacing);
    ReplaceCb->setVisible(replacing);
    ReplaceAllBtn->setVisible(replacing);
    FindBtn->setDefault(!replacing);
    ReplaceBtn->setDefault(replacing);
    // After a mode switch the next Replace only searches, because no match counts as found for it.
    m_matchSelected = false;
}

void TRechercheFrm::OpenSearch(Mode mode) {
    setMode(mode);
    show();
    raise();
    activateWindow();
    // With no origin, the next Find or Replace takes the current selection's start as its origin
    // and may wrap again.
    m_origin = -1;
    SearchCb->setFocus();
}

void TRechercheFrm::boxEdited() {
    m_matchSelected = false;
    m_origin = -1;
}

void TRechercheFrm::Close() {
    m_matchSelected = false;
    hide();
}

void TRechercheFrm::reject() {
    Close();
}

void TRechercheFrm::closeEvent(QCloseEvent* event) {
    m_matchSelected = false;
    QDialog::closeEvent(event);
}

void TRechercheFrm::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (TMDIChild* child = m_host->activeDocument())
        child->memo()->setFocus();
}

// The boxes' texts in the encoding of the document searched.
std::string TRechercheFrm::searchText() const {
    return inDocumentEncoding(SearchCb->currentText());
}

std::string TRechercheFrm::replaceText() const {
    return inDocumentEncoding(ReplaceCb->currentText());
}

std::string TRechercheFrm::inDocumentEncoding(const QString& text) const {
    const TMDIChild* child = m_host->activeDocument();
    return child ? child->memo()->fromQt(text) : codec::documentFromQt(text);
}

markup::SearchOptions TRechercheFrm::options() const {
    const TMDIChild* child = m_host->activeDocument();
    const bool utf8 = child && child->memo()->encoding() == TextEncoding::Utf8;
    return {CaseCb->isChecked(), WholeWordCb->isChecked(), utf8};
}

// ---------------------------------------------------------------------------------------------
// Searching

bool TRechercheFrm::SearchNext(const std::string& text, bool global, bool quiet,
                               markup::SearchOptions options) {
    TMDIChild* child = m_host->activeDocument();
    if (!child || text.empty())
        return false;
    DocumentEditor& memo = *child->memo();
    // The search starts at the selection's end, so the occurrence just selected is not found
    // again.
    const int caret = memo.SelStart() + memo.SelLength();
    memo.SetSelStart(caret);

    const std::string_view whole = textOf(memo);
    const std::size_t origin = m_origin < 0 ? 0 : static_cast<std::size_t>(m_origin);
    // A forward search, and a global one that may still wrap, scan to the text's end; a global one
    // that has wrapped stops at the origin. Example: origin 100, caret 300, 500 bytes. The first
    // pass scans 300 to 500. On failure, the wrap pass scans 0 to 100 and clears m_mayWrap, and
    // later calls stop at 100.
    const std::size_t end = (!global || m_mayWrap) ? whole.size() : origin;
    std::size_t found =
        markup::findOccurrence(whole, text, static_cast<std::size_t>(caret), end, options);
    if (found == markup::kNotFound && global && m_mayWrap) {
        m_mayWrap = false;
        found = markup::findOccurrence(whole, text, 0, origin, options);
    }
    if (found == markup::kNotFound)
        return false;
    memo.SetSelStart(static_cast<int>(found));
    memo.SetSelLength(static_cast<int>(text.size()));

    // A quiet step, as F3 makes, leaves windows and focus as they are. Otherwise the main window
    // comes up, and this window moves off the match and is raised above it with the keyboard.
    if (!quiet) {
        QWidget* main = m_host->mainWindow();
        main->raise();
        keepAwayFromFoundText(*child);
        raise();
        activateWindow();
    }
    return true;
}

// Moves the window to the bottom of the main window when the found text is in the upper half of
// the editor, else to its top.
void TRechercheFrm::keepAwayFromFoundText(TMDIChild& child) {
    const DocumentEditor& memo = *child.memo();
    const long lineHeight = memo.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL) + 4;
    const long caretY = memo.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL,
                                           static_cast<long>(memo.SelStart()));
    const long visibleLines = (memo.height() - 40) / lineHeight + 1;
    const long caretLine = caretY / lineHeight + 1;
    const QRect main = m_host->mainWindow()->frameGeometry();
    const int top = caretLine <= visibleLines / 2
                        ? main.top() + main.height() - frameGeometry().height() - kWindowMargin
                        : main.top() + kWindowMargin;
    move(x(), top);
}

bool TRechercheFrm::searchFromSelection() {
    TMDIChild* child = m_host->activeDocument();
    if (!child)
        return false;
    const std::string text = searchText();
    DocumentEditor& memo = *child->memo();
    // The selection is compared ignoring case whatever the case option says. If it is not the
    // search text, or no round is open, a new round begins at the selection's start with wrapping
    // allowed. Otherwise the round and its origin go on.
    if (!sameIgnoringCase(memo.SelText(), text, memo.encoding()) || m_origin < 0) {
        m_origin = memo.SelStart();
        m_mayWrap = true;
    }
    return SearchNext(text, GloballyRb->isChecked(), false, options());
}

// The selection still holds an occurrence of the search text: the user may have moved it since
// the occurrence was found, and Replace must not overwrite other text.
bool TRechercheFrm::selectionIsMatch(TMDIChild& child) const {
    const std::string selected = child.memo()->SelText();
    const std::string text = searchText();
    return CaseCb->isChecked() ? selected == text
                               : sameIgnoringCase(selected, text, child.memo()->encoding());
}

void TRechercheFrm::Find() {
    if (searchText().empty())
        return;
    if (searchFromSelection()) {
        m_matchSelected = true;
        AddToHistory(*SearchCb);
        SearchCb->setFocus();
    } else {
        msg::show(tx(kSearchComplete), msg::Icon::Warning);
        m_origin = -1;
    }
}

void TRechercheFrm::Replace() {
    // In find mode the first press only switches to replace mode and focuses the replacement box.
    if (m_mode == Mode::Find) {
        setMode(Mode::Replace);
        ReplaceCb->setFocus();
        return;
    }
    if (searchText().empty())
        return;
    TMDIChild* child = m_host->activeDocument();
    if (!child)
        return;
    // Only a selection left by the last successful step that still matches is replaced. The
    // replacement is its own undo record and is remembered for Repeat Last Command. The next
    // occurrence is then sought whether or not anything was replaced.
    if (m_matchSelected && selectionIsMatch(*child)) {
        InsertMarkup(*child, replaceText(), "", EditKind::Replace, true, true,
                     m_host->repeatLists());
        AddToHistory(*ReplaceCb);
    }
    m_matchSelected = false;
    if (searchFromSelection()) {
        m_matchSelected = true;
        AddToHistory(*SearchCb);
        ReplaceCb->setFocus();
    } else {
        msg::show(tx(kReplacementComplete), msg::Icon::Warning);
    }
}

void TRechercheFrm::ReplaceAll() {
    const std::string text = searchText();
    if (text.empty())
        return;
    AddToHistory(*SearchCb);
    AddToHistory(*ReplaceCb);
    m_matchSelected = false; // the selection the last Find made is gone with the old text
    const int total = m_host->replaceAll(text, replaceText(), options(), ForwardRb->isChecked());
    msg::show(tx(kSearchComplete) + " " + QString::number(total) + tx(kReplacementsMade),
              msg::Icon::Warning);
}

void TRechercheFrm::FindNext() {
    // In replace mode F3 performs Replace, but only when both boxes hold text, so an empty
    // replacement never runs from here.
    if (m_mode == Mode::Replace) {
        if (!searchText().empty() && !replaceText().empty())
            Replace();
        return;
    }
    if (searchText().empty())
        return;
    // Outside replace mode F3 searches forward and quietly, without touching the origin or wrap
    // state, so it never wraps.
    if (!SearchNext(searchText(), false, true, options()))
        msg::show(tx(kSearchComplete), msg::Icon::Warning);
}
