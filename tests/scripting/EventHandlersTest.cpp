/*
 * Tests EventHandlers, which keeps one script text per event, and the helpers that turn a typed
 * name into a function call and wrap a function in a script block. attributes() writes handlers in
 * the order of the events it is given and skips events without a handler. Quotes inside a handler
 * become &quot;.
 */
#include "scripting/EventHandlers.h"

#include <gtest/gtest.h>

using namespace scripting;

TEST(EventHandlers, KeepsAtMost255CharactersAndWritesAttributes) {
    EventHandlers handlers;
    handlers.setHandler(Event::Click, std::string(300, 'x'));
    // A text longer than 255 characters is cut to its first 255, not refused.
    EXPECT_EQ(handlers.handler(Event::Click), std::string(255, 'x'));
    handlers.setHandler(Event::Click, "go()");
    handlers.setHandler(Event::MouseOut, "off()");
    EXPECT_EQ(handlers.attributes(std::array{Event::MouseOver, Event::MouseOut, Event::Click}),
              " onMouseOut=\"off()\" onClick=\"go()\"");
    EXPECT_EQ(handlers.attribute(Event::Load), "");
    handlers.setHandler(Event::Load, "alert(\"hi\")");
    EXPECT_EQ(handlers.attribute(Event::Load), " onLoad=\"alert(&quot;hi&quot;)\"");
}

TEST(EventHandlers, FunctionNames) {
    struct Case {
        const char* typed;
        const char* name;
    } cases[] = {
        {"calc (a, b)", "calc(a,b)"},
        {"calc", "calc()"},
        {" show \"a b\" ", "show\"a b\"()"},
        {"   ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(functionName(c.typed), c.name) << c.typed;
}

TEST(EventHandlers, FunctionScriptAndTheEndOfItsBody) {
    const FunctionScript script = functionScript("calc()", "\r\n");
    EXPECT_EQ(script.text, "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
                           "<!-- begin script\r\n"
                           "function calc() {\r\n"
                           "\r\n"
                           "\r\n"
                           "}\r\n"
                           "//  End script -->\r\n"
                           "</SCRIPT>\r\n");
    // bodyEnd indexes the line end just before the closing brace, which is where text belonging
    // inside the function body is placed.
    EXPECT_EQ(script.text.substr(static_cast<std::size_t>(script.bodyEnd), 3), "\r\n}");
}
