// "Class History" as the game sees it: the dialog shows the session's lines
// and passes on the buttons and caption clicks; the session does the work.
#pragma once
#include "platform/canvas.h"
#include "history/history_listing.h"

#include <string>
#include <vector>

class PictureFonts;

// How the list looks: ListFont, and the picture font while one is active.
struct ClassHistoryLook {
    FontSpec listFont;
    const PictureFonts* glyphs = nullptr;
};

class ClassHistorySession {
public:
    virtual ~ClassHistorySession() = default;
    virtual std::string userName() const = 0;
    virtual std::vector<std::string> lines() const = 0;  // in the order shown
    virtual void sortBy(HistoryListing::Column column) = 0;
    virtual void print() = 0;       // Print, Escape and the close box
    virtual void exportText() = 0;  // "Export text"
    virtual void exportCsv() = 0;   // "Export CSV..."
};

class HistoryDialogs {
public:
    virtual ~HistoryDialogs() = default;
    // Runs until Done.
    virtual void classHistory(ClassHistorySession& session, const ClassHistoryLook& look) = 0;
};
