// The image map designer: zones drawn with the mouse on its picture, the map written as one undo
// step and read back by the edit item, its messages, and the cell dialog's entry.

#include "designers/MapPicture.h"
#include "designers/TCelluleFrm.h"
#include "designers/TImgSrcFrm.h"
#include "designers/TMapFrm.h"
#include "designers/TTableFrm.h"
#include "dialogs/NumberBox.h"
#include "dialogs/TLienIntFrm.h"
#include "dialogs/TlienFrm.h"
#include "platform/Texts.h"
#include "tests/app/FileManagerSteps.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <sstream>

namespace {

// The map the first test draws, in the form the designer writes and the edit item reads back.
// WIDTH and HEIGHT match the 200 by 160 picture that SetUp saves. The polygon's first point is
// 76,50 because the closing click cuts the polygon's first edge there.
const std::string kPlan = "<MAP NAME=\"plan\">\r\n"
                          "  <AREA SHAPE=\"RECT\" COORDS=\"10,20,110,70\" NOHREF>\r\n"
                          "  <AREA SHAPE=\"POLY\" COORDS=\"76,50,110,50,110,150\" "
                          "HREF=\"page.htm\">\r\n"
                          "</MAP>\r\n"
                          "<IMG SRC=\"plan.png\" WIDTH=\"200\" HEIGHT=\"160\" USEMAP=\"#plan\">";
// The tag the designer reports for plan.png once the map is taken off, with no USEMAP attribute.
const std::string kPlanPicture = "<IMG SRC=\"plan.png\" WIDTH=\"200\" HEIGHT=\"160\">";

// Plays mouse steps on the picture: "d x,y" press, "m x,y" move with the button held, "h x,y"
// move without it, "u x,y" release, "c x,y" press and release, "r x,y" right click.
void play(MapPicture* picture, const std::string& script) {
    // Each step is a letter, x, a separator character and y. The separator is read but never
    // checked, and negative numbers such as -40 parse. The loop ends at the first extraction that
    // fails, so a short or empty script sends nothing more.
    std::istringstream steps(script);
    char step = 0;
    int x = 0;
    int y = 0;
    char comma = 0;
    while (steps >> step >> x >> comma >> y) {
        const QPoint at(x, y);
        // Builds each event at the step's point. The global position comes from the picture
        // itself, so the picture's place on screen does not matter.
        const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, at, picture->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(picture, &event);
        };
        switch (step) {
        case 'd':
            send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
            break;
        case 'm':
            // A drag is a move with no button changing but the left button held. 'h' is the same
            // move with nothing held.
            send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
            break;
        case 'h':
            send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
            break;
        case 'u':
            send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
            break;
        case 'c':
            send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
            break;
        case 'r':
            send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
            send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
            break;
        default:
            // FAIL returns from play, so any steps after an unknown letter are dropped.
            FAIL() << "unknown mouse step " << step;
        }
    }
}

// Runs a menu entry as a click on it would, after the menu computed what is enabled.
bool choose(TMapFrm& form, int caption) {
    // The enabled state is computed here, so checking isEnabled without this call could read a
    // stale value.
    form.refreshMenus();
    QAction* action = form.action(caption);
    // A disabled entry is not triggered, and the false result lets a test assert that the entry
    // was unavailable.
    if (!action->isEnabled())
        return false;
    action->trigger();
    return true;
}

bool redAt(MapPicture* picture, QPoint at) {
    // Renders the picture and compares one pixel with pure red. A zone edge that is merely near
    // the point does not count.
    return picture->grab().toImage().pixelColor(at) == QColor(255, 0, 0);
}

class MapDesignerTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The file is white and 200 by 160, so any red pixel found later comes from a drawn zone.
        // ASSERT_TRUE ends the test here if the save fails.
        QImage white(200, 160, QImage::Format_RGB32);
        white.fill(Qt::white);
        ASSERT_TRUE(white.save(m_dir.filePath("plan.png")));
    }
    DocumentEditor& open(const std::string& text) {
        return WindowTest::open(QByteArray::fromStdString(text));
    }
    // The scripted dialog is expected to be the map designer. A different dialog makes
    // dynamic_cast throw.
    static TMapFrm& designer(QDialog& dialog) { return dynamic_cast<TMapFrm&>(dialog); }
    // A designer on its own, whose "with attributes" entry loads the given picture tag.
    std::unique_ptr<TMapFrm> standalone(const std::string& captured = {}) {
        TMapFrm::Host host;
        host.baseFolder = m_dir.path();
        // Returns kPlanPicture whatever tag is passed in, so every "with attributes" choice gives
        // the 200 by 160 plan.
        host.chooseImageTag = [](const std::string&) { return kPlanPicture; };
        // Reads m_events when it is called, not when the designer is built, so a test can set
        // m_events just before choosing the entry.
        host.editEvents = [this](const designers::ZoneEvents&) { return m_events; };
        return std::make_unique<TMapFrm>(TMapFrm::Use{false, captured}, host);
    }
    // Opens the map under the caret with the context menu's edit item.
    void editMapTag() {
        QMenu& menu = *m_window->menus().contextMenu;
        // The popup is what decides whether the edit item shows, so it is popped and hidden before
        // the item is checked and triggered.
        menu.popup(QPoint(0, 0));
        menu.hide();
        ASSERT_TRUE(m_window->menus().editTag->isVisible());
        m_window->menus().editTag->trigger();
    }

    // Queued steps answer the modal dialogs in the order they open. A step queued inside another
    // step answers the dialog that step opens.
    ModalScript dialogs;
    // Returned by the host's editEvents callback in standalone.
    designers::ZoneEvents m_events;
};

} // namespace

TEST_F(MapDesignerTest, DrawnZonesAreWrittenAsOneMapInOneUndoStep) {
    DocumentEditor& memo = open("<P>x</P>");
    dialogs.then([this](QDialog& dialog) {
        TMapFrm& form = designer(dialog);
        // Before any picture is loaded, the entry that later adds a drawn zone is disabled.
        EXPECT_FALSE(choose(form, 434)); // nothing drawn on no picture yet
        // Queued before choose, because the file chooser opens during that call.
        dialogs.then(chooseFiles(m_dir.path(), {"plan.png"}));
        choose(form, 903);
        EXPECT_EQ(form.MapImageTag(), kPlanPicture);
        EXPECT_EQ(form.picture()->size(), QSize(200, 160));

        // Draws the rectangle 10,20 to 110,70 that becomes kPlan's first AREA. The drawn rectangle
        // enables the first shape box.
        play(form.picture(), "d 10,20 m 60,40 m 110,70 u 110,70");
        EXPECT_TRUE(form.shapeBox(0)->isEnabled());
        EXPECT_TRUE(choose(form, 434));

        choose(form, 902);
        // The 'h' moves only move the pointer without clicking. The polygon stays open until a
        // click crosses one of its edges.
        play(form.picture(), "c 10,50 h 110,50 c 110,50 c 110,150 h 60,0");
        EXPECT_FALSE(choose(form, 432)); // still open
        // The segment from 110,150 to 60,0 meets y=50 at x=110-100/3, about 76. That point
        // replaces 10,50, which is how kPlan gets 76,50.
        play(form.picture(), "c 60,0");
        dialogs.then([](QDialog& link) {
            auto& external = dynamic_cast<TlienFrm&>(link);
            EXPECT_EQ(external.linkMode(), TlienFrm::Parts);
            external.linkBox()->setEditText("page.htm");
            return pressOk(external);
        });
        // With the polygon closed, the link entry opens the link dialog queued above, and the
        // polygon gets HREF="page.htm".
        EXPECT_TRUE(choose(form, 432));
        form.nameBox()->setText("plan");
        return pressOk(form);
    });
    m_window->runCommand(cmd::ImageMap);
    // Every queued step was used, so each expected dialog actually opened.
    EXPECT_EQ(dialogs.pending(), 0);
    // The caret was at 0, so the map and picture go before the paragraph.
    EXPECT_EQ(memo.Text(), kPlan + "<P>x</P>");
    // One Undo takes back the whole insert, which shows it was a single step.
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "<P>x</P>");
}

