/*
 * Runs the image map designer: a name box, four shape boxes and a zone list above, and below a
 * MapPicture on which the user draws rectangle, circle or polygon outlines over the chosen
 * picture. The boxes and the overlay follow each other: MapPicture signals overlay changes, which
 * are turned into box values, and editing a box runs applyBoxes, which corrects the values through
 * designers::applyBoxes and moves the overlay. Zones are kept as markup text in m_zones; every
 * change builds a new vector and passes it to setZones, which refills the list and the drawn zones
 * together. The constructor erases everything before reading a captured map, and accept makes the
 * name into an identifier before handing mapText to the host.
 */
#include "designers/TMapFrm.h"

#include "designers/MapOverlay.h"
#include "designers/MapReader.h"
#include "designers/MapWriter.h"
#include "dialogs/NumberBox.h"
#include "dialogs/WholeNumber.h"
#include "markup/QuotedValue.h"
#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"
#include "preview/PictureReader.h"

#include <QAction>
#include <QActionGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using designers::MapBoxes;
using designers::MapRect;
using designers::MapShape;
using designers::ZoneLinkKind;

namespace {

constexpr int kHelpTopic = 90;
constexpr int kNameLength = 256;
constexpr int kNoName = 42;
constexpr int kNearPointLimit = 43;
constexpr int kLoseZones = 44;
const QColor kNavy(0, 0, 128);

// A shape box that also applies the boxes when its arrows step it.
class ShapeBox : public NumberBox {
public:
    // The box runs from 0 to designers::kMapBoxMaximum.
    ShapeBox(std::function<void()> stepped, QWidget* parent)
        : NumberBox(0, designers::kMapBoxMaximum, 4, parent), m_stepped(std::move(stepped)) {
        // Only digits stand in the box.
        setRule([](const std::string& text) {
            // Any character that is not a digit is dropped, so "1a2" becomes "12".
            std::string digits;
            for (const char c : text)
                if (c >= '0' && c <= '9')
                    digits += c;
            return digits;
        });
    }
    void stepBy(int steps) override {
        // After the base class steps, the boxes are applied at once instead of waiting for
        // editingFinished.
        NumberBox::stepBy(steps);
        m_stepped();
    }

protected:
    // Enter applies the boxes (editingFinished) and goes no further: it does not press OK.
    void keyPressEvent(QKeyEvent* event) override {
        NumberBox::keyPressEvent(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->accept();
    }

private:
    std::function<void()> m_stepped;
};

int boxNumber(const NumberBox* box) {
    // Text that does not read as a whole number counts as 0.
    return dialogs::readWholeNumber(box->text().toStdString()).value_or(0);
}

QLabel* navyLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kNavy);
    label->setPalette(palette);
    label->setWordWrap(true);
    return label;
}

// The "Type of shape" button's picture: a rectangle, a circle and a triangle.
QIcon shapesIcon() {
    // A 22 by 22 transparent pixmap, the same size as the other tool icons, with the three shapes
    // painted on it in fixed colours.
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x2d, 0x36, 0x40), 1.2));
    painter.setBrush(QColor(0x2f, 0x74, 0xc9));
    painter.drawRect(QRectF(1.5, 1.5, 9, 7));
    painter.setBrush(QColor(0xf4, 0xc5, 0x42));
    painter.drawEllipse(QRectF(11.5, 2.5, 9, 9));
    painter.setBrush(QColor(0x2f, 0x9e, 0x4f));
    painter.drawPolygon(QPolygonF({QPointF(4, 20.5), QPointF(10, 11.5), QPointF(17, 20.5)}));
    return QIcon(pixmap);
}

} // namespace

