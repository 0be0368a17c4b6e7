/*
 * Drives a DocumentEditor directly, with no document window, and checks its byte model: positions
 * are byte offsets where CR LF counts as two, each character is a single Windows-1252 byte, and
 * each character carries a CharFormat read back through FormatAt. The fixture loads plain text
 * with the modified flag cleared. The tests then edit through the editor's calls, through
 * keystrokes and through the clipboard, and compare text, formats, selection and signals. Later
 * tests stream RTF from ColourScan into LoadAll and LoadColoured. They check that a refused load
 * keeps the old text or leaves the editor empty, and that wrap mode, margin mode and styles
 * survive.
 */
#include "editor/DocumentEditor.h"
#include "editor/ColourScan.h"
#include "editor/Colouring.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace std::string_literals;

namespace {

// Formats are built as colour, bold, italic; three distinct ones let a test tell which source a
// character's format came from.
constexpr CharFormat kPlain{rgb(0, 0, 0), false, false};
constexpr CharFormat kRedBold{rgb(255, 0, 0), true, false};
constexpr CharFormat kBlueItalic{rgb(0, 0, 255), false, true};

class DocumentEditorTest : public ::testing::Test {
protected:
    // Every test starts from plain typing attributes and a fixed size, so typed text and wrapping
    // do not depend on an earlier test.
    void SetUp() override {
        editor.SetTypingAttributes(kPlain);
        editor.resize(400, 300);
    }
    // Typing attributes are reset before SetPlainText so the loaded text comes in plain, and the
    // modified flag is cleared so a test sees only its own edits set it.
    void load(std::string_view text) {
        editor.SetTypingAttributes(kPlain);
        editor.SetPlainText(text);
        editor.SetModified(false);
    }
    // Sends a key press with key code 0 and only text, so characters with no Qt key, such as "ü"
    // or "€", reach the editor as typed input.
    void type(const QString& text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&editor, &press);
    }

    DocumentEditor editor;
};

} // namespace

// Positions count bytes, a line end as two, in every query.
TEST_F(DocumentEditorTest, LineEndsCountTwoInEveryOperation) {
    // The 12 bytes are "ab" at 0 to 1, CR LF at 2 to 3, "cd" at 4 to 5, CR LF at 6 to 7, an empty
    // line's CR LF at 8 to 9 and "ef" at 10 to 11; the last line has no line end, giving four
    // lines.
    load("ab\r\ncd\r\n\r\nef");
    EXPECT_EQ(editor.TextLength(), 12);
    EXPECT_EQ(editor.LineCount(), 4);
    EXPECT_EQ(editor.TextEnd(), 12);

    struct LineCase {
        int pos, line, lineStart, lineLength;
    };
    for (const LineCase& c :
         {LineCase{0, 0, 0, 2}, LineCase{3, 0, 0, 2}, LineCase{4, 1, 4, 2}, LineCase{8, 2, 8, 0},
          LineCase{10, 3, 10, 2}, LineCase{12, 3, 10, 2}}) {
        EXPECT_EQ(editor.LineOf(c.pos), c.line) << c.pos;
        EXPECT_EQ(editor.LineStart(editor.LineOf(c.pos)), c.lineStart) << c.pos;
        EXPECT_EQ(editor.LineLength(c.pos), c.lineLength) << c.pos;
    }
    EXPECT_EQ(editor.LineStart(4), -1);
    EXPECT_EQ(editor.LineText(1), "cd");
    EXPECT_EQ(editor.LineText(2), "");

    struct FindCase {
        std::string text;
        int start, length, expected;
    };
    // Matching ignores case ("CD" finds "cd" at 4) and can span line ends; the range is a start
    // and a length, so 0 and 11 stops just before "f" at 11 and misses "ef", while a length of -1
    // runs to the text end and finds "f" at 11.
    for (const FindCase& c :
         {FindCase{"CD", 0, 12, 4}, FindCase{"\r\n\r\n", 0, 12, 6}, FindCase{"ef", 0, 11, -1},
          FindCase{"EF", 10, 2, 10}, FindCase{"ab", 1, 11, -1}, FindCase{"f", 3, -1, 11}}) {
        EXPECT_EQ(editor.FindText(c.text, c.start, c.length), c.expected) << c.text;
    }

    editor.SetSelStart(1);
    editor.SetSelLength(5);
    EXPECT_EQ(editor.SelStart(), 1);
    EXPECT_EQ(editor.SelText(), "b\r\ncd");
    // A negative length selects backwards from the start: 8 and -4 give the range 4 to 8, reported
    // as start 4, length 4.
    editor.SetSelStart(8);
    editor.SetSelLength(-4);
    EXPECT_EQ(editor.SelStart(), 4);
    EXPECT_EQ(editor.SelLength(), 4);
    EXPECT_EQ(editor.SelText(), "cd\r\n");
    // The window is ten bytes, from 10 - 5 = 5 to 14: "d", two line ends and "ef", then positions
    // 12 and 13 past the text read as CR LF and position 14 as a zero byte.
    EXPECT_EQ(editor.ReadWindow(10, -5), "d\r\n\r\nef\r\n\0"s);
}

