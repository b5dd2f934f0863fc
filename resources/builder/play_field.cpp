// The play-field picture: background, mascot frame, status boxes, carrots, buttons panel and keyboard.
#include "play_field.h"

#include "keyboard/keyboard_layout_map.h"

#include <QPainter>

QRect LevelPatchRect() { return QRect(87, 400, 181, 45); }
QRect AccuracyPatchRect() { return QRect(421, 400, 183, 45); }

QImage DrawPlayField(const QString&)
{
    QImage img(640, 450, QImage::Format_ARGB32);
    img.fill(qRgb(132, 196, 236));
    QPainter p(&img);
    KeyboardLayoutMap map;
    BuildBuiltInLayout(map);
    for (int k = 1; k < map.keyCount(); ++k) {
        const KeyMapEntry& e = map.entries[size_t(k)];
        p.fillRect(QRect(e.x, e.y, 40, 50), QColor(190, 128, 70));
        p.fillRect(QRect(e.x + 9, e.y + 24, 24, 24), QColor(24, 30, 64));
    }
    for (QRect box : {QRect(433, 412, 160, 26), QRect(98, 412, 159, 26), QRect(422, 71, 194, 24), QRect(18, 71, 196, 24)})
        p.fillRect(box, Qt::black);
    return img;
}
