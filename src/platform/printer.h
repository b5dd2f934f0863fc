// Printing: the print dialog, then a document of pages, each page a blank Canvas
// at the printer's resolution that the game draws on as on the screen.
#pragma once
#include "platform/canvas.h"

#include <optional>
#include <string>

enum class PageOrientation { Portrait, Landscape };

// What the print dialog offers.
struct PrintDialogOptions {
    bool pageRange = false;  // offer printing pages "from .. to .."
    int minPage = 1;
    int maxPage = 1;
};

struct PageRange {
    int first = 1;
    int last = 1;
    bool operator==(const PageRange&) const = default;
};

// What the learner chose: the printer's resolution, the paper's orientation, the
// pages (none: all) and the printable area in device pixels.
struct PrintSetup {
    int dotsPerInch = 300;
    PageOrientation orientation = PageOrientation::Portrait;
    std::optional<PageRange> pages;
    Size pageSize{2480, 3508};
    bool valid = true;       // a printer the game can draw on
    std::string outputFile;  // printing to a file: its path; empty for a printer
};

class Printer {
public:
    virtual ~Printer() = default;
    // Runs the print dialog; none when the learner cancels.
    virtual std::optional<PrintSetup> choose(const PrintDialogOptions& options) = 0;
    // The same for a named document: printing to a file proposes the name with ".pdf".
    virtual std::optional<PrintSetup> chooseFor(const std::string& documentName, const PrintDialogOptions& options)
    {
        (void)documentName;
        return choose(options);
    }
    // A document on the printer chosen last; false when it cannot start.
    virtual bool startDocument(const std::string& name) = 0;
    // A white page of the printable area, valid until endPage; null when none can be made.
    virtual Canvas* startPage() = 0;
    // A page drawn straight through the printer as vectors (a PDF keeps its
    // text as text); it has no pixels to read or blend. The image page by default.
    virtual Canvas* startVectorPage() { return startPage(); }
    virtual bool endPage() = 0;
    virtual bool endDocument() = 0;
    virtual void abortDocument() = 0;
};