TEST_F(DocumentEditorTest, KeepsWindowsLatinBytesAsSingleCharacters) {
    // Seven bytes, each one character: 0xE9 at 3 is not read as the start of a UTF-8 sequence.
    load("caf\xE9\r\n\x80");
    EXPECT_EQ(editor.TextLength(), 7);
    EXPECT_EQ(editor.CharAt(3), '\xE9');
    // Case folding covers Latin letters, so É matches é.
    EXPECT_EQ(editor.FindText("CAF\xC9", 0, 7), 0);
    editor.SetSelStart(7);
    // Typed Unicode is stored in Windows-1252: ü becomes 0xFC and € becomes 0x80.
    type(QString::fromUtf8("ü€"));
    EXPECT_EQ(editor.Text(), "caf\xE9\r\n\x80\xFC\x80");
}

TEST_F(DocumentEditorTest, ReadWindowAtTheEdgesOfTheText) {
    load("abcdefgh");
    // Positions before the text read as zero bytes, five of them ahead of "abcde".
    EXPECT_EQ(editor.ReadWindow(0, -5), "\0\0\0\0\0abcde"s);
    // Window index 5 holds the asked position, here 4 ('c'), with position 3's LF at index 4; past
    // the end come a CR LF and a zero byte.
    load("ab\r\ncd");
    const std::string window = editor.ReadWindow(4, -5);
    EXPECT_EQ(window, "\0ab\r\ncd\r\n\0"s);
    EXPECT_EQ(window[4], '\n');
    EXPECT_EQ(window[5], 'c');
}

TEST_F(DocumentEditorTest, FormatsRoundTripThroughThePalette) {
    load("abcdef");
    editor.SetFormat(1, 2, kRedBold);
    editor.SetFormat(3, 1, kBlueItalic);
    // FormatAt answers per byte: the two-byte red run covers 1 and 2, and 0 keeps the loaded plain
    // format.
    EXPECT_EQ(editor.FormatAt(0), kPlain);
    EXPECT_EQ(editor.FormatAt(1), kRedBold);
    EXPECT_EQ(editor.FormatAt(2), kRedBold);
    EXPECT_EQ(editor.FormatAt(3), kBlueItalic);

    editor.SetSelStart(3); // after a red character
    EXPECT_EQ(editor.TypingAttributes(), kRedBold);
    editor.SetSelLength(2); // the selection's first character
    EXPECT_EQ(editor.TypingAttributes(), kBlueItalic);
    editor.SetTypingAttributes(kRedBold); // formats the selection
    // Position 4 lay inside the selection 3 to 5 and was blue before, so its red shows the call
    // restyled the selection.
    EXPECT_EQ(editor.FormatAt(4), kRedBold);

    // Many distinct formats: every one keeps its own style.
    for (int i = 0; i < 6; ++i)
        editor.SetFormat(i, 1, CharFormat{rgb(10 * i, 20, 30), i % 2 == 0, i % 3 == 0});
    // The six formats differ in colour and in their bold and italic pattern, so a palette that
    // merged any two would fail here.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(editor.FormatAt(i), (CharFormat{rgb(10 * i, 20, 30), i % 2 == 0, i % 3 == 0}));
}

