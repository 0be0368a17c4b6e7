#pragma once
// The link commands: External Link, Internal Link and Existing internal destination.

#include "app/LauncherHost.h"

#include <string>

// Each command wraps the selection in a link.
class LinkLauncher : public Launcher {
public:
    explicit LinkLauncher(LauncherHost& host);
};

// The start tag of a link that the user builds in the external or the internal link dialog, for
// a dialog that writes the link itself; empty when the user cancels.
std::string askLinkStartTag(LauncherHost& host, bool internal);
