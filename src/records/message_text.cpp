// Filling a file or user name into a message text.
#include "records/message_text.h"

#include "platform/cp1252.h"
#include "platform/translation.h"

// The message is translated before the name goes in: the catalogue holds the template.
std::string WithName(const char* message, const std::string& name)
{
    std::string text = EncodeCp1252(TranslatedFromAnyContext(message));
    for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + name.size()))
        text.replace(at, 2, name);
    return text;
}
