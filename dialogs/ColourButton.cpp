/*
 * Shows a colour as a swatch icon on a tool button and lets the user change it through a drop-down
 * palette or the system colour dialog. A single click starts a one-shot timer lasting the
 * double-click interval; when it runs out, palette() builds a fresh menu of swatches and pops it
 * up under the button, while a double click stops the timer and goes straight to chooseOther.
 * Every user choice goes through pick, which calls setColour to update the icon and tooltip and
 * then emits colourChanged. m_palette holds the most recently built menu, which the swatch and
 * Others handlers close.
 */
#include "dialogs/ColourButton.h"

#include "dialogs/ColourChooser.h"
#include "dialogs/ColourHex.h"
#include "platform/Codec.h"
#include "platform/Texts.h"

#include <QApplication>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QWidgetAction>
#include <algorithm>

using dialogs::kNoColour;

// Builds an opaque QColor from the channels redOf, greenOf and blueOf extract; kNoColour gets no
// special case here, so swatch tests for it before calling.
QColor qtColour(Colour colour) {
    return QColor(static_cast<int>(redOf(colour)), static_cast<int>(greenOf(colour)),
                  static_cast<int>(blueOf(colour)));
}

namespace {

constexpr int kOthers = 922;
// Width of the palette grid: the swatch at index i goes to row i / 5, column i % 5, so the 20
// standard colours fill four rows and an extra current colour lands at (4, 0).
constexpr int kColumns = 5;
constexpr int kSwatchSize = 16;

// A square of the colour in a dark frame; an unset colour leaves the square empty.
QIcon swatch(Colour colour, int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::darkGray);
    if (colour != kNoColour)
        painter.setBrush(qtColour(colour));
    // The frame is drawn one pixel short so the one-pixel pen stays inside the size × size pixmap;
    // with no brush set, only the frame shows over transparency.
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(picture);
}

} // namespace

ColourButton::ColourButton(QWidget* parent)
    : QToolButton(parent), m_colour(kNoColour), m_dropDelay(new QTimer(this)) {
    setIconSize(QSize(2 * kSwatchSize, kSwatchSize));
    setIcon(swatch(m_colour, kSwatchSize));
    // A click drops the palette down once it is clear that no second click follows.
    m_dropDelay->setSingleShot(true);
    // The delay equals the platform's double-click interval, so a second click within it can still
    // cancel the drop.
    m_dropDelay->setInterval(QApplication::doubleClickInterval());
    // qOverload<> selects the parameterless start(), which reuses the interval set above; the bool
    // that clicked carries is dropped.
    connect(this, &QToolButton::clicked, m_dropDelay, qOverload<>(&QTimer::start));
    connect(m_dropDelay, &QTimer::timeout, this,
            [this] { palette()->popup(mapToGlobal(rect().bottomLeft())); });
}

// The array is built once on first call; its order fixes each colour's grid position in the
// palette.
const std::array<Colour, 20>& ColourButton::standardColours() {
    static const std::array<Colour, 20> colours = {
        rgb(0, 0, 0),       rgb(128, 0, 0),     rgb(0, 128, 0),     rgb(128, 128, 0),
        rgb(0, 0, 128),     rgb(128, 0, 128),   rgb(0, 128, 128),   rgb(192, 192, 192),
        rgb(192, 220, 192), rgb(166, 202, 240), rgb(255, 251, 240), rgb(160, 160, 164),
        rgb(128, 128, 128), rgb(255, 0, 0),     rgb(0, 255, 0),     rgb(255, 255, 0),
        rgb(0, 0, 255),     rgb(255, 0, 255),   rgb(0, 255, 255),   rgb(255, 255, 255)};
    return colours;
}

void ColourButton::setColour(Colour colour) {
    m_colour = colour;
    setIcon(swatch(colour, kSwatchSize));
    // The tooltip shows the "#RRGGBB" form; an unset colour clears it.
    setToolTip(colour == kNoColour ? QString() : codec::documentToQt(dialogs::ColourToHex(colour)));
}

// Only this path emits colourChanged, so a setColour call made from code stays silent.
void ColourButton::pick(Colour colour) {
    setColour(colour);
    emit colourChanged(colour);
}

void ColourButton::chooseOther() {
    // An unset colour gives the dialog no preset, so kNoColour's bits never reach it as a colour.
    const std::optional<Colour> preset =
        m_colour == kNoColour ? std::nullopt : std::optional<Colour>(m_colour);
    // Cancel returns nothing, which leaves the colour unchanged and emits no signal.
    if (const std::optional<Colour> chosen = chooseColour(window(), preset))
        pick(*chosen);
}

void ColourButton::mouseDoubleClickEvent(QMouseEvent*) {
    // The first click of the double click started the drop timer; without this stop, the palette
    // would still pop up once the interval ran out.
    m_dropDelay->stop();
    chooseOther();
}

QMenu* ColourButton::palette() {
    // Each call discards the previous menu and builds a new one, so the extra swatch always
    // matches the current colour.
    delete m_palette;
    m_palette = new QMenu(this);
    auto* grid = new QWidget(m_palette);
    auto* layout = new QGridLayout(grid);
    layout->setSpacing(2);
    const auto& standard = standardColours();
    for (std::size_t i = 0; i < standard.size(); ++i)
        addSwatch(grid, static_cast<int>(i), standard[i]);
    // The current colour stays at hand when it is not a standard one.
    if (m_colour != kNoColour &&
        std::find(standard.begin(), standard.end(), m_colour) == standard.end())
        addSwatch(grid, static_cast<int>(standard.size()), m_colour);
    // The grid goes into the menu as a single QWidgetAction, so all the swatches show as one block
    // above the separator.
    auto* gridAction = new QWidgetAction(m_palette);
    gridAction->setDefaultWidget(grid);
    m_palette->addAction(gridAction);
    m_palette->addSeparator();
    // The menu is closed before the modal colour dialog opens.
    m_palette->addAction(tx(kOthers), this, [this] {
        m_palette->close();
        chooseOther();
    });
    return m_palette;
}

void ColourButton::addSwatch(QWidget* grid, int index, Colour colour) {
    auto* button = new QToolButton(grid);
    button->setAutoRaise(true);
    button->setIcon(swatch(colour, kSwatchSize));
    button->setToolTip(codec::documentToQt(dialogs::ColourToHex(colour)));
    // Each swatch captures its own colour by value; a click closes the palette and picks that
    // colour.
    connect(button, &QToolButton::clicked, this, [this, colour] {
        m_palette->close();
        pick(colour);
    });
    // The cast holds because palette() installed a QGridLayout on this grid before it added any
    // swatch.
    static_cast<QGridLayout*>(grid->layout())
        ->addWidget(button, index / kColumns, index % kColumns);
}
