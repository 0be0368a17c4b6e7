/*
 * Writes event handlers as tag attributes and builds the SCRIPT element that defines a function.
 * EventHandlers keeps one text per event, indexed by the Event value, and attribute turns one of
 * them into text. functionName, functionHeader and functionScript turn a typed name into the
 * header line and then into the whole element.
 */
#include "scripting/EventHandlers.h"

#include "markup/IdentifierText.h"
#include "markup/QuotedValue.h"

namespace scripting {
namespace {

// Indexed by Event's value, so this order must match the enum's.
constexpr std::array<std::string_view, kEventCount> kAttributes = {
    "onClick", "onChange", "onMouseOver", "onMouseOut", "onSelect", "onSubmit", "onReset",
    "onFocus", "onBlur",   "onLoad",      "onUnload",   "onError",  "onAbort"};

} // namespace

std::string_view eventAttribute(Event event) {
    return kAttributes[static_cast<std::size_t>(event)];
}

void EventHandlers::setHandler(Event event, std::string_view text) {
    m_texts[index(event)] = std::string(text.substr(0, kMaxHandlerLength));
}

std::string EventHandlers::attribute(Event event) const {
    const std::string& text = handler(event);
    if (text.empty())
        return {};
    return " " + std::string(eventAttribute(event)) + "=" + markup::quotedValue(text);
}

std::string functionName(std::string_view typed) {
    std::string name = markup::RemoveSpacesOutsideQuotes(typed);
    // "go" becomes "go()", while "go(x)" or any name already holding either parenthesis stays as
    // it is.
    if (!name.empty() && name.find_first_of("()") == std::string::npos)
        name += "()";
    return name;
}

std::string functionHeader(std::string_view name) {
    return "function " + std::string(name) + " {";
}

FunctionScript functionScript(std::string_view name, std::string_view body) {
    FunctionScript script;
    script.text = "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
                  "<!-- begin script\r\n" +
                  functionHeader(name) + "\r\n" + std::string(body);
    // Taken before the closing lines are appended, so it points just past the body. For "go()"
    // with the body "\r\n" it is 51 + 15 + 2 + 2 = 70.
    script.bodyEnd = static_cast<int>(script.text.size());
    script.text += "\r\n}\r\n"
                   "//  End script -->\r\n"
                   "</SCRIPT>\r\n";
    return script;
}

} // namespace scripting
