/*
 * Checks how image fields turn into an IMG or form INPUT tag, how a captured tag is read back into
 * fields, how a tag is found inside a selection, and how typed box values and the preview layout
 * are held to range. The builder and the reader are paired in the re-edit test: the captured text
 * is read into fields and then passed again to the builder, which writes the known attributes and
 * appends the unknown ones. Each table test builds its cases as a local aggregate array and tags
 * any failure with the case's name.
 */
#include "designers/ImageMarkup.h"

#include <gtest/gtest.h>

using namespace designers;

namespace {

// Baseline fields for the first test: every case starts from a fresh copy, so each expected tag
// shares this SRC, WIDTH, HEIGHT, ALT and ALIGN unless its change alters them.
ImageFields logo() {
    ImageFields fields;
    fields.source = "pics/logo.gif";
    fields.width = "120";
    fields.height = "60";
    fields.alt = "Logo";
    fields.align = ImageAlign::Left;
    return fields;
}

} // namespace

// The expected strings fix the attribute order: SRC, LOWSRC, BORDER, WIDTH, HEIGHT, NAME, ALT,
// VSPACE, DYNSRC, LOOP, START, CONTROLS, ISMAP, the event handlers, then ALIGN last.
TEST(ImageMarkup, BuildsTheTagInItsOrder) {
    struct Case {
        const char* name;
        // A lambda with no captures converts to a plain function pointer, which lets each case sit
        // in this aggregate array.
        void (*change)(ImageFields&);
        const char* tag;
    } cases[] = {
        {"logo", [](ImageFields&) {},
         "<IMG SRC=\"pics/logo.gif\" BORDER=0 WIDTH=120 HEIGHT=60 ALT=\"Logo\" ALIGN=left>"},
        {"width 0 and empty height write no size",
         [](ImageFields& f) {
             // With width "0" and height empty, neither WIDTH nor HEIGHT is written, while
             // BORDER=0 still is.
             f.width = "0";
             f.height = "";
         },
         "<IMG SRC=\"pics/logo.gif\" BORDER=0 ALT=\"Logo\" ALIGN=left>"},
        {"space 1 writes nothing, 0 writes 0",
         [](ImageFields& f) {
             // For spacing the value "1" is left out but "0" is written, so the expected tag has
             // VSPACE=0 and no HSPACE.
             f.hspace = "1";
             f.vspace = "0";
         },
         "<IMG SRC=\"pics/logo.gif\" BORDER=0 WIDTH=120 HEIGHT=60 ALT=\"Logo\" VSPACE=0 "
         "ALIGN=left>"},
        {"empty border writes 0", [](ImageFields& f) { f.border = ""; },
         "<IMG SRC=\"pics/logo.gif\" BORDER=0 WIDTH=120 HEIGHT=60 ALT=\"Logo\" ALIGN=left>"},
        {"name made an identifier, quotes escaped",
         [](ImageFields& f) {
             // The literal is split so the hex escape ends at E9; written as one literal, the
             // following "b" would be read as another hex digit of the escape. The expected NAME
             // is "Debutimage", with the blank removed.
             f.name = "D\xE9"
                      "but image";
             // Quotes and ">" in ALT are expected as &quot; and &gt;, so the value cannot end the
             // attribute or the tag early.
             f.alt = "a \"b\" >";
         },
         "<IMG SRC=\"pics/logo.gif\" BORDER=0 WIDTH=120 HEIGHT=60 NAME=\"Debutimage\" "
         "ALT=\"a &quot;b&quot; &gt;\" ALIGN=left>"},
        {"video, map and events",
         [](ImageFields& f) {
             // Bottom alignment writes no ALIGN at all. Zero sizes and an empty ALT drop WIDTH,
             // HEIGHT and ALT.
             f.align = ImageAlign::Bottom;
             f.width = f.height = "0";
             f.alt = "";
             f.lowSource = "low.gif";
             // Fills source, loop, controls and start event in that order. Start event 1 comes out
             // as START=MOUSEOVER and controls as a bare CONTROLS.
             f.video = {"v.avi", "-1", true, 1};
             f.ismap = true;
             f.onLoad = "go()";
             f.onError = "bad()";
         },
         "<IMG SRC=\"pics/logo.gif\" LOWSRC=\"low.gif\" BORDER=0 DYNSRC=\"v.avi\" LOOP=-1 "
         "START=MOUSEOVER CONTROLS ISMAP onLoad=\"go()\" onError=\"bad()\">"},
    };
    for (const Case& c : cases) {
        ImageFields fields = logo();
        c.change(fields);
        EXPECT_EQ(buildImage(fields, false), c.tag) << c.name;
    }
}

