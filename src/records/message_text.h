// Filling a file or user name into a message text.
#pragma once
#include <string>

// A message with every %s replaced by the text.
std::string WithName(const char* message, const std::string& name);
