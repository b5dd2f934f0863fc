// Review pictures: every resource with its id and size, and the play field with sprites in place.
#pragma once
#include <QImage>
#include <map>

// Decoded resources by id (masks included), as the program will see them.
using DecodedResources = std::map<int, QImage>;

QImage ContactSheet(const DecodedResources& resources);
QImage PlayFieldSheet(const DecodedResources& resources);
