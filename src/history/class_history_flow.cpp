// The work behind "Class History": exports and print of the lines as shown.
#include "history/class_history_flow.h"

#include "platform/translation.h"
#include "platform/prompts.h"
#include "records/files.h"
#include "records/message_text.h"
#include "history/history_print.h"

// Carries out the exports and the printing for Class History. Each export asks for a path, ends
// without a message if the user cancels, and builds the whole contents before save() writes them
// and reports a failure. Text export and print work from the formatted lines, CSV from the
// listing's records.
void ClassHistoryFlow::save(const std::string& path, const std::string& contents)
{
    // The learner chose the path in the dialog: a link there is theirs to follow.
    FileError error = m_files.save(path, Bytes(contents.begin(), contents.end()), Files::Links::Follow);
    if (error == FileError::None)
        return;
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name; "/a/b.txt" gives
    // "b.txt".
    std::string name = path.substr(path.find_last_of('/') + 1);
    m_prompts.message(WithName(HistoryText::ExportFailed, FileErrorMessage(error, name)), PromptIcon::Exclamation);
}

void ClassHistoryFlow::exportText()
{
    // Asked only with a picture font, and before the file dialog; No ends the export with nothing
    // written.
    if (m_glyphs && !m_prompts.askYesNo(HistoryText::PictureFontExport))
        return;
    FileDialogOptions options;
    options.filter = HistoryText::ExportFilter;
    options.initialDirectory = m_startDirectory;
    options.overwritePrompt = true;
    std::optional<std::string> path = m_prompts.saveFile(options);
    if (!path)
        return;
    save(*path, HistoryExportText(m_userName, lines()));
}

void ClassHistoryFlow::exportCsv()
{
    FileDialogOptions options;
    options.title = QT_TRANSLATE_NOOP("History", "Export CSV");
    options.filter = HistoryText::CsvFilter;
    options.defaultExtension = "csv";
    options.initialDirectory = m_startDirectory;
    options.overwritePrompt = true;
    std::optional<std::string> path = m_prompts.saveFile(options);
    if (!path)
        return;
    save(*path, HistoryExportCsv(m_listing.records()));
}

void ClassHistoryFlow::print() { PrintHistory(m_printer, m_prompts, {m_userName, lines(), m_glyphs}); }
