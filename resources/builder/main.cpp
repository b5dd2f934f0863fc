// Draws every bitmap resource into BMP files, lists them in a resource collection,
// writes the shipped data files and the review sheets.
#include "art_sources.h"
#include "contact_sheet.h"
#include "data_files.h"
#include "dib_writer.h"
#include "encode.h"
#include "icon_files.h"
#include "title_picture.h"
#include "keypad_files.h"
#include "racing_sheet.h"
#include "keyboard/window_icon.h"

#include <QCommandLineParser>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {
// Runs one build from the command line: main checks the folders and turns exceptions into exit
// codes, and build does the work in a fixed order. The background pictures come first, because the
// row pictures are drawn and blended with them at hand. Each table row then passes through artFor,
// backdropFor and EncodeResource into a BMP file, a line of the collection and a decoded copy. The
// icons add their lines to that collection before it is closed, and the review sheets come late
// because they read the decoded copies.
struct Options {
    QString sourceDir, outDir, dataDir, sheetDir, iconName;
    bool strict = false;
};

// Pictures without masks that sit at a fixed place on the play field show it
// through their transparent parts, so they blend in. id, x, y
struct Place {
    int id, x, y;
};
// Several ids may share a place, as 143, 144, 199 and 200 do at (8, 303). The three button places
// match the recesses that drawButtonPanel paints, so a button moves only together with its recess.
constexpr Place Places[] = {
    {196, 280, 0}, {194, 280, 0}, {161, 75, 360}, {143, 8, 303}, {144, 8, 303}, {199, 8, 303}, {200, 8, 303},
    {112, 7, 334}, {116, 7, 334}, {152, 8, 366}, {153, 8, 366}, {197, 8, 366}, {198, 8, 366},
};

constexpr int BlinkPicture = 138;

// Cuts out a piece of exactly the row's size, so that it lines up with the art pixel for pixel. A
// row without a known place gets a null image.
QImage backdropFor(const ResourceRow& row, const ArtContext& context)
{
    for (const Place& pl : Places)
        if (pl.id == row.imageId)
            return context.playFieldBare.copy(pl.x, pl.y, row.width, row.height);
    // the blink picture replaces the face on the title picture
    if (row.imageId == BlinkPicture)
        return context.titleBare.copy(TitleFaceAt.x(), TitleFaceAt.y(), row.width, row.height);
    return {};
}

// Returns null only for a missing SVG in strict mode; otherwise the result has exactly the size in
// the table.
QImage artFor(const ResourceRow& row, const ArtContext& context, const Options& opt, QStringList& missing)
{
    QImage art;
    if (row.source == SourceKind::Computed) {
        art = FindGenerator(row.generator)(context);
    } else {
        art = RenderSvg(context.sourceDir + QString("/svg/%1.svg").arg(row.imageId), row.width, row.height);
        if (art.isNull()) {
            missing << QString::number(row.imageId);
            // No exception here: the caller skips the row and goes on, so one strict run gathers
            // the ids of all missing pictures.
            if (opt.strict)
                return {};
            art = PlaceholderArt(row);
        }
    }
    // Generators choose their own picture size, so a table row that disagrees with its generator
    // stops the build here.
    if (art.size() != QSize(row.width, row.height))
        throw std::runtime_error("picture " + std::to_string(row.imageId) + " has the wrong size");
    return art;
}

