// The one 256-colour palette of every play-field picture (the play field's colour table).
#pragma once
#include <QColor>
#include <QImage>
#include <cstdint>
#include <unordered_map>
#include <vector>

class Palette {
public:
    explicit Palette(std::vector<QRgb> colours);
    // The shared palette: a 6x6x6 colour cube, a grey ramp and ramps for the
    // mascot, carrots, wood, grass and sky, so flat art maps without dithering.
    static Palette shared();
    // A palette fitted to one picture (median cut), for pictures with their own table.
    static Palette fittedTo(const QImage& picture, int count = 256);

    const std::vector<QRgb>& colours() const { return m_colours; }
    uint8_t nearest(QRgb rgb) const;
    uint8_t blackIndex() const { return nearest(qRgb(0, 0, 0)); }
    uint8_t whiteIndex() const { return nearest(qRgb(255, 255, 255)); }

private:
    std::vector<QRgb> m_colours;
    mutable std::unordered_map<QRgb, uint8_t> m_cache;
};
