// Printing the error chart and the report, the print-step log, and the chart's picture files.
#include "analysis/analysis_printing.h"

#include "app/fixed_names.h"
#include "platform/printer.h"
#include "platform/prompts.h"
#include "records/files.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <cerrno>
#include <cstring>
#include <unistd.h>

// Prints the error chart and the report, and saves the chart as a picture. Both print jobs run
// StartDocument, then StartPage for a page, then endPage and endDocument; when either start
// function returns nothing, the user needs no further message and the job just returns. Chart
// printing also appends its progress to a log through Files. Picture saving first builds the PNG
// or SVG bytes in memory and then hands them to SavePicture, which reports a failed write.
void LogPrintStep(Files& files, std::string_view text)
{
    files.append(PrintLogFileName, Bytes(text.begin(), text.end()));
}

namespace {
// Why a document could not start: for a file, what stands in the way of writing it.
std::string StartFailure(const PrintSetup& setup)
{
    // Without an output file, errno is all there is to go by, which is why StartDocument clears it
    // just before the attempt.
    if (setup.outputFile.empty())
        return errno != 0 ? std::strerror(errno) : "Fail";
    const std::string& path = setup.outputFile;
    const size_t slash = path.rfind('/');
    // "a.pdf" gives ".", "/tmp/a.pdf" gives "/tmp", and "/a.pdf" gives "/" because at least one
    // character is kept.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, std::max<size_t>(slash, 1));
    FileError kind = FileError::Other;
    // The folder is tested first, as a missing file in a writable folder is no obstacle. If
    // neither test finds a cause, the kind stays Other.
    if (::access(folder.c_str(), W_OK) != 0)
        kind = errno == ENOENT || errno == ENOTDIR ? FileError::NotFound : FileError::AccessDenied;
    else if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        kind = FileError::AccessDenied;
    return FileErrorMessage(kind, path);
}

}  // namespace

std::optional<PrintSetup> StartDocument(PrintPorts ports, const std::string& name, const std::function<void()>& beforeStart)
{
    std::optional<PrintSetup> setup = ports.printer.chooseFor(name, PrintDialogOptions{});
    if (!setup)
        return std::nullopt;
    // Cancelling the dialog is silent, while a setup that was chosen but is not valid gets a
    // message.
    if (!setup->valid) {
        ports.prompts.message("Can not get printer DC handle", PromptIcon::Exclamation);
        return std::nullopt;
    }
    if (beforeStart)
        beforeStart();
    // Successful calls need not reset errno, so a value left by the dialog or by beforeStart's
    // file writing could otherwise be reported as the reason.
    errno = 0;
    if (!ports.printer.startDocument(name)) {
        ports.prompts.message(StartFailure(*setup), PromptIcon::Exclamation);
        return std::nullopt;
    }
    return setup;
}

Canvas* StartPage(PrintPorts ports)
{
    Canvas* page = ports.printer.startVectorPage();
    if (!page) {
        ports.prompts.message("Fail in Start Page", PromptIcon::Exclamation);
        // Aborting here lets callers simply return on null, on a later page of the report as well
        // as on the first.
        ports.printer.abortDocument();
    }
    return page;
}

void PrintAnalysisChart(const ErrorChart& shown, PictureFonts* glyphs, PrintPorts ports)
{
    const auto log = [&](std::string_view text) { LogPrintStep(ports.files, text); };
    // Passing the first log entry as beforeStart makes it appear only after the dialog was
    // accepted with a valid setup.
    std::optional<PrintSetup> setup = StartDocument(ports, "Analysis Chart", [&] { log("Before Start Doc\n"); });
    if (!setup)
        return;
    Canvas* page = StartPage(ports);
    if (!page)
        return;
    // A copy takes the printer's scale, so the chart on the screen keeps its own. At 600 dots per
    // inch the scale is 6 dots per hundredth of an inch.
    ErrorChart chart = shown;
    chart.printScale = setup->dotsPerInch * 0.01;
    log("Before DrawGraph\n");
    const ChartDrawing with{glyphs, log, [&](const std::string& m) { ports.prompts.message(m, PromptIcon::Exclamation); }};
    DrawErrorChart(chart, *page, ChartPageRect, ChartSurface::Page, with);
    ports.printer.endPage();
    ports.printer.endDocument();
    log("End Printing\n");
}

