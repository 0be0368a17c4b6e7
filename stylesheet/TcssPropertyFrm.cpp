/*
 * Builds the page for one property group of a style record and binds each control to a field of a
 * private copy of that record. Every row builder creates its widgets and pushes two closures: a
 * load that shows the field's value and a store that writes the control back into the field. The
 * constructor runs all loads once the page is complete. Accept runs all stores before closing, so
 * the copy changes only on OK and only in the fields of the shown group. Lists cleared with
 * Backspace or Delete store a not-set value, and numeric fields read their text as decimal
 * integers.
 */
#include "stylesheet/TcssPropertyFrm.h"

#include "dialogs/ColourButton.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/DialogButtons.h"
#include "platform/FontFamilies.h"
#include "platform/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace stylesheet;

namespace {

// Longest text a short field accepts, and the length a typed font size is cut to before it is
// stored.
constexpr int kMaxFieldLength = 4;
// Window title and description text ids, indexed by the group's enum value, so both arrays need
// one entry per Group, in enum order.
constexpr int kCaptions[] = {970, 971, 972, 973, 974, 975, 976, 977};
constexpr int kDescriptions[] = {983, 996, 7791, 7801, 7808, 7816, 7822, 7830};

// Backspace or Delete in a list takes its choice away (not set).
class ClearOnDelete : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed only on non-editable lists. The key is consumed so the list does not also act on
    // it, and index -1 makes the row's store write its not-set value.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
                static_cast<QComboBox*>(watched)->setCurrentIndex(-1);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Translated item texts looked up under the "css." prefix, in the order given; an item's position
// in this list is what a keyword row stores.
QStringList named(std::initializer_list<const char*> names) {
    QStringList items;
    for (const char* name : names)
        items << tx(std::string("css.") + name);
    return items;
}

QStringList numbered(std::initializer_list<int> ids) {
    QStringList items;
    for (const int id : ids)
        items << tx(id);
    return items;
}

// The number a field holds, read as a decimal integer; 0 when it is not one.
int decimal(const QString& text) {
    bool ok = false;
    // Surrounding spaces are ignored, so " 12 " gives 12, while "1.5", "abc" or an empty field
    // give 0 because toInt fails.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// Record strings are kept in the document's encoding; shown converts them for the widgets and
// typed converts widget text back.
QString shown(const std::string& text) {
    return codec::documentToQt(text);
}
std::string typed(const QString& text) {
    return codec::documentFromQt(text);
}

} // namespace

TcssPropertyFrm::TcssPropertyFrm(Group group, const RBalise& record, BrowseImage browse,
                                 QWidget* parent)
    : QDialog(parent), m_record(record), m_browse(std::move(browse)) {
    // The enum value picks the caption, the description and the page's object name; Font, for
    // example, gives "page3".
    const int index = static_cast<int>(group);
    setWindowTitle(tx(kCaptions[index]));
    auto* layout = new QVBoxLayout(this);
    m_page = new QWidget(this);
    m_page->setObjectName(QStringLiteral("page%1").arg(index));
    auto* pageLayout = new QVBoxLayout(m_page);
    auto* description = new QLabel(tx(kDescriptions[index]), m_page);
    description->setWordWrap(true);
    pageLayout->addWidget(description);
    auto* grid = new QGridLayout;
    pageLayout->addLayout(grid);
    switch (group) {
    case Group::BlockLevel:
        buildBlockLevel(*grid);
        break;
    case Group::Border:
        buildBorder(*grid);
        break;
    case Group::Background:
        buildBackground(*grid);
        break;
    case Group::Font:
        buildFont(*grid);
        break;
    case Group::Text:
        buildText(*grid);
        break;
    case Group::Classification:
        buildClassification(*grid);
        break;
    case Group::Positioning:
        buildPositioning(*grid);
        break;
    case Group::Others:
        buildOthers(*grid);
        break;
    }
    pageLayout->addStretch();
    layout->addWidget(m_page);
    layout->addWidget(dialogButtons(*this, 362));
    // Loads run only after every row exists, so each control starts from the copied record's
    // values.
    for (const auto& load : m_loads)
        load();
}

void TcssPropertyFrm::accept() {
    // Every control is read back, including untouched ones, which rewrite what their load put
    // there; a list whose load met an out-of-range index stores the not-set value instead.
    for (const auto& store : m_stores)
        store();
    QDialog::accept();
}

void TcssPropertyFrm::addRow(QGridLayout& grid, int label, QWidget* field, QWidget* extra) {
    // Each row goes below the rows already in the grid: column 0 holds the caption, column 1 the
    // field and column 2 the optional extra control.
    const int row = grid.rowCount();
    // The caption is parented to m_page, which buildBackground points at its colour frame while it
    // adds rows there.
    auto* caption = new QLabel(tx(label), m_page);
    // The buddy lets the caption's shortcut key move focus to the field.
    caption->setBuddy(field);
    grid.addWidget(caption, row, 0);
    grid.addWidget(field, row, 1);
    if (extra)
        grid.addWidget(extra, row, 2);
}

QComboBox* TcssPropertyFrm::keywordRow(QGridLayout& grid, int label, const char* name,
                                       const QStringList& items, int& field, int notSet) {
    auto* list = new QComboBox(m_page);
    list->setObjectName(name);
    list->addItems(items);
    list->installEventFilter(new ClearOnDelete(list));
    // The lambdas keep a reference into m_record, which lives as long as the dialog; an index
    // outside the list, such as a not-set marker, shows no choice.
    m_loads.push_back([list, &field] {
        list->setCurrentIndex(field >= 0 && field < list->count() ? field : -1);
    });
    m_stores.push_back([list, &field, notSet] {
        // No choice stores notSet (float and clear pass kSideNotSet); any other choice stores its
        // position, e.g. the third item stores 2.
        field = list->currentIndex() >= 0 ? list->currentIndex() : notSet;
    });
    addRow(grid, label, list);
    return list;
}

QComboBox* TcssPropertyFrm::unitList(QWidget* parent, int& field) {
    auto* list = new QComboBox(parent);
    // The stored unit is the position in this list, so pt is 0 and percent is 8; reordering the
    // list changes what stored records mean.
    list->addItems(named({"unit.pt", "unit.pc", "unit.in", "unit.cm", "unit.mm", "unit.px",
                          "unit.em", "unit.ex", "unit.percent"}));
    list->installEventFilter(new ClearOnDelete(list));
    m_loads.push_back([list, &field] {
        list->setCurrentIndex(field >= 0 && field < list->count() ? field : -1);
    });
    m_stores.push_back(
        [list, &field] { field = list->currentIndex() >= 0 ? list->currentIndex() : kNoUnit; });
    return list;
}

QLineEdit* TcssPropertyFrm::shortField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(kMaxFieldLength);
    return field;
}