TEST_F(DocumentEditorTest, FullPaletteFreesStylesNoCharacterUses) {
    load("ab");
    // Each of the 400 calls gives character 0 a new colour, leaving the previous style used by no
    // character; the last, i = 399, is rgb(143, 1, 7).
    for (int i = 0; i < 400; ++i)
        editor.SetFormat(0, 1, CharFormat{rgb(i % 256, i / 256, 7), false, false});
    EXPECT_EQ(editor.FormatAt(0), (CharFormat{rgb(399 % 256, 1, 7), false, false}));
    // Character 1 was never restyled and keeps plain while styles are recycled.
    EXPECT_EQ(editor.FormatAt(1), kPlain);
}

TEST_F(DocumentEditorTest, TypedTextTakesTheTypingAttributes) {
    load("ab\r\ncd");
    editor.SetFormat(0, 2, kRedBold);
    editor.SetSelStart(2);
    // The caret at 2 follows red "b", yet the typing attributes set after it decide the first
    // typed character.
    editor.SetTypingAttributes(kBlueItalic);
    QTest::keyClick(&editor, Qt::Key_X);
    QTest::keyClick(&editor, Qt::Key_Y); // the character before the caret now decides
    // Return inserts CR LF at 4 to 5 and Tab a tab at 6, all blue like "x" and "y", leaving the
    // caret at 7 before the old line end.
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_EQ(editor.Text(), "abxy\r\n\t\r\ncd");
    for (int pos = 2; pos < 7; ++pos)
        EXPECT_EQ(editor.FormatAt(pos), kBlueItalic) << pos;
    EXPECT_EQ(editor.SelStart(), 7);
    EXPECT_TRUE(editor.Modified());

    // Selecting red "b" makes the typing attributes red, so "z" comes in red.
    editor.SetSelStart(1);
    editor.SetSelLength(1);
    QTest::keyClick(&editor, Qt::Key_Z); // replaces the selection with its format
    EXPECT_EQ(editor.Text().substr(0, 3), "azx");
    EXPECT_EQ(editor.FormatAt(1), kRedBold);
}

TEST_F(DocumentEditorTest, ReplaceAndClearSelection) {
    load("one two");
    editor.SetFormat(4, 3, kRedBold);
    editor.SetSelStart(4);
    editor.SetSelLength(3);
    // The seven-byte replacement lands at 4 and the caret ends at 4 + 7 = 11 with nothing
    // selected; it takes the red format of the replaced "two", shown at byte 10.
    editor.ReplaceSelection("three\r\n");
    EXPECT_EQ(editor.Text(), "one three\r\n");
    EXPECT_EQ(editor.SelStart(), 11);
    EXPECT_EQ(editor.SelLength(), 0);
    EXPECT_EQ(editor.FormatAt(10), kRedBold);
    EXPECT_TRUE(editor.Modified());

    editor.SetSelStart(0);
    editor.SetSelLength(4);
    // ClearSelection deletes the first four bytes, "one ", and inserts nothing in their place.
    editor.ClearSelection();
    EXPECT_EQ(editor.Text(), "three\r\n");
}

TEST_F(DocumentEditorTest, EditsRemovedFromScintillaKeysDoNothing) {
    load("abc");
    editor.SetSelStart(0);
    editor.SetSelLength(3);
    QTest::keyClick(&editor, Qt::Key_U, Qt::ControlModifier); // lower case
    QTest::keyClick(&editor, Qt::Key_D, Qt::ControlModifier); // duplicate
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier); // Scintilla's undo
    QTest::keyClick(&editor, Qt::Key_Tab, Qt::ShiftModifier); // unindent
    // The unchanged text and the still cleared modified flag show none of the four keys made an
    // edit.
    EXPECT_EQ(editor.Text(), "abc");
    EXPECT_FALSE(editor.Modified());
}

