/*
 * Builds and runs the table designer: counts and general boxes above, and below them a grid
 * preview with a tool strip, a context menu and Ctrl shortcuts. m_grid holds the cells and the
 * selection, and m_table holds the table-wide properties. changed() copies the boxes into m_table
 * and relays the view out. The column and row spin boxes drive the grid's size. Every add and
 * delete command only steps a spin box, so countsChanged does all resizing, and syncCounts pushes
 * the grid's own size back under the m_syncing guard. Properties, title and extension dialogs come
 * from Host callbacks; resultLines writes the table.
 */
#include "designers/TTableFrm.h"

#include "designers/DesignerControls.h"
#include "designers/TableGridView.h"
#include "designers/TableWriter.h"
#include "dialogs/NumberBox.h"
#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace designers;

namespace {

constexpr int kCaption = 589;
constexpr int kIntro = 581;
constexpr int kCountsGroup = 584;
constexpr int kColumns = 488;
constexpr int kRows = 487;
constexpr int kGeneralGroup = 812;
constexpr int kWidth = 238;
constexpr int kHeight = 239;
constexpr int kBorder = 303;
constexpr int kPadding = 585;
constexpr int kSpacing = 586;
constexpr int kAlignGroup = 583;
constexpr int kAlignLeft = 587;
constexpr int kAlignRight = 588;
constexpr int kPreview = 232;
constexpr int kEraseAll = 599;
constexpr int kMerge = 592;
constexpr int kProperties = 593;
constexpr int kTitle = 597;
constexpr int kExtensions = 598;
constexpr int kMergeItem = 806;
constexpr int kCellItem = 805;
constexpr int kRowItem = 807;
constexpr int kAddRow = 494;
constexpr int kAddColumn = 495;
constexpr int kDeleteRow = 496;
constexpr int kDeleteColumn = 497;
constexpr int kRecovered = 108;

// Message 90 is shown with the error icon and any other with the information icon.
void inform(int message) {
    msg::show(tx(message), message == 90 ? msg::Icon::Error : msg::Icon::Information);
}

// The rule given to the box here is the same one readBoxes later applies to the box's text.
NumberBox* ruledBox(int maximum, NumberBox::Rule rule, QWidget* parent) {
    auto* number = new NumberBox(0, maximum, 3, parent);
    number->setFocusRule(std::move(rule));
    return number;
}

} // namespace

// newTable runs last because it writes into boxes built by both halves and ends in changed(),
// which needs m_view.
TTableFrm::TTableFrm(Host host, QWidget* parent) : QDialog(parent), m_host(std::move(host)) {
    setWindowTitle(tx(kCaption));
    auto* layout = new QVBoxLayout(this);
    m_upper = buildUpperHalf();
    layout->addWidget(m_upper);
    layout->addWidget(buildPreview(), 1);
    auto* buttons = dialogButtons(*this, 105);
    layout->addWidget(buttons);
    buildShortcuts();
    setMinimumSize(586, 371);
    // Three quarters of the parent's screen, or of the dialog's own: 1920×1080 gives 1440×810,
    // never below the 586×371 minimum.
    if (const QScreen* screen = parent ? parent->screen() : QWidget::screen())
        resize(screen->size() * 3 / 4);
    newTable();
}

QWidget* TTableFrm::buildUpperHalf() {
    auto* upper = new QWidget(this);
    auto* layout = new QVBoxLayout(upper);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tx(kIntro), upper));
    auto* row = new QHBoxLayout;
    auto* counts = new QGroupBox(tx(kCountsGroup), upper);
    auto* countsLayout = new QFormLayout(counts);
    m_columns = new QSpinBox(counts);
    // The same limits gate the context menu's add entries.
    m_columns->setRange(1, kMaxColumns);
    m_rows = new QSpinBox(counts);
    m_rows->setRange(1, kMaxRows);
    for (QSpinBox* count : {m_columns, m_rows}) {
        count->findChild<QLineEdit*>()->setReadOnly(true); // changed only by the arrows
        // syncCounts sets these boxes under m_syncing, so grid-driven updates do not resize the
        // grid again.
        connect(count, &QSpinBox::valueChanged, this, [this] { countsChanged(); });
    }
    countsLayout->addRow(tx(kColumns), m_columns);
    countsLayout->addRow(tx(kRows), m_rows);
    row->addWidget(counts);
    row->addWidget(buildGeneralGroup(), 1);
    layout->addLayout(row);
    return upper;
}