void TcssPropertyFrm::textLengthRow(QGridLayout& grid, int label, const char* name,
                                    TextLength& value) {
    QLineEdit* field = shortField(m_page, name);
    QComboBox* units = unitList(m_page, value.unit);
    units->setObjectName(QString(name) + "Unit");
    // The text is shown only when the value is set, so a value that is not set shows an empty
    // field.
    m_loads.push_back([field, &value] { field->setText(value.set ? shown(value.text) : ""); });
    m_stores.push_back([field, &value] {
        value.text = typed(field->text());
        // Set follows whether any text was typed; the text is kept as typed and is not parsed as a
        // number.
        value.set = !value.text.empty();
    });
    addRow(grid, label, field, units);
}

void TcssPropertyFrm::numberLengthRow(QGridLayout& grid, int label, const char* name,
                                      NumberLength& value) {
    QLineEdit* field = shortField(m_page, name);
    QComboBox* units = unitList(m_page, value.unit);
    units->setObjectName(QString(name) + "Unit");
    m_loads.push_back(
        [field, &value] { field->setText(value.set ? QString::number(value.value) : QString()); });
    m_stores.push_back([field, &value] {
        // Set follows whether the field has text and the value comes from decimal, so "12" stores
        // set with 12 and an empty field stores not set with 0.
        value.set = !field->text().isEmpty();
        value.value = decimal(field->text());
    });
    addRow(grid, label, field, units);
}

void TcssPropertyFrm::numberRow(QGridLayout& grid, int label, const char* name,
                                OptionalNumber& value) {
    QLineEdit* field = shortField(m_page, name);
    m_loads.push_back(
        [field, &value] { field->setText(value.set ? QString::number(value.value) : QString()); });
    m_stores.push_back([field, &value] {
        value.set = !field->text().isEmpty();
        value.value = decimal(field->text());
    });
    addRow(grid, label, field);
}

