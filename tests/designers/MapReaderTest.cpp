/*
 * Checks reading a captured image map back into its name, its image tag with USEMAP taken out, and
 * its zone tags. It also checks finding the map and its image within a selection, picking the
 * picture file and display size from the tag, and writing the map again in pieces. The first test
 * ties reader and writer together: text the writer produced must come back unchanged after a read
 * and a write.
 */
#include "designers/MapReader.h"
#include "designers/MapCapture.h"
#include "designers/MapWriter.h"

#include <gtest/gtest.h>

using namespace designers;

namespace {

// Writer layout: the MAP line, each zone indented by two blanks, every line ending in CRLF, then
// </MAP> and the image tag carrying USEMAP.
const std::string kWritten = "<MAP NAME=\"m\">\r\n"
                             "  <AREA SHAPE=\"RECT\" COORDS=\"10,20,110,70\" HREF=\"page.htm\">\r\n"
                             "  <AREA SHAPE=\"CIRCLE\" COORDS=\"60,60,25\" NOHREF>\r\n"
                             "</MAP>\r\n"
                             "<IMG SRC=\"a.gif\" USEMAP=\"#m\">";

using Zones = std::vector<std::string>;

} // namespace

// The reader strips USEMAP from the image tag and the indent from each zone, and mapText puts both
// back, so the round trip gives the same text byte for byte.
TEST(MapReader, DesignerWrittenMapIsWrittenBackUnchanged) {
    const MapReading reading = readMap(kWritten);
    EXPECT_EQ(reading.name, "m");
    EXPECT_EQ(reading.imageTag, "<IMG SRC=\"a.gif\">");
    EXPECT_EQ(reading.zones,
              (Zones{"<AREA SHAPE=\"RECT\" COORDS=\"10,20,110,70\" HREF=\"page.htm\">",
                     "<AREA SHAPE=\"CIRCLE\" COORDS=\"60,60,25\" NOHREF>"}));
    EXPECT_EQ(mapText(reading.name, reading.zones, reading.imageTag), kWritten);
}

// The reader needs MAP NAME for anything at all, </MAP> for any zones and IMG for the image tag.
// An AREA with no ">" is kept up to the end of its line, text after the last zone's ">" is
// dropped, and an unquoted or unclosed USEMAP value is removed with the text it runs over.
TEST(MapReader, TakesAnyCapturedText) {
    struct Case {
        const char* name;
        std::string captured;
        std::string mapName;
        std::string imageTag;
        Zones zones;
    } cases[] = {
        {"no name reads nothing", "<MAP><AREA SHAPE=RECT></MAP><IMG SRC=a.gif>", "", "", {}},
        {"no IMG reads only the name", "<MAP NAME=m><AREA SHAPE=RECT></MAP>", "m", "", {}},
        {"no </MAP> reads no zones",
         "<MAP NAME=m><AREA SHAPE=RECT><IMG SRC=a.gif>",
         "m",
         "<IMG SRC=a.gif>",
         {}},
        {"AREA without \">\" kept whole",
         "<MAP NAME=m>\r\n <AREA SHAPE=RECT COORDS=\"1,2,3,4\" \r\n</MAP><IMG SRC=a.gif>",
         "m",
         "<IMG SRC=a.gif>",
         {"<AREA SHAPE=RECT COORDS=\"1,2,3,4\""}},
        {"lower case, unquoted USEMAP, text after the last zone dropped",
         "<map name=m><area shape=rect>\ttail</map><img src=a.gif usemap=#m width=5>",
         "m",
         "<img src=a.gif width=5>",
         {"<area shape=rect>"}},
        {"IMG without \">\"",
         "<MAP NAME=m></MAP><IMG SRC=a.gif USEMAP=\"#m",
         "m",
         "<IMG SRC=a.gif",
         {}},
        {"unclosed USEMAP value keeps the \">\"",
         "<MAP NAME=m></MAP><IMG USEMAP=\"#m SRC=a>",
         "m",
         "<IMG>",
         {}},
    };
    for (const Case& c : cases) {
        const MapReading reading = readMap(c.captured);
        EXPECT_EQ(reading.name, c.mapName) << c.name;
        EXPECT_EQ(reading.imageTag, c.imageTag) << c.name;
        EXPECT_EQ(reading.zones, c.zones) << c.name;
    }
}

// All 3000 zones are read; the reader sets no count limit.
TEST(MapReader, ThousandsOfZones) {
    std::string captured = "<MAP NAME=m>";
    for (int i = 0; i < 3000; ++i)
        captured += "<AREA SHAPE=\"RECT\" COORDS=\"0,0,1,1\" NOHREF>";
    captured += "</MAP><IMG SRC=a.gif>";
    EXPECT_EQ(readMap(captured).zones.size(), 3000u);
}