TEST_F(MapDesignerTest, EditItemReadsTheMapBackAndErasedZonesLeaveThePicture) {
    DocumentEditor& memo = open(kPlan + "<P>x</P>");
    // Index 2 lies on the letters of "<MAP", which is where the edit item offers the map.
    memo.SetSelStart(2); // on the letters of "<MAP"
    dialogs.then([](QDialog& dialog) {
        TMapFrm& form = designer(dialog);
        EXPECT_EQ(form.mapName(), "plan");
        EXPECT_EQ(form.MapImageTag(), kPlanPicture);
        EXPECT_EQ(form.picture()->size(), QSize(200, 160));
        // One zone is read back per AREA in kPlan.
        EXPECT_EQ(form.zoneList()->count(), 2);
        EXPECT_TRUE(redAt(form.picture(), {60, 20}));   // the rectangle's top edge
        EXPECT_TRUE(redAt(form.picture(), {110, 100})); // the polygon's right edge
        return pressOk(form);
    });
    editMapTag();
    // Pressing OK with no changes must reproduce kPlan byte for byte, CR LF line ends included.
    EXPECT_EQ(memo.Text(), kPlan + "<P>x</P>"); // written back unchanged

    memo.SetSelStart(2);
    dialogs.then([](QDialog& dialog) {
        TMapFrm& form = designer(dialog);
        form.zoneList()->setCurrentRow(0);
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        // The Delete key on the list removes the selected zone and redraws the picture without it.
        QApplication::sendEvent(form.zoneList(), &del);
        EXPECT_EQ(form.zoneList()->count(), 1);
        // The rectangle's top edge is gone and the polygon is still drawn.
        EXPECT_FALSE(redAt(form.picture(), {60, 20}));
        EXPECT_TRUE(redAt(form.picture(), {110, 100}));
        return pressOk(form);
    });
    editMapTag();
    const std::string polygonOnly = "<MAP NAME=\"plan\">\r\n"
                                    "  <AREA SHAPE=\"POLY\" COORDS=\"76,50,110,50,110,150\" "
                                    "HREF=\"page.htm\">\r\n"
                                    "</MAP>\r\n"
                                    "<IMG SRC=\"plan.png\" WIDTH=\"200\" HEIGHT=\"160\" "
                                    "USEMAP=\"#plan\"><P>x</P>";
    EXPECT_EQ(memo.Text(), polygonOnly);
    // Undo restores the map with both zones.
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), kPlan + "<P>x</P>");
}

TEST_F(MapDesignerTest, LinkEntriesTakeTheLinkDialogsParts) {
    using Step = ModalScript::Step;
    struct Case {
        const char* name;
        int entry;
        Step link;
        // The AREA tags the designer must hold after the link step. Empty when the link dialog is
        // cancelled.
        std::vector<std::string> zones;
    } cases[] = {
        {"external with a target",
         432,
         [](QDialog& dialog) {
             auto& link = dynamic_cast<TlienFrm&>(dialog);
             link.linkBox()->setEditText("page.htm");
             link.targetBox()->setText("main");
             link.accept();
             return modal::Ok;
         },
         {"<AREA SHAPE=\"RECT\" COORDS=\"10,20,110,70\" TARGET=\"main\" HREF=\"page.htm\">"}},
        {"internal",
         433,
         [](QDialog& dialog) {
             auto& link = dynamic_cast<TLienIntFrm&>(dialog);
             // The first destination is the "top" anchor in the opened page, so the zone's HREF is
             // "#top".
             link.clickDestination(0);
             link.accept();
             return modal::Ok;
         },
         {"<AREA SHAPE=\"RECT\" COORDS=\"10,20,110,70\" HREF=\"#top\">"}},
        {"cancelled", 432, [](QDialog&) { return modal::Cancel; }, {}},
    };
    // The page holds the anchor that the internal link case picks.
    open("<A NAME=\"top\"></A>");
    for (const Case& c : cases) {
        // c is captured by reference. That is safe because runCommand returns before the loop
        // moves on.
        dialogs.then([this, &c](QDialog& dialog) {
            TMapFrm& form = designer(dialog);
            dialogs.then(chooseFiles(m_dir.path(), {"plan.png"}));
            choose(form, 903);
            play(form.picture(), "d 10,20 m 110,70 u 110,70");
            dialogs.then(c.link);
            choose(form, c.entry);
            EXPECT_EQ(form.ZoneList(), c.zones) << c.name;
            // Cancelling the designer writes nothing, so every case starts from the same page.
            return modal::Cancel;
        });
        m_window->runCommand(cmd::ImageMap);
        EXPECT_EQ(dialogs.pending(), 0) << c.name;
    }
}