TMapFrm::TMapFrm(Use use, Host host, QWidget* parent)
    : QDialog(parent), m_use(std::move(use)), m_host(std::move(host)) {
    setWindowTitle(tx(7540));
    // Adds a maximize button to the dialog's title bar.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    buildMenus();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildUpperPart());
    layout->addWidget(buildPicturePart(), 1);

    setMinimumSize(494, 368);
    // 75% of the available area each way, centred: subtracting the widget's own centre from the
    // area's centre gives the top-left corner. A 1920 by 1040 area at the origin gives 1440 by 780
    // at (240, 130).
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        resize(area.width() * 75 / 100, area.height() * 75 / 100);
        move(area.center() - rect().center());
    }

    // Erasing first puts the boxes, shape kind and zones in a known state; readCaptured then sets
    // only the name, picture and zones.
    EraseAll();
    if (!m_use.capturedTag.empty())
        readCaptured(m_use.capturedTag);
}

TMapFrm::~TMapFrm() = default;

QWidget* TMapFrm::buildUpperPart() {
    m_upper = new QWidget(this);
    auto* grid = new QGridLayout(m_upper);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(navyLabel(tx(425), m_upper), 0, 0, 1, 2);

    auto* nameGroup = new QGroupBox(tx(426), m_upper);
    auto* nameRow = new QHBoxLayout(nameGroup);
    m_name = new QLineEdit(nameGroup);
    m_name->setMaxLength(kNameLength);
    nameRow->addWidget(m_name);
    grid->addWidget(nameGroup, 1, 0);

    auto* buttons = dialogButtons(*this, kHelpTopic);
    buttons->setOrientation(Qt::Vertical);
    // Only the help button gets its own icon.
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::HelpRole)
            button->setIcon(QIcon(":/named/BMP_AIDE.svg"));
    grid->addWidget(buttons, 1, 1, 3, 1, Qt::AlignTop);

    grid->addWidget(buildShapeBoxes(m_upper), 2, 0);
    m_zoneList = new QListWidget(m_upper);
    m_zoneList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter catches the Delete key for the list; see eventFilter.
    m_zoneList->installEventFilter(this);
    connect(m_zoneList, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The position comes in viewport coordinates and is mapped to global ones for popup.
        m_zoneMenu->popup(m_zoneList->viewport()->mapToGlobal(at));
    });
    // Clicking an item updates which zone entries are enabled; the menus also update themselves as
    // they open.
    connect(m_zoneList, &QListWidget::itemClicked, this, [this] { refreshMenus(); });
    grid->addWidget(m_zoneList, 3, 0);
    grid->setRowStretch(3, 1);
    return m_upper;
}

QWidget* TMapFrm::buildShapeBoxes(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_labels[i] = new QLabel(row);
        // Arrow steps apply at once through ShapeBox. Finishing an edit applies too, except while
        // setBoxes is writing the boxes itself, which would otherwise loop back into applyBoxes.
        auto* box = new ShapeBox([this] { applyBoxes(); }, row);
        connect(box, &QAbstractSpinBox::editingFinished, this, [this] {
            if (!m_settingBoxes)
                applyBoxes();
        });
        m_boxes[i] = box;
        layout->addWidget(m_labels[i]);
        layout->addWidget(box);
    }
    layout->addStretch(1);
    return row;
}

