// The mascot head the program's windows send to the display as their icon,
// embedded as raw pixels: read without an image decoder, before the first window.
#pragma once
#include <QByteArray>
#include <QImage>
#include <array>

// Up to 64 pixels: every window sends its icon to the display at each size, and
// the 128 and 256 pixel heads made that a third of a megabyte per window. The
// desktop's own menus and launchers use the installed icons.
inline constexpr std::array<int, 5> WindowIconSizes{16, 24, 32, 48, 64};

// A head's pixels as stored: RGBA bytes, row after row, nothing else.
QByteArray EncodeWindowIcon(const QImage& icon);

// A head from its stored pixels; null unless they are pixels x pixels exactly.
QImage DecodeWindowIcon(const QByteArray& rgba, int pixels);
