#include "dialogs/TagCapture.h"

#include <gtest/gtest.h>

using namespace dialogs;

TEST(TagCapture, NarrowsTheSelectionToTheElement) {
    struct Case {
        const char* selection;
        std::vector<ElementMarkers> kinds;
        int start, length;
        const char* captured;
    } cases[] = {
        // The selection starts at 100 in the document.
        {"<hr size=3> more", {kHorizontalRule}, 100, 11, "<hr size=3>"},
        {"plain text", {kHorizontalRule}, 100, 0, ""},
        {"a <HR> b <HR SIZE=2>", {kHorizontalRule}, 102, 4, "<HR>"},
        {"x <HR SIZE=2", {kHorizontalRule}, 102, 0, ""}, // no end: the caret goes to the opening
        {"<Applet code=a>\r\n<PARAM>\r\n</applet> more",
         {kApplet},
         100,
         35,
         "<Applet code=a>\r\n<PARAM>\r\n</applet>"},
        // A closing tag before the opening text is not the element's end.
        {"</OBJECT> <OBJECT data=x></OBJECT>", {kObject}, 110, 24, "<OBJECT data=x></OBJECT>"},
        {"<P><ul><li>a</ul><ol><li>b</ol>", kLists, 103, 14, "<ul><li>a</ul>"},
        {"<DL><DT>x</DL></OL>", kLists, 100, 14, "<DL><DT>x</DL>"}, // its own kind's end
        {"<MENU><LI>x", kLists, 100, 0, ""},
    };
    for (const Case& c : cases) {
        const Capture capture = CaptureElement(c.selection, 100, c.kinds);
        EXPECT_EQ(capture.start, c.start) << c.selection;
        EXPECT_EQ(capture.length, c.length) << c.selection;
        EXPECT_EQ(capture.captured, c.captured) << c.selection;
    }
}
