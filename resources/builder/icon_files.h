// The desktop icon, drawn from one SVG source: PNGs in every hicolor size and the
// scalable SVG, with the simpler drawing the source keeps for the smallest sizes.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <span>

// The sizes the desktop's menus and panels ask for.
std::span<const int> IconSizes();

// The source with only the drawing meant for `pixels` (class "small" below 48
// pixels, class "large" from 48 up); null when the source is not well formed.
QByteArray IconSvgFor(const QByteArray& source, int pixels);

// The icon rendered at pixels x pixels; null when the source cannot be drawn.
QImage RenderIcon(const QByteArray& source, int pixels);

// Relative file names in a hicolor tree for an icon named `name`.
QString IconPngPath(const QString& name, int pixels);  // "hicolor/16x16/apps/NAME.png"
QString IconSvgPath(const QString& name);              // "hicolor/scalable/apps/NAME.svg"
