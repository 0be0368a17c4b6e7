/*
 * Decides from the argument list whether the program runs, prints its help or version, or stops
 * with an error, before any Qt object exists. Arguments are read from left to right: plain
 * arguments become files, and help or version ends the scan at once. Any other option must be one
 * that Qt reads itself. Otherwise the first faulty option becomes an error message built from the
 * string table.
 */
#include "app/CommandLine.h"

#include "resources/StringTable.h"

#include <algorithm>
#include <array>

namespace commandline {
namespace {

struct QtOption {
    std::string_view name; // without its leading dash
    bool takesValue;
    bool acceptsEquals; // "-name=value" is read by Qt as well
};

// The options QGuiApplication, QApplication and the X11 platform read and remove themselves.
constexpr std::array<QtOption, 20> kQtOptions{{
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"geometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"title", true, false},
    {"session", true, false},
    {"display", true, false},
    {"name", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", false, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    {"nograb", false, false},
    {"dograb", false, false},
    {"sync", false, false},
}};

// Qt reads "--name" as "-name".
std::string_view withoutDashes(std::string_view argument) {
    // rfind at position 0 tests for a leading "--", so "--style" and "-style" both become "style".
    argument.remove_prefix(argument.rfind("--", 0) == 0 ? 2 : 1);
    return argument;
}

const QtOption* findQtOption(std::string_view argument, bool& withEquals) {
    const std::string_view bare = withoutDashes(argument);
    const size_t equals = bare.find('=');
    withEquals = equals != std::string_view::npos;
    const std::string_view name = bare.substr(0, equals);
    // With "=" an option is found only when Qt accepts that form: "-style=fusion" matches, but
    // "-platform=xcb" finds nothing and is reported as an unknown option.
    for (const QtOption& option : kQtOptions)
        if (option.name == name && (!withEquals || option.acceptsEquals))
            return &option;
    return nullptr;
}

std::string filled(std::string_view entry, std::string_view value) {
    std::string text = StringTable::text(entry);
    // Only the first "%s" is replaced; an entry without one is returned as it stands.
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

Request failure(std::string_view entry, std::string_view option) {
    return {Action::Error, {}, filled(entry, option)};
}

bool isOption(std::string_view argument) {
    // A lone "-" is not an option, so it is taken as a file name.
    return argument.size() > 1 && argument[0] == '-';
}

} // namespace

Request parse(const std::vector<std::string>& arguments) {
    Request request;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || !isOption(argument)) {
            request.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            return {Action::Help, {}, {}};
        } else if (argument == "--version") {
            return {Action::Version, {}, {}};
        } else {
            bool withEquals = false;
            const QtOption* option = findQtOption(argument, withEquals);
            if (!option)
                return failure("cli.unknownOption", argument);
            // An option that needs a value and has no "=" uses up the next argument: "-style
            // fusion" skips "fusion", while "-style" as the last argument is an error.
            if (option->takesValue && !withEquals && ++i == arguments.size())
                return failure("cli.missingValue", argument);
        }
    }
    return request;
}

std::string helpText() {
    return StringTable::text("cli.help") + "\n";
}

std::string versionText(std::string_view version) {
    return filled("cli.version", version) + "\n";
}

// Status 2 for faulty arguments, and 0 for help and version.
int exitStatus(Action action) {
    return action == Action::Error ? 2 : 0;
}

} // namespace commandline
