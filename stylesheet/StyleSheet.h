#pragma once
// The style text the editor writes: the declarations of each record, grouped in eight lines, the
// rules with their selectors, the STYLE element around them and the block that links an external
// sheet. Every line ends with CR LF.

#include "stylesheet/StyleRecord.h"

#include <string>
#include <string_view>

namespace stylesheet {

// The declaration lines of one record ("    name:value; ...", CR LF after each), empty when
// nothing is set.
std::string DeclarationLines(const RBalise& record);

// inlineOnly: the declaration lines of the inline record alone. Otherwise the rules of every
// record with a tag name, inside a STYLE element, after the block that links source when it
// is not empty. Empty when there is nothing to write.
std::string BuildStyleSheet(const StyleRecords& records, bool inlineOnly,
                            const std::string& source);

// The content of a .css file: the @import line of source when it is not empty, then the rules of
// every record with a tag name, without STYLE element or comment marks.
std::string StyleSheetFile(const StyleRecords& records, const std::string& source);

// The declaration lines as one line: line ends removed and runs of blanks made single.
std::string CompactInline(std::string_view text);

// What OK writes into the document.
struct StyleInsertion {
    enum class Kind {
        Nothing, // nothing to write: the editor says so and stays open
        Block,   // opening goes in at the caret, inside HEAD when the user agrees
        Span     // opening and closing go around the selection
    };
    Kind kind = Kind::Nothing;
    std::string opening;
    std::string closing;
};

// inlineBox: the inline check box is on, so the inline record (and its class) is what counts.
StyleInsertion PlanStyleInsertion(const StyleRecords& records, bool inlineBox,
                                  const std::string& source);

} // namespace stylesheet
