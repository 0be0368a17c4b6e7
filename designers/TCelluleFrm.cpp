/*
 * Builds the table designer's cell dialog or, in row mode, its row dialog, and moves values
 * between the controls and a CellRecord or RowRecord. Cell mode has two tabs: content with markup
 * menus, header or data kind and colours, then sizes, wallpaper and alignment. Row mode has one
 * tab with alignment and colours. setCell and setRow keep a copy of the record, and cell() and
 * row() start from that copy, so fields without a control come back unchanged. setCell and cell()
 * need controls that only Cell mode builds. The Host callbacks supply browsing, the file check in
 * accept, and markup from other dialogs.
 */
#include "designers/TCelluleFrm.h"

#include "designers/CellContentEditor.h"
#include "designers/DesignerControls.h"
#include "dialogs/ColourButton.h"
#include "dialogs/NumberBox.h"
#include "dialogs/WholeNumber.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace designers;

namespace {

constexpr int kMissingSource = 75;
constexpr int kWallpaperLength = 512;

// A size of 0 shows as an empty box, so 0 shows "" and 120 shows "120"; the percent box is set
// either way.
void setSize(NumberBox* box, QCheckBox* percent, int value, bool inPercent) {
    percent->setChecked(inPercent);
    box->setText(value == 0 ? QString() : QString::number(value));
}

// The box's rule leaves it empty or holding a size from 1 up; an empty box reads as 0.
int sizeOf(const NumberBox* box) {
    // The text is converted to the document's encoding before it is read; text that does not read
    // as a whole number also gives 0.
    return dialogs::readWholeNumber(codec::documentFromQt(box->text())).value_or(0);
}

// An empty line or one of only spaces counts as blank; a tab is not a space here, so a line
// holding one is kept.
bool blank(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

// The editor's text as content lines, blank lines at either end dropped.
std::vector<std::string> contentLines(const QString& text) {
    // For example, "\n  \nabc\n\n" splits into "", "  ", "abc", "", "" and comes back as the
    // single line "abc". Blank lines between content lines stay, and text that is all blank gives
    // no lines at all.
    std::vector<std::string> lines;
    for (const QString& line : text.split('\n'))
        lines.push_back(codec::documentFromQt(line));
    while (!lines.empty() && blank(lines.front()))
        lines.erase(lines.begin());
    while (!lines.empty() && blank(lines.back()))
        lines.pop_back();
    return lines;
}

} // namespace

TCelluleFrm::TCelluleFrm(Mode mode, Host host, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_host(std::move(host)) {
    // The mode picks the window title, the tabs and the number passed to the button box.
    setWindowTitle(tx(mode == Mode::Cell ? 610 : 682));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    if (mode == Mode::Cell) {
        m_pages->addTab(buildGeneralPage(), tx(227));
        m_pages->addTab(buildOtherPage(), tx(622));
    } else {
        m_pages->addTab(buildRowPage(), tx(680));
    }
    layout->addWidget(m_pages);
    layout->addWidget(dialogButtons(*this, m_mode == Mode::Row ? 108 : 107));
}

// Both the general page and the row page call this, and it sets m_background and m_border. Only
// one of those pages is built for a given mode, so the pointers are set once.
QWidget* TCelluleFrm::buildColours(QWidget* parent) {
    auto* box = new QGroupBox(tx(244), parent);
    auto* grid = new QGridLayout(box);
    m_background = new ColourButton(box);
    m_border = new ColourButton(box);
    grid->addWidget(new QLabel(tx(620), box), 0, 0);
    grid->addWidget(m_background, 0, 1);
    grid->addWidget(new QLabel(tx(621), box), 1, 0);
    grid->addWidget(m_border, 1, 1);
    return box;
}

QWidget* TCelluleFrm::buildGeneralPage() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(tx(604), page), 0, 0, 1, 2);
    m_content = new CellContentEditor(page);
    layout->addWidget(m_content, 1, 0, 4, 1);
    m_noWrap = new QCheckBox(tx(607), page);
    // Only the editor's wrapping changes; the flag is saved by cell() from the box, not from the
    // editor.
    connect(m_noWrap, &QCheckBox::toggled, this, [this](bool on) {
        m_content->setLineWrapMode(on ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    });
    layout->addWidget(m_noWrap, 5, 0);
    QButtonGroup* kind = nullptr;
    layout->addWidget(radioGroup(7720, {605, 606}, kind, page), 1, 1);
    // The kind group's buttons are taken as 0 for header and 1 for data, matching the order of the
    // captions passed to radioGroup.
    m_header = static_cast<QRadioButton*>(kind->button(0));
    m_data = static_cast<QRadioButton*>(kind->button(1));
    m_data->setChecked(true);
    // These use clicked, which setChecked does not emit. Loading a cell therefore does not reset
    // its alignment, and setCell refreshes the preview itself.
    connect(m_header, &QRadioButton::clicked, this, [this] { kindChosen(CellKind::Header); });
    connect(m_data, &QRadioButton::clicked, this, [this] { kindChosen(CellKind::Data); });
    layout->addWidget(buildColours(page), 2, 1);
    auto* common = new QPushButton(tx(2015), page);
    auto* specialized = new QPushButton(tx(2016), page);
    // The menus must exist before setMenu below, which reads m_common and m_specialized.
    buildCommonMenu();
    buildSpecializedMenu();
    common->setMenu(m_common);
    specialized->setMenu(m_specialized);
    layout->addWidget(common, 3, 1);
    layout->addWidget(specialized, 4, 1);
    return page;
}

QWidget* TCelluleFrm::buildOtherPage() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(tx(619), page), 0, 0, 1, 4);
    m_heightPercent = new QCheckBox("%", page);
    m_widthPercent = new QCheckBox("%", page);
    m_height = percentSizeBox(m_heightPercent, 9999, 4, page);
    m_width = percentSizeBox(m_widthPercent, 9999, 4, page);
    layout->addWidget(new QLabel(tx(239), page), 1, 0);
    layout->addWidget(m_height, 1, 1);
    layout->addWidget(m_heightPercent, 1, 2);
    layout->addWidget(new QLabel(tx(238), page), 2, 0);
    layout->addWidget(m_width, 2, 1);
    layout->addWidget(m_widthPercent, 2, 2);
    m_wallpaper = new QComboBox(page);
    m_wallpaper->setEditable(true);
    m_wallpaper->lineEdit()->setMaxLength(kWallpaperLength);
    auto* browse = new QToolButton(page);
    browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // browse() calls browseWallpaper without checking it, so the button stays disabled when the
    // host gives none.
    browse->setEnabled(bool(m_host.browseWallpaper));
    connect(browse, &QToolButton::clicked, this, [this] { this->browse(); });
    layout->addWidget(new QLabel(tx(624), page), 3, 0);
    layout->addWidget(m_wallpaper, 3, 1, 1, 2);
    layout->addWidget(browse, 3, 3);
    // The cell's alignment groups have four buttons each, ids 0 to 3. setCell clamps to that
    // range, and showAlignment reads the horizontal ids.
    layout->addWidget(radioGroup(671, {611, 612, 613, 614}, m_align, page), 4, 0, 1, 2);
    layout->addWidget(radioGroup(672, {615, 616, 617, 618}, m_valign, page), 4, 2, 1, 2);
    // Only horizontal alignment changes the editor's preview, so only m_align is connected.
    connect(m_align, &QButtonGroup::idClicked, this, [this] { showAlignment(); });
    return page;
}

