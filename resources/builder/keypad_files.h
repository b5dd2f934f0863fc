// The keypad mode's two shipped files: the keypad layout map and its picture.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// "Num_pad.kmp": the keypad layout as a map file.
QByteArray KeypadMapFile(const QString& sourceDir);
// "NUM_PAD.BMP": the keypad picture as an 8-bit bitmap file on the shared palette.
QByteArray KeypadPictureFile(const QString& sourceDir);
// The keyboard area's background without the keyboard: each row takes the play
// field's most frequent colour on that row beside the keyboard.
QImage KeypadBackdrop(const QImage& playField);
