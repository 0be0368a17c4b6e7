#pragma once
// What a tag dialog's Script button opens: the events dialog, which holds the element's event
// handlers. Tag dialogs see only this interface; the caller that builds them provides the dialog.

#include "scripting/EventHandlers.h"

#include <initializer_list>
#include <string_view>

namespace scripting {

class HandlerEditor {
public:
    virtual const EventHandlers& handlers() const = 0;
    // A handler the tag dialog read back from the element it edits.
    virtual void setHandler(Event event, std::string_view text) = 0;
    // Lets the user edit the handlers of these events, every other one disabled, and returns
    // when the user is done.
    virtual void editHandlers(std::initializer_list<Event> events) = 0;

protected:
    ~HandlerEditor() = default;
};

} // namespace scripting