QWidget* TTableFrm::buildGeneralGroup() {
    auto* group = new QGroupBox(tx(kGeneralGroup), this);
    auto* grid = new QGridLayout(group);
    m_widthPercent = new QCheckBox("%", group);
    m_heightPercent = new QCheckBox("%", group);
    m_widthPercent->setChecked(true);
    m_heightPercent->setChecked(true);
    m_width = percentSizeBox(m_widthPercent, 100, 3, group);
    m_height = percentSizeBox(m_heightPercent, 100, 3, group);
    m_border = ruledBox(100, borderRule, group);
    m_padding = ruledBox(999, paddingRule, group);
    m_spacing = ruledBox(999, spacingRule, group);
    grid->addWidget(new QLabel(tx(kWidth), group), 0, 0);
    grid->addWidget(m_width, 0, 1);
    grid->addWidget(m_widthPercent, 0, 2);
    grid->addWidget(new QLabel(tx(kHeight), group), 1, 0);
    grid->addWidget(m_height, 1, 1);
    grid->addWidget(m_heightPercent, 1, 2);
    grid->addWidget(new QLabel(tx(kBorder), group), 2, 0);
    grid->addWidget(m_border, 2, 1);
    grid->addWidget(new QLabel(tx(kPadding), group), 0, 3);
    grid->addWidget(m_padding, 0, 4);
    grid->addWidget(new QLabel(tx(kSpacing), group), 1, 3);
    grid->addWidget(m_spacing, 1, 4);
    auto* align = new QGroupBox(tx(kAlignGroup), group);
    auto* alignLayout = new QVBoxLayout(align);
    m_left = new QRadioButton(tx(kAlignLeft), align);
    m_right = new QRadioButton(tx(kAlignRight), align);
    m_left->setChecked(true);
    alignLayout->addWidget(m_left);
    alignLayout->addWidget(m_right);
    grid->addWidget(align, 0, 5, 3, 1);
    // Border and spacing also refresh on each keystroke of their text; padding refreshes only when
    // its value changes.
    for (NumberBox* box : {m_border, m_padding, m_spacing})
        connect(box, &QSpinBox::valueChanged, this, [this] { changed(); });
    connect(m_spacing->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
            [this] { changed(); });
    connect(m_border->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
            [this] { changed(); });
    return group;
}

QWidget* TTableFrm::buildPreview() {
    auto* preview = new QWidget(this);
    auto* layout = new QVBoxLayout(preview);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    auto* toggle = new QToolButton(preview);
    toggle->setArrowType(Qt::UpArrow);
    toggle->setAutoRaise(true);
    // Hiding the upper half gives the preview the whole dialog; the arrow points the way the half
    // will move.
    connect(toggle, &QToolButton::clicked, this, [this, toggle] {
        m_upper->setVisible(!m_upper->isVisible());
        toggle->setArrowType(m_upper->isVisible() ? Qt::UpArrow : Qt::DownArrow);
    });
    auto* title = new QLabel(tx(kPreview), preview);
    title->setFrameShape(QFrame::StyledPanel);
    bar->addWidget(title, 1);
    bar->addWidget(toggle);
    layout->addLayout(bar);

    auto* body = new QHBoxLayout;
    auto* tools = new QVBoxLayout;
    // Returns the button so a caller can disable it at once.
    const auto tool = [&](int hint, QStyle::StandardPixmap picture, auto handler) {
        auto* button = new QToolButton(preview);
        button->setIcon(style()->standardIcon(picture));
        button->setToolTip(tx(hint));
        connect(button, &QToolButton::clicked, this, handler);
        tools->addWidget(button);
        return button;
    };
    tool(kEraseAll, QStyle::SP_DialogResetButton, [this] { eraseAll(); });
    tool(kMerge, QStyle::SP_TitleBarNormalButton, [this] { FusionBtnClick(); });
    tool(kProperties, QStyle::SP_FileDialogDetailedView, [this] {
        propertiesClick();
    })->setEnabled(m_host.editCell && m_host.editRow);
    tool(kTitle, QStyle::SP_FileDialogInfoView, [this] {
        titleClick();
    })->setEnabled(bool(m_host.editTitle));
    tool(kExtensions, QStyle::SP_FileDialogContentsView, [this] {
        extensionsClick();
    })->setEnabled(bool(m_host.editExtensions));
    tools->addStretch(1);
    body->addLayout(tools);
    // The view draws from m_grid and m_table; after a change, relayout or update must be called
    // for it to redraw.
    m_view = new TableGridView(m_grid, m_table, preview);
    connect(m_view, &TableGridView::cellClicked, this,
            [this](int column, int row) { SelectionCellule(column, row); });
    connect(m_view, &TableGridView::menuRequested, this,
            [this](const QPoint& at) { contextMenu()->exec(at); });
    body->addWidget(m_view, 1);
    layout->addLayout(body, 1);

    m_menu = new QMenu(this);
    m_mergeItem = m_menu->addAction(tx(kMergeItem), this, [this] { FusionBtnClick(); });
    m_cellItem = m_menu->addAction(tx(kCellItem), this, [this] { propertiesClick(); });
    m_rowItem = m_menu->addAction(tx(kRowItem), this, [this] { propertiesClick(); });
    m_menu->addSeparator();
    m_addRowItem = m_menu->addAction(tx(kAddRow), this, [this] { AddRangee(); });
    m_addColumnItem = m_menu->addAction(tx(kAddColumn), this, [this] { AddColonne(); });
    m_menu->addSeparator();
    m_deleteRowItem = m_menu->addAction(tx(kDeleteRow), this, [this] { deleteRow(); });
    m_deleteColumnItem = m_menu->addAction(tx(kDeleteColumn), this, [this] { deleteColumn(); });
    return preview;
}

