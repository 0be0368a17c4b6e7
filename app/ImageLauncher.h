#pragma once
// The image commands: the image and the form image write their tag at the caret or re-edit the
// one in the selection; other designers open the same dialog only to obtain a tag.

#include "app/LauncherHost.h"

#include <string>

class ImageLauncher : public Launcher {
public:
    explicit ImageLauncher(LauncherHost& host);

    // Runs the image dialog in child (or the active document when null) and writes the tag.
    void ImageDialog(bool formImage);

private:
    bool writeFormImage(TMDIChild& child, const std::string& tag);
};

// The image dialog for a caller that writes the tag itself (the cell dialog, the image map
// designer): prefilled from prefillTag when it holds one, without the ISMAP box and Script
// button when forMap. The IMG tag OK built, or empty after Cancel.
std::string ChooseImageTag(LauncherHost& host, const std::string& prefillTag, bool forMap);
