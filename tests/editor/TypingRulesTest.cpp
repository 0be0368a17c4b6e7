/*
 * Drives a document window through its key handling and checks that the live colouring after each
 * edit equals what a full scan of the resulting text assigns. load sets the text with a "|" caret
 * or a "[...]" selection, type and key send keys, classes gives the current colouring and
 * scanPicture the scanned one, and host.insert chooses inserting or overwriting. The fixed cases
 * of KeyCases.h, a drag, characters outside the code page, pages typed key by key, and random
 * edits followed by Undo and Redo all meet that same check.
 */
#include "tests/editor/FakeHost.h"
#include "tests/editor/KeyCases.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <random>

namespace {

// An empty subclass, so these tests form their own suite over the shared window fixture.
class TypingRulesTest : public DocumentWindowTest {};

// Parameterised over kKeyCases; PrintTo in KeyCases.h makes gtest print a case by its name.
class TypingRulesKeys : public TypingRulesTest, public ::testing::WithParamInterface<KeyCase> {};

// Each case is checked against its stated classes and against a full scan, so a wrong table entry
// fails as well. window.tracking() must still hold after the keys.
TEST_P(TypingRulesKeys, ColourTheEditLikeAFullScan) {
    const KeyCase& c = GetParam();
    load(c.before);
    type(c.keys);
    EXPECT_EQ(memo().Text(), c.after);
    EXPECT_EQ(classes(), c.classes);
    EXPECT_EQ(classes(), scanPicture(c.after));
    EXPECT_TRUE(window.tracking());
}

// Each case name becomes its test's name, so names must stay unique and usable as gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(TypingRules, TypingRulesKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With host.insert false, a typed key replaces the character after the caret. In "a|xb>c", "<"
// over x gives "a<b>c" with "b>" coloured as tag. In "<b|x text", ">" over x closes the tag, so
// the text after it is plain.
TEST_F(TypingRulesTest, OverwritingKeepsTheColoursRight) {
    host.insert = false;
    load("a|xb>c");
    type("<");
    EXPECT_EQ(marked(), "a<|b>c");
    EXPECT_EQ(classes(), "tTTTt");
    load("<b|x text");
    type(">");
    EXPECT_EQ(marked(), "<b>| text");
    EXPECT_EQ(classes(), "TTTttttt");
}

TEST_F(TypingRulesTest, ADragRepairsBothPlaces) {
    // "<b" moves from the front to the end: the text it leaves is plain, the tag it joins at the
    // end is a tag.
    load("[<b]x> y <i");
    // The memo moves the selection to the end, then the test calls textDragged itself with 0 and
    // false. The repair must recolour both the place the text left and the place it joined, and
    // the whole move is one DragMove history record.
    memo().DropSelectionAt(memo().TextLength(), false);
    window.typingObserver()->textDragged(window, 0, false);
    EXPECT_EQ(marked(), "x> y <i[<b]");
    EXPECT_EQ(classes(), "tttttTTTT");
    EXPECT_EQ(window.history().current()->kind, EditKind::DragMove);
}

// Characters the code page lacks, typed by a key or composed by an input method, go in as
// numeric character references that join the typing run and colour like typed characters.
TEST_F(TypingRulesTest, CharactersOutsideTheCodePageGoInAsReferences) {
    // A key press with key code 0 that carries only the character's text.
    auto typeUnicode = [this](const char* utf8) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(utf8));
        QApplication::sendEvent(window.memo(), &press);
    };
    // An input-method commit, the other way such a character arrives.
    auto compose = [this](const char* utf8) {
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8(utf8));
        QApplication::sendEvent(window.memo(), &event);
    };
    load("<b>a|</b>");
    type("x");
    typeUnicode("Ж");
    compose("☃");
    type("y");
    // x, both references and y form one typing run, which is why the single Undo below removes all
    // four.
    EXPECT_EQ(marked(), "<b>ax&#1046;&#9731;y|</b>");
    EXPECT_EQ(classes(), scanPicture(memo().Text()));
    window.history().Undo();
    EXPECT_EQ(memo().Text(), "<b>a</b>");

    host.insert = false; // overwriting: the reference replaces one character
    load("<i>|ab</i>");
    // The reference is several bytes but stands for one typed character, so only "a" is
    // overwritten.
    typeUnicode("中");
    EXPECT_EQ(marked(), "<i>&#20013;|b</i>");
    EXPECT_EQ(classes(), scanPicture(memo().Text()));
}