void TcssPropertyFrm::borderRow(QGridLayout& grid, int label, const char* name, BorderSide& value) {
    QLineEdit* field = shortField(m_page, name);
    auto* percent = new QCheckBox(QStringLiteral("%"), m_page);
    percent->setObjectName(QString(name) + "Percent");
    // The percent box is loaded and stored whether or not the number is set.
    m_loads.push_back([field, percent, &value] {
        field->setText(value.set ? QString::number(value.value) : QString());
        percent->setChecked(value.percent);
    });
    m_stores.push_back([field, percent, &value] {
        value.set = !field->text().isEmpty();
        value.value = decimal(field->text());
        value.percent = percent->isChecked();
    });
    addRow(grid, label, field, percent);
}

void TcssPropertyFrm::colourRow(QGridLayout& grid, int label, const char* name, Colour& value) {
    auto* button = new ColourButton(m_page);
    button->setObjectName(name);
    m_loads.push_back([button, &value] { button->setColour(value); });
    m_stores.push_back([button, &value] { value = button->colour(); });
    addRow(grid, label, button);
}

void TcssPropertyFrm::imageRow(QGridLayout& grid, int label, const char* name, std::string& value) {
    auto* field = new QComboBox(m_page);
    field->setObjectName(name);
    field->setEditable(true);
    auto* browse = new QPushButton(QStringLiteral("..."), m_page);
    connect(browse, &QPushButton::clicked, this, [this, field] {
        // Without a browse function the button does nothing; a null reference means the choice was
        // cancelled and leaves the field as it was.
        const QString reference = m_browse ? m_browse() : QString();
        if (reference.isNull())
            return;
        field->setEditText(reference);
        AddToHistory(*field);
    });
    m_loads.push_back([field, &value] { field->setEditText(shown(value)); });
    // The box's text is stored as it stands, so clearing it stores an empty reference.
    m_stores.push_back([field, &value] { value = typed(field->currentText()); });
    addRow(grid, label, field, browse);
}

void TcssPropertyFrm::buildBlockLevel(QGridLayout& grid) {
    const char* const margins[] = {"marginTop", "marginBottom", "marginLeft", "marginRight"};
    const char* const paddings[] = {"paddingTop", "paddingBottom", "paddingLeft", "paddingRight"};
    // The loops index the name arrays and the record's side arrays by side, and add side to the
    // first label id, so they rely on Top to Right covering 0 to 3 in the order top, bottom, left,
    // right.
    for (int side = Top; side <= Right; ++side)
        textLengthRow(grid, 984 + side, margins[side], m_record.margin[side]);
    for (int side = Top; side <= Right; ++side)
        textLengthRow(grid, 988 + side, paddings[side], m_record.padding[side]);
    numberLengthRow(grid, 992, "height", m_record.height);
    numberLengthRow(grid, 993, "width", m_record.width);
    // One list serves both float and clear; its not-set value is kSideNotSet rather than
    // kNotChosen.
    const QStringList sides = numbered({7832, 7833, 7834, 7835});
    keywordRow(grid, 994, "float", sides, m_record.floatSide, kSideNotSet);
    keywordRow(grid, 995, "clear", sides, m_record.clearSide, kSideNotSet);
}

void TcssPropertyFrm::buildBorder(QGridLayout& grid) {
    const char* const borders[] = {"borderTop", "borderBottom", "borderLeft", "borderRight"};
    const char* const widths[] = {"borderTopWidth", "borderBottomWidth", "borderLeftWidth",
                                  "borderRightWidth"};
    const int borderLabels[] = {997, 998, 999, 7784};
    for (int side = Top; side <= Right; ++side)
        borderRow(grid, borderLabels[side], borders[side], m_record.border[side]);
    for (int side = Top; side <= Right; ++side)
        numberLengthRow(grid, 7785 + side, widths[side], m_record.borderWidth[side]);
    // The first style entry comes from a numbered text and the rest from named ones, so the named
    // styles are stored as 1 to 8.
    QStringList styles = numbered({7964});
    styles << named({"borderStyle.solid", "borderStyle.double", "borderStyle.inset",
                     "borderStyle.outset", "borderStyle.groove", "borderStyle.ridge",
                     "borderStyle.dotted", "borderStyle.dashed"});
    keywordRow(grid, 7789, "borderStyle", styles, m_record.borderStyle);
    colourRow(grid, 7790, "borderColour", m_record.borderColour);
}

