// Any tag or page text through the tag dialogs' readers: they never read outside the text, and
// what they return stays within it.

#include "designers/ImageMarkup.h"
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

bool within(const TextRange& range, std::string_view text) {
    return range.start >= 0 && range.length >= 0 &&
           static_cast<std::size_t>(range.start + range.length) <= text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const int caret = static_cast<int>(data[0] % (text.size() + 1));

    for (const char* name : {"WIDTH=", " ALIGN=", "VALIGN="}) {
        check(ReadAttrNumber(name, text) >= -1);
        AttrIsPercent(name, text);
        check(ReadAttrValue(name, text, data[0] & 1).size() <= text.size());
        check(ReadAttrVAlign(name, text) <= 3 && ReadAttrAlign(name, text) <= 2);
        ReadAttrAlignOrNone(name, text);
    }
    check(ReadToDelimiter(text).size() <= text.size() && JoinLines(text).size() <= text.size());
    check(HexToColour(text) <= 0xFFFFFF);
    check(RemoveSpacesOutsideQuotes(text).size() <= text.size());
    check(MakeIdentifier(text).size() <= text.size());

    for (const auto& kinds : {std::vector<ElementMarkers>{kHorizontalRule},
                              std::vector<ElementMarkers>{kApplet}, kLists}) {
        const Capture capture = CaptureElement(text, 0, kinds);
        check(within({capture.start, capture.length}, text));
        check(capture.captured == text.substr(static_cast<std::size_t>(capture.start),
                                              static_cast<std::size_t>(capture.length)));
    }

    DocumentContains(text, "<BODY");
    if (const auto range = SelectBetween(text, "<TITLE>", "</TITLE>", data[0] & 2))
        check(within(*range, text));
    check(ExtractBetween(text, "<BODY", ">").size() <= text.size());
    if (const auto at = CaretToLineOf(text, "<META", data[0] & 4))
        check(*at >= 0 && static_cast<std::size_t>(*at) <= text.size());
    const int before = FindBeforeCaret(text, caret, "<B");
    const int after = FindAfterCaret(text, caret, "<B");
    check(before >= 0 && before <= caret && (after == 0 || after > caret + 1));

    // The dialogs' readers of a captured element or a whole page, and what they write back.
    buildRule(readRule(text), text);
    buildBody(readBody(pageBodyTag(text)), text);
    const ListFields list = readList(text);
    check(!list.items.empty() && buildList(list, text).lines.size() == list.items.size());
    const PageHeader header = readPageHeader(text);
    const std::vector<TextEdit> edits = pageHeaderEdits(text, header, caret);
    const std::string written = applyEdits(std::string(text), edits);
    const Selection moved = selectionAfterEdits({caret, 0}, edits);
    check(moved.start >= 0 && static_cast<std::size_t>(moved.start) <= written.size());
    ExternalDestinations(text);
    InternalDestinations(text);
    check(JoinTextLines(SplitTextLines(text)) == text);

    // The applet and form readers, and the data files of the predefined applets.
    buildApplet(readApplet(text));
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
    return 0;
}
