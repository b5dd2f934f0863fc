// Review pictures of the racing game and the keypad mode, drawn as the game draws them.
#include "racing_sheet.h"

#include "keyboard/keypad_layout.h"

#include <QPainter>

namespace {
// AND the mask, then OR the picture, as the game's sprites do.
void drawSprite(QImage& field, const DecodedResources& res, int imageId, int maskId, int x, int y)
{
    // Without both halves the sprite is skipped and the field stays as it was.
    if (!res.count(imageId) || !res.count(maskId))
        return;
    QPainter p(&field);
    // White mask pixels keep the field and black ones clear it to black. The OR then adds the
    // picture, which must be black wherever the mask is white, or its colour would mix with the
    // background.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(x, y, res.at(maskId).convertToFormat(QImage::Format_RGB32));
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawImage(x, y, res.at(imageId).convertToFormat(QImage::Format_RGB32));
}

// A missing picture counts as height 0 and width 0, so a line-up only leaves an extra 8 pixel gap
// for it.
int heightOf(const DecodedResources& res, int id) { return res.count(id) ? res.at(id).height() : 0; }
int widthOf(const DecodedResources& res, int id) { return res.count(id) ? res.at(id).width() : 0; }

void drawWord(QImage& field, int x, int y, QColor colour, const char* word)
{
    QPainter p(&field);
    QFont f("Liberation Mono");
    f.setPixelSize(18);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRect(x, y, 300, 22), Qt::AlignLeft | Qt::AlignTop, word);
}

struct Obstacle {
    // x and y are the sprite's top left corner. y + wordOffset is the same for a whole row of
    // obstacles, such as 350 + 56 and 337 + 69, both 406, which lines up words under sprites of
    // different heights.
    int image, mask, x, y, wordOffset;
    const char* word;
    bool typed;
};

void drawCourse(QImage& field, const DecodedResources& res)
{
    // one course with a = 2, b = 2, c = 1, the first two words typed
    // image, mask, x, y, word offset, word, typed
    const Obstacle course[] = {
        {162, 163, 80, 350, 56, "fjdk", true},      {238, 239, 152, 350, 56, "dkfj", true},
        {174, 175, 224, 337, 69, "sldkfja", false}, {248, 249, 384, 350, 56, "jfkd", false},
        {244, 245, 456, 350, 56, "kdls", false},    {240, 241, 528, 350, 56, "fjal", false},
        {162, 163, 50, 200, 56, "asdf", false},     {238, 239, 122, 200, 56, "jkl;", false},
        {168, 169, 194, 190, 66, "fjdkslaj", false}, {248, 249, 369, 200, 56, "ldka", false},
        {244, 245, 441, 200, 56, "sjfk", false},    {240, 241, 513, 200, 56, "akdj", false},
        {244, 245, 50, 50, 56, "fdsa", false},      {246, 247, 122, 37, 69, "jdkslfa", false},
        {162, 163, 282, 50, 56, "kfjd", false},     {236, 237, 354, 40, 66, "lakdjfs", false},
        {240, 241, 529, 50, 56, "dlfk", false},
    };
    for (const Obstacle& o : course) {
        // A typed obstacle is lifted by 25 pixels while its word stays put and turns red: the
        // first rock is drawn at y = 325, its word still at 350 + 56 + 10 = 416.
        int y = o.typed ? o.y - 25 : o.y;
        drawSprite(field, res, o.image, o.mask, o.x, y);
        drawWord(field, o.x, o.y + o.wordOffset + 10, o.typed ? QColor(255, 0, 0) : QColor(255, 255, 0), o.word);
    }
    // the runner waiting in front of the log, the kangaroo closing in
    drawSprite(field, res, 124, 128, 224 - 52, 410 - heightOf(res, 124));
    drawSprite(field, res, 227, 228, -40, 410 - heightOf(res, 227));
    // Opened only now, because an image takes one active painter at a time and drawSprite and
    // drawWord each open their own.
    QPainter p(&field);
    QFont big("Liberation Serif");
    big.setPixelSize(42);
    p.setFont(big);
    // The grey digit, shifted by 2 pixels, is the shadow and must be drawn before the white one.
    p.setPen(QColor(128, 128, 128));
    p.drawText(600, 2, 40, 48, Qt::AlignLeft | Qt::AlignTop, "7");
    p.setPen(Qt::white);
    p.drawText(598, 0, 40, 48, Qt::AlignLeft | Qt::AlignTop, "7");
}

// Frames standing on a grey ground line, left to right.
void drawLineUp(QImage& sheet, const DecodedResources& res, const std::initializer_list<std::pair<int, int>>& frames,
                int groundY)
{
    int x = 8;
    for (auto [image, mask] : frames) {
        drawSprite(sheet, res, image, mask, x, groundY - heightOf(res, image));
        x += widthOf(res, image) + 8;
    }
    // The sprites' lowest row is groundY - 1, so the line runs directly beneath them.
    QPainter(&sheet).fillRect(0, groundY, sheet.width(), 1, QColor(90, 90, 90));
}
}  // namespace

QImage RacingSheet(const DecodedResources& res)
{
    // The course takes 450 rows and each of the three line-ups 120. Their ground lines at 560, 680
    // and 800 leave room for the tallest frame, 102 pixels.
    QImage sheet(1000, 450 + 3 * 120, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QImage field(640, 450, QImage::Format_RGB32);
    field.fill(Qt::black);
    drawCourse(field, res);
    // The temporary painter ends with the statement, which frees the sheet for the next one.
    QPainter(&sheet).drawImage(0, 0, field);
    QPainter(&sheet).fillRect(0, 450, sheet.width(), 2, QColor(60, 60, 80));
    drawLineUp(sheet, res, {{124, 128}, {125, 129}, {126, 130}, {127, 131}, {134, 132}, {207, 210}, {208, 209}}, 560);
    drawLineUp(sheet, res, {{170, 172}, {171, 173}, {120, 122}, {121, 123}, {219, 220}, {221, 222}, {133, 136}, {135, 137}},
               680);
    drawLineUp(sheet, res, {{223, 225}, {224, 226}, {227, 228}, {229, 230}, {211, 213}, {212, 214}}, 800);
    return sheet;
}

QImage KeypadSheet(const DecodedResources& res, const QImage& keypadPicture)
{
    // Without the play field there is nothing to draw on, so the result is a null image.
    if (!res.count(117))
        return {};
    QImage field = res.at(117).convertToFormat(QImage::Format_RGB32);
    QPainter p(&field);
    p.drawImage(0, Keypad::AreaTop, keypadPicture, 0, 0, 640, Keypad::AreaHeight);
    // The patches go on after the keypad picture, since drawing them earlier would let it cover
    // them.
    if (res.count(216))
        p.drawImage(87, 400, res.at(216));
    if (res.count(215))
        p.drawImage(421, 400, res.at(215), 0, 0, 182, 45);
    // The painter must be closed here because drawSprite opens its own on the same field.
    p.end();
    for (const KeypadKey& k : KeypadKeys())
        drawSprite(field, res, 166, 167, k.x, k.y);
    return field;
}
