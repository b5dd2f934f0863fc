// Review pictures: every resource with its id and size, and the play field with sprites in place.
#include "contact_sheet.h"

#include "hands.h"
#include "keyboard/keyboard_layout_map.h"

#include <QPainter>

namespace {
// Builds two pictures for checking the decoded resources by eye. ContactSheet first works out a
// place for every image and then paints them with labels, because the sheet's height is known only
// after the last one is placed. PlayFieldSheet composes sprites on picture 117 through drawSprite
// and drawCharacter, taking key positions from the built-in layout. Both helpers open their own
// painter on the target and end it on return, as an image can have only one active painter.
constexpr int SheetWidth = 1400, Gap = 10, LabelHeight = 16;

// Sprite drawing as the game does it: AND the mask, then OR the picture.
void drawSprite(QImage& field, const DecodedResources& res, int imageId, int maskId, int x, int y)
{
    QPainter p(&field);
    if (maskId && res.count(maskId)) {
        // White mask pixels keep the field and black ones clear it to zero, ready for the OR
        // below. The picture must be black wherever its mask is white, or it would tint the field
        // there.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(x, y, res.at(maskId).convertToFormat(QImage::Format_RGB32));
    }
    if (imageId && res.count(imageId)) {
        // Without a mask the picture replaces its whole rectangle. An id of 0 skips this step, so
        // a mask passed alone leaves a black shape.
        p.setCompositionMode(maskId ? QPainter::RasterOp_SourceOrDestination : QPainter::CompositionMode_Source);
        p.drawImage(x, y, res.at(imageId).convertToFormat(QImage::Format_RGB32));
    }
}

void drawCharacter(QImage& field, int x, int y, int w, int h, int pixels, QColor colour, const QString& text)
{
    QPainter p(&field);
    QFont f("Liberation Serif");
    f.setPixelSize(pixels);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRect(x, y, w, h), Qt::AlignCenter, text);
}
}  // namespace

QImage ContactSheet(const DecodedResources& resources)
{
    // Shelf packing in id order, tall pictures simply make a row taller.
    struct Placed {
        int id;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = Gap, y = Gap, rowHeight = 0;
    for (const auto& [id, img] : resources) {
        // At least 60 pixels are reserved, to give the label under a narrow picture some room.
        int w = std::max(img.width(), 60);
        if (x + w + Gap > SheetWidth) {
            x = Gap;
            // Uses the height of the row being left, so it must come before the reset.
            y += rowHeight + LabelHeight + Gap;
            rowHeight = 0;
        }
        placed.push_back({id, QPoint(x, y)});
        x += w + Gap;
        rowHeight = std::max(rowHeight, img.height());
    }
    // The last row's height has not been added to y yet, hence rowHeight here.
    QImage sheet(SheetWidth, y + rowHeight + LabelHeight + Gap, QImage::Format_RGB32);
    sheet.fill(QColor(70, 70, 80));
    QPainter p(&sheet);
    QFont f("Liberation Sans");
    f.setPixelSize(11);
    p.setFont(f);
    for (const Placed& pl : placed) {
        const QImage& img = resources.at(pl.id);
        p.drawImage(pl.at, img);
        p.setPen(Qt::white);
        p.drawText(pl.at + QPoint(0, img.height() + 12),
                   QString("%1  %2x%3 %4b").arg(pl.id).arg(img.width()).arg(img.height()).arg(img.depth() == 1 ? 1 : 8));
    }
    return sheet;
}

QImage PlayFieldSheet(const DecodedResources& res)
{
    if (!res.count(117))
        return {};
    QImage field = res.at(117).convertToFormat(QImage::Format_RGB32);
    KeyboardLayoutMap map;
    BuildBuiltInLayout(map);
    auto key = [&](char c) { return map.lookup(uint8_t(c)); };

    // These four positions repeat those in WithMascot, so a change to one place needs the same
    // change in the other.
    drawSprite(field, res, 196, 0, 280, 0);
    drawSprite(field, res, 143, 0, 8, 303);
    drawSprite(field, res, 112, 0, 7, 334);
    drawSprite(field, res, 152, 0, 8, 366);
    drawSprite(field, res, 161, 0, 75, 360);
    drawSprite(field, res, 161, 0, 575, 360);

    // Target F with the left index hand, J with the right index hand (both hands to check tips).
    KeyLookupRecord f = key('f');
    drawSprite(field, res, 166, 167, f.x, f.y);
    drawCharacter(field, f.x + 9, f.y + 24, 24, 24, 18, Qt::cyan, "f");
    // Only the mask is drawn, so the hand shows as a black silhouette. The offset from the key is
    // the one in the first entries of dx and dy below.
    drawSprite(field, res, 0, 147, f.x - 115, f.y + 62);
    KeyLookupRecord p = key('p');
    drawSprite(field, res, 166, 167, p.x, p.y);
    drawCharacter(field, p.x + 9, p.y + 24, 24, 24, 18, Qt::cyan, "p");
    drawSprite(field, res, 0, 157, p.x - 67, p.y + 59);
    drawCharacter(field, 294, 48, 48, 50, 42, Qt::cyan, "f");

    KeyLookupRecord ok = key('2');
    drawSprite(field, res, 145, 159, ok.x, ok.y);
    KeyLookupRecord bad = key('m');
    drawSprite(field, res, 146, 176, bad.x, bad.y + 10);
    drawCharacter(field, bad.x + 12, bad.y + 20, 20, 24, 18, Qt::yellow, "m");

    // Beside it, each hand drawing at a key of its finger, to check the fingertips.
    const char keys[8] = {'g', 'e', 'w', 'q', 'y', 'i', 'o', '/'};
    // keys, dx, dy and masks run in parallel: entry 1 puts mask 148 at 120 left of and 64 below
    // the position of 'e'.
    const int dx[8] = {-115, -120, -90, -40, 5, 10, -15, -67};
    const int dy[8] = {62, 64, 64, 59, 62, 64, 64, 59};
    const int masks[8] = {147, 148, 149, 150, 154, 155, 156, 157};
    constexpr int PanelW = 230, PanelH = 230;
    QImage sheet(640 + 20 + 4 * PanelW, std::max(450, 2 * PanelH), QImage::Format_RGB32);
    sheet.fill(QColor(70, 70, 80));
    QPainter painter(&sheet);
    painter.drawImage(0, 0, field);
    for (int i = 0; i < 8; ++i) {
        // A fresh field for each hand, so that earlier hands don't show in later panels.
        QImage hands = res.at(117).convertToFormat(QImage::Format_RGB32);
        KeyLookupRecord k = key(keys[i]);
        drawSprite(hands, res, 166, 167, k.x, k.y);
        drawSprite(hands, res, 0, masks[i], k.x + dx[i], k.y + dy[i]);
        // Centred 20 pixels right of the key's left edge: a key at x = 100 gives columns 5 to 234.
        // Parts beyond the field are filled with zero pixels by copy.
        QRect crop(k.x + 20 - PanelW / 2, k.y - 10, PanelW, PanelH);
        // Four panels a row, starting right of the field and its 20-pixel gap: i = 5 lands at
        // (890, 230).
        painter.drawImage(QPoint(660 + (i % 4) * PanelW, (i / 4) * PanelH), hands.copy(crop));
    }
    return sheet;
}
