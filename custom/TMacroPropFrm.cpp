/*
 * Builds the property dialog for one custom button. setButton fills the fields, and button() reads
 * them back into an RButton. The picture list decides through showFieldsOfIcon whether the content
 * box or the two tag fields are shown. accept lets the dialog end with OK only when complete()
 * finds every needed field filled. Text moves between the document's CR LF line ends and the box's
 * '\n' through boxText and boxTextOf. ShortcutField replaces typing with the text of the pressed
 * combination, and importFile fills the content box from a file the host picks.
 */
#include "custom/TMacroPropFrm.h"

#include "custom/CustomPictures.h"
#include "custom/ShortcutText.h"
#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/RegularFile.h"
#include "platform/Texts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr int kPictureSize = 21;
// With a 21-pixel picture and 2 pixels on each side, every picture list item is 25 by 25.
constexpr int kPictureInset = 2;
// An imported content larger than this is no button's content; the file is refused like one
// that cannot be read.
constexpr qint64 kLargestImport = 16 * 1024 * 1024;

// The character of a digit or letter key, also when Shift turned a digit into the symbol above
// it on the common keyboard; 0 for other keys.
char keyCharacter(int key) {
    // Qt's codes for these keys equal their ASCII characters, so the cast yields '0'-'9' or
    // 'A'-'Z' directly.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<char>(key);
    // The symbols stand in digit order from 0, so a symbol's index is its digit: '!' at index 1
    // gives '1' and '(' at index 9 gives '9'.
    static const QString shiftedDigits = QStringLiteral(")!@#$%^&*(");
    // Only codes below 0x80 are looked up; function keys and other keys without a character give
    // 0.
    const int digit = key < 0x80 ? shiftedDigits.indexOf(QChar(key)) : -1;
    return digit >= 0 ? static_cast<char>('0' + digit) : 0;
}

bool isModifierKey(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// The picture drawn two pixels in from the corner of its list item.
QIcon insetPicture(int icon) {
    QPixmap pixmap(kPictureSize + 2 * kPictureInset, kPictureSize + 2 * kPictureInset);
    // Filled transparent first, so the 2-pixel margin around the picture shows the list's
    // background.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    customButtonPicture(icon).paint(&painter, kPictureInset, kPictureInset, kPictureSize,
                                    kPictureSize);
    return QIcon(pixmap);
}

// The box's text as document bytes with CR LF line ends; characters such as the no-break
// space come through as they are.
std::string boxText(const QPlainTextEdit& box) {
    QString text = box.document()->toRawText();
    // Raw text marks line breaks with U+2029 or U+2028, not '\n'. Both become '\n' before each
    // '\n' becomes CR LF, so lines "a" and "b" give "a\r\nb".
    text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    return codec::fromQt(text.replace('\n', QStringLiteral("\r\n")));
}

QString boxTextOf(const std::string& bytes) {
    QString text = codec::toQt(bytes);
    // CR LF pairs are replaced first so each counts as one line end. A lone CR left over is a line
    // end too, so "a\r\nb\rc" shows as three lines.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

} // namespace

ShortcutField::ShortcutField(QWidget* parent) : QLineEdit(parent) {
    // Without a context menu, nothing can be cut or pasted into the field from a menu.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ShortcutField::keyPressEvent(QKeyEvent* event) {
    // Without this return, a lone Ctrl press would reach shortcutTextForKey with key 0 and empty
    // the field.
    if (isModifierKey(event->key()))
        return; // the combination is shown when its key comes
    const Qt::KeyboardModifiers held = event->modifiers();
    // Ctrl+Shift+1 arrives as '!'; keyCharacter maps it back to '1', and the field shows
    // "CTRL+SHIFT+1". A key pressed without Ctrl or Shift, or a key such as F5 or Backspace,
    // empties the field. The base class never sees the key, so it is never typed.
    setText(QString::fromStdString(shortcutTextForKey(held.testFlag(Qt::ControlModifier),
                                                      held.testFlag(Qt::ShiftModifier),
                                                      keyCharacter(event->key()))));
}

