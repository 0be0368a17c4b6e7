#include "markup/TagCompression.h"

#include "markup/TransformProgress.h"

namespace markup {

std::string CompressTags(std::string_view text, const TransformProgress& progress) {
    std::string out;
    out.reserve(text.size());
    ProgressTicker ticker(progress, text.size());
    bool inTag = false;
    bool inBraces = false;
    bool inBlanks = false;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        ticker.at(pos);
        const char c = text[pos];
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (c == '{')
            inBraces = true;
        else if (c == '}')
            inBraces = false;
        if (inTag || inBraces) {
            out += c;
        } else if (c == ' ' || c == '\r' || c == '\n') {
            // The first blank of a run stays only when it is a space; a later line feed still
            // separates by one space, so two lines never run together.
            if (!inBlanks) {
                inBlanks = true;
                if (c == ' ')
                    out += c;
            } else if (c == '\n') {
                out += ' ';
            }
        } else {
            inBlanks = false;
            out += c;
        }
    }
    ticker.at(text.size());
    return out;
}

} // namespace markup