void TcssPropertyFrm::buildBackground(QGridLayout& grid) {
    imageRow(grid, 7792, "backgroundImage", m_record.backgroundImage);
    keywordRow(grid, 7793, "backgroundRepeat",
               named({"backgroundRepeat.repeat", "backgroundRepeat.repeatX",
                      "backgroundRepeat.repeatY", "backgroundRepeat.noRepeat"}),
               m_record.backgroundRepeat);
    keywordRow(grid, 7794, "backgroundAttachment",
               named({"backgroundAttachment.scroll", "backgroundAttachment.fixed"}),
               m_record.backgroundAttachment);
    // A caption spanning all three columns heads the two position rows below it.
    grid.addWidget(new QLabel(tx(7795), m_page), grid.rowCount(), 0, 1, 3);
    numberRow(grid, 7799, "positionX", m_record.positionX);
    numberRow(grid, 7800, "positionY", m_record.positionY);
    auto* colours = new QGroupBox(tx(7796), m_page);
    auto* colourGrid = new QGridLayout(colours);
    grid.addWidget(colours, grid.rowCount(), 0, 1, 3);
    // m_page is swapped so that the colour rows' captions and buttons belong to the frame. It is
    // restored afterwards because the constructor adds m_page to the dialog.
    QWidget* page = m_page;
    m_page = colours; // the two colour rows belong to the frame
    colourRow(*colourGrid, 7797, "colour", m_record.colour);
    colourRow(*colourGrid, 7798, "backgroundColour", m_record.backgroundColour);
    m_page = page;
}

void TcssPropertyFrm::buildFont(QGridLayout& grid) {
    // The system's families to pick from; a family the page's readers have but this system
    // lacks can be typed.
    auto* family = new QComboBox(m_page);
    family->setObjectName("fontFamily");
    family->setEditable(true);
    // Typed family names are not added to the list, and the store trims surrounding spaces before
    // converting.
    family->setInsertPolicy(QComboBox::NoInsert);
    family->addItems(installedFamilies());
    m_loads.push_back([family, this] { family->setEditText(shown(m_record.fontFamily)); });
    m_stores.push_back(
        [family, this] { m_record.fontFamily = typed(family->currentText().trimmed()); });
    addRow(grid, 7803, family);
    keywordRow(grid, 7804, "fontStyle", named({"fontStyle.normal", "fontStyle.italic"}),
               m_record.fontStyle);
    keywordRow(grid, 7805, "fontVariant", named({"fontVariant.normal", "fontVariant.smallCaps"}),
               m_record.fontVariant);
    keywordRow(
        grid, 7806, "fontWeight",
        named({"fontWeight.bold", "fontWeight.bolder", "fontWeight.lighter", "fontWeight.w100",
               "fontWeight.w200", "fontWeight.w300", "fontWeight.w400", "fontWeight.w500",
               "fontWeight.w600", "fontWeight.w700", "fontWeight.w800", "fontWeight.w900"}),
        m_record.fontWeight);

    // A keyword from the list, or a typed number with a unit.
    auto* size = new QComboBox(m_page);
    size->setObjectName("fontSize");
    size->setEditable(true);
    size->addItems(named({"fontSize.larger", "fontSize.smaller", "fontSize.xxSmall",
                          "fontSize.xSmall", "fontSize.small", "fontSize.medium", "fontSize.large",
                          "fontSize.xLarge", "fontSize.xxLarge"}));
    // The unit list is bound to fontSize.unit on its own, so a unit is stored even when a keyword
    // is chosen.
    QComboBox* units = unitList(m_page, m_record.fontSize.unit);
    units->setObjectName("fontSizeUnit");
    m_loads.push_back([size, this] {
        const int keyword = m_record.fontSizeKeyword;
        // A valid keyword index wins over the stored text; otherwise the typed text is shown, or
        // nothing when it is not set.
        if (keyword >= 0 && keyword < size->count())
            size->setCurrentIndex(keyword);
        else
            size->setEditText(m_record.fontSize.set ? shown(m_record.fontSize.text) : "");
    });
    m_stores.push_back([size, this] {
        const QString text = size->currentText();
        // Text that exactly matches an item stores that item's index and clears the text, e.g. the
        // item at position 5 stores 5. Other text stores findText's -1 as the keyword and keeps at
        // most four characters, so "12.5pt" keeps "12.5". An empty box stores kNotChosen and no
        // text.
        const int keyword = size->findText(text, Qt::MatchExactly);
        m_record.fontSizeKeyword = text.isEmpty() ? kNotChosen : keyword;
        m_record.fontSize.text = keyword >= 0 ? "" : typed(text.left(kMaxFieldLength));
        m_record.fontSize.set = !m_record.fontSize.text.empty();
    });
    addRow(grid, 7807, size, units);
}

