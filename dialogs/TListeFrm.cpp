/*
 * Builds and re-edits lists of three families: bullets, numbers, and terms with definitions. Each
 * family has a tab, and the dialog also holds an item count, a start number, a compact option and
 * a grid of items. The tab index and the sample buttons' array positions stand for enumeration
 * values, so setFields() and fields() convert between ListFields and the widgets by index.
 * pageChanged() and countChanged() keep the captions, the enabled boxes and the grid's shape in
 * step with the current tab and the count.
 */
#include "dialogs/TListeFrm.h"

#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/Texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using dialogs::BulletStyle;
using dialogs::ListFields;
using dialogs::ListPage;
using dialogs::NumberStyle;

namespace {

constexpr int kMaxItems = 999; // the most a new list can be given
constexpr int kStartLimit = 9999;
// Used both as the picture size and as the buttons' icon size, so the samples show unscaled.
constexpr QSize kSampleSize(64, 48);

// A sample of three list lines: a marker (or nothing for a menu) and a grey bar of text.
QIcon bulletPicture(BulletStyle style) {
    QPixmap picture(kSampleSize);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int line = 0; line < 3; ++line) {
        const int y = 10 + line * 14;
        painter.setPen(Qt::black);
        // Only Disc is filled; Circle draws the same ellipse as an outline.
        painter.setBrush(style == BulletStyle::Disc ? QBrush(Qt::black) : QBrush());
        // Menu matches no branch, so its sample has grey text bars and no marker.
        if (style == BulletStyle::Disc || style == BulletStyle::Circle)
            painter.drawEllipse(QRect(6, y - 3, 6, 6));
        else if (style == BulletStyle::Square)
            painter.fillRect(QRect(6, y - 3, 6, 6), Qt::black);
        painter.fillRect(QRect(18, y - 1, 38, 3), Qt::gray);
    }
    return QIcon(picture);
}

QIcon numberPicture(NumberStyle style) {
    // Row n is drawn for the NumberStyle whose value is n, so the rows must keep the enumeration's
    // order.
    static const std::array<std::array<const char*, 3>, 5> numbers = {{{"1.", "2.", "3."},
                                                                       {"a.", "b.", "c."},
                                                                       {"A.", "B.", "C."},
                                                                       {"i.", "ii.", "iii."},
                                                                       {"I.", "II.", "III."}}};
    QPixmap picture(kSampleSize);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    for (int line = 0; line < 3; ++line) {
        const int y = 10 + line * 14;
        painter.setPen(Qt::black);
        // Right-aligning in a 20-pixel box makes "iii." and "1." end at the same point, just
        // before the bar.
        painter.drawText(QRect(2, y - 6, 20, 12), Qt::AlignRight | Qt::AlignVCenter,
                         numbers[static_cast<std::size_t>(style)][static_cast<std::size_t>(line)]);
        painter.fillRect(QRect(26, y - 1, 32, 3), Qt::gray);
    }
    return QIcon(picture);
}

// A sample button; the chosen one is framed in navy.
QToolButton* sampleButton(const QIcon& picture, QButtonGroup& group, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setCheckable(true);
    button->setIcon(picture);
    button->setIconSize(kSampleSize);
    // The transparent border keeps every sample the same size whether it is checked or not.
    button->setStyleSheet("QToolButton { border: 2px solid transparent; background: white; }"
                          "QToolButton:checked { border: 2px solid navy; }");
    // The group makes a page's samples exclusive, so at most one per page is checked.
    group.addButton(button);
    return button;
}

} // namespace

TListeFrm::TListeFrm(QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    layout->addWidget(m_heading);
    m_pages = new QTabWidget(this);
    m_pages->addTab(buildBulletsPage(), tx(285));
    m_pages->addTab(buildNumbersPage(), tx(284));
    // The third tab has no controls of its own. Choosing it gives the grid a second column, for
    // definitions.
    m_pages->addTab(new QWidget(m_pages), tx(275));
    layout->addWidget(m_pages);

    auto* options = new QHBoxLayout;
    m_count = new QSpinBox(this);
    m_count->setRange(1, kMaxItems);
    m_start = new QSpinBox(this);
    // The start range is symmetric, so a numbered list may begin at a negative value.
    m_start->setRange(-kStartLimit, kStartLimit);
    m_start->setValue(1);
    m_compact = new QCheckBox(tx(283), this);
    options->addWidget(new QLabel(tx(281), this));
    options->addWidget(m_count);
    options->addWidget(new QLabel(tx(282), this));
    options->addWidget(m_start);
    options->addWidget(m_compact);
    options->addStretch();
    layout->addLayout(options);

    layout->addWidget(new QLabel(tx(286), this));
    m_grid = new QTableWidget(1, 1, this);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->horizontalHeader()->hide();
    m_grid->setMinimumHeight(140);
    layout->addWidget(m_grid);
    // The help topic follows the current tab, and on the bullets tab also the chosen style: Menu
    // has a topic of its own.
    layout->addWidget(dialogButtons(*this, [this] {
        const dialogs::ListFields list = fields();
        switch (list.page) {
        case dialogs::ListPage::Bullets:
            return list.bullet == BulletStyle::Menu ? 101 : 97;
        case dialogs::ListPage::Numbers:
            return 95;
        case dialogs::ListPage::Hierarchical:
            return 99;
        }
        return 97;
    }));

    connect(m_pages, &QTabWidget::currentChanged, this, &TListeFrm::pageChanged);
    connect(m_count, qOverload<int>(&QSpinBox::valueChanged), this, &TListeFrm::countChanged);
    // Run after the connections, so the defaults take the same path as a list being re-edited.
    setFields(ListFields());
}

