// Any tag or page text through the tag dialogs' readers: they never read outside the text, and
// what they return stays within it.

#include "designers/ImageMarkup.h"
#include "designers/MapCapture.h"
#include "designers/MapPolygon.h"
#include "designers/MapReader.h"
#include "designers/MapWriter.h"
#include "designers/MapZone.h"
#include "designers/MapZoneEvents.h"
#include "dialogs/AppletMarkup.h"
#include "dialogs/AttributeReader.h"
#include "dialogs/BodyMarkup.h"
#include "dialogs/ColourHex.h"
#include "dialogs/FormMarkup.h"
#include "dialogs/HeaderMarkup.h"
#include "dialogs/LinkMarkup.h"
#include "dialogs/ListMarkup.h"
#include "dialogs/RuleMarkup.h"
#include "dialogs/TagCapture.h"
#include "markup/DocumentQueries.h"
#include "markup/IdentifierText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace dialogs;
using namespace markup;

namespace {

void check(bool holds) {
    if (!holds)
        std::abort();
}

// True when start and length are non-negative and their sum ends no later than the text: start 3
// with length 2 fits a 5-byte text, start 4 does not.
bool within(const TextRange& range, std::string_view text) {
    return range.start >= 0 && range.length >= 0 &&
           static_cast<std::size_t>(range.start + range.length) <= text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    // The first byte is not text; it sets the caret and the flag bits passed to the readers.
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The caret lies in 0 to the text size: with 9 bytes of text and a first byte of 25 it is 25 %
    // 10 = 5.
    const int caret = static_cast<int>(data[0] % (text.size() + 1));

    // Each reader gets the same three names, and only their bounds are checked: a number of at
    // least -1, a value no longer than the text, vertical alignment up to 3 and alignment up to 2.
    for (const char* name : {"WIDTH=", " ALIGN=", "VALIGN="}) {
        check(ReadAttrNumber(name, text) >= -1);
        AttrIsPercent(name, text);
        check(ReadAttrValue(name, text, data[0] & 1).size() <= text.size());
        check(ReadAttrVAlign(name, text) <= 3 && ReadAttrAlign(name, text) <= 2);
        ReadAttrAlignOrNone(name, text);
    }
    check(ReadToDelimiter(text).size() <= text.size() && JoinLines(text).size() <= text.size());
    // A colour read from any text must fit in 24 bits.
    check(HexToColour(text) <= 0xFFFFFF);
    check(RemoveSpacesOutsideQuotes(text).size() <= text.size());
    check(MakeIdentifier(text).size() <= text.size());

    for (const auto& kinds : {std::vector<ElementMarkers>{kHorizontalRule},
                              std::vector<ElementMarkers>{kApplet}, kLists}) {
        // Each capture searches from offset 0, and the captured text must be exactly the slice
        // that its start and length name.
        const Capture capture = CaptureElement(text, 0, kinds);
        check(within({capture.start, capture.length}, text));
        check(capture.captured == text.substr(static_cast<std::size_t>(capture.start),
                                              static_cast<std::size_t>(capture.length)));
    }

    DocumentContains(text, "<BODY");
    // Bits of the first byte vary the optional flags, so inputs cover both settings of each.
    if (const auto range = SelectBetween(text, "<TITLE>", "</TITLE>", data[0] & 2))
        check(within(*range, text));
    check(ExtractBetween(text, "<BODY", ">").size() <= text.size());
    if (const auto at = CaretToLineOf(text, "<META", data[0] & 4))
        check(*at >= 0 && static_cast<std::size_t>(*at) <= text.size());
    const int before = FindBeforeCaret(text, caret, "<B");
    const int after = FindAfterCaret(text, caret, "<B");
    // The search before the caret must return 0 to caret; the search after it must return 0 or a
    // position beyond caret + 1.
    check(before >= 0 && before <= caret && (after == 0 || after > caret + 1));

    // The dialogs' readers of a captured element or a whole page, and what they write back.
    buildRule(readRule(text), text);
    buildBody(readBody(pageBodyTag(text)), text);
    const ListFields list = readList(text);
    // The list must hold at least one item, even for text with no list, and building it must write
    // one line per item.
    check(!list.items.empty() && buildList(list, text).lines.size() == list.items.size());
    const PageHeader header = readPageHeader(text);
    const std::vector<TextEdit> edits = pageHeaderEdits(text, header, caret);
    const std::string written = applyEdits(std::string(text), edits);
    // A caret moved through the header edits must still lie inside the edited text.
    const Selection moved = selectionAfterEdits({caret, 0}, edits);
    check(moved.start >= 0 && static_cast<std::size_t>(moved.start) <= written.size());
    ExternalDestinations(text);
    InternalDestinations(text);
    // Splitting into lines and joining them again must give back every byte.
    check(JoinTextLines(SplitTextLines(text)) == text);

    // The applet and form readers, and the data files of the predefined applets.
    buildApplet(readApplet(text));
    // Starting at -1 forces the first node to depth 0; after that a node may go at most one level
    // deeper than the one before, but may climb back any number.
    int depth = -1;
    for (const AppletNode& node : readAppletTree(text)) {
        check(node.depth >= 0 && node.depth <= depth + 1 && !node.text.empty());
        depth = node.depth;
    }
    const AppletScript script = readAppletScript(text);
    check(script.helpContext >= 0 && script.subFolder.size() <= text.size());
    buildFormTag(readForm(text));
    buildField(readField(text));
    check(inputGroupLength(text) <= text.size());
    caretInsideForm(text, caret);

    // The image dialog's reader of a captured tag and its capture of one in a selection.
    if (const auto image = designers::readImage(text)) {
        check(image->source.size() <= text.size() && image->alt.size() <= text.size());
        designers::buildImage(*image, data[0] & 1, text);
    }
    const Capture image = designers::captureImage(text, 0, data[0] & 1);
    check(within({image.start, image.length}, text));

    // The image map designer's readers of a captured map and of its zones, and what it writes.
    const Capture map = designers::captureMap(text, 0);
    check(within({map.start, map.length}, text));
    const designers::MapReading reading = designers::readMap(text);
    check(reading.imageTag.size() <= text.size() && reading.zones.size() <= text.size());
    designers::mapText(reading.name, reading.zones, reading.imageTag);
    designers::mapPictureFile(reading.imageTag);
    const designers::MapPictureSize shown = designers::mapDisplaySize(text, {1, 1});
    check(shown.width >= 0 && shown.width <= designers::kMapBoxMaximum && shown.height >= 0);
    // The whole text is given as one zone, and its drawing may hold at most half as many vertices
    // as the text has bytes.
    for (const designers::ZoneDrawing& drawing : designers::zoneDrawings({std::string(text)}))
        check(drawing.vertices.size() <= text.size() / 2);
    const designers::ZoneEvents events = designers::readZoneEvents(text);
    // Each event script read must stay within 255 bytes.
    check(events.mouseOver.size() <= 255 && events.mouseOut.size() <= 255);
    designers::zoneWithEvents(text, {"a()", "b()"});
    designers::zoneFromPrevious("<AREA SHAPE=\"RECT\" COORDS=\"0,0,1,1\"", text);

    // Random polygons from the bytes: closing one never gives a vertex outside the edges' extent.
    designers::MapPolygon placed;
    // Byte pairs of the text become up to eight points, each coordinate in 0 to 255.
    for (std::size_t i = 0; i + 1 < text.size() && placed.size() < 8; i += 2)
        placed.push_back(
            {static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1])});
    // With four points or more the last one becomes next, leaving at least three placed points, so
    // the edge from the last placed point to next has at least two earlier edges to meet.
    if (placed.size() >= 4) {
        const designers::MapPoint next = placed.back();
        placed.pop_back();
        // Every meeting point of that edge with an earlier edge must be finite.
        for (std::size_t k = 0; k + 1 < placed.size(); ++k)
            if (const auto meeting =
                    designers::edgesMeet(placed.back(), next, placed[k], placed[k + 1]))
                check(std::isfinite(meeting->x) && std::isfinite(meeting->y));
        // All inputs lie in 0 to 255, so every vertex of a closed polygon must too.
        if (const auto closed = designers::closeByCrossing(placed, next))
            for (const designers::MapPoint vertex : *closed)
                check(vertex.x >= 0 && vertex.x <= 255 && vertex.y >= 0 && vertex.y <= 255);
    }
    return 0;
}