TEST_F(DocumentEditorTest, SaveWritesTheExactBytes) {
    // The bytes 1 to 255 include a lone LF (10), a lone CR (13) and every byte above 127; with the
    // default arguments the saved file must match them exactly.
    std::string all = "line\r\n";
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    load(all);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    ASSERT_TRUE(editor.SaveAsPlainText(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), all);
    QString error;
    // A path in a directory that does not exist fails the save and fills in the error text.
    EXPECT_FALSE(
        editor.SaveAsPlainText(dir.filePath("missing/page.htm"), LineEndStyle::CrLf, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(DocumentEditorTest, SaveWritesLineEndsInTheDocumentsStyle) {
    load("a\r\nb\r\n");
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    // The LF style turns each CR LF into one LF in the file only.
    ASSERT_TRUE(editor.SaveAsPlainText(path, LineEndStyle::Lf));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("a\nb\n"));
    EXPECT_EQ(editor.Text(), "a\r\nb\r\n") << "the editor keeps CR LF";
}

TEST_F(DocumentEditorTest, LoadStyledReplacesTextAndFormats) {
    load("old text");
    editor.SetSelStart(5);
    StyledText styled;
    // Each entry of formats indexes table, 0 plain and 1 red, so "<b>" and its CR LF are red while
    // "a" and "c" stay plain.
    styled.text = "a<b>\r\nc";
    styled.table = {kPlain, kRedBold};
    styled.formats = {0, 1, 1, 1, 1, 1, 0};
    // LoadStyled replaces all text, moves the caret from 5 to 0 and, unlike the fixture's load,
    // leaves the text marked modified.
    editor.LoadStyled(styled);
    EXPECT_EQ(editor.Text(), styled.text);
    for (std::size_t i = 0; i < styled.text.size(); ++i)
        EXPECT_EQ(editor.FormatAt(static_cast<int>(i)), styled.table[styled.formats[i]]) << i;
    EXPECT_EQ(editor.SelStart(), 0);
    EXPECT_TRUE(editor.Modified());

    editor.SetSelStart(1);
    editor.SetSelLength(3);
    // Aggregate order is text, formats, table, so every byte of "<i>" takes table entry 1, blue
    // italic; the three bytes replace the selected "<b>" at 1 and the caret ends after them at 4.
    StyledText piece{"<i>", {1, 1, 1}, {kPlain, kBlueItalic}};
    editor.InsertStyled(piece);
    EXPECT_EQ(editor.Text(), "a<i>\r\nc");
    EXPECT_EQ(editor.FormatAt(2), kBlueItalic);
    EXPECT_EQ(editor.SelStart(), 4);
}

TEST_F(DocumentEditorTest, RichTextFromTheScannerAndRefusal) {
    load("keep");
    ColourScheme scheme;
    std::string rtf;
    // ColourScan writes RTF for the text starting in the text class; LoadAll parses it back into
    // text and per-byte formats that match the scheme.
    ColourScan("a<b>c", TextClass::Text, scheme, rtf);
    ASSERT_TRUE(editor.LoadAll(rtf));
    EXPECT_EQ(editor.Text(), "a<b>c");
    EXPECT_EQ(editor.FormatAt(0), scheme.formatOf(TextClass::Text));
    EXPECT_EQ(editor.FormatAt(2), scheme.formatOf(TextClass::Tag));

    // Input without an RTF header is refused by both calls, and the failed LoadAll keeps the
    // previously loaded text.
    EXPECT_FALSE(editor.StreamInSelection("not rich text"));
    EXPECT_FALSE(editor.LoadAll("{\\rtf1 broken"));
    EXPECT_EQ(editor.Text(), "a<b>c");
}

namespace {

// A page with every kind of run, long enough to cross pieces of the whole-text load.
std::string streamPage() {
    // Each repeat adds a tag with an attribute, braces and a backslash, which RTF has to escape, a
    // comment holding ">", a CR LF and a lone LF; repeats run past 300000 bytes, and the trailing
    // "<unclosed" leaves the scan inside a tag.
    std::string page;
    for (int i = 0; page.size() < 300000; ++i)
        page += "<P CLASS=x" + std::to_string(i) + ">text {" + std::to_string(i) +
                "} \\ <!-- note > -->\r\nlone lf\n";
    return page + "<unclosed";
}

void expectColouredAs(const DocumentEditor& editor, std::string_view text, TextClass start,
                      const ColourScheme& scheme) {
    // scanStyled gives the expected text and formats from the same starting class; the text is
    // compared with == so a mismatch prints only the length, and each ASSERT stops the helper at
    // the first wrong byte.
    StyledText expected;
    scanStyled(text, start, scheme, expected);
    ASSERT_TRUE(editor.Text() == expected.text) << editor.TextLength();
    for (std::size_t i = 0; i < expected.text.size(); ++i)
        ASSERT_EQ(editor.FormatAt(static_cast<int>(i)), expected.table[expected.formats[i]]) << i;
}

} // namespace

TEST_F(DocumentEditorTest, StreamedLoadTakesEveryPieceInAsTheScanGoes) {
    load("old text");
    // Margin mode makes the finished editor wrap by word; the load has to keep wrapping off while
    // pieces come in.
    editor.setMarginMode(true, 10, 10);
    editor.SetSelStart(3);
    QSignalSpy changed(&editor, &DocumentEditor::contentChanged);
    const ColourScheme scheme;
    const std::string page = streamPage();
    std::vector<int> lengths;
    std::vector<long> wrapModes;
    // The producer hands ColourScan a sink wrapper that passes each piece to the editor and then
    // records the length and wrap mode the editor has reached.
    const auto produce = [&](const std::function<void(std::string_view)>& sink) {
        const auto pass = [&](std::string_view piece) {
            sink(piece);
            lengths.push_back(editor.TextLength());
            wrapModes.push_back(editor.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE));
        };
        ColourScan(page, TextClass::Text, scheme, pass, {}, 4096);
    };
    // page.size() goes in as the expected size; LoadAll returns true once the whole stream is in.
    ASSERT_TRUE(editor.LoadAll(produce, page.size()));

    expectColouredAs(editor, page, TextClass::Text, scheme);
    const int total = editor.TextLength();
    // A recorded length between 0 and half the total shows pieces reach the editor during the scan
    // rather than in one go at the end.
    EXPECT_TRUE(std::any_of(lengths.begin(), lengths.end(),
                            [&](int length) { return length > 0 && length < total / 2; }));
    EXPECT_EQ(lengths.back(), total);
    // Wrapping is off at every recorded piece and back to word wrap only after LoadAll returns;
    // the caret goes to 0, the text counts as modified and contentChanged fires once for the whole
    // load.
    EXPECT_TRUE(std::all_of(wrapModes.begin(), wrapModes.end(),
                            [](long mode) { return mode == QsciScintillaBase::SC_WRAP_NONE; }));
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE),
              QsciScintillaBase::SC_WRAP_WORD);
    EXPECT_EQ(editor.SelStart(), 0);
    EXPECT_TRUE(editor.Modified());
    EXPECT_EQ(changed.count(), 1);

    // The whole RTF at once goes the same way, in pieces of its own.
    std::string rtf;
    // The same page, scanned from the tag class into one RTF string, must load to what scanStyled
    // gives from that class.
    ColourScan(page, TextClass::Tag, scheme, rtf);
    ASSERT_TRUE(editor.LoadAll(rtf));
    expectColouredAs(editor, page, TextClass::Tag, scheme);
}

