#pragma once
// What the program's arguments ask for, decided before any window or display exists.

#include <string>
#include <string_view>
#include <vector>

namespace commandline {

enum class Action { Run, Help, Version, Error };

struct Request {
    Action action = Action::Run;
    std::vector<std::string> files; // for Run: the arguments that name files, in order
    std::string message;            // for Error: what to print, without the final newline
};

// Reads the arguments after the program name. Options are taken in order and the first of
// --help, --version or a faulty option decides; "--" makes every later argument a file. Qt's
// own options (-style, -platform, ...) are let through for the application object to read.
Request parse(const std::vector<std::string>& arguments);

// The texts printed for --help and --version.
std::string helpText();
std::string versionText(std::string_view version);

// The exit status of a request that ends the program before it starts.
int exitStatus(Action action);

} // namespace commandline
