// The style sheet editor's own behaviour: what is enabled when, which record is current, the
// class field, New, and the property pages filling from and storing into a record.

#include "stylesheet/TcssFrm.h"
#include "dialogs/ColourButton.h"
#include "platform/Texts.h"
#include "tests/support/SeamScripts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace stylesheet;
using Group = TcssPropertyFrm::Group;

namespace {

// Row of the H1 tag in the tag list and index of its entry in records.tags; the save test shows
// the record at this index writes out as "H1".
constexpr int kH1 = 30;

// True only when all four controls are enabled, so EXPECT_FALSE on it proves just that at least
// one is off.
bool buttonsEnabled(const TcssFrm& form) {
    return form.propertiesButton()->isEnabled() && form.newButton()->isEnabled() &&
           form.saveButton()->isEnabled() && form.groupList()->isEnabled();
}

// Throws with the control's name instead of returning null, so a renamed or missing control fails
// the test readably rather than crashing on a null pointer.
template <typename T> T* child(QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(name);
    if (!found)
        throw std::logic_error(std::string("no control ") + name);
    return found;
}

} // namespace

TEST(TcssFrm, OpeningStateAndChoosingATag) {
    StyleRecords records;
    // Constructing the form resets the records it is given, so this stale colour must be gone
    // afterwards.
    records.tags[kH1].colour = rgb(1, 2, 3); // left over from an earlier use
    TcssFrm form(records, {});
    EXPECT_EQ(records.tags[kH1].colour, dialogs::kNoColour);
    EXPECT_EQ(form.windowTitle(), "noname.css");
    EXPECT_EQ(form.tagList()->count(), kTagCount);
    EXPECT_EQ(form.tagList()->currentRow(), -1);
    EXPECT_EQ(form.groupList()->currentRow(), 0);
    EXPECT_FALSE(buttonsEnabled(form));

    // Choosing a row is what enables the buttons and the group list.
    form.tagList()->setCurrentRow(kH1);
    EXPECT_TRUE(buttonsEnabled(form));
    form.classField()->setText("big");
    // setText does not emit editingFinished, and the class is stored only on that signal, so the
    // test emits it by hand.
    emit form.classField()->editingFinished();
    EXPECT_EQ(records.tags[kH1].className, "big");

    // Moving to another row reloads the class field from that row's record, and coming back shows
    // "big" again.
    form.tagList()->setCurrentRow(kH1 + 1);
    EXPECT_EQ(form.classField()->text(), "");
    form.tagList()->setCurrentRow(kH1);
    EXPECT_EQ(form.classField()->text(), "big");

    // Delete in the tag list clears the current row, which disables the buttons again.
    QTest::keyClick(form.tagList(), Qt::Key_Delete);
    EXPECT_EQ(form.tagList()->currentRow(), -1);
    EXPECT_FALSE(buttonsEnabled(form));

    // The inline box replaces the tag choice: the tag list is disabled, the buttons work with no
    // row chosen, and the class goes into inlineRecord. Unchecking it leaves no tag chosen.
    form.inlineBox()->setChecked(true);
    EXPECT_FALSE(form.tagList()->isEnabled());
    EXPECT_TRUE(buttonsEnabled(form));
    form.classField()->setText("note");
    emit form.classField()->editingFinished();
    EXPECT_EQ(records.inlineRecord.className, "note");
    form.inlineBox()->setChecked(false);
    EXPECT_TRUE(form.tagList()->isEnabled());
    EXPECT_FALSE(buttonsEnabled(form));
}

TEST(TcssFrm, PropertiesEditTheCurrentRecordAndNewStartsAgain) {
    StyleRecords records;
    TcssFrm form(records, {});
    ModalScript dialogs;
    MessageScript messages;
    form.tagList()->setCurrentRow(kH1);
    // The group row decides which property page EditProperties opens.
    form.groupList()->setCurrentRow(static_cast<int>(Group::Text));
    // The step runs in place of the real modal loop: it changes the control, accepts, and reports
    // Ok, so the page's values are stored into the H1 record.
    dialogs.then([](QDialog& d) {
        child<QComboBox>(d, "textAlign")->setCurrentIndex(2);
        d.accept();
        return modal::Ok;
    });
    form.EditProperties();
    EXPECT_EQ(records.tags[kH1].textAlign, 2);

    // A cancelled page changes nothing, so textAlign must still be 2.
    dialogs.then([](QDialog& d) {
        child<QComboBox>(d, "textAlign")->setCurrentIndex(0);
        d.reject();
        return modal::Cancel;
    });
    form.EditProperties();
    EXPECT_EQ(records.tags[kH1].textAlign, 2);

    // The first New is answered No and keeps the records; the second is answered Yes and resets
    // them. Both ask with the same text.
    messages.answer(msg::Answer::No).answer(msg::Answer::Yes);
    form.NewStyleSheet();
    EXPECT_EQ(records.tags[kH1].textAlign, 2);
    form.NewStyleSheet();
    EXPECT_EQ(messages.texts(), QStringList(2, tx(117)));
    EXPECT_EQ(records.tags[kH1].textAlign, kNotChosen);
    EXPECT_FALSE(buttonsEnabled(form));
}

// With nothing built, OK shows a message, the dialog is not accepted and the host's insert is
// never called.
TEST(TcssFrm, OkWithNothingBuiltStaysOpen) {
    StyleRecords records;
    int inserted = 0;
    TcssFrm::Host host;
    host.insert = [&inserted](const StyleInsertion&) { ++inserted; };
    TcssFrm form(records, host);
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    form.accept();
    EXPECT_EQ(messages.texts(), QStringList{tx(118)});
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(inserted, 0);
}

