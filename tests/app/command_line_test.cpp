// Command-line options: ours are read, Qt's pass through, anything else is refused.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {
using Action = CommandLine::Action;

struct Case {
    std::vector<std::string> args;
    Action action;
    std::string dataDir;
    bool noSound;
    std::string error;  // the one-line message, for Fail
};

// args                                         action             dataDir     noSound  error
const Case Cases[] = {
    {{}, Action::Run, "", false, ""},
    {{"--help"}, Action::ShowHelp, "", false, ""},
    {{"-h"}, Action::ShowHelp, "", false, ""},
    {{"--version"}, Action::ShowVersion, "", false, ""},
    {{"--no-sound", "--version"}, Action::ShowVersion, "", true, ""},
    {{"--no-sound"}, Action::Run, "", true, ""},
    {{"--data-dir", "/tmp/p w"}, Action::Run, "/tmp/p w", false, ""},
    {{"--data-dir=rel/dir", "--no-sound"}, Action::Run, "rel/dir", true, ""},
    {{"--data-dir"}, Action::Fail, "", false, "pimwick: option '--data-dir' needs a folder; try 'pimwick --help'"},
    {{"--data-dir="}, Action::Fail, "", false, "pimwick: option '--data-dir' needs a folder; try 'pimwick --help'"},
    {{"--frobnicate"}, Action::Fail, "", false, "pimwick: unknown option '--frobnicate'; try 'pimwick --help'"},
    {{"-x"}, Action::Fail, "", false, "pimwick: unknown option '-x'; try 'pimwick --help'"},
    {{"--no-sound", "--help=x"}, Action::Fail, "", false, "pimwick: unknown option '--help=x'; try 'pimwick --help'"},
    {{"lesson.txt"}, Action::Fail, "", false, "pimwick: unexpected argument 'lesson.txt'; try 'pimwick --help'"},
    // Qt's options and their values are left to Qt, in either spelling.
    {{"-platform", "xcb", "--no-sound"}, Action::Run, "", true, ""},
    {{"--platform", "offscreen"}, Action::Run, "", false, ""},
    {{"-style=fusion", "-reverse", "--data-dir", "d"}, Action::Run, "d", false, ""},
    {{"-display", ":3", "-geometry", "+0+0", "-nograb"}, Action::Run, "", false, ""},
    // A Qt value that looks like an option is still Qt's value.
    {{"-title", "--version"}, Action::Run, "", false, ""},
    // Only whole names count: a prefix of a Qt option is no Qt option.
    {{"-plat", "xcb"}, Action::Fail, "", false, "pimwick: unknown option '-plat'; try 'pimwick --help'"},
};

std::string joined(const std::vector<std::string>& args)
{
    std::string s;
    for (const std::string& a : args)
        s += "[" + a + "]";
    return s;
}
}  // namespace

TEST(CommandLine, OptionTable)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(joined(c.args));
        CommandLine got = ParseCommandLine(c.args);
        EXPECT_EQ(got.action, c.action);
        EXPECT_EQ(got.error, c.error);
        if (c.action != Action::Fail) {
            EXPECT_EQ(got.noSound, c.noSound);
            EXPECT_EQ(got.dataDir, c.dataDir);
        }
    }
}

TEST(CommandLine, HelpNamesEveryOption)
{
    for (const char* option : {"--data-dir DIR", "--no-sound", "--help", "--version", "XDG_DATA_HOME", "-platform"})
        EXPECT_NE(HelpText().find(option), std::string::npos) << option;
}
