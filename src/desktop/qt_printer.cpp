// Printing on Qt through QPrinter and QPrintDialog.
#include "desktop/qt_printer.h"

#include "platform/translation.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinterInfo>

// Without a printer the dialog can only print to a file: offer one in the working folder.
void QtPrinter::prepare()
{
    // Made once and kept, so the settings chosen in the dialog still hold when the document
    // starts.
    if (m_printer)
        return;
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setResolution(MaxDotsPerInch);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(QDir::current().filePath(QStringLiteral("Pimwick.pdf")));
    }
}

void QtPrinter::configure(QPrintDialog& dialog, const PrintDialogOptions& options)
{
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, options.pageRange);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (options.pageRange) {
        // The dialog opens proposing the whole range: with pages 1 to 12 it offers from 1 to 12.
        dialog.setMinMax(options.minPage, options.maxPage);
        dialog.setFromTo(options.minPage, options.maxPage);
    }
}

// Reads everything back from m_printer, so prepare() must have run first.
PrintSetup QtPrinter::setup() const
{
    PrintSetup s;
    s.dotsPerInch = m_printer->resolution();
    s.orientation = m_printer->pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                                    : PageOrientation::Portrait;
    // The pages are filled in only when the learner picked a range; otherwise the field keeps its
    // default.
    if (m_printer->printRange() == QPrinter::PageRange)
        s.pages = PageRange{m_printer->fromPage(), m_printer->toPage()};
    // The printable area in dots, without the margins: 8 by 10 inches at 300 dots per inch gives
    // 2400 by 3000.
    QRect area = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
    s.pageSize = {area.width(), area.height()};
    s.valid = m_printer->isValid();
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        s.outputFile = m_printer->outputFileName().toStdString();
    return s;
}

std::optional<PrintSetup> QtPrinter::choose(const PrintDialogOptions& options)
{
    prepare();
    QPrintDialog dialog(m_printer.get(), m_parent);
    configure(dialog, options);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // A printer chosen in the dialog may bring a finer resolution than a page canvas can hold.
    if (m_printer->resolution() > MaxDotsPerInch)
        m_printer->setResolution(MaxDotsPerInch);
    return setup();
}

std::optional<PrintSetup> QtPrinter::chooseFor(const std::string& documentName, const PrintDialogOptions& options)
{
    // Makes the printer before its format is read; the prepare() inside choose() then returns at
    // once and keeps the file name set here.
    prepare();
    // The file a print to PDF proposes is named after the document, in the working folder.
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        m_printer->setOutputFileName(QDir::current().filePath(DecodeCp1252(documentName) + ".pdf"));
    return choose(options);
}

bool QtPrinter::startDocument(const std::string& name)
{
    prepare();
    m_printer->setDocName(TranslatedFromAnyContext(name));
    // begin() already opens the first page, so the count of finished pages tells later calls
    // whether a new one must be asked for.
    m_pagesSent = 0;
    return m_painter.begin(m_printer.get());
}

// Gives a white canvas held in memory; nothing reaches the printer until endPage(). Returns null
// when no document is open or the image could not be made.
Canvas* QtPrinter::startPage()
{
    if (!m_painter.isActive())
        return nullptr;
    PrintSetup s = setup();
    m_page = std::make_unique<Canvas>(s.pageSize.width, s.pageSize.height, Colours::White);
    return m_page->image().isNull() ? nullptr : m_page.get();
}

Canvas* QtPrinter::startVectorPage()
{
    // Vector drawing goes straight to the printer, so the page break has to come before it, not in
    // endPage(). In a document of three pages newPage() runs before the second and the third.
    if (!m_painter.isActive() || (m_pagesSent > 0 && !m_printer->newPage()))
        return nullptr;
    PrintSetup s = setup();
    m_vectorPage = std::make_unique<Canvas>(m_painter, s.pageSize);
    return m_vectorPage.get();
}

bool QtPrinter::endPage()
{
    // A vector page is already drawn, so ending it only drops its canvas and counts it.
    if (m_vectorPage) {
        m_vectorPage.reset();
        ++m_pagesSent;
        return m_painter.isActive();
    }
    if (!m_painter.isActive() || !m_page)
        return false;
    // The break waits until there is a finished image to send, and is skipped for the first page.
    if (m_pagesSent > 0 && !m_printer->newPage())
        return false;
    // Drawn unscaled, since the canvas was made at the printer's own resolution.
    m_painter.drawImage(QPoint(0, 0), m_page->image());
    m_page.reset();
    ++m_pagesSent;
    return true;
}

bool QtPrinter::endDocument()
{
    // Both canvases go before the painter ends, because the vector one paints through it. A page
    // not closed with endPage() is not counted, and an unsent image is dropped.
    m_page.reset();
    m_vectorPage.reset();
    return m_painter.isActive() && m_painter.end();
}

void QtPrinter::abortDocument()
{
    m_page.reset();
    m_vectorPage.reset();
    if (m_painter.isActive()) {
        // Abort comes before end(), which would otherwise finish the job normally.
        m_printer->abort();
        m_painter.end();
    }
}
