// The keypad mode's two shipped files: the keypad layout map and its picture.
#include "keypad_files.h"

#include "dib_writer.h"
#include "encode.h"
#include "keyboard/keypad_layout.h"
#include "keyboard/kmp_file.h"
#include "keypad_picture.h"
#include "play_field.h"

QByteArray KeypadMapFile(const QString&)
{
    KeyboardLayoutMap map;
    BuildKeypadLayout(map);
    Bytes file = SerializeKmp(map);
    return QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
}

QImage KeypadBackdrop(const QImage& playField)
{
    QImage backdrop(640, Keypad::AreaHeight, QImage::Format_ARGB32);
    for (int r = 0; r < backdrop.height(); ++r) {
        QRgb edge = playField.pixel(0, Keypad::AreaTop + r);
        for (int x = 0; x < backdrop.width(); ++x)
            backdrop.setPixel(x, r, edge);
    }
    return backdrop;
}

QByteArray KeypadPictureFile(const QString& sourceDir)
{
    QImage picture = DrawKeypadPicture(KeypadBackdrop(DrawPlayField(sourceDir)));
    // encoded as any opaque 8-bit picture of the play field
    const ResourceRow row{0, 0, picture.width(), picture.height(), ResourceKind::Picture, SourceKind::Computed,
                          "keypad", "numeric keypad picture"};
    return BmpFile(EncodeResource(row, picture, QImage(), Palette::shared()).image);
}