TMacroPropFrm::TMacroPropFrm(std::function<QString()> chooseFile, QWidget* parent)
    : QDialog(parent), m_chooseFile(std::move(chooseFile)) {
    setWindowTitle(tx(948));
    auto* layout = new QVBoxLayout(this);
    auto* description = new QLabel(tx(947), this);
    description->setWordWrap(true);
    layout->addWidget(description);

    auto* frame = new QGroupBox(tx(242), this);
    auto* grid = new QGridLayout(frame);
    m_title = new QLineEdit(frame);
    m_shortcut = new ShortcutField(frame);
    m_icons = new QComboBox(frame);
    buildIconList();
    m_contentLabel = new QLabel(tx(946), frame);
    m_content = new QPlainTextEdit(frame);
    m_content->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_content->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_import = new QPushButton(tx(2033), frame);
    m_beginLabel = new QLabel(tx(952), frame);
    m_begin = new QLineEdit(frame);
    m_endLabel = new QLabel(tx(953), frame);
    m_end = new QLineEdit(frame);
    grid->addWidget(new QLabel(tx(943), frame), 0, 0);
    grid->addWidget(m_title, 0, 1);
    grid->addWidget(new QLabel(tx(944), frame), 1, 0);
    grid->addWidget(m_shortcut, 1, 1);
    grid->addWidget(new QLabel(tx(945), frame), 2, 0);
    grid->addWidget(m_icons, 2, 1, Qt::AlignLeft);
    grid->addWidget(m_contentLabel, 3, 0, Qt::AlignTop);
    grid->addWidget(m_content, 3, 1);
    grid->addWidget(m_import, 4, 1, Qt::AlignRight);
    grid->addWidget(m_beginLabel, 5, 0);
    grid->addWidget(m_begin, 5, 1);
    grid->addWidget(m_endLabel, 6, 0);
    grid->addWidget(m_end, 6, 1);
    layout->addWidget(frame);
    layout->addWidget(dialogButtons(*this, kNoHelp));

    // Follows the grid because the menu's actions connect to m_content, which must already exist.
    buildContentMenu();
    // Connected only once every field exists, since adding the first picture already changes the
    // current index.
    connect(m_icons, &QComboBox::currentIndexChanged, this, [this] { showFieldsOfIcon(); });
    connect(m_import, &QPushButton::clicked, this, &TMacroPropFrm::importFile);
    // Sets the visibility for the first picture before any setButton call.
    showFieldsOfIcon();
}

void TMacroPropFrm::buildIconList() {
    m_icons->setIconSize(QSize(kPictureSize + 2 * kPictureInset, kPictureSize + 2 * kPictureInset));
    // Items are added from kIconKey upward. setButton, button and showFieldsOfIcon treat an item's
    // index as its picture number.
    for (int icon = kIconKey; icon <= kIconTagPair; ++icon)
        m_icons->addItem(insetPicture(icon), QString());
}

void TMacroPropFrm::buildContentMenu() {
    m_contentMenu = new QMenu(this);
    connect(m_contentMenu->addAction(tx(7725)), &QAction::triggered, m_content,
            &QPlainTextEdit::undo);
    connect(m_contentMenu->addAction(tx(7616)), &QAction::triggered, m_content,
            &QPlainTextEdit::cut);
    connect(m_contentMenu->addAction(tx(7617)), &QAction::triggered, m_content,
            &QPlainTextEdit::copy);
    connect(m_contentMenu->addAction(tx(7618)), &QAction::triggered, m_content,
            &QPlainTextEdit::paste);
    const QList<QAction*> items = m_contentMenu->actions();
    const char* keys[] = {"Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V"};
    // actions() returns the items in the order they were added, which matches keys: undo, cut,
    // copy, paste.
    for (int i = 0; i < items.size(); ++i)
        items[i]->setShortcut(QKeySequence(QString::fromLatin1(keys[i])));
    m_content->setContextMenuPolicy(Qt::CustomContextMenu);
    // With CustomContextMenu, the box emits a viewport position instead of showing its own menu.
    // The position is mapped to the screen, and contentMenu refreshes the items' states each time
    // before the menu opens.
    connect(m_content, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        contentMenu()->popup(m_content->viewport()->mapToGlobal(at));
    });
}

