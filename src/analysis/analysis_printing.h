// Printing the error chart and the report, the print-step log, and the chart's
// picture saved as PNG or SVG.
#pragma once
#include "analysis/analysis_report.h"
#include "records/byte_io.h"
#include "analysis/error_chart.h"
#include "platform/printer.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Printer;

class Prompts;
class Files;

struct PrintPorts {
    Printer& printer;
    Prompts& prompts;
    Files& files;
};

// The print dialog and the document's start; none when cancelled or failed
// (the message shown). beforeStart runs between the dialog and the start.
std::optional<PrintSetup> StartDocument(PrintPorts ports, const std::string& name, const std::function<void()>& beforeStart);
// The next page to draw on; null after the message, the document aborted.
Canvas* StartPage(PrintPorts ports);

// Appends a text to "prtdbug.txt" in the working folder, creating it when missing.
void LogPrintStep(Files& files, std::string_view text);

// One page: the chart at 1-6 x 0.5-4.5 inches, logged step by step. Nothing is
// printed or logged when the print dialog is cancelled.
void PrintAnalysisChart(const ErrorChart& chart, PictureFonts* glyphs, PrintPorts ports);

// The report in a fixed-pitch font, as many pages as its lines need.
void PrintAnalysisReport(const AnalysisReportView& report, PrintPorts ports);

// The chart's picture: the screen's pixels as PNG, or the chart drawn again as
// vectors in SVG when the chosen name ends in ".svg".
void SaveChartPicture(const ErrorChart& chart, const Canvas& pixels, Prompts& prompts, Files& files);

// Writes a picture's bytes where the learner chose; a failure says why, naming the file.
void SavePicture(const std::string& path, const Bytes& bytes, Prompts& prompts, Files& files);

// The bytes of both picture forms, for saving.
Bytes ChartPng(const Canvas& pixels);
Bytes ChartSvg(const ErrorChart& chart, Size size);
