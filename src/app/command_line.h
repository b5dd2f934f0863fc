// The program's own command-line options. Qt's options (-platform, -style, ...)
// are recognised only so that they pass through to Qt untouched.
#pragma once
#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Fail };
    Action action = Action::Run;
    std::string dataDir;  // empty: the usual data folder
    bool noSound = false;  // no synthesizer, no MIDI message, no music
    std::string error;     // one line, set with Action::Fail
};

// args are the arguments after the program name, before Qt has seen them.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string HelpText();
std::string VersionText();  // "pimwick <version>"
