#pragma once
// The link commands: External Link, Internal Link and Existing internal destination.

#include "app/LauncherHost.h"

#include <optional>
#include <string>

// Each command wraps the selection in a link.
class LinkLauncher : public Launcher {
public:
    explicit LinkLauncher(LauncherHost& host);
};

// The start tag of a link that the user builds in the external or the internal link dialog, for
// a dialog that writes the link itself; empty when the user cancels. The internal link dialog
// opens on the page's existing destinations or on a new one.
std::string askLinkStartTag(LauncherHost& host, bool internal, bool existingDestinations = false);

// The parts of such a link, for a dialog that writes them into a tag of its own: the frame target
// and the address (internal: "#" and the destination's name). Nothing when the user cancels.
struct LinkParts {
    std::string target;
    std::string url;
};
std::optional<LinkParts> askLinkParts(LauncherHost& host, bool internal);
