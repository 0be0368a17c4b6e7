// The markup commands through a real main window: tag commands written at the caret or around
// the selection with their colours, Font Color, the clipboard commands, Repeat Last Command, the
// case toggle, the context menu's edit item and the drop-down variant lists.

#include "app/TagToolBar.h"
#include "app/main.h"
#include "editor/Childwin.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class MarkupCommandsTest : public WindowTest {
protected:
    // Opens a page holding text, coloured as on load.
    DocumentEditor& open(const QByteArray& text) {
        // Each call opens a new file, page1.htm, page2.htm and so on, so loops that open a page
        // per row never reuse one.
        return WindowTest::open(text, QStringLiteral("page%1.htm").arg(++m_pages));
    }

    void select(int start, int length) {
        DocumentEditor& memo = *m_window->ActiveDocument()->memo();
        memo.SetSelStart(start);
        memo.SetSelLength(length);
    }

    TextClass typingClass() const {
        // The class the next typed character would get, worked out by the scheme from the editor's
        // typing attributes.
        return m_window->settings().scheme.classOf(
            m_window->ActiveDocument()->memo()->TypingAttributes());
    }

    int m_pages = 0;
};

// The colour dialog of a script step, with the colour it was preset to.
QColorDialog& colourDialog(QDialog& dialog) {
    auto* colours = dynamic_cast<QColorDialog*>(&dialog);
    // A step that gets another dialog is reported here, before the cast result is used.
    EXPECT_NE(colours, nullptr);
    return *colours;
}

} // namespace

TEST_F(MarkupCommandsTest, BoldWithoutSelectionPutsTheCaretBetweenTheTags) {
    DocumentEditor& memo = open("ab");
    EXPECT_FALSE(m_window->action(cmd::RepeatLastCommand)->isEnabled());
    select(1, 0);
    m_window->runCommand(cmd::Bold);
    EXPECT_EQ(memo.Text(), "a<B></B>b");
    // The classes string has one letter per character. The seven tag characters are upper-case T
    // and the letters a and b are lower-case t.
    EXPECT_EQ(classes(), "tTTTTTTTt");
    // Position 4 is just after "a<B>", between the two tags.
    EXPECT_EQ(memo.SelStart(), 4);
    EXPECT_EQ(memo.SelLength(), 0);
    // Text typed between the tags is coloured as text, not as tag.
    EXPECT_EQ(typingClass(), TextClass::Text);
    EXPECT_TRUE(m_window->action(cmd::RepeatLastCommand)->isEnabled());
    EXPECT_TRUE(m_window->ActiveDocument()->tracking());
    EXPECT_TRUE(m_window->ActiveDocument()->idle());
}

TEST_F(MarkupCommandsTest, BoldWrapsTheSelectedWordAndKeepsItSelected) {
    DocumentEditor& memo = open("say hello now");
    select(4, 5);
    m_window->runCommand(cmd::Bold);
    EXPECT_EQ(memo.Text(), "say <B>hello</B> now");
    EXPECT_EQ(classes(), "ttttTTTtttttTTTTtttt");
    // 4 plus the 3 characters of "<B>" gives 7. The selection still covers "hello".
    EXPECT_EQ(memo.SelStart(), 7);
    EXPECT_EQ(memo.SelLength(), 5);
    EXPECT_EQ(memo.SelText(), "hello");
}