TEST_F(MapDesignerTest, PictureWithAttributesComesFromTheImageDialog) {
    open("");
    dialogs.then([this](QDialog& dialog) {
        TMapFrm& form = designer(dialog);
        // Builds a step for the image dialog. It checks the controls the map designer hides or
        // disables, then sets the source to plan.png and sets a width.
        const auto imageStep = [](const QString& expectedSource, const QString& width) {
            return [=](QDialog& image) {
                auto& imageDialog = dynamic_cast<TImgSrcFrm&>(image);
                // The image dialog is shown without its ismap box and with its script button
                // disabled when a map is being made.
                EXPECT_FALSE(imageDialog.ismapBox()->isVisibleTo(&imageDialog));
                EXPECT_FALSE(imageDialog.scriptButton()->isEnabled());
                EXPECT_EQ(imageDialog.sourceBox()->currentText(), expectedSource);
                imageDialog.sourceBox()->setEditText("plan.png");
                imageDialog.widthBox()->setText(width);
                image.accept();
                return modal::Ok;
            };
        };
        dialogs.then(imageStep("", "100"));
        choose(form, 904);
        // The width from the dialog scales the picture to 100. The height stays at the file's 160.
        EXPECT_EQ(form.picture()->size(), QSize(100, 160));
        // rfind with position 0 only matches at the start, so this checks that the tag begins with
        // the SRC attribute.
        EXPECT_EQ(form.MapImageTag().rfind("<IMG SRC=\"plan.png\"", 0), 0u) << form.MapImageTag();
        // The second time, the dialog is preset from the current picture's tag, so its source box
        // shows plan.png.
        dialogs.then(imageStep("plan.png", "50")); // the dialog shows the picture's tag
        choose(form, 904);
        EXPECT_EQ(form.picture()->size(), QSize(50, 160));
        return modal::Cancel;
    });
    m_window->runCommand(cmd::ImageMap);
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(MapDesignerTest, MouseGesturesMakeTheseZones) {
    struct Case {
        const char* name;
        int kind; // the "Type of shape" entry
        const char* mouse;
        // Each case uses a new standalone designer with the plan loaded.
        const char* zone; // empty: no zone can be added
    } cases[] = {
        {"rectangle", 900, "d 10,20 m 110,70 u 110,70",
         "<AREA SHAPE=\"RECT\" COORDS=\"10,20,110,70\" NOHREF>"},
        {"rectangle drawn backwards", 900, "d 110,70 m 10,20 u 10,20",
         "<AREA SHAPE=\"RECT\" COORDS=\"10,20,110,70\" NOHREF>"},
        {"rectangle held inside the picture", 900, "d 150,100 m 500,-40 u 500,-40",
         "<AREA SHAPE=\"RECT\" COORDS=\"150,0,200,100\" NOHREF>"},
        {"circle", 901, "d 10,10 m 90,40 u 90,40",
         "<AREA SHAPE=\"CIRCLE\" COORDS=\"25,25,15\" NOHREF>"},
        {"overlay moved", 900, "d 10,20 m 110,70 u 110,70 d 50,40 m 70,45 u 70,45",
         "<AREA SHAPE=\"RECT\" COORDS=\"30,25,130,75\" NOHREF>"},
        {"overlay's right edge dragged", 900,
         "d 10,20 m 110,70 u 110,70 d 110,40 m 150,40 u 150,40",
         "<AREA SHAPE=\"RECT\" COORDS=\"10,20,150,70\" NOHREF>"},
        {"overlay moved past the edge comes back", 900,
         "d 10,20 m 110,70 u 110,70 d 50,40 m 250,40 u 250,40",
         "<AREA SHAPE=\"RECT\" COORDS=\"100,20,200,70\" NOHREF>"},
        {"polygon closed by a crossing", 902, "c 10,50 c 110,50 c 110,150 c 60,0",
         "<AREA SHAPE=\"POLY\" COORDS=\"76,50,110,50,110,150\" NOHREF>"},
        {"polygon crossing past a nearer edge", 902, "c 10,10 c 100,10 c 100,100 c 10,100 c 50,0",
         "<AREA SHAPE=\"POLY\" COORDS=\"46,10,100,10,100,100,10,100\" NOHREF>"},
        {"open polygon", 902, "c 10,50 c 110,50 c 110,150", ""},
        {"a right click eats the next press", 900, "r 5,5 d 10,20 m 110,70 u 110,70", ""},
        {"a button-less move draws nothing", 900, "d 10,20 u 10,20 h 110,70",
         "<AREA SHAPE=\"RECT\" COORDS=\"10,20,10,20\" NOHREF>"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TMapFrm> form = standalone();
        choose(*form, 904);
        // Picks the shape kind the case names before the mouse steps are played.
        choose(*form, c.kind);
        form->shapeMenu()->hide();
        play(form->picture(), c.mouse);
        const bool added = choose(*form, 434);
        // *c.zone is non-zero exactly when the case expects a zone, so it must match whether the
        // add entry was enabled.
        EXPECT_EQ(added, *c.zone != '\0') << c.name;
        EXPECT_EQ(form->ZoneList(),
                  added ? std::vector<std::string>{c.zone} : std::vector<std::string>{})
            << c.name;
    }
}

TEST_F(MapDesignerTest, ZoneMenuModifiesReusesAndScriptsZones) {
    std::unique_ptr<TMapFrm> form = standalone();
    choose(*form, 904);
    play(form->picture(), "d 10,20 m 110,70 u 110,70");
    choose(*form, 434);
    EXPECT_FALSE(choose(*form, 905)); // nothing to reuse yet

    // "Modify area" takes the zone back into the boxes; moved there, it keeps its link.
    form->zoneList()->setCurrentRow(0);
    ASSERT_TRUE(choose(*form, 906));
    EXPECT_TRUE(form->ZoneList().empty());
    // After the box edit below sets the left to 50, the zone is reused as 50,20,150,70. The width
    // of 100 is kept, so the right edge follows.
    EXPECT_EQ(form->shapeBox(2)->text(), "100");
    // Enter in a box applies the boxes and leaves the designer open.
    form->nameBox()->setText("m");
    // The designer is shown so the key event reaches a visible box.
    form->show();
    form->shapeBox(0)->setText("50");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form->shapeBox(0), &enter);
    EXPECT_EQ(form->picture()->overlay().left, 50);
    // Return in a box applies its values to the picture's overlay but does not accept the dialog.
    EXPECT_NE(form->result(), QDialog::Accepted);
    // With a zone now in the boxes, the reuse entry is enabled.
    ASSERT_TRUE(choose(*form, 905));
    EXPECT_EQ(form->ZoneList(),
              std::vector<std::string>{"<AREA SHAPE=\"RECT\" COORDS=\"50,20,150,70\" NOHREF>"});

    // The host returns these events. The non-empty first one is written as onMouseOver, after two
    // spaces.
    m_events = {"show()", ""};
    form->zoneList()->setCurrentRow(0);
    ASSERT_TRUE(choose(*form, 797));
    EXPECT_EQ(form->ZoneList(), std::vector<std::string>{"<AREA SHAPE=\"RECT\" "
                                                         "COORDS=\"50,20,150,70\" NOHREF  "
                                                         "onMouseOver=\"show()\">"});
    // The selected row stays on the zone whose events were edited.
    EXPECT_EQ(form->zoneList()->currentRow(), 0);

    // Erase All empties everything but the name.
    form->nameBox()->setText("keep");
    form->toolButton(7503)->click();
    EXPECT_TRUE(form->ZoneList().empty());
    EXPECT_TRUE(form->MapImageTag().empty());
    // The picture is cleared down to 1 by 1, while the name box keeps its text.
    EXPECT_EQ(form->picture()->size(), QSize(1, 1));
    EXPECT_EQ(form->mapName(), "keep");
}

TEST_F(MapDesignerTest, MessagesForAMissingNameAnotherPictureAndAnUnreadableOne) {
    MessageScript messages;
    std::unique_ptr<TMapFrm> form = standalone();
    choose(*form, 904);
    play(form->picture(), "d 10,20 m 110,70 u 110,70");
    choose(*form, 434);

    // The name box is still empty, so accept shows a message (answered OK) and the dialog stays
    // open.
    messages.answer(msg::Answer::Ok);
    form->accept();
    EXPECT_NE(form->result(), QDialog::Accepted);

    // Loading a picture while zones exist asks first. No keeps the zones, then Yes drops them and
    // loads the new tag.
    messages.answer(msg::Answer::No).answer(msg::Answer::Yes);
    choose(*form, 904);
    EXPECT_EQ(form->ZoneList().size(), 1u);
    choose(*form, 904);
    EXPECT_TRUE(form->ZoneList().empty());
    EXPECT_EQ(form->MapImageTag(), kPlanPicture);
    // One missing-name message, then the same question twice, once for each load.
    EXPECT_EQ(messages.texts(), QStringList({tx(42), tx(44), tx(44)}));

    // A map whose picture cannot be read keeps its zones and writes them back as they were.
    const std::string lost = "<MAP NAME=\"m\">\r\n  <AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" "
                             "NOHREF>\r\n</MAP>\r\n<IMG SRC=\"gone.png\" USEMAP=\"#m\">";
    messages.answer(msg::Answer::Ok);
    std::unique_ptr<TMapFrm> reread = standalone(lost);
    // The failed read is reported with the file's extension put in place of %s.
    EXPECT_EQ(messages.texts().back(), tx("image.readFailedFormat").replace("%s", "png"));
    EXPECT_EQ(reread->zoneList()->count(), 1);
    // The zone is kept and the map text is written back unchanged even though the picture was
    // never read.
    EXPECT_EQ(reread->mapText(), lost);
}

TEST_F(MapDesignerTest, CellImageMapEntryWritesTheMapOnlyAfterOk) {
    DocumentEditor& memo = open("");
    dialogs.then([this](QDialog& dialog) {
        auto& table = dynamic_cast<TTableFrm&>(dialog);
        // A cell must be selected before properties opens the cell dialog.
        table.SelectionCellule(0, 0);
        dialogs.then([this](QDialog& cellDialog) {
            auto& cell = dynamic_cast<TCelluleFrm&>(cellDialog);
            QAction* entry = nullptr;
            // Finds the entry by its caption, because its position in the specialized menu is not
            // fixed.
            for (QAction* action : cell.specializedMenu()->actions())
                if (action->text() == tx(7540))
                    entry = action;
            EXPECT_TRUE(entry && entry->isEnabled());
            // The first trigger's designer is cancelled, so no map is written.
            dialogs.then([](QDialog&) { return modal::Cancel; });
            entry->trigger();
            // The second trigger names the map and presses OK. Only that map reaches the cell.
            dialogs.then([](QDialog& map) {
                designer(map).nameBox()->setText("m");
                return pressOk(designer(map));
            });
            entry->trigger();
            return modal::Ok;
        });
        table.propertiesClick();
        return modal::Ok;
    });
    m_window->runCommand(cmd::Table);
    // The empty map, named m, lands inside the first cell's TD.
    EXPECT_NE(memo.Text().find("<TD>\r\n<MAP NAME=\"m\">\r\n</MAP>\r\n    </TD>"),
              std::string::npos)
        << memo.Text();
}