void TTableFrm::buildShortcuts() {
    const std::pair<QKeySequence, void (TTableFrm::*)()> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_R), &TTableFrm::AddRangee},
        {QKeySequence(Qt::CTRL | Qt::Key_C), &TTableFrm::AddColonne},
        {QKeySequence(Qt::CTRL | Qt::Key_A), &TTableFrm::deleteRow},
        {QKeySequence(Qt::CTRL | Qt::Key_O), &TTableFrm::deleteColumn},
        {QKeySequence(Qt::CTRL | Qt::Key_F), &TTableFrm::FusionBtnClick},
        {QKeySequence(Qt::CTRL | Qt::Key_P), &TTableFrm::propertiesClick},
    };
    for (const auto& [key, command] : keys) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, command);
    }
    // A text box would take Ctrl+C and Ctrl+A for itself; the designer's keys work anywhere.
    qApp->installEventFilter(this);
}

bool TTableFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        static const int keys[] = {Qt::Key_R, Qt::Key_C, Qt::Key_A,
                                   Qt::Key_O, Qt::Key_F, Qt::Key_P};
        // Only Ctrl alone counts: Ctrl+Shift+C still goes to the text box.
        if (key->modifiers() == Qt::ControlModifier &&
            std::find(std::begin(keys), std::end(keys), key->key()) != std::end(keys))
            return true; // not taken by the box: the shortcut runs
    }
    return QDialog::eventFilter(watched, event);
}

QMenu* TTableFrm::contextMenu() {
    // Merge needs two or more cells. Cell properties need exactly one cell and both dialogs, and
    // row properties need two or more cells that the grid names as a row. Adding stops at the
    // maximum, and deleting stops at one row or column.
    const int selected = m_grid.selectedCount();
    const PropertiesTarget target = m_grid.propertiesTarget();
    const bool dialogs = m_host.editCell && m_host.editRow;
    m_mergeItem->setEnabled(selected >= 2);
    m_cellItem->setEnabled(dialogs && selected == 1);
    m_rowItem->setEnabled(dialogs && selected >= 2 && target.kind == PropertiesTarget::Kind::Row);
    m_addRowItem->setEnabled(m_grid.rows() < kMaxRows);
    m_deleteRowItem->setEnabled(m_grid.rows() > 1);
    m_addColumnItem->setEnabled(m_grid.columns() < kMaxColumns);
    m_deleteColumnItem->setEnabled(m_grid.columns() > 1);
    return m_menu;
}

void TTableFrm::newTable() {
    // Clears the table-wide values that no box shows, since changed() only refreshes the boxed
    // ones.
    m_table.wallpaper.clear();
    m_table.background = m_table.borderColour = dialogs::kNoColour;
    m_table.valign = m_table.frame = m_table.rules = 0;
    m_table.kept.clear();
    // Border 0, padding 1, spacing 2, no width or height, left alignment; syncCounts then ends in
    // changed(), which copies these into m_table.
    m_border->setText("0");
    m_padding->setText("1");
    m_spacing->setText("2");
    m_width->setText("");
    m_height->setText("");
    m_left->setChecked(true);
    m_grid.resetToNewTable();
    syncCounts();
}

void TTableFrm::eraseAll() {
    WaitCursor wait;
    FrozenDrawing frozen(this);
    newTable();
}

// Applies the boxes' current text to a copy, so callers see edits even before changed() has run.
TableProperties TTableFrm::properties() const {
    TableProperties table = m_table;
    readBoxes(table);
    return table;
}