void writeOrThrow(const QString& path, const QByteArray& bytes)
{
    if (!WriteIfChanged(path, bytes))
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The desktop icon as a hicolor tree under <out>/icons; the sizes a window
// sends to the display also raw in the resource collection.
void buildIcons(const Options& opt, QTextStream& qrc)
{
    QFile file(opt.sourceDir + "/icon/pimwick.svg");
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the icon source");
    const QByteArray source = file.readAll();
    const QString tree = opt.outDir + "/icons/";
    QDir().mkpath(tree + "window");
    for (int pixels : IconSizes()) {
        QImage icon = RenderIcon(source, pixels);
        if (icon.isNull())
            throw std::runtime_error("the icon source cannot be drawn");
        QString path = IconPngPath(opt.iconName, pixels);
        QDir().mkpath(QFileInfo(tree + path).path());
        writeOrThrow(tree + path, pngBytes(icon));
        if (std::ranges::find(WindowIconSizes, pixels) != WindowIconSizes.end()) {
            // The collection lies one folder above the tree, hence the added "icons/". For a size
            // of 48 the file is icons/window/48.rgba, and the alias drops "window/" from the name
            // inside the collection.
            QString raw = QString("window/%1.rgba").arg(pixels);
            writeOrThrow(tree + raw, EncodeWindowIcon(icon));
            qrc << QString("  <file alias=\"icons/%1.rgba\">icons/%2</file>\n").arg(pixels).arg(raw);
        }
    }
    QDir().mkpath(QFileInfo(tree + IconSvgPath(opt.iconName)).path());
    // Any size from 48 up selects the detailed drawing; 256 stands for large sizes in general.
    writeOrThrow(tree + IconSvgPath(opt.iconName), IconSvgFor(source, 256));
}

int build(const Options& opt)
{
    QDir().mkpath(opt.outDir + "/bmp");
    QDir().mkpath(opt.dataDir);
    Palette shared = Palette::shared();
    // Filled step by step: each generator gets the context as it is so far, so the last one can
    // already use both bare pictures.
    ArtContext context{opt.sourceDir, {}, {}, {}};
    context.playFieldBare = FindGenerator("play_field_bare")(context);
    context.titleBare = FindGenerator("title_picture_bare")(context);
    context.playField = FindGenerator("play_field")(context);

    QStringList missing;
    DecodedResources decoded;
    QString qrc;
    QTextStream q(&qrc);
    q << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/pimwick\">\n";
    // Decodes the encoded bytes again instead of keeping the art, so the sheets show the colours
    // and masks that really ship.
    auto store = [&](int id, const QByteArray& dib) {
        writeOrThrow(opt.outDir + QString("/bmp/%1.bmp").arg(id), BmpFile(dib));
        q << QString("  <file>bmp/%1.bmp</file>\n").arg(id);
        decoded[id] = DecodeDib(dib);
    };
    for (const ResourceRow& row : ResourceTable()) {
        QImage art = artFor(row, context, opt, missing);
        if (art.isNull())
            continue;
        EncodedResource enc = EncodeResource(row, art, backdropFor(row, context), shared);
        // An id of 0 means that the row has no such half, and nothing is stored for it.
        if (row.imageId)
            store(row.imageId, enc.image);
        if (row.maskId)
            store(row.maskId, enc.mask);
    }
    buildIcons(opt, q);
    q << "</qresource>\n</RCC>\n";
    writeOrThrow(opt.outDir + "/bitmaps.qrc", qrc.toUtf8());

    for (const DataFile& file : DataFiles())
        writeOrThrow(opt.dataDir + "/" + file.name, file.make(opt.sourceDir));

    if (!opt.sheetDir.isEmpty()) {
        QDir().mkpath(opt.sheetDir);
        ContactSheet(decoded).save(opt.sheetDir + "/contact_sheet.png");
        PlayFieldSheet(decoded).save(opt.sheetDir + "/play_field_sheet.png");
        RacingSheet(decoded).save(opt.sheetDir + "/racing_sheet.png");
        // Read back from the finished file bytes, so the sheet shows the picture after its
        // reduction to the palette.
        KeypadSheet(decoded, QImage::fromData(KeypadPictureFile(opt.sourceDir), "BMP"))
            .save(opt.sheetDir + "/keypad_sheet.png");
    }
    // Without strict the placeholders stand and the build succeeds; with it the result is 1,
    // though the other files are already written by then.
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "%s: no art yet for %s\n", opt.strict ? "error" : "warning",
                     qPrintable(missing.join(' ')));
        if (opt.strict)
            return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed.
    // Offscreen lets fonts and painting work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"source", "resources folder", "dir"},
                       {"out", "folder for the BMP files and the collection", "dir"},
                       {"data", "folder for the shipped data files", "dir"},
                       {"sheets", "folder for the review sheets", "dir"},
                       {"icon-name", "file name of the desktop icon, without extension", "name"},
                       {"strict", "fail when a picture has no source"}});
    parser.process(app);
    // Filled by position: the first five members are all strings, so a changed order in Options
    // would still compile and mix up the folders.
    Options opt{parser.value("source"), parser.value("out"), parser.value("data"), parser.value("sheets"),
                parser.value("icon-name"), parser.isSet("strict")};
    // An option that was not given reads as an empty string; only the sheets folder may stay
    // empty, which skips the sheets.
    if (opt.sourceDir.isEmpty() || opt.outDir.isEmpty() || opt.dataDir.isEmpty() || opt.iconName.isEmpty()) {
        std::fprintf(stderr, "usage: %s --source DIR --out DIR --data DIR --icon-name NAME [--sheets DIR] [--strict]\n",
                     argv[0]);
        return 2;
    }
    try {
        return build(opt);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
