// Building the resources twice gives the same bytes, and the same as the embedded ones.
#include "keyboard/bitmap_resources.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// Runs the resource builder as a separate process into two temporary folders and compares the
// results byte by byte. Bitmaps are also compared with the copies embedded in the test program,
// which ties a fresh build to what the program loads. The builder must exit normally with code 0
// within 60 seconds, or the test stops before comparing.
bool runBuilder(const QString& out)
{
    QProcess builder;
    builder.start(PIMWICK_RESOURCE_BUILDER, {"--source", PIMWICK_RESOURCE_SOURCES, "--out", out + "/res", "--data",
                                             out + "/data", "--icon-name", PIMWICK_APP_ID});
    return builder.waitForFinished(60000) && builder.exitStatus() == QProcess::NormalExit && builder.exitCode() == 0;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ResourceBuild, IsReproducibleAndMatchesWhatIsEmbedded)
{
    QTemporaryDir first, second;
    ASSERT_TRUE(runBuilder(first.path()));
    ASSERT_TRUE(runBuilder(second.path()));
    QStringList files = QDir(first.path() + "/res/bmp").entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 98);
    // Both lists are sorted by name, so equal lists mean the same set of files.
    EXPECT_EQ(QDir(second.path() + "/res/bmp").entryList(QDir::Files, QDir::Name), files);
    for (const QString& name : files) {
        QByteArray a = readAll(first.path() + "/res/bmp/" + name);
        EXPECT_EQ(a, readAll(second.path() + "/res/bmp/" + name)) << name.toStdString();
        PackedDib embedded = LoadBitmapResource(QFileInfo(name).baseName().toInt());
        // The file name is the resource id, and the embedded copy has no 14-byte file header, so
        // those bytes are skipped before comparing.
        EXPECT_EQ(a.mid(14), QByteArray(reinterpret_cast<const char*>(embedded.bytes.data()),
                                        qsizetype(embedded.bytes.size())))
            << name.toStdString();
    }
    for (const QString& data : QDir(first.path() + "/data").entryList(QDir::Files))
        EXPECT_EQ(readAll(first.path() + "/data/" + data), readAll(second.path() + "/data/" + data))
            << data.toStdString();
    EXPECT_EQ(readAll(first.path() + "/res/bitmaps.qrc"), readAll(second.path() + "/res/bitmaps.qrc"));
    for (const char* icon : {"16x16/apps/" PIMWICK_APP_ID ".png", "256x256/apps/" PIMWICK_APP_ID ".png",
                             "scalable/apps/" PIMWICK_APP_ID ".svg"}) {
        QByteArray a = readAll(first.path() + "/res/icons/hicolor/" + icon);
        // A file that cannot be opened reads as empty, so without this check an icon absent from
        // both builds would pass as equal.
        EXPECT_FALSE(a.isEmpty()) << icon;
        EXPECT_EQ(a, readAll(second.path() + "/res/icons/hicolor/" + icon)) << icon;
    }
}
}  // namespace
