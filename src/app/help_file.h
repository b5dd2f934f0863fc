// The help page to show: the one in the learner's language when it is in the data folder.
#pragma once
#include <string>

std::string HelpFileToShow();