TEST_F(MarkupCommandsTest, CommentWrapColoursUpToTheFirstCloserInside) {
    struct Row {
        const char* text;
        int start, length;
        const char* result;
        const char* picture;
    };
    const Row rows[] = {
        {"x ab y", 2, 2, "x <!-- ab --> y", "ttccccccccccctt"},
        {"x a --> b y", 2, 7, "x <!-- a --> b --> y", "ttcccccccccctttttttt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        DocumentEditor& memo = open(row.text);
        select(row.start, row.length);
        m_window->runCommand(cmd::Comment);
        EXPECT_EQ(memo.Text(), row.result);
        EXPECT_EQ(classes(), row.picture);
        // The opener "<!-- " is five characters long, so the selection moves right by five and
        // keeps its length.
        EXPECT_EQ(memo.SelStart(), row.start + 5);
        EXPECT_EQ(memo.SelLength(), row.length);
    }
}

TEST_F(MarkupCommandsTest, LineBreakReplacesTheSelection) {
    DocumentEditor& memo = open("one two");
    select(4, 3);
    m_window->runCommand(cmd::LineBreak);
    EXPECT_EQ(memo.Text(), "one <BR>");
    EXPECT_EQ(classes(), "ttttTTTT");
    EXPECT_EQ(memo.SelStart(), 8);
    EXPECT_EQ(memo.SelLength(), 0);
}

TEST_F(MarkupCommandsTest, RepeatLastCommandWrapsTheNewSelectionAsOneStep) {
    DocumentEditor& memo = open("one two");
    select(0, 3);
    m_window->runCommand(cmd::Bold);
    ASSERT_EQ(memo.Text(), "<B>one</B> two");
    // Index 11 is the "two" after "<B>one</B> ".
    select(11, 3);
    m_window->runCommand(cmd::RepeatLastCommand);
    EXPECT_EQ(memo.Text(), "<B>one</B> <B>two</B>");
    EXPECT_EQ(classes(), "TTTtttTTTTtTTTtttTTTT");
    EXPECT_EQ(memo.SelText(), "two");

    m_window->runCommand(cmd::Undo);
    // After the undo, "two" is still selected.
    EXPECT_EQ(memo.Text(), "<B>one</B> two") << "one undo step takes the repeat back";
    EXPECT_EQ(memo.SelText(), "two");
}

TEST_F(MarkupCommandsTest, PiecesOfOneElementAreOneStepAndRepeatTogether) {
    DocumentEditor& memo = open("x");
    TMDIChild& child = *m_window->ActiveDocument();
    RepeatLists& repeat = m_window->repeatLists();
    select(1, 0);
    InsertMarkup(child, "<UL>", "", EditKind::Insert, true, true, &repeat);
    InsertMarkup(child, "<LI>", "", EditKind::Insert, true, false, &repeat);
    EXPECT_EQ(memo.Text(), "x<UL><LI>");
    // Both pieces were joined into one history entry.
    EXPECT_EQ(child.history().current()->mainText, "<UL><LI>");
    // Both pieces are remembered, so a repeat writes them together.
    EXPECT_EQ(repeat.openings, (std::vector<std::string>{"<UL>", "<LI>"}));
    EXPECT_EQ(repeat.closings, (std::vector<std::string>{"", ""}));

    m_window->runCommand(cmd::RepeatLastCommand);
    EXPECT_EQ(memo.Text(), "x<UL><LI><UL><LI>");
    EXPECT_EQ(classes(), "tTTTTTTTTTTTTTTTT");
    // Drawing is frozen while the pieces are written and must be thawed afterwards.
    EXPECT_TRUE(m_window->updatesEnabled()) << "drawing thawed after a repeat of several pieces";
    EXPECT_EQ(repeat.openings.size(), 2u) << "a repeat is not remembered again";

    InsertMarkup(child, "<A>", "</A>", EditKind::ClosingOnly, false, true, &repeat);
    EXPECT_EQ(memo.Text(), "x<UL><LI><UL><LI></A>") << "only the closing text";
    // The caret goes after the closing text, at the end of the document.
    EXPECT_EQ(memo.SelStart(), memo.TextLength());

    m_window->runCommand(cmd::Undo); // nothing to take back for a closing text
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "x<UL><LI></A>") << "the repeat is one step";
}

