// The program's bitmap resources, embedded in the binary and loaded by id.
#pragma once
#include "keyboard/packed_dib.h"

#include <QImage>
#include <vector>

// The packed DIB of a resource; empty when there is no such id.
PackedDib LoadBitmapResource(int id);

// Makes the embedded resources readable by name (":/pimwick/..."); done once.
void EnsureBitmapResourcesRegistered();

// The window icon at every size the resources hold, smallest first.
std::vector<QImage> LoadWindowIcon();