QWidget* TMapFrm::buildPicturePart() {
    auto* part = new QWidget(this);
    auto* layout = new QGridLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QWidget(part);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, kNavy);
    palette.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(palette);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(4, 1, 1, 1);
    auto* title = new QLabel(tx(232), bar);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_previewButton = new QToolButton(bar);
    m_previewButton->setIcon(QIcon(":/named/BMP_MAXIMIZE.svg"));
    m_previewButton->setIconSize(QSize(12, 12));
    connect(m_previewButton, &QToolButton::clicked, this, &TMapFrm::togglePreview);
    barRow->addWidget(title, 1);
    barRow->addWidget(m_previewButton);
    layout->addWidget(bar, 0, 0, 1, 2);

    layout->addWidget(buildToolStrip(part), 1, 0, Qt::AlignTop);
    m_scroll = new QScrollArea(part);
    m_picture = new MapPicture(m_scroll);
    m_scroll->setWidget(m_picture);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_scroll, 1, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);

    connect(m_picture, &MapPicture::overlayChanged, this,
            [this](const MapRect& overlay, bool byHeight) {
                setBoxes(designers::boxesFromOverlay(m_kind, overlay, byHeight, boxes()));
                applyBoxes();
            });
    // The boxes are enabled exactly while an overlay shows.
    connect(m_picture, &MapPicture::overlayShownChanged, this, &TMapFrm::enableBoxes);
    connect(m_picture, &MapPicture::vertexPlaced, this, [this](const QPoint& point) {
        // A placed vertex fills the first two boxes and the mouse position fills the other two.
        // Neither runs applyBoxes, which ignores polygons in any case.
        MapBoxes shown = boxes();
        shown.x = point.x();
        shown.y = point.y();
        setBoxes(shown);
    });
    connect(m_picture, &MapPicture::polygonMouse, this, [this](const QPoint& point) {
        MapBoxes shown = boxes();
        shown.third = point.x();
        shown.fourth = point.y();
        setBoxes(shown);
    });
    connect(m_picture, &MapPicture::vertexLimitNear, this,
            [] { msg::show(tx(kNearPointLimit), msg::Icon::Information); });
    connect(m_picture, &MapPicture::shapeMenuRequested, this,
            [this](const QPoint& at) { m_shapeMenu->popup(at); });
    return part;
}

QWidget* TMapFrm::buildToolStrip(QWidget* parent) {
    auto* strip = new QWidget(parent);
    auto* column = new QVBoxLayout(strip);
    column->setContentsMargins(0, 0, 0, 0);
    // Each tool is stored in m_tools under its hint number; a tool with a menu opens that menu on
    // any click.
    const auto tool = [this, strip, column](int hint, const QString& icon, QMenu* menu) {
        auto* button = new QToolButton(strip);
        button->setToolTip(tx(hint));
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(22, 22));
        if (menu) {
            button->setMenu(menu);
            button->setPopupMode(QToolButton::InstantPopup);
        }
        column->addWidget(button);
        m_tools[hint] = button;
        return button;
    };
    // The shapes tool has no icon file, so the painted icon replaces the empty one.
    tool(920, QString(), m_shapeMenu)->setIcon(shapesIcon());
    tool(7578, ":/tags/image.svg", m_imageMenu);
    tool(7577, ":/tags/image_map.svg", m_addMenu);
    connect(tool(7503, ":/named/BMP_ANNULER.svg", nullptr), &QToolButton::clicked, this,
            &TMapFrm::EraseAll);
    return strip;
}

// Each action is registered under its caption number; refreshMenus and setShapeKind fetch them
// with at(), which throws for a number that was never added.
QAction* TMapFrm::addAction(QMenu* menu, int caption, std::function<void()> run) {
    QAction* action = menu->addAction(tx(caption), this, std::move(run));
    m_actions[caption] = action;
    return action;
}