// For a form image the builder writes an INPUT tag and leaves out DYNSRC and ISMAP even though
// both are set. Default fields still give BORDER=0.
TEST(ImageMarkup, FormImageHasNoVideoNorMap) {
    ImageFields fields;
    fields.source = "go.gif";
    fields.video = {"v.avi", "1", false, 0};
    fields.ismap = true;
    EXPECT_EQ(buildImage(fields, true), "<INPUT TYPE=\"image\" SRC=\"go.gif\" BORDER=0>");
}

// Giving the builder the captured tag as its third argument keeps the attributes it does not know
// (class, data-x), appended after the known ones in their original spelling.
TEST(ImageMarkup, ReEditingKeepsUnknownAttributes) {
    const std::string captured = "<IMG class=\"wide\" SRC=\"a.gif\" data-x=1 BORDER=2>";
    const ImageFields fields = *readImage(captured);
    EXPECT_EQ(buildImage(fields, false, captured),
              "<IMG SRC=\"a.gif\" BORDER=2 class=\"wide\" data-x=1>");
}

// The reader takes lower case, mixed-case handler names and quoted values with blanks. It stops at
// the first ">", so the trailing ALT="no" is not read, and a handler that is absent reads as
// empty.
TEST(ImageMarkup, ReadsACapturedTag) {
    const ImageFields f =
        *readImage("<img src=\"my pic.gif\" lowsrc=\"l o.gif\" border=3 width=120 height=60 "
                   "hspace=4 vspace=5 name=logo alt=\"The logo\" align=absmiddle ismap "
                   "dynsrc=\"v.avi\" loop=-1 controls start=mouseover onLoad=\"a()\" "
                   "onerror=\"b()\">trailing ALT=\"no\"");
    EXPECT_EQ(f.source, "my pic.gif");
    EXPECT_EQ(f.lowSource, "l o.gif");
    EXPECT_EQ(f.border, "3");
    EXPECT_EQ(f.width, "120");
    EXPECT_EQ(f.height, "60");
    EXPECT_EQ(f.hspace, "4");
    EXPECT_EQ(f.vspace, "5");
    EXPECT_EQ(f.name, "logo");
    EXPECT_EQ(f.alt, "The logo");
    EXPECT_EQ(f.align, ImageAlign::AbsMiddle);
    EXPECT_TRUE(f.ismap);
    EXPECT_EQ(f.video.source, "v.avi");
    EXPECT_EQ(f.video.loop, "-1");
    EXPECT_TRUE(f.video.controls);
    EXPECT_EQ(f.video.startEvent, 1);
    EXPECT_EQ(f.onLoad, "a()");
    EXPECT_EQ(f.onAbort, "");
    EXPECT_EQ(f.onError, "b()");
}

TEST(ImageMarkup, ReadingEdgeCases) {
    struct Case {
        const char* name;
        const char* tag;
        ImageAlign current;
        std::string ImageFields::*field;
        const char* expected;
    } cases[] = {
        {"source after a video source", "<IMG DYNSRC=\"a.avi\" SRC=\"b.gif\">", ImageAlign::Bottom,
         &ImageFields::source, "b.gif"},
        {"source after a low source", "<IMG LOWSRC=\"l.gif\"\r\nSRC=\"b.gif\">", ImageAlign::Bottom,
         &ImageFields::source, "b.gif"},
        {"no border reads 0", "<IMG SRC=a.gif>", ImageAlign::Bottom, &ImageFields::border, "0"},
        {"no width reads 0", "<IMG SRC=a.gif>", ImageAlign::Bottom, &ImageFields::width, "0"},
        {"no spacing stays empty", "<IMG SRC=a.gif>", ImageAlign::Bottom, &ImageFields::hspace, ""},
        {"form image", "<INPUT TYPE=\"image\" SRC=\"go.gif\" NAME=send>", ImageAlign::Bottom,
         &ImageFields::source, "go.gif"},
        {"a value cut by the end of the text", "<IMG SRC=\"cut", ImageAlign::Bottom,
         &ImageFields::source, ""},
    };
    // The second argument is the alignment kept when the tag has an ALIGN value the reader does
    // not know. SRC must be found even after DYNSRC or LOWSRC, whose names end in SRC. A missing
    // BORDER or WIDTH reads "0" but a missing HSPACE stays empty, and a quoted value cut off by
    // the end of the text reads as empty.
    for (const Case& c : cases)
        EXPECT_EQ((*readImage(c.tag, c.current)).*c.field, c.expected) << c.name;
    // Text with no image tag gives an empty result, which the other cases dereference only because
    // they hold a tag.
    EXPECT_FALSE(readImage("<B>no picture</B>"));
}

