// Plain-name checks for typed file names, record file names and user names.
#include "records/plain_names.h"

#include <strings.h>

namespace {
// Each check runs on the name alone and stops at the first rule it breaks. The record-file check
// removes the extension and passes the rest to the stem check, so both share one set of character
// rules. The cast keeps bytes above 127 from counting as negative and so as control characters.
bool isControl(char c) { return uint8_t(c) < 32 || uint8_t(c) == 127; }
}  // namespace

bool IsPlainFileStem(const std::string& stem)
{
    if (stem.empty() || stem.size() > MaxFileStemLength || stem[0] == '.')
        return false;
    for (char c : stem)
        if (c == '/' || c == '\\' || c == ':' || isControl(c))
            return false;
    return true;
}

bool IsPlainRecordFileName(const std::string& fileName)
{
    const size_t ext = sizeof RecordFileExtension - 1;
    if (fileName.size() <= ext)
        return false;
    // The length test above keeps this subtraction from wrapping and rejects a bare extension.
    // "ABC.USR" has 7 bytes, so stem is 3 and "ABC" goes to the stem check.
    size_t stem = fileName.size() - ext;
    return strcasecmp(fileName.c_str() + stem, RecordFileExtension) == 0 && IsPlainFileStem(fileName.substr(0, stem));
}

bool IsValidUserName(const std::string& name)
{
    if (name.empty() || name.size() > MaxUserNameLength)
        return false;
    for (char c : name)
        if (isControl(c))
            return false;
    return true;
}
