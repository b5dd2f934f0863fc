// Where each picture's pixels come from: SVG files, the builder's generators, or a marked placeholder.
#pragma once
#include "resource_table.h"

#include <QImage>
#include <QString>
#include <functional>

struct ArtContext {
    QString sourceDir;         // resources/
    QImage playField;          // the finished play field (ARGB), once drawn
    QImage playFieldBare;      // the same before the mascot's face is put in
    QImage titleBare;          // the title picture before the face is put in
};

// An SVG rendered at the given size on a transparent background; null if the file is missing.
QImage RenderSvg(const QString& path, int width, int height);
// A loud, striped stand-in for art that has not been drawn yet.
QImage PlaceholderArt(const ResourceRow& row);
// The named picture generator, or an empty function for an unknown name.
std::function<QImage(const ArtContext&)> FindGenerator(const QString& name);