QWidget* TCelluleFrm::buildRowPage() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(tx(670), page), 0, 0, 1, 2);
    // The row's horizontal group has three buttons, unlike the cell's four, which is why setRow
    // clamps align to 0 to 2.
    layout->addWidget(radioGroup(671, {673, 674, 675}, m_align, page), 1, 0);
    layout->addWidget(radioGroup(672, {676, 677, 678, 679}, m_valign, page), 1, 1);
    layout->addWidget(buildColours(page), 2, 0, 1, 2);
    return page;
}

void TCelluleFrm::buildCommonMenu() {
    m_common = new QMenu(this);
    // opening and closing point to string literals, so the captured pointers stay valid for the
    // menu's lifetime. An empty closing inserts only the opening text.
    const auto entry = [this](QMenu* menu, int caption, const char* opening, const char* closing,
                              QKeySequence key = {}) {
        QAction* action = menu->addAction(tx(caption), this, [this, opening, closing] {
            insertMarkup(std::make_pair(std::string(opening), std::string(closing)));
        });
        action->setShortcut(key);
        addAction(action); // the key works while the menu is closed
    };
    // The font entry is disabled when the host has no font callback, and it inserts nothing when
    // that callback returns no markup.
    QAction* font = m_common->addAction(tx(350), this, [this] {
        if (m_host.font)
            insertMarkup(m_host.font());
    });
    font->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    font->setEnabled(bool(m_host.font));
    addAction(font);
    QMenu* headings = m_common->addMenu(tx(7520));
    static const char* const openings[] = {"<H1>", "<H2>", "<H3>", "<H4>", "<H5>", "<H6>"};
    static const char* const closings[] = {"</H1>", "</H2>", "</H3>", "</H4>", "</H5>", "</H6>"};
    // For each heading level i, the caption is 7650 + i and the shortcut is Ctrl+Shift with digit
    // i+1. For example, level 2 gives "<H3>" and Ctrl+Shift+3.
    for (int level = 0; level < 6; ++level)
        entry(headings, 7650 + level, openings[level], closings[level],
              QKeySequence(Qt::CTRL | Qt::SHIFT | (Qt::Key_1 + level)));
    entry(m_common, 7522, "<B>", "</B>", QKeySequence(Qt::CTRL | Qt::Key_G));
    entry(m_common, 7523, "<I>", "</I>", QKeySequence(Qt::CTRL | Qt::Key_I));
    entry(m_common, 7524, "<U>", "</U>", QKeySequence(Qt::CTRL | Qt::Key_U));
    entry(m_common, 856, "<DIV ALIGN=\"LEFT\">", "</DIV>",
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    entry(m_common, 7521, "<CENTER>", "</CENTER>", QKeySequence(Qt::CTRL | Qt::Key_E));
    entry(m_common, 857, "<DIV ALIGN=\"RIGHT\">", "</DIV>",
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    entry(m_common, 7525, "<BLINK>", "</BLINK>");
    entry(m_common, 7526, "<STRIKE>", "</STRIKE>");
    entry(m_common, 7527, "<PRE>", "</PRE>");
    entry(m_common, 7528, "<BLOCKQUOTE>", "</BLOCKQUOTE>");
    entry(m_common, 7529, "<BR>", "", QKeySequence(Qt::CTRL | Qt::Key_B));
    entry(m_common, 7530, "&nbsp;", "");
    entry(m_common, 7531, "<P>", "", QKeySequence(Qt::CTRL | Qt::Key_P));
    entry(m_common, 7532, "<!-- ", " --->", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
}

void TCelluleFrm::buildSpecializedMenu() {
    m_specialized = new QMenu(this);
    // Each link entry is disabled when its host callback is empty. The callback is still checked
    // before it runs, because the shortcut is also added to the dialog.
    const auto link = [this](int caption, const std::function<Markup()>& run, QKeySequence key) {
        QAction* action = m_specialized->addAction(tx(caption), this, [this, run] {
            if (run)
                insertMarkup(run());
        });
        action->setShortcut(key);
        action->setEnabled(bool(run));
        addAction(action);
    };
    link(7533, m_host.image, {});
    link(7535, m_host.externalLink, QKeySequence(Qt::CTRL | Qt::Key_K));
    link(7536, m_host.internalLink, {});
    link(7540, m_host.imageMap, {});
}

void TCelluleFrm::insertMarkup(const Markup& markup) {
    // An empty Markup, for example from a dialog that was cancelled, leaves the content untouched.
    if (markup)
        m_content->insertAround(codec::documentToQt(markup->first),
                                codec::documentToQt(markup->second));
}

void TCelluleFrm::kindChosen(CellKind kind) {
    // Choosing header checks the kCellAlignMiddle button, and choosing data checks button 0. The
    // preview is then redrawn for the new kind and alignment.
    m_align->button(kind == CellKind::Header ? kCellAlignMiddle : 0)->setChecked(true);
    showAlignment();
}

void TCelluleFrm::showAlignment() {
    // In row mode there is no content editor, so there is nothing to preview.
    if (!m_content)
        return;
    QFont font = m_content->font();
    font.setBold(m_header->isChecked());
    m_content->setFont(font);
    const int align = m_align->checkedId();
    QTextOption option = m_content->document()->defaultTextOption();
    // Id 2 centres and id 3 right-aligns. Ids 0 and 1 align left, as does -1, which checkedId
    // returns when no button is checked.
    option.setAlignment(align == 2   ? Qt::AlignHCenter
                        : align == 3 ? Qt::AlignRight
                                     : Qt::AlignLeft);
    m_content->document()->setDefaultTextOption(option);
}

void TCelluleFrm::browse() {
    const QString reference = m_host.browseWallpaper();
    // A null reference means nothing was chosen, so the box keeps its text and the history is not
    // touched.
    if (reference.isNull())
        return;
    m_wallpaper->setEditText(reference);
    AddToHistory(*m_wallpaper);
}

void TCelluleFrm::setCell(const CellRecord& cell) {
    m_cell = cell;
    QStringList lines;
    for (const std::string& line : cell.content)
        lines << codec::documentToQt(line);
    m_content->setPlainText(lines.join('\n'));
    setSize(m_height, m_heightPercent, cell.height, cell.heightPercent);
    setSize(m_width, m_widthPercent, cell.width, cell.widthPercent);
    // Out-of-range values select the nearest button, so align 7 checks button 3 and -1 checks
    // button 0.
    m_align->button(std::clamp(cell.align, 0, 3))->setChecked(true);
    m_valign->button(std::clamp(cell.valign, 0, 3))->setChecked(true);
    m_background->setColour(cell.background);
    m_border->setColour(cell.border);
    m_wallpaper->setEditText(codec::documentToQt(cell.wallpaper));
    (cell.kind == CellKind::Header ? m_header : m_data)->setChecked(true);
    m_noWrap->setChecked(cell.noWrap);
    // The kind was set without a click, so the bold font and alignment preview are synced here.
    showAlignment();
}

CellRecord TCelluleFrm::cell() const {
    CellRecord cell = m_cell;
    cell.content = contentLines(m_content->toPlainText());
    cell.height = sizeOf(m_height);
    cell.heightPercent = m_heightPercent->isChecked();
    cell.width = sizeOf(m_width);
    cell.widthPercent = m_widthPercent->isChecked();
    // The ids are stored as they are; if no button were checked, checkedId would give -1.
    cell.align = m_align->checkedId();
    cell.valign = m_valign->checkedId();
    cell.background = m_background->colour();
    cell.border = m_border->colour();
    cell.wallpaper = codec::documentFromQt(m_wallpaper->currentText());
    cell.kind = m_header->isChecked() ? CellKind::Header : CellKind::Data;
    cell.noWrap = m_noWrap->isChecked();
    return cell;
}

void TCelluleFrm::setRow(const RowRecord& row) {
    m_row = row;
    m_align->button(std::clamp(row.align, 0, 2))->setChecked(true);
    m_valign->button(std::clamp(row.valign, 0, 3))->setChecked(true);
    m_background->setColour(row.background);
    m_border->setColour(row.border);
}

RowRecord TCelluleFrm::row() const {
    RowRecord row = m_row;
    row.align = m_align->checkedId();
    row.valign = m_valign->checkedId();
    row.background = m_background->colour();
    row.border = m_border->colour();
    return row;
}

void TCelluleFrm::accept() {
    if (m_mode == Mode::Cell) {
        const QString wallpaper = m_wallpaper->currentText();
        // Only Cell mode checks the wallpaper, and only when the box is not empty and the host can
        // test for the file. Any answer other than Yes keeps the dialog open.
        if (!wallpaper.isEmpty() && m_host.wallpaperExists && !m_host.wallpaperExists(wallpaper) &&
            msg::show(tx(kMissingSource), msg::Icon::Question, msg::Buttons::YesNo) !=
                msg::Answer::Yes)
            return;
    }
    QDialog::accept();
}