TEST_F(MarkupCommandsTest, PasteReplacesTheSelectionAndOneUndoRestoresIt) {
    DocumentEditor& memo = open("a old b");
    // The clipboard holds UTF-8 text with an e-acute and an LF.
    QApplication::clipboard()->setText(QString::fromUtf8("n\xc3\xa9w\nline"));
    select(2, 3);
    m_window->runCommand(cmd::Paste);
    EXPECT_EQ(memo.Text(), "a n\xe9w\r\nline b") << "Windows-1252 bytes and CR LF line ends";
    // 2 plus the nine bytes of "n", 0xE9, "w", CR, LF and "line" gives 11.
    EXPECT_EQ(memo.SelStart(), 11);

    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "a old b");
    EXPECT_EQ(memo.SelText(), "old");
    // Undo restores both the text and its text colouring.
    EXPECT_EQ(classes(), "ttttttt");
}

TEST_F(MarkupCommandsTest, PasteIsRememberedForRepeat) {
    DocumentEditor& memo = open("ab");
    QApplication::clipboard()->setText("<I>");
    select(1, 0);
    m_window->runCommand(cmd::Paste);
    m_window->runCommand(cmd::RepeatLastCommand);
    // The pasted "<I>" is written again at the caret and coloured as a tag.
    EXPECT_EQ(memo.Text(), "a<I><I>b");
    EXPECT_EQ(classes(), "tTTTTTTt");
}

TEST_F(MarkupCommandsTest, CutCopiesAndRemovesTheSelectionAsOneBlock) {
    DocumentEditor& memo = open("a <B>bold</B> c");
    QApplication::clipboard()->clear();
    // 2 and 11 cover exactly "<B>bold</B>".
    select(2, 11);
    m_window->runCommand(cmd::Cut);
    EXPECT_EQ(QApplication::clipboard()->text(), "<B>bold</B>");
    EXPECT_EQ(memo.Text(), "a  c");
    EXPECT_EQ(classes(), "tttt");

    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "a <B>bold</B> c");
    // The restored tags get tag colouring again, and the cut text is selected once more.
    EXPECT_EQ(classes(), "ttTTTttttTTTTtt");
    EXPECT_EQ(memo.SelText(), "<B>bold</B>");

    m_window->runCommand(cmd::SelectAll); // Select All
    EXPECT_EQ(memo.SelLength(), memo.TextLength());
}

