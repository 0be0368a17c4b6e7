/*
 * Checks that commandline::parse turns an argument list into an action and a list of files, and
 * that an error names the bad option and points to --help. It also checks that exitStatus maps
 * actions to process codes and that the help and version texts hold the expected words.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using commandline::Action;

TEST(CommandLine, ReadsOptionsInOrderAndKeepsFiles) {
    using Files = std::vector<std::string>;
    // The cases show that the first option that decides the action wins, so "--version" before
    // "--bogus" gives Version. Files are kept only for Run, a lone "-" counts as a file, and "--"
    // makes every later argument a file. "-style" and "-platform" take the next argument as their
    // value, and only "-style" also accepts "=".
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        Files files;
    } cases[] = {
        {{}, Action::Run, {}},
        {{"a.html", "-", "b.css"}, Action::Run, {"a.html", "-", "b.css"}},
        {{"--help", "a.html"}, Action::Help, {}},
        {{"a.html", "-h"}, Action::Help, {}},
        {{"--version", "--bogus"}, Action::Version, {}},
        {{"--bogus", "--help"}, Action::Error, {}},
        {{"-x"}, Action::Error, {}},
        {{"--", "--help", "-page.html"}, Action::Run, {"--help", "-page.html"}},
        {{"-style", "fusion", "a.html"}, Action::Run, {"a.html"}},
        {{"--platform", "offscreen", "-reverse", "a.html"}, Action::Run, {"a.html"}},
        {{"-style=fusion", "a.html"}, Action::Run, {"a.html"}},
        {{"-platform=offscreen"}, Action::Error, {}}, // Qt reads no "=" form of -platform
        {{"a.html", "-style"}, Action::Error, {}},
    };
    for (const auto& c : cases) {
        const commandline::Request request = commandline::parse(c.arguments);
        // Joins the arguments so a failure message shows which case failed, for example "a.html -h
        // " for the fourth case.
        std::string joined;
        for (const auto& argument : c.arguments)
            joined += argument + ' ';
        EXPECT_EQ(request.action, c.action) << joined;
        EXPECT_EQ(request.files, c.files) << joined;
    }
}

TEST(CommandLine, ErrorsNameTheOptionAndEndWithStatusTwo) {
    const auto unknown = commandline::parse({"a.html", "--frobnicate"});
    EXPECT_NE(unknown.message.find("'--frobnicate'"), std::string::npos) << unknown.message;
    EXPECT_NE(unknown.message.find("--help"), std::string::npos) << unknown.message;
    // An unknown option and an option missing its value both lead to exit status 2, while Help and
    // Version lead to 0.
    EXPECT_EQ(commandline::exitStatus(unknown.action), 2);

    const auto missing = commandline::parse({"-platform"});
    EXPECT_NE(missing.message.find("'-platform'"), std::string::npos) << missing.message;
    EXPECT_EQ(commandline::exitStatus(missing.action), 2);

    EXPECT_EQ(commandline::exitStatus(Action::Help), 0);
    EXPECT_EQ(commandline::exitStatus(Action::Version), 0);
}

TEST(CommandLine, HelpAndVersionTexts) {
    const std::string help = commandline::helpText();
    for (const char* expected : {"Usage: quillmark", "--help", "--version"})
        EXPECT_NE(help.find(expected), std::string::npos) << expected;
    // versionText puts the given version string after the program name and ends with a newline.
    EXPECT_EQ(commandline::versionText("2.0"), "Quillmark 2.0\n");
}
