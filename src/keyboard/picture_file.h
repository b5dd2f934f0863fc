// Picture files chosen by the learner: read header first, so that a picture
// beyond the decoding bound is refused before its pixels are read, and kept as
// the part of the picture the play field shows.
#pragma once
#include "keyboard/packed_dib.h"
#include "platform/geometry.h"

#include <QImage>
#include <string>

class Files;

enum class PictureFault { None, NotAPicture, TooLarge };

struct PictureFile {
    PackedDib dib;  // empty unless fault is None
    PictureFault fault = PictureFault::None;
};

// A picture file of any size within MaxPicturePixels, kept as its top-left part
// of at most `shown` (a 32-bit packed DIB): painted from the top left, it shows
// what the whole picture would. Only the bytes its header needs are read.
PictureFile ReadPictureFile(Files& files, const std::string& path, Size shown);

// The picture's top-left part of at most that size, as a 32-bit packed DIB with rows bottom first.
PackedDib TopLeftPart(const QImage& picture, Size most);