void TTableFrm::readBoxes(TableProperties& table) const {
    table.width = codec::documentFromQt(m_width->text());
    table.widthPercent = m_widthPercent->isChecked();
    table.height = codec::documentFromQt(m_height->text());
    table.heightPercent = m_heightPercent->isChecked();
    table.border = borderRule(codec::documentFromQt(m_border->text()));
    table.padding = paddingRule(codec::documentFromQt(m_padding->text()));
    table.spacing = spacingRule(codec::documentFromQt(m_spacing->text()));
    table.alignRight = m_right->isChecked();
}

void TTableFrm::setProperties(const TableProperties& table) {
    // m_table is set first; changed() then reads the boxes back through their rules, so m_table
    // ends with rule-normalised values.
    m_table = table;
    m_widthPercent->setChecked(table.widthPercent);
    m_heightPercent->setChecked(table.heightPercent);
    m_width->setText(codec::documentToQt(table.width));
    m_height->setText(codec::documentToQt(table.height));
    m_border->setText(codec::documentToQt(table.border));
    m_padding->setText(codec::documentToQt(table.padding));
    m_spacing->setText(codec::documentToQt(table.spacing));
    (table.alignRight ? m_right : m_left)->setChecked(true);
    changed();
}

TableReading TTableFrm::readCaptured(const std::string& captured) {
    TableProperties table = properties();
    // The reading fills the grid and a copy of the properties; the boxes are filled even on
    // failure, before eraseAll resets everything.
    const TableReading reading = readTable(captured, table, m_grid);
    setProperties(table);
    if (!reading.ok) {
        inform(reading.message);
        eraseAll();
        return reading;
    }
    syncCounts();
    // A reading that succeeded but was cut still loads, with a message about what was recovered.
    if (reading.cut)
        inform(kRecovered);
    return reading;
}

std::vector<std::string> TTableFrm::resultLines() const {
    return writeTable(properties(), m_grid);
}

void TTableFrm::syncCounts() {
    // Without the flag, setting the columns would fire countsChanged while the rows box still held
    // the old count, and the grid's rows would be cut or padded back to it.
    m_syncing = true;
    m_columns->setValue(m_grid.columns());
    m_rows->setValue(m_grid.rows());
    m_syncing = false;
    changed();
}

void TTableFrm::countsChanged() {
    if (m_syncing)
        return;
    WaitCursor wait;
    FrozenDrawing frozen(this);
    // Each loop also stops when the grid refuses, so a box of 5 over a grid of 3 adds two columns,
    // or fewer if an add fails, without spinning.
    while (m_grid.columns() < m_columns->value() && m_grid.addColumn()) {
    }
    while (m_grid.columns() > m_columns->value() && m_grid.deleteLastColumn()) {
    }
    while (m_grid.rows() < m_rows->value() && m_grid.addRow()) {
    }
    while (m_grid.rows() > m_rows->value() && m_grid.deleteLastRow()) {
    }
    changed();
}

void TTableFrm::changed() {
    readBoxes(m_table);
    m_view->relayout();
}

// At the limit QSpinBox clamps the value, nothing changes, and no signal fires.
void TTableFrm::AddColonne() {
    m_columns->setValue(m_columns->value() + 1);
}

void TTableFrm::AddRangee() {
    m_rows->setValue(m_rows->value() + 1);
}

// Goes through countsChanged, so the last column is removed, not the selected one.
void TTableFrm::deleteColumn() {
    m_columns->setValue(m_columns->value() - 1);
}

void TTableFrm::deleteRow() {
    m_rows->setValue(m_rows->value() - 1);
}

void TTableFrm::SelectionCellule(int column, int row) {
    m_grid.clickCell(column, row);
    // Only the selection changed, so a repaint is enough without a relayout.
    m_view->update();
}

void TTableFrm::FusionBtnClick() {
    // mergeSelection gives zero on success or the number of the message explaining the refusal.
    if (const int refusal = m_grid.mergeSelection())
        inform(refusal);
    m_view->update();
}

void TTableFrm::propertiesClick() {
    if (!m_host.editCell || !m_host.editRow)
        return;
    const PropertiesTarget target = m_grid.propertiesTarget();
    if (target.kind == PropertiesTarget::Kind::Refused) {
        inform(target.message);
        return;
    }
    if (target.kind == PropertiesTarget::Kind::Cell)
        m_host.editCell(m_grid.cell(target.column, target.row), properties());
    else
        m_host.editRow(m_grid.row(target.row));
    m_view->update();
}

void TTableFrm::titleClick() {
    if (!m_host.editTitle)
        return;
    TableProperties table = properties();
    // The dialog edits a copy, and m_table is replaced only when it returns true.
    if (m_host.editTitle(table))
        m_table = table;
}

void TTableFrm::extensionsClick() {
    if (!m_host.editExtensions)
        return;
    TableProperties table = properties();
    if (m_host.editExtensions(table))
        m_table = table;
    m_view->update();
}
