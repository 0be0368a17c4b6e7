// The table extension dialog: its title page's two modes and its extension pages.

#include "designers/TTieFrm.h"
#include "platform/Texts.h"
#include "tests/support/SeamScripts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace designers;

// Each case chooses a mode and a vertical and horizontal radio, then gives the expected
// titleExtended, titlePlacement, titleVertical and titleHorizontal.
TEST(TTieFrm, TitlePageModes) {
    struct Case {
        const char* name;
        bool extended;
        int vertical;
        int horizontal;
        bool outExtended;
        int placement;
        int outVertical;
        int outHorizontal;
    } cases[] = {
        {"standard at the bottom", false, 1, 0, false, 1, 0, 0},
        {"extended at the bottom, to the right", true, 1, 2, true, 0, 1, 2},
        {"extended at the top, to the left", true, 0, 1, true, 0, 0, 1},
    };
    // A fresh dialog per case keeps one case's radio choices from leaking into the next.
    for (const Case& c : cases) {
        TTieFrm form(TTieFrm::Mode::Title, {});
        form.setProperties(TableProperties());
        // The horizontal choices are hidden until extended mode is chosen.
        EXPECT_TRUE(form.horizontalBox()->isHidden()) << c.name;
        form.titleBox()->setText("Sums");
        form.extendedButton()->setChecked(c.extended);
        EXPECT_EQ(form.horizontalBox()->isHidden(), !c.extended) << c.name;
        form.verticalGroup()->button(c.vertical)->setChecked(true);
        form.horizontalGroup()->button(c.horizontal)->setChecked(true);
        const TableProperties out = form.properties();
        EXPECT_EQ(out.title, "Sums") << c.name;
        EXPECT_EQ(out.titleExtended, c.outExtended) << c.name;
        // Standard mode turns the vertical choice into the placement (bottom gives 1) and writes 0
        // for both extended fields. Extended mode writes placement 0 and copies both choices.
        EXPECT_EQ(out.titlePlacement, c.placement) << c.name;
        EXPECT_EQ(out.titleVertical, c.outVertical) << c.name;
        EXPECT_EQ(out.titleHorizontal, c.outHorizontal) << c.name;

        // A second dialog loaded with the output must show the same mode and vertical radio, so
        // the properties read back the way they were written.
        TTieFrm again(TTieFrm::Mode::Title, {});
        again.setProperties(out);
        EXPECT_EQ(again.properties().titleExtended, out.titleExtended) << c.name;
        EXPECT_EQ(again.verticalGroup()->checkedId(), c.vertical) << c.name;
    }
}

TEST(TTieFrm, ExtensionPagesAndMissingWallpaper) {
    TTieFrm::Host host;
    // No wallpaper exists, so any name typed is asked about.
    host.wallpaperExists = [](const QString&) { return false; };
    TTieFrm form(TTieFrm::Mode::Extensions, host);
    TableProperties table;
    table.frame = 4;
    table.title = "kept";
    form.setProperties(table);
    // Frame value 4 selects the radio whose group id is 4.
    EXPECT_EQ(form.frameGroup()->checkedId(), 4);
    form.frameGroup()->button(5)->setChecked(true);
    form.wallpaperBox()->setEditText("none.gif");
    MessageScript messages;
    messages.answer(msg::Answer::No);
    form.accept();
    // Answering No keeps the dialog open. The edited frame and wallpaper are still read from the
    // dialog, and the title, which this page does not show, is kept.
    EXPECT_EQ(form.result(), 0);
    EXPECT_EQ(messages.texts(), QStringList{tx(75)});
    const TableProperties out = form.properties();
    EXPECT_EQ(out.frame, 5);
    EXPECT_EQ(out.wallpaper, "none.gif");
    EXPECT_EQ(out.title, "kept");
}
