// A header as game logic must never have it: the layer check's own test feeds
// it in and expects the check to fail.
#pragma once
#include <QPushButton>
