/*
 * readRule parses a captured HR tag into RuleFields, and buildRule writes them back, leaving out
 * every attribute that equals its default, so a default rule is a bare <HR>. Given the captured
 * text, buildRule also keeps the attributes the fields don't own, after its own ones.
 */
#include "dialogs/RuleMarkup.h"

#include <gtest/gtest.h>

using namespace dialogs;

TEST(RuleMarkup, ReadsACapturedRuleAndWritesItAgain) {
    struct Case {
        const char* captured;
        const char* written;
    } cases[] = {
        {"<HR>", "<HR>"},
        {"<hr width=\"80%\" align=RIGHT noshade>", "<HR WIDTH=80% ALIGN=right NOSHADE>"},
        {"<HR WIDTH=320 SIZE=3 COLOR=\"#808080\">", "<HR WIDTH=320 SIZE=3 COLOR=\"#808080\">"},
        {"<HR COLOR=red SIZE=12>",
         "<HR>"}, // a colour name reads as black, a size out of range as 1
        {"<HR WIDTH=150% ALIGN=justify>", "<HR>"}, // kept within 100; unknown alignment: middle
        {"<HR WIDTH=0>", "<HR>"},                  // no width at all
        {"<HR\r\nALIGN=left\r\nWIDTH=50%>", "<HR WIDTH=50% ALIGN=left>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildRule(readRule(c.captured)), c.written) << c.captured;
}

TEST(RuleMarkup, FieldsOfARule) {
    // A quoted "80%" reads as the number 80 with the percent flag, and noshade reads as shadow
    // switched off.
    const RuleFields fields = readRule("<hr width=\"80%\" align=RIGHT noshade>");
    EXPECT_TRUE(fields.percent);
    EXPECT_EQ(fields.width, 80);
    EXPECT_EQ(fields.align, RuleAlign::Right);
    EXPECT_FALSE(fields.shadow);

    RuleFields pixels;
    // A pixel width of 100 is written without a percent sign, and once the width is reset, WIDTH
    // is dropped.
    pixels.percent = false;
    pixels.width = 100;
    EXPECT_EQ(buildRule(pixels), "<HR WIDTH=100>");
    pixels.width.reset();
    EXPECT_EQ(buildRule(pixels), "<HR>");
}

// Foreign attributes such as class, data-x, id, title and STYLE follow the owned ones, unchanged.
TEST(RuleMarkup, ReEditingKeepsTheAttributesTheDialogDoesNotOwn) {
    struct Case {
        const char* captured;
        void (*edit)(RuleFields&);
        const char* written;
    } cases[] = {
        {"<HR width=\"80%\" class=\"rule\" data-x=1>", [](RuleFields&) {},
         "<HR WIDTH=80% class=\"rule\" data-x=1>"},
        {"<hr id=top noshade title='a b' color=\"#808080\">",
         [](RuleFields& f) {
             f.shadow = true;
             // With shadow restored and colour 0, which is the default that an unreadable colour
             // name also gives, both NOSHADE and COLOR vanish.
             f.colour = 0;
         },
         "<HR id=top title='a b'>"},
        {"<HR Width=50 STYLE=\"margin:0\" SIZE=4>",
         [](RuleFields& f) {
             f.width.reset();
             // A size of 2 is written, even though the captured 4 is dropped along with the width.
             f.size = 2;
         },
         "<HR SIZE=2 STYLE=\"margin:0\">"},
    };
    for (const Case& c : cases) {
        RuleFields fields = readRule(c.captured);
        c.edit(fields);
        EXPECT_EQ(buildRule(fields, c.captured), c.written) << c.captured;
    }
}
