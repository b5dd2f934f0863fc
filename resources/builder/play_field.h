// The play-field picture: background, mascot frame, status boxes, carrots, buttons panel and keyboard.
#pragma once
#include <QImage>
#include <QRect>
#include <QString>

QRect LevelPatchRect();     // bitmap 216, drawn at (87, 400)
QRect AccuracyPatchRect();  // bitmap 215, drawn at (421, 400)
QImage DrawPlayField(const QString& sourceDir);
