// Each language names its own help page in its catalogue (PIMWICK_de.HLP beside
// PIMWICK.HLP); a page missing from the data folder leaves the English one.
#include "app/help_file.h"

#include "app/fixed_names.h"
#include "platform/translation.h"
#include "records/files.h"

#include <filesystem>

std::string HelpFileToShow()
{
    //: The file name of the help page in this language, shipped beside PIMWICK.HLP.
    const std::string translated = FindFileIgnoringCase(".", Translated("Game", "PIMWICK.HLP"));
    std::error_code ec;
    if (std::filesystem::is_regular_file(translated, ec))
        return translated;
    return FindFileIgnoringCase(".", HelpFileName);
}
