/*
 * Shows the tags of a reference data file in a list and inserts the chosen one into the active
 * document. Open reads and parses the file into m_summary and adds one row per entry in the same
 * order, so a row's index is its entry's index; showDescription, JumpToLetter and InsertTag rely
 * on this. Letter buttons and plain letter keys jump through the list, and the current row's
 * description shows below. A double click or the Insert button inserts the tag. The host's
 * callbacks are checked before use, except dataFile, which gets a default.
 */
#include "markup/TTagFrm.h"

#include "editor/Childwin.h"
#include "editor/DocumentHost.h"
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "platform/DataFile.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

namespace {

constexpr int kCaption = 353;
constexpr int kInsertCaption = 7738;
constexpr int kInsertHint = 7501;
constexpr int kTagsCounted = 7726;

// Letter buttons as wide as their letter, the bar as narrow as the alphabet allows.
constexpr int kLetterButtonWidth = 20;
// The space left beside the Insert button's panel when the window's width is fitted.
constexpr int kWidthMargin = 12;

// Unmarked entries carry a blank picture of the same size, so that every tag starts at the same
// place whatever its mark.
QIcon markIcon(markup::TagMark mark, const QIcon& blank) {
    switch (mark) {
    case markup::TagMark::Explorer:
        return QIcon(QStringLiteral(":/named/BMP_EXPLORER.svg"));
    case markup::TagMark::Netscape:
        return QIcon(QStringLiteral(":/named/BMP_NETSCAPE.svg"));
    default:
        return blank;
    }
}

// A transparent 16 by 16 picture, made once per Open and shared by every unmarked row.
QIcon blankIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return QIcon(pixmap);
}

} // namespace

