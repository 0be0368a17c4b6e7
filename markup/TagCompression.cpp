#include "markup/TagCompression.h"

#include "markup/TransformProgress.h"

namespace markup {
namespace {

bool isRuleCharacter(char c) {
    return c == '<' || c == '>' || c == '{' || c == '}' || c == ' ' || c == '\r' || c == '\n';
}

std::size_t plainRunEnd(std::string_view text, std::size_t pos) {
    while (pos < text.size() && !isRuleCharacter(text[pos]))
        ++pos;
    return pos;
}

} // namespace

std::string CompressTags(std::string_view text, const TransformProgress& progress) {
    std::string out;
    out.reserve(text.size());
    ProgressTicker ticker(progress, text.size());
    bool inTag = false;
    bool inBraces = false;
    bool inBlanks = false;
    for (std::size_t pos = 0; pos < text.size();) {
        ticker.at(pos);
        // Characters with no part in the rules are copied as one run.
        const std::size_t run = plainRunEnd(text, pos);
        if (run > pos) {
            out.append(text, pos, run - pos);
            if (!inTag && !inBraces)
                inBlanks = false;
            pos = run;
            continue;
        }
        const char c = text[pos++];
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
