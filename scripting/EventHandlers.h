#pragma once
// The JavaScript event handlers a tag dialog writes into its element: thirteen events, one
// handler text each, and the function skeletons the events dialog writes into a page.

#include <array>
#include <string>
#include <string_view>

namespace scripting {

enum class Event {
    Click,
    Change,
    MouseOver,
    MouseOut,
    Select,
    Submit,
    Reset,
    Focus,
    Blur,
    Load,
    Unload,
    Error,
    Abort
};
inline constexpr int kEventCount = 13;

// The attribute name written for the event, as in onClick.
std::string_view eventAttribute(Event event);

// The longest handler text kept; a longer one is cut.
inline constexpr std::size_t kMaxHandlerLength = 255;

// One handler text per event, empty when the event has none.
class EventHandlers {
public:
    const std::string& handler(Event event) const { return m_texts[index(event)]; }
    // Keeps at most the first kMaxHandlerLength characters.
    void setHandler(Event event, std::string_view text);

    // " onClick=\"go()\"" for each event in order that has a handler, in the given order.
    template <std::size_t N> std::string attributes(const std::array<Event, N>& order) const {
        std::string written;
        for (const Event event : order)
            written += attribute(event);
        return written;
    }
    // One space, the event's name, "=" and the handler in double quotes (see quotedValue);
    // empty without one.
    std::string attribute(Event event) const;

private:
    static std::size_t index(Event event) { return static_cast<std::size_t>(event); }
    std::array<std::string, kEventCount> m_texts;
};

// The name of a function to define from what the user typed: blanks outside double quotes
// removed, and "()" added when the name has no parenthesis. Empty when nothing is left.
std::string functionName(std::string_view typed);

// The first line of the function's definition, by which an existing one is recognised.
std::string functionHeader(std::string_view name);

// The SCRIPT element that defines the function, each line ended by CR LF. body is what stands
// between the line of the function's header and the line of its closing brace, without its last
// line end ("\r\n" makes two empty lines). bodyEnd is the offset in text of the end of the body.
struct FunctionScript {
    std::string text;
    int bodyEnd = 0;
};
FunctionScript functionScript(std::string_view name, std::string_view body);

} // namespace scripting