TEST_F(DocumentEditorTest, RefusedStreamKeepsTheOldTextOrLeavesTheEditorEmpty) {
    const ColourScheme scheme;
    std::string rtf;
    ColourScan(streamPage(), TextClass::Text, scheme, rtf);
    using Sink = std::function<void(std::string_view)>;
    struct Row {
        const char* name;
        std::function<void(const Sink&)> produce;
        std::string after;
    };
    // Each row is a name, a producer and the text left after refusal: a broken header is caught
    // before anything changes, so "keep" stays, while a refusal after text has gone in empties the
    // editor.
    const Row rows[] = {
        {"refused in the header", [](const Sink& sink) { sink("{\\rtf1 broken"); }, "keep"},
        {"a group after text went in",
         [&](const Sink& sink) {
             // The cut ends right after the first "\par " at or beyond byte 100000 of the RTF, so
             // much text is already in when the bare "{group}" follows.
             sink(std::string_view(rtf).substr(0, rtf.find("\\par ", 100000) + 5));
             sink("{group}");
         },
         ""},
        {"closing brace missing",
         [&](const Sink& sink) { sink(std::string_view(rtf).substr(0, rtf.size() - 1)); }, ""},
    };
    // After every refusal the caret is at 0 and margin mode's word wrap is back, as after a good
    // load.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        load("keep");
        editor.setMarginMode(true, 10, 10);
        EXPECT_FALSE(editor.LoadAll(row.produce));
        EXPECT_TRUE(editor.Text() == row.after) << editor.TextLength();
        EXPECT_EQ(editor.SelStart(), 0);
        EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE),
                  QsciScintillaBase::SC_WRAP_WORD);
    }

    load("keep");
    bool produced = false;
    // A size one above kTextLimit is refused before the producer is called, so the old text stays.
    EXPECT_FALSE(editor.LoadAll([&](const Sink&) { produced = true; },
                                std::size_t(DocumentEditor::kTextLimit) + 1));
    EXPECT_FALSE(produced);
    EXPECT_EQ(editor.Text(), "keep");
}