QWidget* TListeFrm::buildBulletsPage() {
    auto* page = new QWidget(this);
    auto* row = new QHBoxLayout(page);
    auto* group = new QButtonGroup(page);
    for (BulletStyle style :
         {BulletStyle::Disc, BulletStyle::Circle, BulletStyle::Square, BulletStyle::Menu}) {
        // Stored at the style's value, so fields() can turn the index of the checked button back
        // into a style.
        m_bullets[static_cast<std::size_t>(style)] =
            sampleButton(bulletPicture(style), *group, page);
        row->addWidget(bulletSample(style));
    }
    row->addStretch();
    return page;
}

QWidget* TListeFrm::buildNumbersPage() {
    auto* page = new QWidget(this);
    auto* row = new QHBoxLayout(page);
    auto* group = new QButtonGroup(page);
    for (NumberStyle style : {NumberStyle::Arabic, NumberStyle::LowerAlpha, NumberStyle::UpperAlpha,
                              NumberStyle::LowerRoman, NumberStyle::UpperRoman}) {
        m_numbers[static_cast<std::size_t>(style)] =
            sampleButton(numberPicture(style), *group, page);
        row->addWidget(numberSample(style));
    }
    row->addStretch();
    return page;
}

ListPage TListeFrm::page() const {
    // The tab order (bullets, numbers, third tab) must match the ListPage values for this cast to
    // hold.
    return static_cast<ListPage>(m_pages->currentIndex());
}

void TListeFrm::pageChanged() {
    // Both arrays are indexed by the tab index, in tab order.
    static constexpr std::array<int, 3> captions = {277, 276, 278};
    static constexpr std::array<int, 3> headings = {272, 271, 273};
    const auto index = static_cast<std::size_t>(m_pages->currentIndex());
    setWindowTitle(tx(captions[index]));
    m_heading->setText(tx(headings[index]));
    m_start->setEnabled(page() == ListPage::Numbers);
    m_compact->setEnabled(page() != ListPage::Numbers);
    // Only the third tab has a definition column. Leaving it drops that column together with its
    // cells.
    m_grid->setColumnCount(page() == ListPage::Hierarchical ? 2 : 1);
}

void TListeFrm::countChanged(int count) {
    // Growing adds empty rows; shrinking drops the last rows along with their text.
    m_grid->setRowCount(count);
}

void TListeFrm::setFields(const ListFields& fields) {
    // setCurrentIndex signals only when the tab actually changes, so pageChanged() is called
    // directly to set the captions and columns in every case.
    m_pages->setCurrentIndex(static_cast<int>(fields.page));
    pageChanged();
    bulletSample(fields.bullet)->setChecked(true);
    numberSample(fields.numbering)->setChecked(true);
    m_start->setValue(fields.start);
    m_compact->setChecked(fields.compact);
    // The limit is for lists made in the dialog: a longer list that is re-edited keeps every item
    // it holds, and the box shows their real number.
    const int count = std::max(static_cast<int>(fields.items.size()), 1);
    m_count->setMaximum(std::max(count, kMaxItems));
    // setValue also signals only on a change, so countChanged() follows directly to size the grid.
    m_count->setValue(count);
    countChanged(count);
    for (int row = 0; row < count; ++row) {
        const dialogs::ListItem& item = fields.items[static_cast<std::size_t>(row)];
        m_grid->setItem(row, 0, new QTableWidgetItem(codec::documentToQt(item.text)));
        // pageChanged() above has already set the column count, so definitions are loaded only on
        // the third tab.
        if (m_grid->columnCount() > 1)
            m_grid->setItem(row, 1, new QTableWidgetItem(codec::documentToQt(item.definition)));
    }
}

ListFields TListeFrm::fields() const {
    ListFields fields;
    fields.page = page();
    // The index of the checked sample is its style. With none checked, the ListFields default
    // stays.
    for (std::size_t i = 0; i < m_bullets.size(); ++i)
        if (m_bullets[i]->isChecked())
            fields.bullet = static_cast<BulletStyle>(i);
    for (std::size_t i = 0; i < m_numbers.size(); ++i)
        if (m_numbers[i]->isChecked())
            fields.numbering = static_cast<NumberStyle>(i);
    fields.start = m_start->value();
    fields.compact = m_compact->isChecked();
    // One item is made per counted row, including rows never typed in.
    fields.items.assign(static_cast<std::size_t>(m_count->value()), {});
    auto cell = [this](int row, int column) {
        const QTableWidgetItem* item = m_grid->item(row, column);
        // A cell that was never edited has no item and reads as empty text.
        return item ? codec::documentFromQt(item->text()) : std::string();
    };
    for (int row = 0; row < m_count->value(); ++row) {
        fields.items[static_cast<std::size_t>(row)].text = cell(row, 0);
        // Definitions are read only on the third tab; on the other tabs they stay empty even if
        // the grid once held some.
        if (fields.page == ListPage::Hierarchical)
            fields.items[static_cast<std::size_t>(row)].definition = cell(row, 1);
    }
    return fields;
}