TEST_F(MarkupCommandsTest, FontColourPresetsTheDialogAndWritesUpperCaseDigits) {
    // 22 is the length of <FONT COLOR="#RRGGBB">.
    const std::string font = std::string(22, 'T'); // <FONT COLOR="#RRGGBB">
    const std::string end = std::string(7, 'T');   // </FONT>
    struct Row {
        const char* text;
        int start, length;
        QColor preset; // the colour the dialog must show; invalid: not checked
        QColor chosen; // invalid: leave the preset
        const char* result;
        std::string picture;
    };
    // Rows: selecting "#" alone inside the tag presets the dialog from the tag's colour. A
    // selection spanning the attribute is replaced by the chosen colour. A BGCOLOR value with no
    // "#" stays without one. Plain text is wrapped in a new FONT tag. "#12" is not a colour, so
    // its preset is not checked and it is wrapped like plain text.
    const Row rows[] = {
        {"<FONT COLOR=\"#00ff00\">x</FONT>", 13, 1, QColor(0, 255, 0), QColor(),
         "<FONT COLOR=\"#00FF00\">x</FONT>", font + "t" + end},
        {"<FONT COLOR=\"#00ff00\">x</FONT>", 6, 10, QColor(0, 255, 0), QColor(0x12, 0xab, 0xef),
         "<FONT COLOR=\"#12ABEF\">x</FONT>", font + "t" + end},
        {"<BODY BGCOLOR=00ff00>", 14, 6, QColor(0, 255, 0), QColor(255, 0, 0),
         "<BODY BGCOLOR=FF0000>", std::string(21, 'T')},
        {"say hi", 4, 2, QColor(), QColor(255, 0, 0), "say <FONT COLOR=\"#FF0000\">hi</FONT>",
         "tttt" + font + "tt" + end},
        {"a #12 b", 2, 3, QColor(), QColor(0, 0, 255), "a <FONT COLOR=\"#0000FF\">#12</FONT> b",
         "tt" + font + "ttt" + end + "tt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        DocumentEditor& memo = open(row.text);
        select(row.start, row.length);
        QColor shown;
        ModalScript dialogs;
        dialogs.then([&](QDialog& dialog) {
            QColorDialog& colours = colourDialog(dialog);
            // The colour the dialog opened with, read before the row changes it.
            shown = colours.currentColor();
            if (row.chosen.isValid())
                colours.setCurrentColor(row.chosen);
            return modal::Ok;
        });
        m_window->runCommand(cmd::FontColour);
        // Exactly one dialog must appear per row.
        EXPECT_EQ(dialogs.shownCount(), 1);
        if (row.preset.isValid()) {
            EXPECT_EQ(shown, row.preset);
        }
        EXPECT_EQ(memo.Text(), row.result);
        EXPECT_EQ(classes(), row.picture);
        // The window keeps the selected text the command worked on.
        EXPECT_EQ(m_window->capturedTag(), std::string(row.text).substr(row.start, row.length));
    }
}

TEST_F(MarkupCommandsTest, FontColourCancelledChangesNothing) {
    DocumentEditor& memo = open("say hi");
    select(4, 2);
    ModalScript dialogs;
    dialogs.then([](QDialog&) { return modal::Cancel; });
    m_window->runCommand(cmd::FontColour);
    EXPECT_EQ(memo.Text(), "say hi");
    // Cancelling leaves no undo step behind.
    EXPECT_FALSE(m_window->ActiveDocument()->history().CanUndo());
}

TEST_F(MarkupCommandsTest, CaseToggleReplacesTheSelectionAndKeepsItSelected) {
    DocumentEditor& memo = open("say <b>hello</b>");
    // The 12 characters are "<b>hello</b>". The whole selection toggles case and stays selected.
    select(4, 12);
    m_window->toggleSelectionCase();
    EXPECT_EQ(memo.Text(), "say <B>HELLO</B>");
    EXPECT_EQ(classes(), "ttttTTTtttttTTTT");
    EXPECT_EQ(memo.SelStart(), 4);
    EXPECT_EQ(memo.SelLength(), 12);
    m_window->toggleSelectionCase();
    EXPECT_EQ(memo.Text(), "say <b>hello</b>");

    m_window->runCommand(cmd::Undo);
    // Each toggle is its own undo step, so one undo goes back only to the upper-case text.
    EXPECT_EQ(memo.Text(), "say <B>HELLO</B>");
}

TEST_F(MarkupCommandsTest, ContextMenuOffersToEditTheTagUnderTheCaret) {
    DocumentEditor& memo = open("x <ol type=\"y\">z</ol>\r\n<table>\r\n<p align=center>");
    QMenu& menu = *m_window->menus().contextMenu;
    QAction* editTag = m_window->menus().editTag;
    // The separator right after the edit item hides and shows with it.
    QAction* separator = menu.actions().at(menu.actions().indexOf(editTag) + 1);
    // With an empty clipboard, Paste has nothing to offer.
    QApplication::clipboard()->clear();

    // Position 5 is just after "<ol", so the item's caption gets the upper-cased name added to it.
    select(5, 0); // just after "<ol"
    menu.popup(QPoint(0, 0));
    EXPECT_TRUE(editTag->isVisible());
    EXPECT_EQ(editTag->text(), tx(cmd::EditTag) + "OL");
    EXPECT_EQ(editTag->text(), "&Edit OL");
    EXPECT_TRUE(separator->isVisible());
    // While the menu is open with no selection, the edit commands and Find Next are disabled.
    EXPECT_FALSE(m_window->action(cmd::Cut)->isEnabled());
    EXPECT_FALSE(m_window->action(cmd::Copy)->isEnabled());
    EXPECT_FALSE(m_window->action(cmd::Clear)->isEnabled());
    EXPECT_FALSE(m_window->action(cmd::Paste)->isEnabled());
    EXPECT_FALSE(m_window->action(cmd::FindNext)->isEnabled());
    menu.hide();
    EXPECT_TRUE(m_window->action(cmd::Cut)->isEnabled()) << "closing gives the shortcuts back";

    select(13, 3); // a selection that starts in the attribute value
    QApplication::clipboard()->setText("clip");
    menu.popup(QPoint(0, 0));
    EXPECT_FALSE(editTag->isVisible());
    EXPECT_FALSE(separator->isVisible());
    EXPECT_TRUE(m_window->action(cmd::Cut)->isEnabled());
    EXPECT_TRUE(m_window->action(cmd::Clear)->isEnabled());
    EXPECT_TRUE(m_window->action(cmd::Paste)->isEnabled());
    menu.hide();

    // At 18 the name follows "</", and no item is offered.
    memo.SetSelStart(18); // after "</": the name has no "<" right before it
    m_window->menu(cmd::EditMenu)->popup(QPoint(0, 0));
    EXPECT_FALSE(editTag->isVisible());
    m_window->menu(cmd::EditMenu)->hide();

    // Index 25 is inside "<table" because the CR LF ends the first line at index 22.
    memo.SetSelStart(25); // inside "<table" on the second line
    menu.popup(QPoint(0, 0));
    EXPECT_TRUE(editTag->isVisible());
    EXPECT_EQ(editTag->text(), "&Edit TABLE");
    menu.hide();

    memo.SetSelStart(34); // after "<p": P is only part of APPLET and MAP, and no dialog edits it
    menu.popup(QPoint(0, 0));
    EXPECT_FALSE(editTag->isVisible());
    menu.hide();
}

TEST_F(MarkupCommandsTest, VariantListsOfferTheSubmenuItems) {
    DocumentEditor& memo = open("");
    TagToolBar& bar = *m_window->parts().tagToolBar;
    QMenu& list = *bar.variantList();
    auto visibleItems = [&] {
        QStringList items;
        for (QAction* item : list.actions())
            if (item->isVisible())
                items << item->text() + "|" + item->shortcut().toString();
        return items;
    };
    // All variant lists share these 14 actions. Each list shows only its own items.
    ASSERT_EQ(list.actions().size(), 14);

    // Emitting pressed on a button pops up the shared list.
    emit bar.button(cmd::HeadingMenu)->pressed(); // Heading Styles
    EXPECT_TRUE(list.isVisible());
    QStringList headings;
    for (int i = 0; i < 6; ++i)
        headings << tx(cmd::Heading1 + i) + "|Ctrl+Shift+" + QString::number(i + 1);
    EXPECT_EQ(visibleItems(), headings);
    list.hide();

    QToolButton* lineBreaks = nullptr;
    // The line-break arrow is found by its variantsOf property, since it has no direct accessor.
    for (QToolButton* arrow : bar.possibleTagArrows())
        if (arrow->property("variantsOf").toInt() == cmd::LineBreakMenu)
            lineBreaks = arrow;
    ASSERT_NE(lineBreaks, nullptr);
    emit lineBreaks->pressed();
    EXPECT_EQ(visibleItems(),
              (QStringList{tx(cmd::LineBreak) + "|Ctrl+R", tx(cmd::LineBreakClearRight) + "|",
                           tx(cmd::LineBreakClearLeft) + "|", tx(cmd::LineBreakClearAll) + "|",
                           tx(cmd::NoLineBreak) + "|"}));
    // The fifth item, No Line Break, writes the NOBR pair at the empty caret.
    list.actions().at(4)->trigger();
    list.hide();
    EXPECT_EQ(memo.Text(), "<NOBR></NOBR>");

    emit bar.button(cmd::FontSizeMenu)->pressed(); // Font Size +/-
    // Font Size shows all 14 items, and the caret still sits inside NOBR, so FONT is written
    // there.
    EXPECT_EQ(visibleItems().size(), 14);
    list.actions().at(7)->trigger(); // "Font Size +1"
    list.hide();
    EXPECT_EQ(memo.Text(), "<NOBR><FONT SIZE=+1></FONT></NOBR>");
}
