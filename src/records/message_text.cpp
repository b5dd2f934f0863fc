// Filling a file or user name into a message text.
#include "records/message_text.h"

std::string WithName(const char* message, const std::string& name)
{
    std::string text = message;
    for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + name.size()))
        text.replace(at, 2, name);
    return text;
}
