// The title picture of the about box: Pimwick, the program's name and room for the link line.
#pragma once
#include <QImage>
#include <QPoint>
#include <QString>

// Where the blink picture goes, over the face.
constexpr QPoint TitleFaceAt{128, 100};

QImage DrawTitlePictureBare(const QString& sourceDir);  // without the face
QImage DrawTitlePicture(const QImage& bare, const QString& sourceDir);