// With no ALIGN the result is Bottom even when the current alignment is Right, so VALIGN is not
// taken for ALIGN. An unknown value such as "center" keeps the current one. A missing or
// non-numeric LOOP reads "0", unlike the default video's "1".
TEST(ImageMarkup, ReadsAlignmentAndLoop) {
    struct Case {
        const char* tag;
        ImageAlign current;
        ImageAlign align;
        const char* loop;
    } cases[] = {
        {"<IMG SRC=\"top.gif\" ALIGN=left>", ImageAlign::Bottom, ImageAlign::Left, "0"},
        {"<IMG SRC=a.gif ALIGN=\"ABSMIDDLE\" LOOP=3>", ImageAlign::Bottom, ImageAlign::AbsMiddle,
         "3"},
        {"<IMG SRC=a.gif VALIGN=top>", ImageAlign::Right, ImageAlign::Bottom, "0"},
        {"<IMG SRC=a.gif ALIGN=center LOOP=-1>", ImageAlign::Right, ImageAlign::Right, "-1"},
        {"<IMG SRC=a.gif ALIGN=texttop LOOP=x>", ImageAlign::Bottom, ImageAlign::TextTop, "0"},
    };
    for (const Case& c : cases) {
        const ImageFields fields = *readImage(c.tag, c.current);
        EXPECT_EQ(fields.align, c.align) << c.tag;
        EXPECT_EQ(fields.video.loop, c.loop) << c.tag;
    }
    EXPECT_EQ(defaultVideo().loop, "1");
}

// The selection is taken to start at offset 10, so start is 10 plus the tag's offset: "ab<img"
// puts it at 12. With no tag found the capture is empty and start stays 10. IMG must be followed
// by a blank, and when both INPUT spellings appear the quoted one, at offset 20, is the one
// captured.
TEST(ImageMarkup, CapturesTheTagInTheSelection) {
    struct Case {
        const char* name;
        const char* selection;
        bool formImage;
        int start;
        const char* captured;
    } cases[] = {
        {"image", "ab<img src=a.gif>cd", false, 12, "<img src=a.gif>"},
        {"image without its end", "ab<img src=a.gif", false, 10, ""},
        {"no blank after IMG", "<IMGX>", false, 10, ""},
        {"quoted form image", "<INPUT TYPE=IMAGE a><input type=\"image\" b>", true, 30,
         "<input type=\"image\" b>"},
        {"unquoted form image", "x<input type=image src=b.gif>", true, 11,
         "<input type=image src=b.gif>"},
    };
    for (const Case& c : cases) {
        const dialogs::Capture capture = captureImage(c.selection, 10, c.formImage);
        EXPECT_EQ(capture.captured, c.captured) << c.name;
        EXPECT_EQ(capture.start, c.start) << c.name;
        // Length always equals the captured text's size, which is also 0 when nothing is captured.
        EXPECT_EQ(capture.length, static_cast<int>(capture.captured.size())) << c.name;
    }
}

// sizeBoxText keeps an empty entry empty, turns a non-number or a negative value into the fallback
// (77 here) and holds values over 9999 at 9999. borderBoxText turns empty or bad input into "0"
// and does not hold large values.
TEST(ImageMarkup, BoxRules) {
    struct Case {
        const char* typed;
        const char* size;
        const char* border;
    } cases[] = {
        {"", "", "0"},
        {"0", "0", "0"},
        {"120", "120", "120"},
        {"abc", "77", "0"},
        {"-5", "77", "0"},
        {"12000", "9999", "12000"},
        {"9999", "9999", "9999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sizeBoxText(c.typed, 77), c.size) << c.typed;
        EXPECT_EQ(borderBoxText(c.typed), c.border) << c.typed;
    }
}

TEST(ImageMarkup, PreviewLayout) {
    ImageFields fields;
    // With no picture size and default fields the frame is the empty box.
    EXPECT_EQ(layoutPreview(0, 0, fields).frame, Box());
    fields.border = "2";
    fields.hspace = "10";
    fields.vspace = "x";
    fields.width = "50";
    fields.height = "0";
    // Tracing: the picture starts at x 13 = hspace 10 + border 2 + 1, and at y 3 because the
    // unreadable vspace counts as 0. Its width is the typed 50, and height 0 falls back to the
    // picture's own 60. The frame is the picture grown by the border on each side: 13 - 2 = 11 and
    // 50 + 2 * 2 = 54.
    const PreviewLayout layout = layoutPreview(120, 60, fields);
    EXPECT_EQ(layout.picture, (Box{13, 3, 50, 60}));
    EXPECT_EQ(layout.frame, (Box{11, 1, 54, 64}));
    // Width and border are each held at 9999 before the frame is laid out, so its width is 9999
    // plus twice 9999.
    fields.border = fields.width = "999999999"; // as a read tag may hold them
    EXPECT_EQ(layoutPreview(120, 60, fields).frame.width, 9999 + 2 * 9999);
}
