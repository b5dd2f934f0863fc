// Fuzzes the help page as the help viewer reads it: the file read from the data
// folder, its HTML parsed, the pictures and style sheets it names loaded from
// beside it (a few are there, one of them this very page), and the page laid out.
// A fresh viewer for every input.
#include "desktop/help_viewer.h"
#include "fuzz_check.h"

#include <QApplication>
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {
QApplication* app = nullptr;
QTemporaryDir* folder = nullptr;

void tearDown()
{
    delete folder;
    folder = nullptr;
    delete app;
    app = nullptr;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(*argc, *argv);
    folder = new QTemporaryDir;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(folder->filePath("pim.png"));
    QFile css(folder->filePath("help.css"));
    if (css.open(QIODevice::WriteOnly))
        css.write("body { color: red } h1 { font-size: 40pt }");
    css.close();
    std::atexit(tearDown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath("PIMWICK.HLP");
    QFile page(path);
    check(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(page.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    page.close();
    HelpViewer viewer;
    viewer.showDocument(path);
    QTextDocument* document = viewer.browser()->document();
    check(document->documentLayout()->documentSize().width() >= 0);
    check(document->pageCount() >= 1);
    return 0;
}