// A tool window that stays on top. Closing it deletes it, since WA_DeleteOnClose is set.
TTagFrm::TTagFrm(Host host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_host(std::move(host)) {
    if (!m_host.dataFile)
        m_host.dataFile = [] { return apppaths::dataPath(QStringLiteral("ref/htmltags.ref")); };
    setObjectName("tagFrm");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tx(kCaption));
    resize(640, 360);

    m_list = new QTreeWidget(this);
    m_list->setHeaderHidden(true);
    m_list->setColumnCount(1);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFont(QFont(QStringLiteral("Arial")));
    m_list->setStyleSheet(QStringLiteral("QTreeWidget { color: navy; }"));
    // The filter turns letter keys pressed in the list into jumps; see eventFilter.
    m_list->installEventFilter(this);

    m_description = new QPlainTextEdit(this);
    m_description->setReadOnly(true);
    m_description->setStyleSheet(QStringLiteral("QPlainTextEdit { color: green; }"));

    auto* panes = new QSplitter(Qt::Vertical, this);
    panes->addWidget(m_list);
    panes->addWidget(m_description);
    panes->setChildrenCollapsible(false);
    panes->setStretchFactor(0, 3);
    panes->setStretchFactor(1, 1);

    auto* statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(false);
    m_status = new QLabel(statusBar);
    statusBar->addWidget(m_status, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(buildButtonBar());
    layout->addWidget(panes, 1);
    layout->addWidget(statusBar);

    // The description follows the current row however it changes, and a click refreshes it even on
    // the row that is already current.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] { showDescription(); });
    connect(m_list, &QTreeWidget::itemClicked, this, [this] { showDescription(); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { InsertTag(); });
    connect(m_insert, &QPushButton::clicked, this, [this] { InsertTag(); });
}

QWidget* TTagFrm::buildButtonBar() {
    auto* bar = new QWidget(this);
    m_letterBar = new QWidget(bar);
    auto* letters = new QHBoxLayout(m_letterBar);
    letters->setContentsMargins(0, 0, 0, 0);
    letters->setSpacing(0);
    // The buttons are named letterA to letterZ; letterButton finds them by that name, and fitWidth
    // measures up to letterZ.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        auto* button = new QToolButton(m_letterBar);
        button->setText(QString(QLatin1Char(letter)));
        button->setObjectName(QStringLiteral("letter") + QLatin1Char(letter));
        button->setFixedWidth(kLetterButtonWidth);
        button->setAutoRaise(true);
        // The buttons never take the keyboard: it stays in the list, ready for letter keys.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, letter] { JumpToLetter(letter); });
        letters->addWidget(button);
    }

    m_insertPanel = new QWidget(bar);
    m_insert = new QPushButton(tx(kInsertCaption), m_insertPanel);
    m_insert->setToolTip(tx(kInsertHint));
    m_insert->setIcon(QIcon(QStringLiteral(":/named/BMP_COCHE.svg")));
    m_insert->setAutoDefault(false);
    m_insert->setFocusPolicy(Qt::NoFocus);
    auto* insertLayout = new QHBoxLayout(m_insertPanel);
    insertLayout->setContentsMargins(4, 0, 0, 0);
    insertLayout->addWidget(m_insert);

    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(m_letterBar);
    layout->addStretch(1);
    layout->addWidget(m_insertPanel);
    return bar;
}

QToolButton* TTagFrm::letterButton(char letter) const {
    return m_letterBar->findChild<QToolButton*>(QStringLiteral("letter") + QLatin1Char(letter));
}

void TTagFrm::Open() {
    const QString path = m_host.dataFile();
    std::optional<std::string> text;
    {
        WaitCursor wait;
        // Signals stay blocked while the list is cleared and refilled, so showDescription never
        // runs on a half-built list or the old summary. It is called once below instead.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        text = readDataFile(path);
        // An unreadable file yields the summary of empty text, so the list comes up empty before
        // the message follows.
        m_summary = markup::ReadTagSummary(text.value_or(std::string()));
        const QIcon blank = blankIcon();
        for (const markup::TagEntry& entry : m_summary.entries) {
            auto* item = new QTreeWidgetItem(m_list);
            item->setText(0, codec::toQt(entry.text));
            item->setIcon(0, markIcon(entry.mark, blank));
        }
        // The first row, if any, becomes current, giving the description and letter jumps a
        // starting point.
        if (m_list->topLevelItemCount() > 0)
            m_list->setCurrentItem(m_list->topLevelItem(0));
    }
    // The window takes the keyboard so that letter keys reach the list at once.
    activateWindow();
    m_list->setFocus();
    showDescription();
    m_status->setText(QString::number(m_list->topLevelItemCount()) + tx(kTagsCounted));
    fitWidth();
    // The message comes once the hourglass is gone.
    if (!text)
        reportUnreadableFile(path);
}

void TTagFrm::fitWidth() {
    // The layout is activated first so that the Z button's position is current. The width is that
    // button's right edge within the window, plus the Insert panel's preferred width and
    // kWidthMargin; the height stays.
    layout()->activate();
    const QToolButton* last = letterButton('Z');
    const int lastRight = last->mapTo(this, QPoint(last->width(), 0)).x();
    resize(lastRight + m_insertPanel->sizeHint().width() + kWidthMargin, height());
}

int TTagFrm::chosenIndex() const {
    QTreeWidgetItem* item = m_list->currentItem();
    // Returns -1 when no row is current, as with an empty list, and callers treat that as nothing
    // chosen.
    return item ? m_list->indexOfTopLevelItem(item) : -1;
}

void TTagFrm::showDescription() {
    const int index = chosenIndex();
    // With nothing chosen, the description pane is cleared.
    const std::string description =
        index < 0 ? std::string()
                  : markup::TagDescription(m_summary.lines,
                                           m_summary.entries[static_cast<std::size_t>(index)].text);
    m_description->setPlainText(codec::toQt(description));
}

void TTagFrm::JumpToLetter(char letter) {
    // The search starts from the current row; a negative result leaves the list as it is.
    const int index = markup::JumpToLetter(m_summary.entries, chosenIndex(), letter);
    if (index < 0)
        return;
    m_list->setCurrentItem(m_list->topLevelItem(index));
    showDescription();
}

void TTagFrm::InsertTag() {
    const int index = chosenIndex();
    TMDIChild* child = m_host.activeDocument ? m_host.activeDocument() : nullptr;
    if (index < 0 || !child)
        return;
    const markup::TagInsertion tag =
        markup::TagInsertionOf(m_summary.entries[static_cast<std::size_t>(index)].text);
    DocumentEditor& memo = *child->memo();
    // A tag with a closing part wraps the selection; one without is inserted in front of it.
    if (!tag.closing.empty()) {
        InsertMarkup(*child, tag.opening, tag.closing, EditKind::Wrap, true, true, m_host.repeat);
    } else {
        const int start = memo.SelStart();
        const int length = memo.SelLength();
        const int before = memo.TextLength();
        // The selection is collapsed to its start so that the opening is inserted at the caret,
        // ahead of the selected text. Example: start 10, length 5 and a 4-byte opening. The text
        // grows by 4, and the 5 bytes from 14 are selected again.
        memo.SetSelLength(0);
        InsertMarkup(*child, tag.opening, "", EditKind::Insert, true, true, m_host.repeat);
        // Measured rather than assumed: a refused insertion leaves the text as it was, and the
        // formerly selected text is selected again either way.
        const int inserted = memo.TextLength() - before;
        memo.SetSelStart(start + inserted);
        memo.SetSelLength(length);
    }
    // Command states are refreshed after the edit, and focus goes back through the host when it
    // offers a way.
    child->host().updateCommandStates();
    if (m_host.returnFocus)
        m_host.returnFocus();
}

bool TTagFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Plain means without Control, Alt or Meta. Shift does not count, so A and a both jump to A.
    const bool plain =
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
        JumpToLetter(static_cast<char>('A' + (key->key() - Qt::Key_A)));
        return true;
    }
    // Any other typed character is ignored, so the list's own type-ahead search never runs;
    // arrows, Page Up and the like still move through the list.
    const QString text = key->text();
    // Keys with Control, Alt or Meta go on to the list even when printable.
    return plain && !text.isEmpty() && text.front().isPrint();
}
