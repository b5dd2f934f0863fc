// The desktop icon: one source, the simple drawing at the smallest sizes, the
// detailed one above, every size drawn and centred on a transparent square.
#include "icon_files.h"
#include "keyboard/bitmap_resources.h"
#include "keyboard/window_icon.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {
QByteArray iconSource()
{
    QFile f(PIMWICK_RESOURCE_SOURCES "/icon/pimwick.svg");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int opaqueCount(const QImage& img, QRect area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qAlpha(img.pixel(x, y)) == 255;
    return n;
}

bool anyDark(const QImage& img, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(img.pixel(x, y)) == 255 && qGray(img.pixel(x, y)) < 70)
                return true;
    return false;
}
}  // namespace

TEST(Icon, EachSizeKeepsOnlyTheDrawingMeantForIt)
{
    const QByteArray source = iconSource();
    ASSERT_FALSE(source.isEmpty());
    // pixels  keeps    drops
    const struct {
        int pixels;
        const char* kept;
        const char* dropped;
    } cases[] = {{16, "class=\"small\"", "class=\"large\""},
                 {24, "class=\"small\"", "class=\"large\""},
                 {32, "class=\"small\"", "class=\"large\""},
                 {48, "class=\"large\"", "class=\"small\""},
                 {256, "class=\"large\"", "class=\"small\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        QByteArray svg = IconSvgFor(source, c.pixels);
        EXPECT_TRUE(svg.contains(c.kept));
        EXPECT_FALSE(svg.contains(c.dropped));
        EXPECT_FALSE(svg.contains("<!--"));
        EXPECT_TRUE(svg.contains("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    }
    EXPECT_TRUE(IconSvgFor("<svg><g class=\"large\"></svg>", 16).isNull());
}

TEST(Icon, EverySizeIsAHeadWithEarsOnATransparentSquare)
{
    const QByteArray source = iconSource();
    for (int pixels : IconSizes()) {
        SCOPED_TRACE(pixels);
        QImage icon = RenderIcon(source, pixels);
        ASSERT_EQ(icon.size(), QSize(pixels, pixels));
        int last = pixels - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0);
        // The head fills the lower middle; the two ears stand apart in the top
        // quarter, with nothing between them; the eyes are dark even at 16 pixels.
        int q = pixels / 4;
        EXPECT_GT(opaqueCount(icon, QRect(q, pixels / 2, 2 * q, q)), 2 * q * q * 9 / 10);
        EXPECT_GT(opaqueCount(icon, QRect(0, 0, 2 * q - pixels / 16, q)), 0);
        EXPECT_GT(opaqueCount(icon, QRect(2 * q + pixels / 16, 0, 2 * q - pixels / 16, q)), 0);
        EXPECT_LT(qAlpha(icon.pixel(pixels / 2, pixels / 8)), 32);
        EXPECT_TRUE(anyDark(icon, QRect(q, pixels / 2, q, q / 2 + 1)));
        EXPECT_TRUE(anyDark(icon, QRect(2 * q, pixels / 2, q, q / 2 + 1)));
    }
}

// The window's icon is stored raw: what the program reads must be the head the
// source draws, at every size a window sends, and nothing of a wrong length.
TEST(Icon, TheWindowReadsTheDrawnHeadAtEveryWindowSize)
{
    const QByteArray source = iconSource();
    std::vector<QImage> stored = LoadWindowIcon();
    ASSERT_EQ(stored.size(), WindowIconSizes.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        int pixels = WindowIconSizes[i];
        SCOPED_TRACE(pixels);
        QImage drawn = RenderIcon(source, pixels).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(stored[i].convertToFormat(QImage::Format_ARGB32), drawn);
    }
    QByteArray head = EncodeWindowIcon(RenderIcon(source, 16));
    EXPECT_EQ(DecodeWindowIcon(head, 16).convertToFormat(QImage::Format_ARGB32),
              RenderIcon(source, 16).convertToFormat(QImage::Format_ARGB32));
    for (QByteArray wrong : {QByteArray(), head.left(head.size() - 1), head + QByteArray(4, 0)})
        EXPECT_TRUE(DecodeWindowIcon(wrong, 16).isNull()) << wrong.size();
    EXPECT_TRUE(DecodeWindowIcon(head, 0).isNull());
}
