#pragma once
// The Java applet a dialog edits: its fields, read back from a captured APPLET element and
// written as one with its PARAM tags; and the two data files that describe the predefined
// applets: the tree of their names and each applet's description.

#include "dialogs/ObjectMarkup.h"

#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

struct AppletFields {
    std::string codeBase;
    std::string code;
    std::string alt;
    std::string name;
    std::string width = "320";
    std::string height = "240";
    std::string hspace;
    std::string vspace;
    int align = kAlignToTheLeft;
    bool mayScript = false;
    std::vector<std::string> params;
};

// The fields of a captured APPLET element (or of a predefined applet's description, whose first
// ">" ends its start tag). What the start tag does not say is empty; an ALIGN value that is not a
// keyword keeps current's alignment.
AppletFields readApplet(std::string_view element, const AppletFields& current = {});

// <APPLET CODEBASE="..." CODE="Clock.class" ALT="..." NAME="clock" ALIGN=top WIDTH=320
// HEIGHT=240 HSPACE=2 VSPACE=2 MAYSCRIPT>
std::string buildAppletTag(const AppletFields& fields);

// What OK writes, piece by piece: the start tag, a line end, the parameter lines (only when
// there are parameters) and "</APPLET>" with a line end.
std::vector<std::string> buildApplet(const AppletFields& fields);

// The attribute names the applet dialog writes, for keeping the others on re-editing.
const std::vector<std::string_view>& appletAttributes();

// The predefined applets -----------------------------------------------------------------------

// One line of the tree file: its text and its depth, the number of tabs or spaces before it,
// never more than one deeper than the line before. A node with no deeper node after it is an
// applet; the others are groups.
struct AppletNode {
    std::string text;
    int depth = 0;
    bool applet = false;
};
std::vector<AppletNode> readAppletTree(std::string_view fileText);

// A predefined applet's description: line 1 its help context, line 2 its class files separated by
// ";" (the first may carry the sub-folder of all of them), then the APPLET element.
struct AppletScript {
    int helpContext = 0;
    std::string subFolder; // "/" separated, with a trailing "/" unless empty
    std::vector<std::string> classFiles;
};
AppletScript readAppletScript(std::string_view fileText);

} // namespace dialogs
