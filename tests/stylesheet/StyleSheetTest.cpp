/*
 * Covers how style records become CSS text. StyleRecords holds one RBalise per tag, plus an
 * unnamed record and an inline record, and reset returns them all to "not chosen".
 * DeclarationLines turns one record into indented declaration lines in a fixed order.
 * BuildStyleSheet gathers one rule per named tag into a STYLE element, with any external sheet's
 * import first. StyleSheetFile writes the same rules without the element. CompactInline and
 * PlanStyleInsertion decide whether OK writes a SPAN with a STYLE attribute, a STYLE block, or
 * nothing.
 */
#include "stylesheet/StyleSheet.h"

#include <gtest/gtest.h>

#include <functional>

using namespace stylesheet;

namespace {

constexpr Colour kRed = rgb(255, 0, 0);

// Throws for an unknown name, so a misspelled tag fails the test instead of returning some other
// record.
RBalise& tag(StyleRecords& records, const std::string& name) {
    for (RBalise& record : records.tags)
        if (record.tagName == name)
            return record;
    throw std::logic_error("no tag " + name);
}

// The STYLE element with HTML comment markers around the rules, as BuildStyleSheet writes it.
std::string wrapped(const std::string& rules) {
    return "<STYLE TYPE=\"text/css\">\r\n<!--\r\n" + rules + "-->\r\n</STYLE>\r\n";
}

} // namespace

TEST(StyleSheet, TagListAndResetState) {
    StyleRecords records;
    // There are 84 named tags plus one record with an empty name; a later test reaches that last
    // record as kTagCount.
    EXPECT_EQ(records.tags.size(), 85u);
    EXPECT_EQ(records.tags[0].tagName, "ALL");
    EXPECT_EQ(records.tags[30].tagName, "H1");
    EXPECT_EQ(records.tags[83].tagName, "XMP");
    EXPECT_EQ(records.tags[84].tagName, "");
    tag(records, "P").fontSizeKeyword = 3;
    records.inlineRecord.className = "x";
    // reset restores the "not chosen" markers and clears the inline class. After that, nothing is
    // left to build.
    records.reset();
    EXPECT_EQ(tag(records, "P").fontSizeKeyword, kNotChosen);
    EXPECT_EQ(records.inlineRecord.className, "");
    EXPECT_EQ(tag(records, "P").floatSide, kSideNotSet);
    EXPECT_EQ(BuildStyleSheet(records, false, ""), "");
}

// One record's declaration lines for single settings: units, keywords, the properties whose
// names browsers know, and the values that are only written when complete.
TEST(StyleSheet, DeclarationLines) {
    struct Case {
        const char* what;
        std::function<void(RBalise&)> set;
        const char* lines;
    } cases[] = {
        {"number without unit",
         [](RBalise& r) {
             // Each entry is a set flag, a value and a unit index. kNoUnit writes the bare number,
             // index 6 writes em and index 8 writes %.
             r.margin[Top] = {true, "10", kNoUnit};
         },
         "    margin-top:10; \r\n"},
        {"unit and percent",
         [](RBalise& r) {
             r.padding[Right] = {true, "2", 6};
             r.width = {true, 50, 8};
         },
         "    padding-right:2em; width:50%; \r\n"},
        {"overline", [](RBalise& r) { r.textDecoration = 2; },
         "    text-decoration:overline; \r\n"},
        {"blink", [](RBalise& r) { r.textDecoration = 4; }, "    text-decoration:blink; \r\n"},
        {"text-align", [](RBalise& r) { r.textAlign = 2; }, "    text-align:center; \r\n"},
        {"vertical-align", [](RBalise& r) { r.verticalAlign = 7; },
         "    vertical-align:text-bottom; \r\n"},
        {"background keywords",
         [](RBalise& r) {
             r.backgroundRepeat = 3;
             r.backgroundAttachment = 1;
         },
         "    background-repeat:no-repeat; background-attachment:fixed; \r\n"},
        {"list style",
         [](RBalise& r) {
             r.listStyleImage = "dot.gif";
             r.listStylePosition = 0;
         },
         "    list-style-image:URL(dot.gif); list-style-position:inside; \r\n"},
        {"position X alone",
         [](RBalise& r) {
             // The background position is only written when both X and Y are set.
             r.positionX = {true, 5};
         },
         ""},
        {"position X and Y",
         [](RBalise& r) {
             r.positionX = {true, 5};
             r.positionY = {true, 0};
         },
         "    background-position: {5,0} ; \r\n"},
        {"font size keyword wins over number",
         [](RBalise& r) {
             // When both are set, the keyword is used. A number with unit 0 is written in pt.
             r.fontSize = {true, "12", 0};
             r.fontSizeKeyword = 6;
         },
         "    font-size:large; \r\n"},
        {"font size number",
         [](RBalise& r) {
             r.fontSize = {true, "12", 0};
         },
         "    font-size:12pt; \r\n"},
        {"borders: percent only",
         [](RBalise& r) {
             // A border's third field chooses "%". A zero without it is written bare. Width unit 5
             // gives px, and the colour is written as #RRGGBB.
             r.border[Left] = {true, 3, true};
             r.border[Top] = {true, 0, false};
             r.borderWidth[Bottom] = {true, 2, 5};
             r.borderColour = rgb(0, 0, 255);
         },
         "    border-top:0; border-left:3%; border-bottom-width:2px; border-color:#0000FF; \r\n"},
        {"line order",
         [](RBalise& r) {
             // float, display, z-index and cursor each go on their own line in this fixed order,
             // whatever order they were set in.
             r.cursor = 2;
             r.zIndex = {true, 7};
             r.floatSide = 3;
             r.display = 3;
         },
         "    float:both; \r\n    display:none; \r\n    z-index:7; \r\n    cursor:hand; \r\n"},
        {"out-of-range index writes nothing", [](RBalise& r) { r.cursor = 15; }, ""},
    };
    for (const Case& c : cases) {
        RBalise record = recordFor("P");
        c.set(record);
        EXPECT_EQ(DeclarationLines(record), c.lines) << c.what;
    }
}

