// A masked picture drawn straight onto a canvas, remembering what it covered.
#include "typing/sprite.h"

#include "keyboard/bitmap_resources.h"
#include "keyboard/dib.h"

namespace {
// As stored: a one-bit mask stays at a bit a pixel (the eight hands are 700 KB
// less than at full colour); setPictures widens what it cannot keep so.
QImage loadResource(int id)
{
    if (id == 0)
        return {};
    auto image = DecodeDibAsStored(LoadBitmapResource(id));
    return image ? *image : QImage();
}
}  // namespace

void Sprite::load(int imageId, int maskId, bool keepBackground)
{
    setPictures(loadResource(imageId), loadResource(maskId), keepBackground);
}

void Sprite::setPictures(const QImage& image, const QImage& mask, bool keepBackground)
{
    m_image.reset();
    m_mask.reset();
    m_saveUnder.reset();
    m_width = m_height = 0;
    if (!image.isNull()) {
        m_image.emplace(image);
        m_width = image.width();
        m_height = image.height();
        if (keepBackground)
            m_saveUnder.emplace(m_width, m_height);
    }
    m_bitMask = QImage();
    if (Canvas::isBitMask(mask))
        m_bitMask = mask;
    else if (!mask.isNull())
        m_mask.emplace(mask);
    if (!mask.isNull()) {
        m_width = mask.width();
        m_height = mask.height();
    }
}

void Sprite::draw(Canvas& dc, int x, int y)
{
    if (m_saveUnder)
        m_saveUnder->copyFrom(dc, x, y, m_width, m_height, 0, 0);
    m_x = x;
    m_y = y;
    m_drawn = true;
    if (m_mask || !m_bitMask.isNull()) {
        if (m_mask)
            dc.andFrom(*m_mask, 0, 0, m_width, m_height, x, y);
        else
            dc.andFromMask(m_bitMask, 0, 0, m_width, m_height, x, y);
        if (m_image)
            dc.orFrom(*m_image, 0, 0, m_width, m_height, x, y);
    } else if (m_image) {
        dc.copyFrom(*m_image, 0, 0, m_width, m_height, x, y);
    }
}

void Sprite::restore(Canvas& dc) const
{
    if (m_drawn && m_saveUnder)
        dc.copyFrom(*m_saveUnder, 0, 0, m_width, m_height, m_x, m_y);
}

void Sprite::erase(Canvas& dc, const Canvas& playField) const
{
    dc.copyFrom(playField, m_x, m_y, m_width, m_height, m_x, m_y);
}
