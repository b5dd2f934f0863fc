// A read-only report: labelled figures, a list of fixed-pitch lines, an optional
// check box and a row of buttons that close it.
#pragma once
#include <string>
#include <vector>

struct ReportFigure {
    std::string label;
    std::string value;
};

struct ReportButton {
    std::string caption;
    bool enabled = true;
};

struct ReportContent {
    std::string title;
    std::vector<ReportFigure> figures;
    std::string listCaption;
    std::vector<std::string> lines;  // Windows-1252, shown in a fixed-pitch font
    std::string checkBoxCaption;     // empty: no check box
    bool checked = false;
    std::vector<ReportButton> buttons{{"OK"}};  // the first is the default button
};

struct ReportAnswer {
    int button = -1;  // -1: Escape or the close box
    bool checked = false;
};

class ReportDialog {
public:
    virtual ~ReportDialog() = default;
    virtual ReportAnswer show(const ReportContent& content) = 0;
};