void TMapFrm::buildMenus() {
    m_shapeMenu = new QMenu(tx(920), this);
    // The group makes the three shape entries exclusive, so exactly one is checked after
    // setShapeKind.
    m_shapeGroup = new QActionGroup(m_shapeMenu);
    const std::pair<int, MapShape> shapes[] = {
        {900, MapShape::Rectangle}, {901, MapShape::Circle}, {902, MapShape::Polygon}};
    for (const auto& [caption, kind] : shapes) {
        QAction* action =
            addAction(m_shapeMenu, caption, [this, kind = kind] { setShapeKind(kind); });
        action->setCheckable(true);
        m_shapeGroup->addAction(action);
    }

    m_imageMenu = new QMenu(tx(7578), this);
    addAction(m_imageMenu, 903, [this] { insertDefaultPicture(); });
    addAction(m_imageMenu, 904, [this] { insertPictureWithAttributes(); });

    m_addMenu = new QMenu(tx(435), this);
    addAction(m_addMenu, 432, [this] { addZone(ZoneLinkKind::External); });
    addAction(m_addMenu, 433, [this] { addZone(ZoneLinkKind::Internal); });
    addAction(m_addMenu, 434, [this] { addZone(ZoneLinkKind::None); });
    m_addMenu->addSeparator();
    addAction(m_addMenu, 905, [this] { usePreviousData(); });

    m_zoneMenu = new QMenu(this);
    // The Add submenu's own action is kept under 435 so the whole submenu can be disabled at once.
    m_actions[435] = m_zoneMenu->addMenu(m_addMenu);
    addAction(m_zoneMenu, 906, [this] { modifyArea(); });
    addAction(m_zoneMenu, 436, [this] { eraseZone(); });
    m_zoneMenu->addSeparator();
    addAction(m_zoneMenu, 797, [this] { editZoneEvents(); });

    // Every menu works out which of its entries are enabled each time it opens.
    for (QMenu* menu : {m_shapeMenu, m_imageMenu, m_addMenu, m_zoneMenu})
        connect(menu, &QMenu::aboutToShow, this, &TMapFrm::refreshMenus);
}

void TMapFrm::refreshMenus() {
    const bool picture = !m_imageTag.empty();
    // A shape is ready when the polygon is closed or, for the other kinds, when an overlay is
    // shown.
    const bool shape =
        m_kind == MapShape::Polygon ? m_picture->polygon().isClosed() : m_picture->overlayShown();
    // Link entries need both a picture and a ready shape.
    for (int link : {432, 433, 434})
        m_actions.at(link)->setEnabled(picture && shape);
    // Use Previous Data needs a zone kept by modifyArea.
    m_actions.at(905)->setEnabled(m_previousZone.has_value());
    m_actions.at(435)->setEnabled(picture);
    const bool selected = selectedZone() >= 0;
    // The zone entries act on a selected zone and are disabled without one.
    for (int entry : {906, 436, 797})
        m_actions.at(entry)->setEnabled(selected);
}

void TMapFrm::togglePreview() {
    const bool hiding = m_upper->isVisible();
    m_upper->setVisible(!hiding);
    m_previewButton->setIcon(hiding ? QIcon(":/named/BMP_RESTORE.svg")
                                    : QIcon(":/named/BMP_MAXIMIZE.svg"));
}

QString TMapFrm::mapName() const {
    return m_name->text();
}

std::string TMapFrm::mapText() const {
    // The map text is built from the name in document encoding, the zone texts and the picture
    // tag.
    return designers::mapText(codec::documentFromQt(m_name->text()), m_zones, m_imageTag);
}

void TMapFrm::EraseAll() {
    m_picture->reset();
    // The boxes are disabled and set to zero under the guard, so no editingFinished applies them
    // on the way.
    enableBoxes(false);
    m_settingBoxes = true;
    for (NumberBox* box : m_boxes)
        box->setText("0");
    m_settingBoxes = false;
    setZones({});
    m_imageTag.clear();
    m_previousZone.reset();
    // Returning to Rectangle checks its menu entry and, if a polygon was being drawn, abandons it.
    setShapeKind(MapShape::Rectangle);
}

void TMapFrm::readCaptured(const std::string& captured) {
    const designers::MapReading reading = designers::readMap(captured);
    // A capture without a name is ignored completely, leaving the erased state.
    if (reading.name.empty())
        return;
    m_name->setText(codec::documentToQt(reading.name));
    m_imageTag = reading.imageTag;
    if (!m_imageTag.empty())
        loadPicture(m_imageTag);
    setZones(reading.zones);
}

