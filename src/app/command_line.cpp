// The program's own command-line options, with Qt's recognised and let through.
#include "app/command_line.h"

#include "platform/translation.h"

#include <algorithm>
#include <string_view>

namespace {
// Qt's own options, spelt with one dash (Qt accepts two as well); takesValue
// when the next argument belongs to the option.
struct QtOption {
    // Held without dashes, the form optionName returns.
    std::string_view name;
    bool takesValue;
};
// name                    takes a value
constexpr QtOption QtOptions[] = {
    {"platform", true},      {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"display", true},       {"geometry", true},           {"qwindowgeometry", true}, {"title", true},
    {"qwindowtitle", true},  {"icon", true},               {"qwindowicon", true},     {"name", true},
    {"session", true},       {"style", true},              {"stylesheet", true},      {"visual", true},
    {"ncols", true},         {"qmljsdebugger", true},      {"reverse", false},        {"nograb", false},
    {"dograb", false},       {"sync", false},              {"widgetcount", false},    {"testability", false},
    {"cmap", false},
};

// The option's name without its dashes and any "=value"; empty for a non-option.
std::string_view optionName(std::string_view arg)
{
    // A lone "-" counts as a non-option here, so it matches no Qt option.
    if (arg.size() < 2 || arg[0] != '-')
        return {};
    // Both "-style" and "--style=x" come out as "style". Without '=' find returns npos and substr
    // keeps the whole rest; a bare "--" gives an empty name, which is not in the table.
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    return arg.substr(0, arg.find('='));
}

const QtOption* findQtOption(std::string_view arg)
{
    std::string_view name = optionName(arg);
    auto it = std::find_if(std::begin(QtOptions), std::end(QtOptions),
                           [name](const QtOption& o) { return o.name == name; });
    // The pointer is into the constant table, so it stays valid after the argument is gone.
    return it == std::end(QtOptions) ? nullptr : it;
}

// Starts from a fresh CommandLine, so options read before the error are not passed on. The callers
// only mark their texts with QT_TRANSLATE_NOOP; the translation is looked up here, and then the
// argument takes the place of %1.
CommandLine failure(const char* text, std::string_view argument = {})
{
    CommandLine c;
    c.action = CommandLine::Action::Fail;
    c.error = "pimwick: " + FillIn(Translated("CommandLine", text), {argument}) +
              Translated("CommandLine", "; try 'pimwick --help'");
    return c;
}
}  // namespace

// Reads from left to right, and the first help, version or faulty argument decides: "--help
// --bogus" shows the help, while "--bogus --help" fails.
CommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    CommandLine result;
    // The body moves i on itself when a value is the next argument: in "-platform xcb --no-sound"
    // it goes from 0 to 1, and the loop then continues at 2.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            result.action = CommandLine::Action::ShowHelp;
            return result;
        }
        if (arg == "--version") {
            result.action = CommandLine::Action::ShowVersion;
            return result;
        }
        if (arg == "--no-sound") {
            // Only noted, and reading goes on, so an error further along is still reported.
            result.noSound = true;
        } else if (arg == "--data-dir" || arg.starts_with("--data-dir=")) {
            bool withEquals = arg != "--data-dir";
            // This test must come before the ++i below, which would otherwise read past the last
            // argument.
            if (!withEquals && i + 1 == args.size())
                return failure(QT_TRANSLATE_NOOP("CommandLine", "option '--data-dir' needs a folder"));
            // The next argument is taken as the folder whatever it looks like, so "--data-dir
            // --no-sound" names a folder "--no-sound" and leaves the sound on.
            result.dataDir = withEquals ? arg.substr(std::string_view("--data-dir=").size()) : args[++i];
            // Catches "--data-dir=" with nothing after it as well as an empty next argument.
            if (result.dataDir.empty())
                return failure(QT_TRANSLATE_NOOP("CommandLine", "option '--data-dir' needs a folder"));
        } else if (const QtOption* qt = findQtOption(arg)) {
            // Qt reads these itself; skip the value unless it came after '='.
            if (qt->takesValue && arg.find('=') == std::string::npos)
                ++i;
        } else if (arg.starts_with('-')) {
            // Reached only after findQtOption has found no match, so Qt's own options are not
            // refused.
            return failure(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'"), arg);
        } else {
            return failure(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"), arg);
        }
    }
    return result;
}

std::string HelpText()
{
    // The adjacent literals join into one string, so the whole help is looked up as a single text;
    // a changed line changes that text for the translations too.
    return Translated("CommandLine",
           "Usage: pimwick [OPTION]...\n"
           "Pimwick, a touch-typing tutor game.\n"
           "\n"
           "  --data-dir DIR  keep the game's files in DIR (made if missing) instead of\n"
           "                  $XDG_DATA_HOME/pimwick (~/.local/share/pimwick)\n"
           "  --no-sound      play no music: the synthesizer is not started\n"
           "  -h, --help      show this help and exit\n"
           "  --version       show the version and exit\n"
           "\n"
           "Qt's own options, such as -platform NAME or -style NAME, work as well.\n"
           "See pimwick(6) for the files the game keeps.\n");
}

std::string VersionText()
{
    // PIMWICK_VERSION has to be something a std::string can append, such as a literal. The
    // std::string comes first because two literals can not be added.
    return std::string("pimwick ") + PIMWICK_VERSION + "\n";
}