// Pages typed from left to right, one key at a time, Return at each line end.
const char* const kPages[] = {
    "<HTML>\n"
    "<HEAD>\n"
    "<TITLE>My first page</TITLE>\n"
    "<!-- written by hand -->\n"
    "</HEAD>\n"
    "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">\n"
    "<H1 ALIGN=center>Welcome</H1>\n"
    "<P>Fish &amp; chips, 3 > 2 and a <B>bold</B> claim.\n"
    "<A HREF=\"next.htm\">Next page</A><BR>\n"
    "</BODY>\n"
    "</HTML>\n",

    "<TABLE BORDER=1 WIDTH=100%>\n"
    "<!--\n"
    "  a comment over lines, with <TD> and > inside\n"
    "  -- and a dash pair\n"
    "-->\n"
    "<TR><TD ALIGN=left>one</TD><TD>two</TD></TR>\n"
    "\t<TR><TD COLSPAN=2><IMG SRC=\"pic.gif\" ALT=\"a > b\"></TD></TR>\n"
    "</TABLE>\n",

    "<SCRIPT LANGUAGE=\"JavaScript\">\n"
    "<!-- hide the script\n"
    "function check(n) { if (n < 10 && n > 0) return n--; }\n"
    "// stop hiding -->\n"
    "</SCRIPT>\n"
    "<FORM NAME=f><INPUT TYPE=button VALUE=\"Go\" onClick=\"check(3)\"></FORM>\n"
    "<P ALIGN=right>a <!-- short --> note <I>at</I> the end\n",
};

// The memo stores each typed Return as CR LF, so the expected text grows by two bytes for "\n".
// The colouring is checked after every key, not only at the end, and ASSERT stops at the first key
// that goes wrong.
TEST_F(TypingRulesTest, PagesTypedFromLeftToRightColourAsAFullScan) {
    for (const char* page : kPages) {
        load("");
        std::string typed;
        for (const char* p = page; *p; ++p) {
            type(std::string(1, *p));
            typed += *p == '\n' ? "\r\n" : std::string(1, *p);
            ASSERT_EQ(memo().Text(), typed);
            ASSERT_EQ(classes(), scanPicture(typed)) << "after typing " << typed;
        }
    }
}

// Edits anywhere in small pages made of markers and letters, "<!-->" and "<!--->" among them
// (their opener shares its dashes with a closer): after every key, and after its Undo and Redo,
// each character has the class a full scan gives it.
TEST_F(TypingRulesTest, EditsAnywhereColourAsAFullScan) {
    // Besides the shared-dash forms, the pieces include a CR LF, which the caret must never split.
    const char* const pieces[] = {"<", ">",    "!",    "-",   "--",    "a",
                                  " ", "\r\n", "<!--", "-->", "<!-->", "<!--->"};
    // "^B" and "^D" stand for Ctrl+Backspace and Ctrl+Delete and go through key(); every other key
    // goes through type().
    const char* const keys[] = {"<", ">", "!", "-", "x", "\n", "\b", "\x7f", "\t", "^B", "^D"};
    // A fixed seed makes the 1500 rounds identical on every run, so a failing round can be
    // replayed.
    std::mt19937 random(2024);
    auto below = [&random](std::size_t n) { return static_cast<int>(random() % n); };
    for (int round = 0; round < 1500; ++round) {
        std::string text;
        for (int n = below(14) + 1; n > 0; --n)
            text += pieces[below(std::size(pieces))];
        const int size = static_cast<int>(text.size());
        // A position that falls between CR and LF is moved back onto the CR, so neither the caret
        // nor a selection end splits a line end.
        auto notInLineEnd = [&](int p) {
            return p > 0 && p < size && text[p - 1] == '\r' ? p - 1 : p;
        };
        const int start = notInLineEnd(below(text.size() + 1));
        // One round in four draws a selection end. If that end equals start, only a caret is
        // marked.
        const int end =
            below(4) == 0 ? notInLineEnd(start + below(text.size() - start + 1)) : start;
        std::string marked = text;
        if (end > start)
            marked.insert(static_cast<std::size_t>(end), "]")
                .insert(static_cast<std::size_t>(start), "[");
        else
            marked.insert(static_cast<std::size_t>(start), "|");
        const std::string k = keys[below(std::size(keys))];
        // Overwriting is tried only for one-character keys other than Return, Backspace and
        // Delete, and then one time in five. below(5) is drawn only for one-character keys,
        // because of short-circuiting.
        host.insert = k.size() > 1 || below(5) != 0 || k == "\n" || k == "\b" || k == "\x7f";
        load(marked);
        if (k == "^B")
            key(Qt::Key_Backspace, Qt::ControlModifier);
        else if (k == "^D")
            key(Qt::Key_Delete, Qt::ControlModifier);
        else
            type(k);
        const std::string after = memo().Text();
        // The trace shows the marked text, the key and the mode, which is enough to rebuild a
        // failing round.
        SCOPED_TRACE(marked + " key " + k + (host.insert ? "" : " overwriting"));
        ASSERT_EQ(classes(), scanPicture(after));
        // Undo must restore both the original text and its colouring, and Redo must bring back the
        // edited text and colouring exactly.
        window.history().Undo();
        ASSERT_EQ(memo().Text(), text);
        ASSERT_EQ(classes(), scanPicture(text));
        window.history().Redo();
        ASSERT_EQ(memo().Text(), after);
        ASSERT_EQ(classes(), scanPicture(after));
    }
}

