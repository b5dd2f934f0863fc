// The program's bitmap resources, embedded in the binary and loaded by id.
#include "keyboard/bitmap_resources.h"

#include "keyboard/window_icon.h"

#include <QFile>

namespace {
constexpr int FileHeaderSize = 14;
}  // namespace

// The resources live in a static library, whose registration must be called by
// hand, from the global namespace where the generated function is declared.
void EnsureBitmapResourcesRegistered()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pimwick_bitmaps);
        return true;
    }();
    (void)registered;
}

PackedDib LoadBitmapResource(int id)
{
    EnsureBitmapResourcesRegistered();
    QFile file(QString(":/pimwick/bmp/%1.bmp").arg(id));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bmp = file.readAll();
    if (bmp.size() <= FileHeaderSize || !bmp.startsWith("BM"))
        return {};
    PackedDib dib;
    dib.bytes.assign(bmp.begin() + FileHeaderSize, bmp.end());
    return dib;
}

std::vector<QImage> LoadWindowIcon()
{
    EnsureBitmapResourcesRegistered();
    std::vector<QImage> images;
    for (int pixels : WindowIconSizes) {
        QFile file(QString(":/pimwick/icons/%1.rgba").arg(pixels));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QImage image = DecodeWindowIcon(file.readAll(), pixels);
        if (!image.isNull())
            images.push_back(std::move(image));
    }
    return images;
}
