// The work behind "Class History": the listing, its order, exports and print.
#pragma once
#include "platform/translation.h"
#include "history/class_history_dialog_port.h"

// Declares the session behind the Class History dialog. It owns the user's name and the listing,
// answers the dialog's calls for lines and sorting from them, and uses the prompts, files and
// printer it is given for the rest. Sorting acts on the listing itself, so text export and print
// afterwards use the same lines as the dialog.
class Files;
class PictureFonts;
class Printer;
class Prompts;

class ClassHistoryFlow : public ClassHistorySession {
public:
    // glyphs: the picture font while one is active.
    ClassHistoryFlow(std::string userName, std::vector<HistoryRecord> newestFirst, const PictureFonts* glyphs,
                     Prompts& prompts, Files& files, Printer& printer, std::string startDirectory)
        : m_userName(std::move(userName)), m_listing(std::move(newestFirst)), m_glyphs(glyphs), m_prompts(prompts),
          m_files(files), m_printer(printer), m_startDirectory(std::move(startDirectory)) {}

    std::string userName() const override { return m_userName; }
    // Returned by value: a caller's copy does not follow a later sortBy().
    std::vector<std::string> lines() const override { return m_listing.lines(); }
    void sortBy(HistoryListing::Column column) override { m_listing.sortBy(column); }
    void print() override;
    void exportText() override;
    void exportCsv() override;

    const HistoryListing& listing() const { return m_listing; }

private:
    void save(const std::string& path, const std::string& contents);

    std::string m_userName;
    HistoryListing m_listing;
    // Null while no picture font is active, which also skips the question before a text export.
    const PictureFonts* m_glyphs;
    // Borrowed like the files and the printer; all three must outlive this object.
    Prompts& m_prompts;
    Files& m_files;
    Printer& m_printer;
    std::string m_startDirectory;
};

namespace HistoryText {
inline constexpr char PictureFontExport[] =
    QT_TRANSLATE_NOOP("History", "You are using Picture Font.  The \"Export Text\" can not export the picture font information.  Do you still "
    "want to continue?");
inline constexpr char ExportFilter[] = "Text Files (*.txt) | *.txt | All Files (*.*) | *.* ||";
inline constexpr char CsvFilter[] = "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||";
// save() passes this to WithName together with the file error's text.
inline constexpr char ExportFailed[] = QT_TRANSLATE_NOOP("History", "The class history could not be exported. %s");
}  // namespace HistoryText
