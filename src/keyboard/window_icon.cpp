// The window icon's pixels as the resources store them.
#include "keyboard/window_icon.h"

QByteArray EncodeWindowIcon(const QImage& icon)
{
    QImage rgba = icon.convertToFormat(QImage::Format_RGBA8888);
    QByteArray bytes;
    bytes.reserve(qsizetype(rgba.width()) * rgba.height() * 4);
    for (int y = 0; y < rgba.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), qsizetype(rgba.width()) * 4);
    return bytes;
}

QImage DecodeWindowIcon(const QByteArray& rgba, int pixels)
{
    if (pixels <= 0 || rgba.size() != qsizetype(pixels) * pixels * 4)
        return {};
    // A copy: the image must not point into bytes that go with the caller's array.
    return QImage(reinterpret_cast<const uchar*>(rgba.constData()), pixels, pixels, pixels * 4,
                  QImage::Format_RGBA8888)
        .copy();
}
