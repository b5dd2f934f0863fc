// The program's bitmap resources, embedded in the binary and loaded by id.
#include "keyboard/bitmap_resources.h"

PackedDib LoadBitmapResource(int) { return {}; }