namespace {
constexpr int MarginUnits = 75;  // 0.75 inch on every side
const FontSpec ReportPrintFont{"Courier New", 14, 400};
}  // namespace

void PrintAnalysisReport(const AnalysisReportView& report, PrintPorts ports)
{
    std::optional<PrintSetup> setup = StartDocument(ports, "Report and Analysis", {});
    if (!setup)
        return;
    const std::vector<std::string> lines = ReportPrintLines(report);
    // The page height in hundredths of an inch: 6600 dots at 600 per inch give 1100.
    const int pageUnits = setup->pageSize.height * 100 / std::max(1, setup->dotsPerInch);
    size_t next = 0;
    do {
        Canvas* page = StartPage(ports);
        if (!page)
            return;
        // The mapping and the font must be set before the line height is measured, since the loop
        // below counts in hundredths of an inch.
        page->setHundredthInchMapping(setup->dotsPerInch);
        page->selectFont(ReportPrintFont);
        page->setTextColour(Colours::Black);
        page->setBackgroundMode(BackgroundMode::Transparent);
        const int lineHeight = std::max(1, page->textExtent("X").height);
        // y is negative and falls as lines go down the page. With 1100 units and a line height of
        // 20, lines start at -75 and the last at -995, as 995 + 20 still fits within 1025: 47
        // lines. `next` carries over to the following page.
        for (int y = -MarginUnits; next < lines.size() && -y + lineHeight <= pageUnits - MarginUnits; y -= lineHeight)
            page->textOut(MarginUnits, y, lines[next++]);
        ports.printer.endPage();
    } while (next < lines.size());
    ports.printer.endDocument();
}

Bytes ChartPng(const Canvas& pixels)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    pixels.image().save(&buffer, "PNG");
    return Bytes(data.begin(), data.end());
}

Bytes ChartSvg(const ErrorChart& chart, Size size)
{
    QByteArray data;
    QBuffer buffer(&data);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(size.width, size.height));
    svg.setViewBox(QRect(0, 0, size.width, size.height));
    svg.setTitle(QString::fromStdString(chart.title));
    {
        // The painter lives in its own block because the generator completes the SVG only when
        // painting ends; `data` must not be read before that.
        QPainter painter(&svg);
        Canvas dc(painter, size);
        DrawErrorChart(chart, dc, {0, 0, size.width, size.height}, ChartSurface::Screen, {});
    }
    return Bytes(data.begin(), data.end());
}

void SaveChartPicture(const ErrorChart& chart, const Canvas& pixels, Prompts& prompts, Files& files)
{
    FileDialogOptions o;
    o.title = "Save Picture";
    o.filter = "PNG Picture (*.png)|*.png|SVG Drawing (*.svg)|*.svg||";
    o.defaultExtension = "png";
    o.initialFileName = "Analysis Chart.png";
    o.overwritePrompt = true;
    std::optional<std::string> path = prompts.saveFile(o);
    if (!path)
        return;
    // The length check keeps the pointer inside the string. The comparison ignores case, so
    // "Chart.SVG" is a drawing too; any other ending gets PNG bytes.
    const bool svg = path->size() >= 4 && strcasecmp(path->c_str() + path->size() - 4, ".svg") == 0;
    // The SVG takes its size from the pixel canvas, so both forms have the same dimensions.
    SavePicture(*path, svg ? ChartSvg(chart, {pixels.width(), pixels.height()}) : ChartPng(pixels), prompts, files);
}

void SavePicture(const std::string& path, const Bytes& bytes, Prompts& prompts, Files& files)
{
    const FileError error = files.save(path, bytes);
    if (error != FileError::None) {
        const size_t slash = path.rfind('/');
        // Only the part after the last slash is shown: "/tmp/Chart.png" is named as "Chart.png".
        prompts.message(FileErrorMessage(error, slash == std::string::npos ? path : path.substr(slash + 1)),
                        PromptIcon::Exclamation);
    }
}
