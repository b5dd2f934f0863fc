// A platform header that reaches up into a feature folder: the ground check must reject it.
#pragma once
#include "typing/key_outcome.h"
