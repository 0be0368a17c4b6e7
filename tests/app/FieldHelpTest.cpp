// Help on the fields of dialogs: F1 (and a what's-this click) in a dialog opens the dialogs'
// help file at the dialog's section or at the field's line; F1 in the page stays help on the tag.

#include "platform/FieldHelp.h"
#include "app/main.h"
#include "dialogs/THrFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "filemanager/TFileManFrm.h"
#include "markup/CommandIds.h"
#include "platform/DialogButtons.h"
#include "platform/HelpSeam.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The request expected from field help: the dialogs' help file, topic 0, no keyword, and the given
// anchor.
help::Request fieldHelp(const char* anchor) {
    return {fieldhelp::kHelpFile, 0, {}, anchor};
}

using FieldOf = std::function<QWidget*(QDialog&)>;

// Used as a FieldOf so that F1 goes to the dialog itself rather than to one of its fields.
QWidget* wholeDialog(QDialog& dialog) {
    return &dialog;
}

class FieldHelpTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Opens a page so the commands under test have an active document to work on.
        open("<P>x</P>");
    }

    // Runs command and sends the help key to the field of the dialog it opens.
    std::vector<help::Request> helpKeyIn(int command, const FieldOf& field) {
        // A local script, so its single step is used only by this command. Requests are cleared
        // first so only those made by this command are returned.
        ModalScript dialogs;
        dialogs.then([&](QDialog& dialog) {
            QTest::keyClick(field(dialog), Qt::Key_F1);
            return modal::Cancel;
        });
        help.requests.clear();
        m_window->runCommand(command);
        return help.requests;
    }

    HelpScript help;
};

} // namespace

namespace help {
// Lets gtest print a help::Request in failure messages, since the struct has no output operator in
// view.
void PrintTo(const Request& r, std::ostream* os) {
    *os << r.file.toStdString() << " #" << r.topic << " '" << r.keyword.toStdString() << "' "
        << r.anchor.toStdString();
}
} // namespace help

TEST_F(FieldHelpTest, HelpKeyOpensTheDialogsSectionOrTheFieldsLine) {
    const struct {
        const char* name;
        int command;
        FieldOf field;
        const char* anchor;
    } cases[] = {
        // dialogs with a Help button: the section of their topic, which may follow their mode
        {"rule", cmd::HorizontalLine, wholeDialog, "78"},
        {"rule width", cmd::HorizontalLine,
         [](QDialog& d) { return dynamic_cast<THrFrm&>(d).widthBox(); }, "78.width"},
        {"font", cmd::Font, wholeDialog, "79"},
        {"base font", cmd::BaseFont, wholeDialog, "93"},
        // the file manager has no Help topic of its own: its section is named after it
        {"file manager", cmd::Open, wholeDialog, "file-manager"},
        {"file name", cmd::Open,
         [](QDialog& d) { return dynamic_cast<TFileManFrm&>(d).fileNameBox(); },
         "file-manager.file-name"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(helpKeyIn(c.command, c.field), std::vector<help::Request>{fieldHelp(c.anchor)})
            << c.name;
}

TEST_F(FieldHelpTest, HelpKeyInThePageStaysHelpOnTheTag) {
    DocumentEditor& memo = *m_window->ActiveDocument()->memo();
    memo.SetPlainText("<TABLE>");
    memo.SetSelStart(2);
    QTest::keyClick(&memo, Qt::Key_F1);
    // F1 inside a tag in the editor asks refer.hlp for a topic and sets no anchor.
    EXPECT_EQ(help.requests, (std::vector<help::Request>{{"refer.hlp", 116, {}}}));
}

TEST_F(FieldHelpTest, WhatsThisClickAsksTheSameAsTheHelpKey) {
    ModalScript dialogs;
    dialogs.then([](QDialog& dialog) {
        // Dialogs with the program's buttons ask the window manager for the title bar's "?".
        EXPECT_TRUE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
        QSpinBox* width = dynamic_cast<THrFrm&>(dialog).widthBox();
        // Qt offers what's-this for a widget only when it accepts QueryWhatsThis. The WhatsThis
        // event that follows stands for the click.
        QHelpEvent query(QEvent::QueryWhatsThis, QPoint(2, 2), width->mapToGlobal(QPoint(2, 2)));
        EXPECT_TRUE(QApplication::sendEvent(width, &query) && query.isAccepted());
        QHelpEvent click(QEvent::WhatsThis, QPoint(2, 2), width->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(width, &click);
        return modal::Cancel;
    });
    m_window->runCommand(cmd::HorizontalLine);
    EXPECT_EQ(help.requests, std::vector<help::Request>{fieldHelp("78.width")});
}

TEST(FieldHelpRulesTest, DialogsWithoutSectionOpenTheContents) {
    QDialog plain;
    // A dialog without a section gets an empty anchor. Once dialogButtons gives it the topic 105,
    // that number becomes the anchor.
    EXPECT_EQ(fieldhelp::requestFor(plain, plain), (help::Request{"help95.hlp", 0, {}, {}}));
    dialogButtons(plain, [] { return 105; });
    EXPECT_EQ(fieldhelp::requestFor(plain, plain), (help::Request{"help95.hlp", 0, {}, "105"}));
}

TEST(FieldHelpRulesTest, FieldsAreNamedByTheirLabelsTheNearestFirst) {
    QDialog dialog;
    auto* tabs = new QTabWidget(&dialog);
    auto* page = new QWidget;
    tabs->addTab(page, "&Appearance");
    auto* group = new QGroupBox("Colour options", page);
    auto* grid = new QGridLayout(group);
    auto* width = new QSpinBox(group);
    auto* path = new QLineEdit(group);
    auto* bold = new QCheckBox("&Bold", group);
    auto* unnamed = new QLineEdit(group);
    grid->addWidget(new QLabel("&Width:", group), 0, 0);
    grid->addWidget(width, 0, 1);
    grid->addWidget(new QRadioButton("Browser &1", group), 1, 0);
    grid->addWidget(path, 1, 1);
    grid->addWidget(bold, 2, 0);
    // This field sits in a grid row with no label of its own, so only the group and the tab can
    // name it.
    grid->addWidget(unnamed, 3, 1);
    auto* column = new QVBoxLayout(page);
    auto* named = new QLineEdit(page);
    auto* buddy = new QLabel("&Name:", page);
    buddy->setBuddy(named);
    column->addWidget(group);
    column->addWidget(named);
    // The buddy label comes after its field in the column, yet it still names that field.
    column->addWidget(buddy);
    const struct {
        QWidget* field;
        QStringList keys;
    } cases[] = {
        {width, {"width", "colour-options", "appearance"}},
        {path, {"browser-1", "colour-options", "appearance"}},
        {bold, {"bold", "colour-options", "appearance"}},
        {unnamed, {"colour-options", "appearance"}},
        {named, {"name", "appearance"}},
        {tabs, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fieldhelp::fieldKeys(*c.field), c.keys) << c.keys.join(' ').toStdString();
}

TEST(FieldHelpRulesTest, LabelsBecomeLineKeys) {
    const struct {
        const char* label;
        const char* key;
    } cases[] = {{"&Width:", "width"},
                 {"Cell spacing", "cell-spacing"},
                 {"      X2:", "x2"},
                 {"Save &as type:", "save-as-type"},
                 {"&&Fish && chips", "fish-chips"},
                 {"(1-10)", "1-10"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(fieldhelp::keyOf(QString::fromUtf8(c.label)), QString::fromUtf8(c.key))
            << c.label;
}