QMenu* TMacroPropFrm::contentMenu() {
    const QList<QAction*> items = m_contentMenu->actions();
    const bool selection = m_content->textCursor().hasSelection();
    // Indexes follow buildContentMenu's order. Paste depends only on the clipboard holding text,
    // not on the selection.
    items[0]->setEnabled(m_content->document()->isUndoAvailable());
    items[1]->setEnabled(selection);
    items[2]->setEnabled(selection);
    items[3]->setEnabled(!QApplication::clipboard()->text().isEmpty());
    return m_contentMenu;
}

void TMacroPropFrm::showFieldsOfIcon() {
    const bool tagPair = m_icons->currentIndex() == kIconTagPair;
    for (QWidget* widget : {static_cast<QWidget*>(m_beginLabel), static_cast<QWidget*>(m_begin),
                            static_cast<QWidget*>(m_endLabel), static_cast<QWidget*>(m_end)})
        widget->setVisible(tagPair);
    for (QWidget* widget : {static_cast<QWidget*>(m_contentLabel), static_cast<QWidget*>(m_content),
                            static_cast<QWidget*>(m_import)})
        widget->setVisible(!tagPair);
    // The two tag fields take far less room than the content box: the dialog follows.
    if (isVisible())
        adjustSize();
}

void TMacroPropFrm::setButton(const RButton& button) {
    m_title->setText(codec::toQt(button.title));
    m_shortcut->setText(codec::toQt(button.shortcut));
    // A picture number out of range, such as -1, shows as kIconKey.
    m_icons->setCurrentIndex(button.icon >= kIconKey && button.icon <= kIconTagPair ? button.icon
                                                                                    : kIconKey);
    // Tests button.icon, not the corrected index, so an out-of-range picture's content goes to the
    // content box.
    if (button.icon == kIconTagPair) {
        m_begin->setText(codec::toQt(button.content));
        m_end->setText(codec::toQt(button.contentEnd));
    } else {
        m_content->setPlainText(boxTextOf(button.content));
    }
    // setCurrentIndex emits nothing when the index is unchanged, so the visibility is set here
    // explicitly.
    showFieldsOfIcon();
}

RButton TMacroPropFrm::button() const {
    RButton button;
    button.title = codec::fromQt(m_title->text());
    button.shortcut = codec::fromQt(m_shortcut->text());
    button.icon = m_icons->currentIndex();
    if (button.icon == kIconTagPair) {
        button.content = codec::fromQt(m_begin->text());
        button.contentEnd = codec::fromQt(m_end->text());
        return button;
    }
    button.content = boxText(*m_content);
    // Only one trailing pair is removed: "a\r\nb\r\n" gives "a\r\nb", and "a\r\n\r\n" gives
    // "a\r\n".
    if (button.content.size() >= 2 &&
        button.content.compare(button.content.size() - 2, 2, "\r\n") == 0)
        button.content.resize(button.content.size() - 2);
    return button;
}

bool TMacroPropFrm::complete() const {
    if (m_title->text().isEmpty() || m_shortcut->text().isEmpty())
        return false;
    if (m_icons->currentIndex() == kIconTagPair)
        return !m_begin->text().isEmpty() && !m_end->text().isEmpty();
    // Blanks alone count as content.
    return !m_content->document()->isEmpty();
}

void TMacroPropFrm::accept() {
    if (!complete()) {
        // The dialog stays open with all fields as they were.
        msg::show(tx(115), msg::Icon::Warning);
        return;
    }
    QDialog::accept();
}

void TMacroPropFrm::importFile() {
    // With no chooser set, this acts like a cancelled choice.
    const QString path = m_chooseFile ? m_chooseFile() : QString();
    if (path.isEmpty())
        return;
    const std::optional<QByteArray> bytes = regularfile::read(path, kLargestImport);
    // A file that cannot be read, or one larger than kLargestImport, shows a message naming the
    // path and leaves the box unchanged.
    if (!bytes) {
        msg::show("[" + path + "]" + tx(11), msg::Icon::Information);
        return;
    }
    // Replaced as one edit, so the box's Undo brings the old text back.
    QTextCursor cursor(m_content->document());
    cursor.select(QTextCursor::Document);
    // The bytes are read as document text and their line ends are converted the same way setButton
    // converts them.
    cursor.insertText(boxTextOf(std::string(bytes->constData(), bytes->size())));
}
