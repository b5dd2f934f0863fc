// The program's bitmap resources, embedded in the binary and loaded by id.
#pragma once
#include "keyboard/packed_dib.h"

// The packed DIB of a resource; empty when there is no such id.
PackedDib LoadBitmapResource(int id);