// A class name turns the selector into TAG.class. The value lines follow the record's declaration
// order.
TEST(StyleSheet, RulesInsideStyleElement) {
    StyleRecords records;
    RBalise& h1 = tag(records, "H1");
    h1.className = "big";
    h1.fontFamily = "Arial";
    h1.colour = kRed;
    EXPECT_EQ(BuildStyleSheet(records, false, ""),
              wrapped("H1.big {\r\n    font-family:Arial; \r\n    color:#FF0000; \r\n}\r\n"));

    records.reset();
    tag(records, "H1").fontSizeKeyword = 6;
    tag(records, "P").fontSizeKeyword = 1;
    // Rules come out in tag-list order, so H1 precedes P.
    EXPECT_EQ(BuildStyleSheet(records, false, ""),
              wrapped("H1 {\r\n    font-size:large; \r\n}\r\nP {\r\n    font-size:smaller; "
                      "\r\n}\r\n"));
}

TEST(StyleSheet, ExternalBlockComesFirst) {
    StyleRecords records;
    tag(records, "P").textAlign = 2;
    const std::string external = "<STYLE TYPE=\"text/css\" SRC=\"site.css\">\r\n<!--\r\n"
                                 "@import url(site.css);\r\n-->\r\n</STYLE>\r\n";
    // The external sheet gets its own STYLE element with SRC and @import, placed before the rules.
    EXPECT_EQ(BuildStyleSheet(records, false, "site.css"),
              external + wrapped("P {\r\n    text-align:center; \r\n}\r\n"));
    records.reset();
    // The external block is written even when no record holds a value.
    EXPECT_EQ(BuildStyleSheet(records, false, "site.css"), external);
}

// Values in the records that belong to no tag never make a rule with an empty selector.
TEST(StyleSheet, RecordsWithoutTagNameMakeNoRule) {
    StyleRecords records;
    records.inlineRecord.colour = kRed;
    records.tags[kTagCount].colour = kRed;
    EXPECT_EQ(BuildStyleSheet(records, false, ""), "");
    EXPECT_EQ(StyleSheetFile(records, ""), "");
    // In inline mode, the record's lines come out bare, with no selector and no STYLE element.
    EXPECT_EQ(BuildStyleSheet(records, true, ""), "    color:#FF0000; \r\n");
}

TEST(StyleSheet, FileHasNoStyleElement) {
    StyleRecords records;
    tag(records, "B").colour = kRed;
    // The file form starts with the @import line and has no STYLE element or comment markers.
    EXPECT_EQ(StyleSheetFile(records, "base.css"),
              "@import url(base.css);\r\nB {\r\n    color:#FF0000; \r\n}\r\n");
}

TEST(StyleSheet, CompactInline) {
    // The four-space indent and the line ends are removed, leaving one space before each
    // declaration and the trailing space.
    EXPECT_EQ(CompactInline("    color:#FF0000; \r\n"), " color:#FF0000; ");
    EXPECT_EQ(CompactInline("    float:both; \r\n    cursor:hand; \r\n"),
              " float:both; cursor:hand; ");
    EXPECT_EQ(CompactInline(""), "");
}

TEST(StyleSheet, WhatOkInserts) {
    using Kind = StyleInsertion::Kind;
    StyleRecords records;
    // With no value chosen anywhere, neither mode inserts anything.
    EXPECT_EQ(PlanStyleInsertion(records, false, "").kind, Kind::Nothing);
    EXPECT_EQ(PlanStyleInsertion(records, true, "").kind, Kind::Nothing);

    records.inlineRecord.className = "note";
    StyleInsertion classOnly = PlanStyleInsertion(records, true, "");
    EXPECT_EQ(classOnly.kind, Kind::Span);
    EXPECT_EQ(classOnly.opening, "<SPAN CLASS=\"note\">");
    EXPECT_EQ(classOnly.closing, "</SPAN>");
    // Without the inline box the inline record's class means nothing.
    EXPECT_EQ(PlanStyleInsertion(records, false, "").kind, Kind::Nothing);

    records.inlineRecord.colour = kRed;
    // The compacted inline lines become the STYLE attribute, placed after any CLASS.
    EXPECT_EQ(PlanStyleInsertion(records, true, "").opening,
              "<SPAN CLASS=\"note\" STYLE=\" color:#FF0000; \">");
    records.inlineRecord.className.clear();
    EXPECT_EQ(PlanStyleInsertion(records, true, "").opening, "<SPAN STYLE=\" color:#FF0000; \">");

    // A value on a tag record turns a non-inline insertion into a STYLE block with no closing
    // text.
    tag(records, "U").colour = kRed;
    const StyleInsertion block = PlanStyleInsertion(records, false, "");
    EXPECT_EQ(block.kind, Kind::Block);
    EXPECT_EQ(block.opening, wrapped("U {\r\n    color:#FF0000; \r\n}\r\n"));
    EXPECT_EQ(block.closing, "");
}