// A non-empty LOWSRC is the file shown, over SRC. The size comes from WIDTH and HEIGHT, held at
// 9999, and falls back to the picture's own size (40 by 30 here) when they are missing or WIDTH is
// 0.
TEST(MapReader, PictureFileAndDisplaySize) {
    struct Case {
        const char* name;
        const char* tag;
        const char* file;
        MapPictureSize size;
    } cases[] = {
        {"SRC at the tag's size",
         "<IMG SRC=\"my pics/a.gif\" WIDTH=\"200\" HEIGHT=100>",
         "my pics/a.gif",
         {200, 100}},
        {"LOWSRC before SRC, own size",
         "<IMG SRC=\"a.gif\" LOWSRC=\"low.jpg\">",
         "low.jpg",
         {40, 30}},
        {"empty LOWSRC gives SRC, WIDTH=0 gives own",
         "<IMG LOWSRC=\"\" SRC=\"a.gif\" WIDTH=0>",
         "a.gif",
         {40, 30}},
        {"huge size held", "<IMG SRC=a.gif WIDTH=99999999 HEIGHT=20>", "a.gif", {9999, 20}},
        {"no tag", "", "", {40, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mapPictureFile(c.tag), c.file) << c.name;
        EXPECT_EQ(mapDisplaySize(c.tag, {40, 30}), c.size) << c.name;
    }
}

// The selection is taken to start at 100. The capture starts at the <MAP NAME= (offset 2 gives
// 102) and runs through the ">" of the image tag after it, 47 characters here. With no map the
// start stays 100 and openingFound is false. With no complete image tag after the map the start is
// at the map and the length is 0.
TEST(MapCapture, FromMapNameThroughTheImageTag) {
    struct Case {
        const char* name;
        std::string selection;
        int start;
        int length;
        bool found;
    } cases[] = {
        {"map inside other text", "ab<map name=m>\r\n</MAP>\r\n<img src=a.gif usemap=#m>cd", 102,
         47, true},
        {"no <MAP NAME= leaves the caret at the selection's start", "<P><IMG SRC=a.gif>", 100, 0,
         false},
        {"no <IMG SRC= leaves the caret at the map", "x<MAP NAME=m></MAP>", 101, 0, true},
        {"image first is not captured", "<IMG SRC=a.gif USEMAP=#m><MAP NAME=m></MAP>", 125, 0,
         true},
        {"image tag without \">\"", "<MAP NAME=m></MAP><IMG SRC=a.gif", 100, 0, true},
    };
    for (const Case& c : cases) {
        const dialogs::Capture capture = captureMap(c.selection, 100);
        EXPECT_EQ(capture.start, c.start) << c.name;
        EXPECT_EQ(capture.length, c.length) << c.name;
        EXPECT_EQ(capture.openingFound, c.found) << c.name;
        // A non-empty capture must be exactly the selection's text at that offset and length.
        EXPECT_EQ(capture.captured,
                  c.length ? c.selection.substr(std::size_t(c.start - 100), std::size_t(c.length))
                           : "")
            << c.name;
    }
}

// The pieces are the opening MAP line, a CRLF, the indented zones, the closing line, and the image
// tag with USEMAP inserted before its ">". With no image tag only the first, second and fourth
// pieces are written. A name that mapIdentifier empties is still written, giving NAME="" and "#".
TEST(MapWriter, WritesTheFivePieces) {
    struct Case {
        const char* name;
        std::string mapName;
        Zones zones;
        std::string imageTag;
        std::vector<std::string> pieces;
    } cases[] = {
        {"nothing drawn, no picture", "m", {}, "", {"<MAP NAME=\"m\">", "\r\n", "</MAP>\r\n"}},
        {"two zones and a picture",
         "plan",
         {"<AREA SHAPE=\"RECT\" COORDS=\"10,20,110,70\" HREF=\"page.htm\">",
          "<AREA SHAPE=\"CIRCLE\" COORDS=\"60,60,25\" NOHREF>"},
         "<IMG SRC=\"plan.gif\" WIDTH=\"200\" HEIGHT=\"100\">",
         {"<MAP NAME=\"plan\">", "\r\n",
          "  <AREA SHAPE=\"RECT\" COORDS=\"10,20,110,70\" HREF=\"page.htm\">\r\n"
          "  <AREA SHAPE=\"CIRCLE\" COORDS=\"60,60,25\" NOHREF>\r\n",
          "</MAP>\r\n", "<IMG SRC=\"plan.gif\" WIDTH=\"200\" HEIGHT=\"100\" USEMAP=\"#plan\">"}},
        {"a name MakeIdentifier empties",
         mapIdentifier("-!? \"<>"),
         {},
         "<IMG SRC=a.gif>",
         {"<MAP NAME=\"\">", "\r\n", "</MAP>\r\n", "<IMG SRC=a.gif USEMAP=\"#\">"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapInsertions(c.mapName, c.zones, c.imageTag), c.pieces) << c.name;
    // mapIdentifier drops the blank, so "plan 2" loses its space.
    EXPECT_EQ(mapIdentifier("plan 2\xE9"), "plan2e");
}
