// The play-field picture matches the built-in layout and the places the game draws at.
#include "dib_test_support.h"
#include "keyboard/keyboard_layout_map.h"

#include <gtest/gtest.h>

namespace {
int luminance(QRgb c) { return qGray(c); }

// The game's sprite drawing: AND the mask, then OR the picture.
void drawMasked(QImage& field, const QImage& picture, const QImage& mask, int x, int y)
{
    for (int j = 0; j < picture.height(); ++j)
        for (int i = 0; i < picture.width(); ++i) {
            if (!QRect(0, 0, field.width(), field.height()).contains(x + i, y + j))
                continue;
            QRgb under = field.pixel(x + i, y + j);
            QRgb anded = under & mask.pixel(i, j);
            field.setPixel(x + i, y + j, (anded | picture.pixel(i, j)) | 0xff000000u);
        }
}

struct KeyCase {
    int index;
    KeyLookupRecord at;
};

std::vector<KeyCase> builtInKeys()
{
    KeyboardLayoutMap map;
    BuildBuiltInLayout(map);
    std::vector<KeyCase> keys;
    for (int k = 0; k < map.keyCount(); ++k) {
        uint8_t c = map.entries[size_t(k)].unshiftedChar;
        keys.push_back({k, map.lookup(c)});
    }
    return keys;
}

class PlayFieldArt : public ::testing::Test {
protected:
    QImage field = LoadResourceImage(117);
    QImage highlight = LoadResourceImage(166), highlightMask = LoadResourceImage(167);
};

TEST_F(PlayFieldArt, EveryKeysCharacterCellIsDarkAndPlain)
{
    for (const KeyCase& k : builtInKeys()) {
        SCOPED_TRACE(k.index);
        QRect cell(k.at.x + 9, k.at.y + 24, 24, 24);
        int brightest = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                brightest = std::max(brightest, luminance(field.pixel(x, y)));
        // white, yellow and cyan 18-pixel characters need a dark ground
        EXPECT_LT(brightest, 70);
    }
}

TEST_F(PlayFieldArt, TheKeyHighlightFramesEachKeyAndLeavesItsCellClear)
{
    for (const KeyCase& k : builtInKeys()) {
        SCOPED_TRACE(k.index);
        QImage drawn = field;
        drawMasked(drawn, highlight, highlightMask, k.at.x, k.at.y);
        QRect cell(k.at.x + 9, k.at.y + 24, 24, 24);
        auto changedIn = [&](QRect r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += drawn.pixel(x, y) != field.pixel(x, y);
            return n;
        };
        EXPECT_EQ(changedIn(cell), 0) << "the character cell stays as it was";
        // the frame's bright pixels lie on all four sides of the cell
        EXPECT_GT(changedIn(QRect(k.at.x, cell.top(), 9, 24)), 24) << "left";
        EXPECT_GT(changedIn(QRect(cell.right() + 1, cell.top(), 7, 24)), 24) << "right";
        EXPECT_GT(changedIn(QRect(cell.left(), k.at.y, 24, 24)), 24) << "top";
        EXPECT_GT(changedIn(QRect(cell.left(), cell.bottom() + 1, 24, 2)), 12) << "bottom";
        // and what it frames is the key's dark burrow, just inside the frame
        for (QPoint inside : {QPoint(cell.left() - 1, cell.center().y()), QPoint(cell.right() + 1, cell.center().y()),
                              QPoint(cell.center().x(), cell.top() - 2)})
            EXPECT_LT(luminance(field.pixel(inside)), 70) << inside.x() << "," << inside.y();
    }
}

TEST_F(PlayFieldArt, KeysStandApartWithTheirLabelBelow)
{
    QRgb meadow = field.pixel(120 - 4, 330 + 36);  // between the left SHIFT socket and z
    KeyboardLayoutMap map;
    BuildBuiltInLayout(map);
    for (int k = 1; k < map.keyCount(); ++k) {
        const KeyMapEntry& e = map.entries[size_t(k)];
        SCOPED_TRACE(k);
        // the gap to the right of a key shows the meadow, so nests sit at the layout's positions
        EXPECT_EQ(field.pixel(e.x + 41, e.y + 36), meadow);
        // the printed label: dark ink in the band 51-69 pixels below the key's top
        int ink = 0;
        for (int y = e.y + 51; y < e.y + 69; ++y)
            for (int x = e.x; x < e.x + 40; ++x)
                ink += luminance(field.pixel(x, y)) < 90;
        EXPECT_GT(ink, 15);
    }
}

TEST_F(PlayFieldArt, StatusBoxesLivesAndBigBoxAreWhereTheGameDrawsThem)
{
    // left, top, right, bottom (exclusive); the value is drawn right-aligned in seven 18-pixel characters
    const QRect boxes[] = {QRect(QPoint(433, 412), QPoint(592, 437)), QRect(QPoint(98, 412), QPoint(256, 437)),
                           QRect(QPoint(422, 71), QPoint(615, 94)), QRect(QPoint(18, 71), QPoint(213, 94))};
    for (const QRect& box : boxes) {
        QRect valueArea(box.right() - 80, box.top(), 81, box.height());
        for (int y = valueArea.top(); y <= valueArea.bottom(); ++y)
            for (int x = valueArea.left(); x <= valueArea.right(); ++x)
                ASSERT_TRUE(IsBlack(field.pixel(x, y))) << x << "," << y;
        int label = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x < box.left() + 60; ++x)
                label += luminance(field.pixel(x, y)) > 120;
        EXPECT_GT(label, 20) << "a label at the box's left";
    }
    for (int y = 48; y < 98; ++y)
        for (int x = 294; x < 342; ++x)
            ASSERT_TRUE(IsBlack(field.pixel(x, y)));
    // each of the six cells holds a carrot on the black strip, so erasing one shows
    for (int cell = 0; cell < 6; ++cell) {
        int carrot = 0;
        for (int y = 117; y < 184; ++y)
            for (int x = 25 + 100 * cell; x < 125 + 100 * cell; ++x)
                carrot += !IsBlack(field.pixel(x, y));
        EXPECT_GT(carrot, 1000) << cell;
        EXPECT_TRUE(IsBlack(field.pixel(25 + 100 * cell, 117)));
    }
}
}  // namespace

namespace {
TEST(PlayFieldPlaces, IdleButtonsMatchTheirPicturesAndShiftIconsCanBeErased)
{
    const QImage field = LoadResourceImage(117);
    // id, x, y: the buttons an idle game shows, drawn into the picture itself
    struct Place {
        int id, x, y;
    };
    for (Place b : {Place{143, 8, 303}, Place{112, 7, 334}, Place{152, 8, 366}}) {
        QImage button = LoadResourceImage(b.id);
        EXPECT_EQ(field.copy(b.x, b.y, button.width(), button.height()), button) << b.id;
    }
    // the SHIFT icon is erased by copying the picture back, so the picture must not hold it
    const QImage shift = LoadResourceImage(161);
    for (Place s : {Place{161, 75, 360}, Place{161, 575, 360}}) {
        int differing = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                differing += field.pixel(s.x + x, s.y + y) != shift.pixel(x, y);
        EXPECT_GT(differing, 400) << s.x;
    }
    // the face in the mascot's frame is the normal one
    EXPECT_EQ(field.copy(280, 0, 70, 40), LoadResourceImage(196));
}
}  // namespace