TEST_F(DocumentEditorTest, LoadColouredScansFromTheTextState) {
    load("old");
    const ColourScheme scheme;
    TextClass context = TextClass::Text;
    const std::string page = streamPage();
    // LoadColoured writes back the class at the end of the text: the page ends in "<unclosed",
    // giving Tag.
    ASSERT_TRUE(LoadColoured(editor, page, scheme, context));
    expectColouredAs(editor, page, TextClass::Text, scheme);
    EXPECT_EQ(context, TextClass::Tag); // the page ends inside an unclosed tag
    // Passing Tag in with empty text gives Text back.
    ASSERT_TRUE(LoadColoured(editor, "", scheme, context));
    EXPECT_EQ(editor.Text(), "");
    EXPECT_EQ(context, TextClass::Text);
}

TEST_F(DocumentEditorTest, DragInsideMovesTextWithItsFormats) {
    load("one two three");
    editor.SetFormat(4, 3, kRedBold);
    editor.SetSelStart(4);
    editor.SetSelLength(3);
    // Moving "two" (4 to 6) to the end removes it first, leaving "one  three" of 10 bytes, then
    // inserts it there and selects it at 10 with its red format; the space now at 4 is plain.
    ASSERT_TRUE(editor.DropSelectionAt(13, false)); // move to the end
    EXPECT_EQ(editor.Text(), "one  threetwo");
    EXPECT_EQ(editor.SelStart(), 10);
    EXPECT_EQ(editor.SelLength(), 3);
    EXPECT_EQ(editor.FormatAt(10), kRedBold);
    EXPECT_EQ(editor.FormatAt(4), kPlain);

    // Copying to 0 keeps the original and selects the new copy at 0 to 2.
    ASSERT_TRUE(editor.DropSelectionAt(0, true)); // copy to the start
    EXPECT_EQ(editor.Text(), "twoone  threetwo");
    EXPECT_EQ(editor.SelStart(), 0);
    EXPECT_EQ(editor.FormatAt(1), kRedBold);

    // Position 1 falls inside the selection 0 to 3, so the drop is refused.
    EXPECT_FALSE(editor.DropSelectionAt(1, false)); // inside the selection
    EXPECT_EQ(editor.Text(), "twoone  threetwo");
}

TEST_F(DocumentEditorTest, SelectionPresenceAndContentSignals) {
    load("abc");
    QSignalSpy presence(&editor, &DocumentEditor::selectionPresenceChanged);
    QSignalSpy changed(&editor, &DocumentEditor::contentChanged);
    // Presence is reported only on a switch between empty and non-empty: length 2 reports true,
    // shrinking to 1 reports nothing, and moving the start to 1 collapses the selection and
    // reports false.
    editor.SetSelStart(0);
    editor.SetSelLength(2);
    editor.SetSelLength(1);
    editor.SetSelStart(1);
    ASSERT_EQ(presence.count(), 2);
    EXPECT_TRUE(presence.at(0).at(0).toBool());
    EXPECT_FALSE(presence.at(1).at(0).toBool());
    // Selection changes emit no contentChanged; the replacement emits it once.
    EXPECT_EQ(changed.count(), 0);
    editor.ReplaceSelection("xy");
    EXPECT_EQ(changed.count(), 1);
}

// Insert and delete notifications would make QScintilla's accessibility support count
// characters from the start of the text on every keystroke.
TEST_F(DocumentEditorTest, OnlyBeforeChangeNotificationsAndNoScintillaUndo) {
    // The event mask holds only the before-insert and before-delete notifications, and Scintilla's
    // own undo collection is off.
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK),
              QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE);
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETUNDOCOLLECTION), 0);
}