// Shows the picture the tag names at the size it gives; a file that cannot be read says so and
// leaves the picture empty.
bool TMapFrm::loadPicture(const std::string& imageTag) {
    const QString file = codec::documentToQt(designers::mapPictureFile(imageTag));
    // A tag that names no file leaves the picture empty and returns false.
    if (file.isEmpty()) {
        m_picture->setPicture(QImage());
        return false;
    }
    PictureResult read;
    {
        WaitCursor wait;
        read = PictureReader::read(QDir(m_host.baseFolder).filePath(file));
    }
    if (!read.loaded()) {
        m_picture->setPicture(QImage());
        msg::show(tx("image.readFailedFormat").replace("%s", QFileInfo(file).suffix().toLower()),
                  msg::Icon::Information);
        return false;
    }
    const designers::MapPictureSize size =
        designers::mapDisplaySize(imageTag, {read.image.width(), read.image.height()});
    // The picture is stretched to the size the tag gives, ignoring its aspect ratio, with each
    // side at least 1 pixel, so the drawing matches what the page shows.
    m_picture->setPicture(read.image.scaled(std::max(1, size.width), std::max(1, size.height),
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return true;
}

bool TMapFrm::confirmReload() const {
    // With no zones there is nothing to lose and no question is asked.
    return m_zones.empty() ||
           msg::show(tx(kLoseZones), msg::Icon::Question, msg::Buttons::YesNo) == msg::Answer::Yes;
}

void TMapFrm::insertDefaultPicture() {
    if (!m_host.choosePicture)
        return;
    const std::optional<ChosenPicture> chosen = m_host.choosePicture();
    // A cancelled choice or a No leaves everything as it was; once confirmed, the erase happens
    // even if the chosen path is empty.
    if (!chosen || !confirmReload())
        return;
    EraseAll();
    if (chosen->path.isEmpty())
        return;
    PictureResult read;
    {
        WaitCursor wait;
        read = PictureReader::read(chosen->path);
    }
    if (!read.loaded()) {
        msg::show(
            tx("image.readFailedFormat").replace("%s", QFileInfo(chosen->path).suffix().toLower()),
            msg::Icon::Information);
        return;
    }
    m_picture->setPicture(read.image);
    // The tag takes the chosen reference and the picture's natural size; a 320 by 200 picture
    // gives WIDTH="320" HEIGHT="200".
    m_imageTag = "<IMG SRC=" + markup::quotedValue(chosen->reference) + " WIDTH=\"" +
                 std::to_string(read.image.width()) + "\" HEIGHT=\"" +
                 std::to_string(read.image.height()) + "\">";
}

void TMapFrm::insertPictureWithAttributes() {
    if (!m_host.chooseImageTag)
        return;
    // The chooser receives the current tag; an empty answer means nothing was chosen.
    const std::string tag = m_host.chooseImageTag(m_imageTag);
    if (tag.empty() || !confirmReload())
        return;
    EraseAll();
    m_imageTag = tag;
    loadPicture(m_imageTag);
}

void TMapFrm::setShapeKind(MapShape kind) {
    const MapShape from = m_kind;
    m_kind = kind;
    // The checked entry is found by the caption numbers buildMenus gave the three shapes.
    m_actions.at(kind == MapShape::Rectangle ? 900
                 : kind == MapShape::Circle  ? 901
                                             : 902)
        ->setChecked(true);
    // Leaving polygon mode drops the unfinished polygon.
    if (from == MapShape::Polygon && kind != MapShape::Polygon)
        m_picture->abandonPolygon();
    // The boxes mean different things for polygons, so switching into or out of polygon mode hides
    // the overlay and disables them.
    if (from == MapShape::Polygon || kind == MapShape::Polygon) {
        m_picture->showOverlay(false);
        enableBoxes(false);
    }
    m_picture->setKind(kind);
    labelBoxes();
    if (kind == MapShape::Polygon) {
        // In polygon mode the boxes start at zero. Between rectangle and circle a shown overlay is
        // converted by boxesForKind and applied.
        setBoxes({});
    } else if (from != kind && from != MapShape::Polygon && m_picture->overlayShown()) {
        setBoxes(designers::boxesForKind(from, kind, boxes()));
        applyBoxes();
    }
}

void TMapFrm::labelBoxes() {
    const bool circle = m_kind == MapShape::Circle;
    const bool polygon = m_kind == MapShape::Polygon;
    m_labels[0]->setText(tx(427));
    m_labels[1]->setText(tx(428));
    m_labels[2]->setText(polygon ? tx("mapdesigner.polygonX2") : circle ? tx(437) : tx(238));
    m_labels[3]->setText(polygon ? tx("mapdesigner.polygonY2") : tx(239));
    // A circle needs three values, so the fourth label and box are hidden.
    m_labels[3]->setVisible(!circle);
    m_boxes[3]->setVisible(!circle);
}

MapBoxes TMapFrm::boxes() const {
    // Values come in the order x, y, third, fourth, each read with boxNumber.
    return {boxNumber(m_boxes[0]), boxNumber(m_boxes[1]), boxNumber(m_boxes[2]),
            boxNumber(m_boxes[3])};
}

void TMapFrm::setBoxes(const MapBoxes& shown) {
    m_settingBoxes = true;
    const int values[] = {shown.x, shown.y, shown.third, shown.fourth};
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        if (boxNumber(m_boxes[i]) != values[i] || m_boxes[i]->text().isEmpty())
            m_boxes[i]->setText(QString::number(values[i]));
    m_settingBoxes = false;
}

void TMapFrm::enableBoxes(bool enabled) {
    for (NumberBox* box : m_boxes)
        box->setEnabled(enabled);
}

void TMapFrm::applyBoxes() {
    // Polygon boxes only display points and never move an overlay.
    if (m_kind == MapShape::Polygon)
        return;
    MapBoxes shown = boxes();
    MapRect overlay = m_picture->overlay();
    // The values and the overlay are corrected in place against the picture's size; the corrected
    // values go back into the boxes.
    designers::applyBoxes(m_kind, m_picture->pictureWidth(), m_picture->pictureHeight(), shown,
                          overlay);
    setBoxes(shown);
    m_picture->setOverlay(overlay);
}

void TMapFrm::setZones(std::vector<std::string> zones, int selected) {
    m_zones = std::move(zones);
    showZones();
    // An index below zero or past the end leaves no row current.
    if (selected >= 0 && selected < m_zoneList->count())
        m_zoneList->setCurrentRow(selected);
}

void TMapFrm::showZones() {
    m_zoneList->clear();
    for (const std::string& zone : m_zones)
        m_zoneList->addItem(codec::documentToQt(zone));
    // The picture draws the zones from the same texts the list shows.
    m_picture->setZones(designers::zoneDrawings(m_zones));
}

int TMapFrm::selectedZone() const {
    const int row = m_zoneList->currentRow();
    // The current row counts only while its item is actually selected and the row is inside
    // m_zones; otherwise -1.
    const bool chosen =
        row >= 0 && m_zoneList->currentItem() && m_zoneList->currentItem()->isSelected();
    return chosen && row < static_cast<int>(m_zones.size()) ? row : -1;
}

void TMapFrm::addZone(ZoneLinkKind kind) {
    m_picture->clearIgnoreNextClick();
    designers::ZoneLink link;
    if (kind != ZoneLinkKind::None) {
        // The link comes from the external or internal chooser; a missing chooser or a cancelled
        // choice adds nothing.
        const auto& run =
            kind == ZoneLinkKind::External ? m_host.externalLink : m_host.internalLink;
        const std::optional<designers::ZoneLink> chosen = run ? run() : std::nullopt;
        if (!chosen)
            return;
        link = *chosen;
        link.kind = kind;
    }
    // Adding a zone ends any pending Use Previous Data.
    m_previousZone.reset();
    m_picture->showOverlay(false);
    enableBoxes(false);
    // The shape text is built from the current kind, the boxes and the polygon's vertices.
    const std::string shape =
        designers::shapePart(m_kind, boxes(), m_picture->polygon().vertices());
    const std::optional<std::string> zone = designers::newZoneText(shape, link);
    // newZoneText can refuse; the overlay has already been hidden by then.
    if (!zone)
        return;
    // The polygon is taken only once its zone text exists.
    if (m_kind == MapShape::Polygon)
        m_picture->takePolygon();
    std::vector<std::string> zones = m_zones;
    zones.push_back(*zone);
    setZones(std::move(zones));
}

void TMapFrm::usePreviousData() {
    m_picture->clearIgnoreNextClick();
    if (!m_previousZone)
        return;
    const std::string shape =
        designers::shapePart(m_kind, boxes(), m_picture->polygon().vertices());
    const std::optional<std::string> zone = designers::zoneFromPrevious(shape, *m_previousZone);
    // The kept zone is used up even when no new zone can be built from it.
    m_previousZone.reset();
    if (!zone)
        return;
    m_picture->showOverlay(false);
    enableBoxes(false);
    if (m_kind == MapShape::Polygon)
        m_picture->takePolygon();
    std::vector<std::string> zones = m_zones;
    zones.push_back(*zone);
    setZones(std::move(zones));
}

void TMapFrm::modifyArea() {
    const int selected = selectedZone();
    if (selected < 0)
        return;
    // A copy, because eraseZone removes the zone from m_zones below.
    const std::string zone = m_zones[static_cast<std::size_t>(selected)];
    if (m_kind == MapShape::Polygon)
        m_picture->abandonPolygon();
    // Kept so that usePreviousData can build a new zone from it with the redrawn shape.
    m_previousZone = zone;
    if (const std::optional<designers::ZoneDrawing> drawing = designers::readZoneDrawing(zone)) {
        m_picture->showOverlay(false); // the old overlay is not converted to the zone's kind
        setShapeKind(drawing->kind);
        // Rectangles and circles get their boxes and overlay back for editing; for a polygon the
        // user draws a new one.
        if (drawing->kind != MapShape::Polygon) {
            setBoxes(designers::boxesForZone(*drawing));
            m_picture->setOverlay(drawing->box);
            applyBoxes();
            m_picture->showOverlay(true);
            enableBoxes(true);
        }
    }
    // The zone leaves the list; until it is added again it lives only in m_previousZone.
    eraseZone();
}

void TMapFrm::eraseZone() {
    const int selected = selectedZone();
    if (selected < 0)
        return;
    std::vector<std::string> zones = m_zones;
    zones.erase(zones.begin() + selected);
    setZones(std::move(zones));
}

void TMapFrm::editZoneEvents() {
    const int selected = selectedZone();
    if (selected < 0 || !m_host.editEvents)
        return;
    const std::string& zone = m_zones[static_cast<std::size_t>(selected)];
    // The edited events always replace the zone's old ones, and the same row is selected again
    // afterwards.
    const designers::ZoneEvents events = m_host.editEvents(designers::readZoneEvents(zone));
    std::vector<std::string> zones = m_zones;
    zones[static_cast<std::size_t>(selected)] = designers::zoneWithEvents(zone, events);
    setZones(std::move(zones), selected);
}

void TMapFrm::accept() {
    // An empty name keeps the dialog open.
    if (m_name->text().isEmpty()) {
        msg::show(tx(kNoName), msg::Icon::Information);
        return;
    }
    // The name is made into an identifier and shown back first, so mapText writes the corrected
    // name.
    m_name->setText(
        codec::documentToQt(designers::mapIdentifier(codec::documentFromQt(m_name->text()))));
    // Once the name is set the dialog closes after the write in every case.
    if (m_use.insertResult && m_host.write)
        m_host.write(mapText());
    QDialog::accept();
}

// The Delete key in the zone list erases the selected zone.
bool TMapFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_zoneList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        eraseZone();
        return true;
    }
    // All other events go on to the default handling.
    return QDialog::eventFilter(watched, event);
}
