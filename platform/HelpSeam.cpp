/*
 * Sends help requests to a replaceable handler kept in a function-local static, and to the help
 * window while no handler is set.
 */
#include "platform/HelpSeam.h"

#include "platform/HelpWindow.h"

namespace help {
namespace {

Handler& currentHandler() {
    static Handler handler;
    return handler;
}

} // namespace

void show(const Request& request) {
    if (currentHandler())
        currentHandler()(request);
    else
        showInHelpWindow(request);
}

Handler setHandler(Handler handler) {
    Handler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

} // namespace help