// The same in a UTF-8 page with characters of two, three and four bytes: a key types or removes
// a whole character, and the text stays valid UTF-8 through every edit, Undo and Redo.
TEST_F(TypingRulesTest, EditsInAUtf8PageKeepCharactersWholeAndColourAsAFullScan) {
    const char* const pieces[] = {"<",
                                  ">",
                                  "-",
                                  "a",
                                  "\r\n",
                                  "<!--",
                                  "-->",
                                  "\xC3\xA9",
                                  "\xD0\x96",
                                  "\xE2\x80\x94",
                                  "\xF0\x9F\x98\x80"};
    const char* const keys[] = {"<",  ">",   "-", "\xC3\xA9", "\xE2\x98\x83", "\xF0\x9F\x98\x80",
                                "\b", "\x7f"};
    // The window is switched to UTF-8 before any load, so keys and deletions act on whole
    // multi-byte characters.
    window.setEncoding(EncodingDecision{TextEncoding::Utf8, false, false});
    std::mt19937 random(1046);
    auto below = [&random](std::size_t n) { return static_cast<int>(random() % n); };
    for (int round = 0; round < 600; ++round) {
        std::string text;
        // Holds the byte offset after each piece, so the caret lands only between whole characters
        // and never inside a CR LF.
        std::vector<int> boundaries = {0};
        for (int n = below(10) + 1; n > 0; --n) {
            text += pieces[below(std::size(pieces))];
            boundaries.push_back(static_cast<int>(text.size()));
        }
        const int caret = boundaries[static_cast<std::size_t>(below(boundaries.size()))];
        std::string marked = text;
        marked.insert(static_cast<std::size_t>(caret), "|");
        const std::string k = keys[below(std::size(keys))];
        // Here overwriting is drawn one time in four for every key, Backspace and Delete included.
        host.insert = below(4) != 0;
        load(marked);
        if (k == "\b")
            key(Qt::Key_Backspace);
        else if (k == "\x7f")
            key(Qt::Key_Delete);
        else {
            // A non-ASCII key is sent as a key press carrying its UTF-8 bytes converted to a
            // QString.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(k.c_str()));
            QApplication::sendEvent(window.memo(), &press);
        }
        const std::string after = memo().Text();
        SCOPED_TRACE(marked + " key " + k + (host.insert ? "" : " overwriting"));
        // Checked first, because a split character would make every later comparison meaningless.
        ASSERT_TRUE(utf8::isValid(after));
        ASSERT_EQ(classes(), scanPicture(after));
        window.history().Undo();
        ASSERT_EQ(memo().Text(), text);
        ASSERT_EQ(classes(), scanPicture(text));
        window.history().Redo();
        ASSERT_EQ(memo().Text(), after);
        ASSERT_EQ(classes(), scanPicture(after));
    }
}

} // namespace
