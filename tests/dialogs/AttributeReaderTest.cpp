/*
 * Pins down the attribute readers the dialogs use on captured tags: numbers, percentage flags, raw
 * values, alignment keywords, text up to a delimiter, and lines joined into one. Each reader takes
 * the attribute name with its "=" and looks for it in the tag without regard to case, so the name
 * passed must match how the attribute is written, as with " ALIGN=" and its leading blank.
 */
#include "dialogs/AttributeReader.h"

#include <gtest/gtest.h>

using namespace dialogs;

TEST(AttributeReader, Numbers) {
    struct Case {
        const char* name;
        const char* tag;
        int number;
    } cases[] = {
        {"WIDTH=", "<HR SIZE=3>", -1},
        {"WIDTH=", "<HR WIDTH=abc>", 0},
        {"WIDTH=", "<hr width=50%>", 50},
        {"WIDTH=", "<HR WIDTH=\"50\">", 50},
        {"SIZE=", "<HR SIZE=3 WIDTH=9>", 3},
        {"SIZE=", "<HR SIZE=99999999999>", 999999999}, // the digits that still fit
    };
    // An absent attribute gives -1, and one whose value starts with no digit gives 0. A leading
    // quote is skipped and reading stops at the first non-digit, so "50%" gives 50.
    for (const Case& c : cases)
        EXPECT_EQ(ReadAttrNumber(c.name, c.tag), c.number) << c.tag;
}

// A missing WIDTH counts as a percentage. Otherwise only a "%" right after the value itself
// counts, not one further along the tag, in the content or on the next line.
TEST(AttributeReader, Percentages) {
    struct Case {
        const char* tag;
        bool percent;
    } cases[] = {
        {"<HR SIZE=3>", true}, // no width: the dialogs' default
        {"<HR WIDTH=50%>", true},
        {"<HR WIDTH=\"50%\">", true},
        {"<HR WIDTH=50 SIZE=2%>", false},
        {"<HR WIDTH=50>", false},
        {"<TD WIDTH=50>50%</TD>", false},    // the "%" of the content is not the value's
        {"<HR WIDTH=50\r\nSIZE=2%>", false}, // nor that of the next line's attribute
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttrIsPercent("WIDTH=", c.tag), c.percent) << c.tag;
}

TEST(AttributeReader, Values) {
    // The third argument lets an unquoted value hold blanks. Without it the value ends at a blank
    // or a line end, and an unclosed quote reads to the end of the text.
    const char* rule = "<HR ALIGN=\"center\" SIZE=2>";
    EXPECT_EQ(ReadAttrValue("ALIGN=", rule, false), "center");
    EXPECT_EQ(ReadAttrValue("SIZE=", rule, false), "2");
    EXPECT_EQ(ReadAttrValue("NOSHADE=", rule, false), "");
    EXPECT_EQ(ReadAttrValue("ALT=", "<IMG ALT=\"a b\" SRC=x>", true), "a b");
    // Unquoted with spaces allowed, the value runs on to the next quote or ">".
    EXPECT_EQ(ReadAttrValue("ALT=", "<IMG ALT=a b SRC=x>", true), "a b SRC=x");
    EXPECT_EQ(ReadAttrValue("ALT=", "<IMG ALT=a\r\nb>", false), "a");
    EXPECT_EQ(ReadAttrValue("SRC=", "<IMG SRC=\"a.gif", false), "a.gif");
}

// ReadAttrVAlign maps texttop, bottom and baseline to 1 to 3, and ReadAttrAlign maps center and
// right to 1 and 2. ReadAttrAlignOrNone maps left, center and right to 1 to 3. Unknown words such
// as justify give 0, or kNoAlign.
TEST(AttributeReader, AlignmentKeywords) {
    struct Case {
        const char* tag;
        int vAlign, align, alignOrNone;
    } cases[] = {
        {"<TD>", 0, 0, kNoAlign},
        {"<TD VALIGN=BASELINE ALIGN=right>", 3, 2, 3},
        {"<TD VALIGN=\"BASELINE\" ALIGN=\"left\">", 0, 0, 1}, // the quote pushes it out of reach
        {"<TD VALIGN=texttop ALIGN=Center>", 1, 1, 2},
        {"<TD VALIGN=bottom ALIGN=justify>", 2, 0, kNoAlign},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAttrVAlign("VALIGN=", c.tag), c.vAlign) << c.tag;
        EXPECT_EQ(ReadAttrAlign(" ALIGN=", c.tag), c.align) << c.tag;
        EXPECT_EQ(ReadAttrAlignOrNone(" ALIGN=", c.tag), c.alignOrNone) << c.tag;
    }
}

// ReadToDelimiter skips a leading quote and returns the text up to and including the next quote or
// ">", or an empty string when neither comes. JoinLines drops each CRLF, keeps blanks inside the
// text and trims those at the very end.
TEST(AttributeReader, DelimitedTextAndJoinedLines) {
    EXPECT_EQ(ReadToDelimiter("\"a b\" c>"), "a b\"");
    EXPECT_EQ(ReadToDelimiter("abc>"), "abc>");
    EXPECT_EQ(ReadToDelimiter("abc"), "");
    EXPECT_EQ(JoinLines("a\r\nb \r\nc  \r\n"), "ab c");
    EXPECT_EQ(JoinLines("  \r\n"), "");
}
