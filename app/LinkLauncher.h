#pragma once
// The link commands: External Link, Internal Link and Existing internal destination.

#include "app/LauncherHost.h"

#include <string>

class LinkLauncher : public Launcher {
public:
    explicit LinkLauncher(LauncherHost& host);

private:
    // Each wraps the selection in a link.
    void ExternalLinkDialog();
    void InternalLinkDialog(bool existingDestinations);
    // Wraps a line of the active document in a new destination and keeps the selection on the
    // same text.
    void InsertDestinationAtLine(const std::string& name, int line);
};
