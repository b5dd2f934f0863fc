// A drawing surface with the device-context state the game's drawing steps rely on.
#pragma once
#include "platform/dirty_area.h"
#include "platform/geometry.h"

#include <QFont>
#include <QImage>
#include <QTransform>
#include <string>
#include <string_view>

class QPainter;

enum class BackgroundMode { Transparent, Opaque };
enum class PenStyle { Solid, Dotted };

// Text-format flags with the values of the classic DrawText call.
namespace TextFormat {
constexpr unsigned Left = 0x0;
constexpr unsigned Top = 0x0;
constexpr unsigned Center = 0x1;
constexpr unsigned Right = 0x2;
constexpr unsigned VCenter = 0x4;
constexpr unsigned Bottom = 0x8;
constexpr unsigned WordBreak = 0x10;
constexpr unsigned SingleLine = 0x20;
constexpr unsigned NoClip = 0x100;
constexpr unsigned CalcRect = 0x400;
constexpr unsigned NoPrefix = 0x800;
}  // namespace TextFormat

struct FontSpec {
    std::string face;  // empty: the sans-serif family picks one
    int pixelHeight = 14;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const FontSpec&) const = default;
};

bool FontFaceAvailable(const std::string& face);

// The Qt font a game font stands for, as every canvas draws it.
QFont ToQFont(const FontSpec& font);

class Canvas {
public:
    Canvas(int width, int height, Colour fill = Colours::Black);
    explicit Canvas(QImage image);
    // Paints through a painter that is already open on a page or a vector picture
    // of the given size in device units. Block transfers and single pixels need an
    // image: on such a canvas they draw nothing and pixels read black.
    Canvas(QPainter& painter, Size deviceSize);

    int width() const { return m_external ? m_deviceSize.width : m_image.width(); }
    int height() const { return m_external ? m_deviceSize.height : m_image.height(); }
    const QImage& image() const { return m_image; }
    // The pixels, to be changed directly within `area`, which counts as drawn on.
    QImage& pixelsToChange(const Rect& area);
    Colour pixel(int x, int y) const;
    void setPixel(int x, int y, Colour c);

    // What has been drawn on since the last take: a new canvas counts as drawn on
    // whole, as does anything drawn while a mapping is set.
    const DirtyArea& changed() const { return m_changed; }
    std::vector<Rect> takeChanged() { return m_changed.take(); }

    // Device-context state.
    void selectFont(const FontSpec& font);
    const FontSpec& font() const { return m_fontSpec; }
    void setTextColour(Colour c) { m_textColour = c; }
    Colour textColour() const { return m_textColour; }
    void setBackgroundColour(Colour c) { m_backgroundColour = c; }
    Colour backgroundColour() const { return m_backgroundColour; }
    void setBackgroundMode(BackgroundMode m) { m_backgroundMode = m; }
    BackgroundMode backgroundMode() const { return m_backgroundMode; }
    void setBrush(Colour c) { m_brush = c; }
    void setPen(Colour c) { m_pen = c; }
    void setPenStyle(PenStyle s) { m_penStyle = s; }

    // Units of 0.01 inch with y growing upward, as a printed page is laid out:
    // device = (x, -y) x dotsPerInch / 100. Text and pictures stay upright.
    void setHundredthInchMapping(double dotsPerInch);
    void clearMapping();
    bool mapped() const { return m_unitScale > 0; }

    // Solid fills and outlines.
    void fillRect(const Rect& r, Colour c);
    void rectangle(const Rect& r);  // pen outline, brush inside
    void line(int x1, int y1, int x2, int y2);

    // Block transfers from another canvas (source may be this canvas).
    void copyFrom(const Canvas& src, int srcX, int srcY, int w, int h, int dstX, int dstY);
    void andFrom(const Canvas& src, int srcX, int srcY, int w, int h, int dstX, int dstY);
    // The same from a one-bit picture (QImage::Format_Mono with two colours), each
    // bit as its colour-table colour: a mask kept at a bit a pixel is a 32nd of
    // the same mask at full colour.
    void andFromMask(const QImage& mask, int srcX, int srcY, int w, int h, int dstX, int dstY);
    static bool isBitMask(const QImage& mask) { return mask.format() == QImage::Format_Mono && mask.colorCount() == 2; }
    void orFrom(const Canvas& src, int srcX, int srcY, int w, int h, int dstX, int dstY);
    void stretchFrom(const Canvas& src, const Rect& srcRect, const Rect& dstRect);
    // A black-and-white source painted in colour: black becomes the text colour,
    // white the background colour, as a monochrome bitmap blits onto a colour surface.
    void stretchMonochrome(const Canvas& src, const Rect& srcRect, const Rect& dstRect);
    void drawImage(const QImage& img, const Rect& dstRect, const Rect& srcRect);

    // Text in 8-bit Windows-1252 bytes, with the selected font and colours.
    // Returns the height of the drawn text (the CalcRect flag measures only).
    int drawText(std::string_view text, Rect rect, unsigned format);
    void textOut(int x, int y, std::string_view text);
    // Text turned counter-clockwise by escapement degrees (90: running upward)
    // about its top-left corner at (x, y).
    void textOutRotated(int x, int y, std::string_view text, int escapementDegrees);
    Size textExtent(std::string_view text) const;
    int charWidth(uint8_t code) const;  // advance width: A + B + C
    int fontAscent() const;

private:
    QFont qtFont() const;
    template <typename Draw>
    void paint(Draw draw);  // geometry in the canvas's logical units
    template <typename Draw>
    void paintUpright(int x, int y, Draw draw);  // text and pictures anchored at a logical point
    QRectF deviceRect(const Rect& r) const;
    QPointF toDevice(int x, int y) const;
    void touch(const Rect& logical);
    // Text may reach past its layout box: accents above, overhangs to the side.
    void touchText(const QRect& deviceBox);

    QImage m_image;
    QPainter* m_external = nullptr;
    Size m_deviceSize;
    double m_unitScale = 0;  // device units per logical unit; 0: no mapping
    PenStyle m_penStyle = PenStyle::Solid;
    FontSpec m_fontSpec;
    QFont m_font;
    Colour m_textColour = Colours::Black;
    Colour m_backgroundColour = Colours::White;
    BackgroundMode m_backgroundMode = BackgroundMode::Opaque;
    Colour m_brush = Colours::White;
    Colour m_pen = Colours::Black;
    DirtyArea m_changed{{0, 0}};
};
