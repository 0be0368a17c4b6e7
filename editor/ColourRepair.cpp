#include "editor/ColourRepair.h"

#include "editor/ColourScan.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace {

// Characters that can stand inside a "<!--" or "-->" read as a whole; a scan can only resume
// before any other character.
bool mayBeInsideMarker(char c) {
    return c == '!' || c == '-' || c == '>';
}

// Reads the scanner's state before a position from the classes of the characters before it.
// Only characters at or after floor may be read (the text before it is not the text those
// classes were given for); nullopt when the answer needs more. kWholeText: everything may be
// read, and the text really starts at 0.
constexpr int kWholeText = std::numeric_limits<int>::min();

template <class ClassAt> class StateReader {
public:
    StateReader(const ClassedText& text, ClassAt classAt, int floor)
        : m_text(text), m_classAt(classAt), m_floor(floor) {}

    std::optional<TextClass> before(int pos) const {
        // A "<!-->" closes the comment only when its "<" stood inside one already, which may
        // hang on the "<!-->" before it, and so on: the chain is followed back in a loop.
        int overlaps = 0;
        std::optional<TextClass> state;
        for (;;) {
            int overlap = 0;
            state = decidedBefore(pos, overlap);
            if (!state || overlap == 0)
                break;
            ++overlaps;
            pos -= overlap;
        }
        for (; state && overlaps > 0; --overlaps)
            state = *state == TextClass::Comment ? TextClass::Text : TextClass::Comment;
        return state;
    }

private:
    // The state before pos as the character before it decides it; when that character ends a
    // "<!-->" or "<!--->", overlap is set to its length and the state depends on the one before
    // its "<" (comment: the dashes close it; else they belong to the opener).
    std::optional<TextClass> decidedBefore(int pos, int& overlap) const {
        if (pos - 1 < m_floor)
            return std::nullopt;
        if (pos <= 0)
            return TextClass::Text;
        switch (m_classAt(pos - 1)) {
        case TextClass::Text:
            return TextClass::Text;
        case TextClass::Tag:
            // A tag's ">" always ends it.
            return m_text.charAt(pos - 1) == '>' ? TextClass::Text : TextClass::Tag;
        case TextClass::Comment:
            break;
        }
        const std::optional<bool> closer = endsWith(pos, "-->");
        if (!closer || !*closer)
            return closer ? std::optional(TextClass::Comment) : std::nullopt;
        for (std::string_view shared : {"<!-->", "<!--->"}) {
            const std::optional<bool> found = endsWith(pos, shared);
            if (!found)
                return std::nullopt;
            if (*found) {
                overlap = static_cast<int>(shared.size());
                return TextClass::Comment;
            }
        }
        return TextClass::Text;
    }

    std::optional<bool> endsWith(int pos, std::string_view s) const {
        const int from = pos - static_cast<int>(s.size());
        if (from < m_floor)
            return std::nullopt;
        if (from < 0)
            return false;
        return m_text.range(from, pos) == s;
    }

    const ClassedText& m_text;
    ClassAt m_classAt;
    int m_floor;
};

template <class ClassAt>
StateReader<ClassAt> stateReader(const ClassedText& text, ClassAt classAt, int floor) {
    return StateReader<ClassAt>(text, classAt, floor);
}

} // namespace

TextClass stateBefore(const ClassedText& text, int pos) {
    auto classes = [&text](int p) { return text.classAt(p); };
    return stateReader(text, classes, kWholeText).before(pos).value_or(TextClass::Text);
}

ColourPlan planRepair(const ClassedText& text, int start, int end) {
    const int length = text.length();
    start = std::clamp(start, 0, length);
    end = std::clamp(end, start, length);
    // A marker reads at most three characters ahead, so the classes before from cannot depend
    // on the edited text.
    int from = std::max(0, start - 3);
    while (from > 0 && mayBeInsideMarker(text.charAt(from)))
        --from;
    const TextClass startState = stateBefore(text, from);
    auto oldClass = [&text](int p) { return text.classAt(p); };
    const auto oldState = stateReader(text, oldClass, end);

    std::vector<std::uint8_t> classes;
    auto newClass = [&](int p) {
        return p >= from ? TextClass(classes[static_cast<std::size_t>(p - from)]) : text.classAt(p);
    };
    const auto newState = stateReader(text, newClass, kWholeText);

    // Scans a growing stretch until a place after the edit where the scan's state equals the
    // state the old classes give there: from that place on the text and state are the same as
    // before, and so are the classes.
    int stop = length;
    int next = std::max(end + 1, from + 1);
    for (int window = 256;; window *= 4) {
        const int scanEnd = static_cast<int>(std::min<long long>(length, 1LL * from + window));
        scanClasses(text.range(from, std::min(length, scanEnd + 3)), startState, classes);
        int found = -1;
        for (int j = next; j < scanEnd && found < 0; ++j) {
            if (mayBeInsideMarker(text.charAt(j)))
                continue;
            const std::optional<TextClass> before = oldState.before(j);
            if (before && before == newState.before(j))
                found = j;
        }
        if (found >= 0 || scanEnd >= length) {
            stop = found >= 0 ? found : length;
            break;
        }
        next = std::max(next, scanEnd);
    }

    ColourPlan plan;
    for (int p = from; p < stop;) {
        const TextClass kind = newClass(p);
        int runEnd = p + 1;
        while (runEnd < stop && newClass(runEnd) == kind)
            ++runEnd;
        plan.runs.push_back({p, runEnd - p, kind});
        p = runEnd;
    }
    return plan;
}
