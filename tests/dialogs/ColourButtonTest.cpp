/*
 * Drives ColourButton through its drop-down palette and the colour dialog. The palette holds
 * twenty standard swatches, plus one for a current colour that is not among them. Picking a swatch
 * sets the colour and emits colourChanged. A double click, or the palette's last action, opens a
 * QColorDialog that ModalScript answers.
 */
#include "dialogs/ColourButton.h"
#include "dialogs/ColourHex.h"
#include "tests/support/SeamScripts.h"

#include <QColorDialog>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The swatches of the palette the button drops down, in their order.
QList<QToolButton*> swatches(ColourButton& button) {
    // The indices used below depend on this order; swatch 16 is the blue one.
    return button.palette()->findChildren<QToolButton*>();
}

} // namespace

TEST(ColourButton, PaletteOffersTheStandardColoursAndTheCurrentOne) {
    ColourButton button;
    EXPECT_EQ(button.colour(), dialogs::kNoColour);
    EXPECT_EQ(swatches(button).size(), 20);

    button.setColour(rgb(0x12, 0x34, 0x56)); // not a standard colour: offered as a 21st
    const QList<QToolButton*> offered = swatches(button);
    ASSERT_EQ(offered.size(), 21);
    EXPECT_EQ(offered.last()->toolTip(), "#123456");
    // A standard colour removes the extra swatch again, so the count goes back to 20.
    button.setColour(rgb(255, 0, 0));
    EXPECT_EQ(swatches(button).size(), 20);

    Colour changed = 0;
    QObject::connect(&button, &ColourButton::colourChanged, [&changed](Colour c) { changed = c; });
    swatches(button).at(16)->click();
    EXPECT_EQ(button.colour(), rgb(0, 0, 255));
    EXPECT_EQ(changed, rgb(0, 0, 255));
}

TEST(ColourButton, OthersAndDoubleClickOpenTheColourDialogSeededWithTheColour) {
    ColourButton button;
    button.setColour(rgb(0, 128, 255));
    ModalScript dialogs;
    dialogs.then([](QDialog& dialog) {
        auto& colours = dynamic_cast<QColorDialog&>(dialog);
        EXPECT_EQ(colours.currentColor(), QColor(0, 128, 255));
        colours.setCurrentColor(QColor(1, 2, 3));
        return modal::Ok;
    });
    // The scripted dialog checks that it opens on the button's colour and answers Ok with a new
    // one. The Cancel answer below leaves the colour unchanged, and shownCount confirms that both
    // routes opened the dialog.
    QTest::mouseDClick(&button, Qt::LeftButton);
    EXPECT_EQ(button.colour(), rgb(1, 2, 3));

    dialogs.then([](QDialog&) { return modal::Cancel; });
    QMenu* palette = button.palette();
    palette->actions().last()->trigger(); // Others...
    EXPECT_EQ(button.colour(), rgb(1, 2, 3));
    EXPECT_EQ(dialogs.shownCount(), 2);
}