// Each page shows the record's values and stores what it shows; empty fields are not set,
// numbers that do not read are 0, and the values of other groups stay as they were.
TEST(TcssPropertyFrm, PagesFillFromAndStoreIntoTheRecord) {
    // The start record sets values in several groups, so each page can be checked for leaving
    // other groups' values alone.
    RBalise start = recordFor("P");
    start.margin[Top] = {true, "10", 5};
    start.cursor = 2;
    start.fontFamily = "No Such Family";
    start.positionX = {true, 40};

    {
        TcssPropertyFrm page(Group::BlockLevel, start, {});
        EXPECT_EQ(child<QLineEdit>(page, "marginTop")->text(), "10");
        EXPECT_EQ(child<QComboBox>(page, "marginTopUnit")->currentIndex(), 5);
        EXPECT_EQ(child<QComboBox>(page, "float")->currentIndex(), -1);
        // A page builds only the controls of its own group.
        EXPECT_EQ(page.findChild<QComboBox*>("cursor"), nullptr); // only the chosen page
        EXPECT_EQ(child<QLineEdit>(page, "height")->maxLength(), 4);
        // A cleared field is stored as not set, while "1x" does not read as a number and is stored
        // as set with value 0.
        child<QLineEdit>(page, "marginTop")->clear();
        child<QLineEdit>(page, "height")->setText("1x");
        child<QComboBox>(page, "float")->setCurrentIndex(3);
        page.accept();
        EXPECT_FALSE(page.record().margin[Top].set);
        EXPECT_TRUE(page.record().height.set);
        EXPECT_EQ(page.record().height.value, 0);
        EXPECT_EQ(page.record().floatSide, 3);
        EXPECT_EQ(page.record().cursor, 2);
    }
    {
        TcssPropertyFrm page(Group::Others, start, {});
        QComboBox* cursor = child<QComboBox>(page, "cursor");
        EXPECT_EQ(cursor->currentIndex(), 2);
        // Backspace in the combo clears its choice, which is stored as kNotChosen.
        QTest::keyClick(cursor, Qt::Key_Backspace);
        EXPECT_EQ(cursor->currentIndex(), -1);
        page.accept();
        EXPECT_EQ(page.record().cursor, kNotChosen);
    }
    {
        TcssPropertyFrm page(Group::Font, start, {});
        // A family name that is not in the list still shows as the combo's edit text and is kept
        // on accept.
        EXPECT_EQ(child<QComboBox>(page, "fontFamily")->currentText(), "No Such Family");
        QComboBox* size = child<QComboBox>(page, "fontSize");
        size->setCurrentIndex(6);
        page.accept();
        EXPECT_EQ(page.record().fontFamily, "No Such Family");
        child<QComboBox>(page, "fontFamily")->setEditText("Arial");
        page.accept();
        EXPECT_EQ(page.record().fontFamily, "Arial");
        EXPECT_EQ(page.record().fontSizeKeyword, 6);
        // Typing a size replaces the keyword choice, and only the first four characters, "0123",
        // are stored.
        size->setEditText("012345");
        page.accept();
        EXPECT_EQ(page.record().fontSizeKeyword, kNotChosen);
        EXPECT_EQ(page.record().fontSize.text, "0123");
    }
    {
        // The chooser callback stands in for a file dialog; each "..." button click takes its path
        // as the background image.
        TcssPropertyFrm page(Group::Background, start, [] { return QString("back.gif"); });
        EXPECT_EQ(child<QLineEdit>(page, "positionX")->text(), "40");
        child<ColourButton>(page, "colour")->setColour(rgb(255, 0, 0));
        child<QLineEdit>(page, "positionY")->setText("7");
        for (QPushButton* button : page.findChildren<QPushButton*>())
            if (button->text() == "...")
                button->click();
        page.accept();
        // All groups' values end up in one record, written one group per line with \r\n line ends.
        EXPECT_EQ(DeclarationLines(page.record()),
                  "    margin-top:10px; \r\n    font-family:No Such Family; \r\n"
                  "    background-image:URL(back.gif); background-position: {40,7} ; "
                  "color:#FF0000; \r\n    cursor:hand; \r\n");
    }
}

// Saving over a file asks first; a failed write leaves the file and the caption as they were.
TEST(TcssFrm, SaveAsksBeforeReplacingAndReportsFailure) {
    QTemporaryDir dir;
    const QString path = dir.filePath("site.css");
    // After the first save site.css is a file, so no folder can be made for this path and writing
    // to it fails.
    const QString blocked = dir.filePath("site.css/inner.css"); // a file stands for the folder
    QString chosen = path;
    TcssFrm::Host host;
    host.chooseSaveFile = [&chosen](const QString&) { return chosen; };
    StyleRecords records;
    TcssFrm form(records, host);
    MessageScript messages;
    form.tagList()->setCurrentRow(kH1);
    records.tags[kH1].textDecoration = 2;
    // No file exists yet, so the first save writes without asking and the caption becomes the
    // path.
    form.SaveStyleSheet();
    EXPECT_EQ(form.windowTitle(), path);

    records.tags[kH1].textDecoration = 1;
    // Answering No to the replace question leaves the file as first written, with textDecoration 2
    // shown as overline.
    messages.answer(msg::Answer::No);
    form.SaveStyleSheet();
    EXPECT_EQ(messages.texts(), QStringList{tx(2) + "[site.css]?"});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "H1 {\r\n    text-decoration:overline; \r\n}\r\n");

    chosen = blocked;
    messages.answer(msg::Answer::Ok);
    form.SaveStyleSheet();
    // Checks the count before indexing [1], so a missing message fails here rather than reading
    // past the list.
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_TRUE(messages.texts()[1].startsWith(tx("save.failed") + "[" + blocked + "]"));
    // A failed write keeps the caption of the last good save.
    EXPECT_EQ(form.windowTitle(), path);
}