TEST_F(DocumentEditorTest, AccessibleInterfaceAnswersInBytePositions) {
    // Eight bytes, the last one é as 0xE9; accessibility offsets count bytes as well.
    load("ab\r\ncaf\xE9");
    editor.SetSelStart(4);
    editor.SetSelLength(2);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&editor);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    // The cursor is the selection's end, 4 + 2 = 6, while selection() reports both ends.
    EXPECT_EQ(text->characterCount(), 8);
    EXPECT_EQ(text->cursorPosition(), 6);
    int start = 0, end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 6);
    // Bytes 4 to 8 come back decoded from Windows-1252, so 0xE9 reads as é; the line holding
    // position 5 starts at 4.
    EXPECT_EQ(text->text(4, 8), QString::fromUtf8("café"));
    EXPECT_EQ(text->textAtOffset(5, QAccessible::LineBoundary, &start, &end),
              QString::fromUtf8("café"));
    EXPECT_EQ(start, 4);
    // Setting the cursor through the interface moves the editor's caret.
    text->setCursorPosition(1);
    EXPECT_EQ(editor.SelStart(), 1);
}

TEST_F(DocumentEditorTest, ScrollToLinePutsTheCaretAtItsStart) {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    // Two hundred lines give text enough to scroll in the 400 by 300 editor.
    load(text);
    editor.show();
    editor.ScrollToLine(120);
    EXPECT_EQ(editor.SelStart(), editor.LineStart(120));
    EXPECT_EQ(editor.FirstVisibleLine(), 120);
    editor.setFirstVisibleLine(30);
    EXPECT_EQ(editor.FirstVisibleLine(), 30);
    EXPECT_EQ(editor.SelStart(), editor.LineStart(120));
}

// A scroll bar appearing once the text is wrapped would narrow the text and make the editor
// wrap everything again: in margin mode the bar is there from the start, loads included.
TEST_F(DocumentEditorTest, MarginModeTextKeepsItsWidthWhenWrappingMakesItScroll) {
    editor.setMarginMode(true, 10, 2000);
    editor.show();
    // Repeats grow past 20000 bytes with no line end, so only wrapping can break the one line.
    std::string oneLine;
    while (oneLine.size() < 20000)
        oneLine += "words on one line ";
    load(oneLine);
    QCoreApplication::processEvents();
    const int width = editor.viewport()->width();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return editor.SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, 0L) > 20; }));
    QTest::qWait(50);
    EXPECT_TRUE(editor.verticalScrollBar()->isVisible());
    // Equal widths show the wrapped text never lost room to the bar.
    EXPECT_EQ(editor.viewport()->width(), width);

    // Without margin mode the bar shows only when there is something to scroll.
    editor.setMarginMode(false, 10, 2000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor.verticalScrollBar()->isVisible(); }));
}

TEST_F(DocumentEditorTest, FontAndBackgroundReachEveryStyle) {
    load("ab");
    editor.SetFormat(0, 1, kRedBold); // a style made before the change
    editor.setEditorFont("Courier New", 12);
    editor.setBackgroundColour(rgb(1, 2, 3));
    editor.SetFormat(1, 1, kBlueItalic); // and one made after it
    // Both styles must carry the new background and size 12, whether made before or after the
    // change.
    for (int pos : {0, 1}) {
        const long style = editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos);
        EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, style), rgb(1, 2, 3));
        EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, style), 12);
    }
}

TEST_F(DocumentEditorTest, PasteConvertsToWindowsLatinAndCrLf) {
    load("[]");
    editor.SetSelStart(1);
    editor.SetTypingAttributes(kBlueItalic);
    // The clipboard text holds a lone LF, a euro sign and U+0416, which has no Windows-1252 byte.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("a\nb€\u0416"));
    editor.paste();
    // The LF becomes CR LF, € becomes 0x80 and U+0416 is written as the reference &#1046;, 1046
    // being 0x416; the pasted text takes the blue typing attributes.
    EXPECT_EQ(editor.Text(), "[a\r\nb\x80&#1046;]");
    EXPECT_EQ(editor.FormatAt(1), kBlueItalic);
    editor.SetSelStart(1);
    editor.SetSelLength(5);
    // Copying the five bytes "a", CR LF, "b", 0x80 puts Unicode on the clipboard, with € back and
    // the CR LF kept.
    editor.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("a\r\nb€"));
}
