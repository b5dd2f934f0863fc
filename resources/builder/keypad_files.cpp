// The keypad mode's two shipped files: the keypad layout map and its picture.
#include "keypad_files.h"

#include "dib_writer.h"
#include "encode.h"
#include "keyboard/keypad_layout.h"
#include "keyboard/kmp_file.h"
#include "keypad_picture.h"
#include "play_field.h"

#include <algorithm>
#include <map>

QByteArray KeypadMapFile(const QString&)
{
    KeyboardLayoutMap map;
    BuildKeypadLayout(map);
    Bytes file = SerializeKmp(map);
    return QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
}

QImage KeypadBackdrop(const QImage& playField)
{
    // the keyboard's nests span x 7 to 631 (the number row, from its key at x 8)
    constexpr int LeftOfKeyboard = 7, RightOfKeyboard = 632;
    QImage backdrop(640, Keypad::AreaHeight, QImage::Format_ARGB32);
    for (int r = 0; r < backdrop.height(); ++r) {
        // the meadow's colour on that row: the most frequent one in the strips left
        // and right of the keyboard's nests, whatever flower grows there
        std::map<QRgb, int> count;
        for (int x = 0; x < playField.width(); ++x)
            if (x < LeftOfKeyboard || x >= RightOfKeyboard)
                ++count[playField.pixel(x, Keypad::AreaTop + r)];
        QRgb meadow = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        for (int x = 0; x < backdrop.width(); ++x)
            backdrop.setPixel(x, r, meadow);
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