void TcssPropertyFrm::buildText(QGridLayout& grid) {
    keywordRow(grid, 7809, "textDecoration",
               named({"textDecoration.none", "textDecoration.underline", "textDecoration.overline",
                      "textDecoration.lineThrough", "textDecoration.blink"}),
               m_record.textDecoration);
    keywordRow(grid, 7810, "textTransform",
               named({"textTransform.none", "textTransform.capitalize", "textTransform.uppercase",
                      "textTransform.lowercase"}),
               m_record.textTransform);
    keywordRow(grid, 7811, "verticalAlign",
               named({"verticalAlign.baseline", "verticalAlign.sub", "verticalAlign.super",
                      "verticalAlign.top", "verticalAlign.textTop", "verticalAlign.middle",
                      "verticalAlign.bottom", "verticalAlign.textBottom"}),
               m_record.verticalAlign);
    keywordRow(
        grid, 7812, "textAlign",
        named({"textAlign.left", "textAlign.right", "textAlign.center", "textAlign.justify"}),
        m_record.textAlign);
    textLengthRow(grid, 7813, "textIndent", m_record.textIndent);
    textLengthRow(grid, 7814, "letterSpacing", m_record.letterSpacing);
    textLengthRow(grid, 7815, "lineHeight", m_record.lineHeight);
}

void TcssPropertyFrm::buildClassification(QGridLayout& grid) {
    keywordRow(grid, 7817, "display",
               named({"display.block", "display.inline", "display.listItem", "display.none"}),
               m_record.display);
    keywordRow(grid, 7818, "whiteSpace", named({"whiteSpace.normal", "whiteSpace.pre"}),
               m_record.whiteSpace);
    keywordRow(
        grid, 7819, "listStyleType",
        named({"listStyleType.disc", "listStyleType.circle", "listStyleType.square",
               "listStyleType.decimal", "listStyleType.lowerRoman", "listStyleType.upperRoman",
               "listStyleType.lowerAlpha", "listStyleType.upperAlpha", "listStyleType.none"}),
        m_record.listStyleType);
    imageRow(grid, 7820, "listStyleImage", m_record.listStyleImage);
    keywordRow(grid, 7821, "listStylePosition",
               named({"listStylePosition.inside", "listStylePosition.outside"}),
               m_record.listStylePosition);
}

void TcssPropertyFrm::buildPositioning(QGridLayout& grid) {
    auto* clip = new QComboBox(m_page);
    clip->setObjectName("clip");
    clip->setEditable(true);
    clip->addItems(named({"clip.rect", "clip.circle"}));
    // Clip offers suggestions but stores whatever text the box holds, chosen or typed.
    m_loads.push_back([clip, this] { clip->setEditText(shown(m_record.clip)); });
    m_stores.push_back([clip, this] { m_record.clip = typed(clip->currentText()); });
    addRow(grid, 7823, clip);
    keywordRow(grid, 7824, "position",
               named({"position.absolute", "position.relative", "position.static"}),
               m_record.position);
    keywordRow(grid, 7825, "visibility",
               named({"visibility.visible", "visibility.hidden", "visibility.inherit"}),
               m_record.visibility);
    keywordRow(grid, 7826, "overflow", named({"overflow.none", "overflow.clip", "overflow.scroll"}),
               m_record.overflow);
    numberLengthRow(grid, 7827, "top", m_record.top);
    numberLengthRow(grid, 7828, "left", m_record.left);
    numberRow(grid, 7829, "zIndex", m_record.zIndex);
}

void TcssPropertyFrm::buildOthers(QGridLayout& grid) {
    // Cursor is the only row of this group; the stored index follows the order of this list.
    keywordRow(grid, 7831, "cursor",
               named({"cursor.crosshair", "cursor.default", "cursor.hand", "cursor.move",
                      "cursor.eResize", "cursor.neResize", "cursor.nwResize", "cursor.nResize",
                      "cursor.seResize", "cursor.swResize", "cursor.sResize", "cursor.wResize",
                      "cursor.text", "cursor.wait", "cursor.help"}),
               m_record.cursor);
}
