// Message boxes and the open/save file dialogs on Qt's standard dialogs.
#include "desktop/qt_prompts.h"

#include "platform/cp1252.h"
#include "platform/translation.h"
#include "desktop/file_filter.h"
#include "desktop/prompt_icons.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {
int runBox(QWidget* parent, const std::string& text, PromptIcon icon, QMessageBox::StandardButtons buttons)
{
    // Before the main window shows, a box centred over it would sit in a corner.
    if (parent && !parent->isVisible())
        parent = nullptr;
    // Messages arrive as the game wrote them; a template with values in it was
    // translated before they went in, and is shown as it is.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Pimwick"), TranslatedFromAnyContext(text), buttons, parent);
    box.setIconPixmap(PromptIconPixmap(icon, box.devicePixelRatio()));
    return box.exec();
}
}  // namespace

void QtPrompts::message(const std::string& text, PromptIcon icon)
{
    runBox(m_parent, text, icon, QMessageBox::Ok);
}

bool QtPrompts::askYesNo(const std::string& text, PromptIcon icon)
{
    return runBox(m_parent, text, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Qt's dialog has no read-only check box; files chosen here are only ever read,
// so the option is accepted and shows nothing.
QList<QUrl> QtPrompts::configure(QFileDialog& dialog, const FileDialogOptions& o, bool save)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && o.overwritePrompt));
    if (!o.title.empty())
        dialog.setWindowTitle(TranslatedFromAnyContext(o.title));
    QStringList filters = QtNameFilters(o.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!o.defaultExtension.empty())
        dialog.setDefaultSuffix(DecodeCp1252(o.defaultExtension));
    if (!o.initialDirectory.empty())
        dialog.setDirectory(DecodeCp1252(o.initialDirectory));
    if (!o.initialFileName.empty())
        dialog.selectFile(DecodeCp1252(o.initialFileName));
    QList<QUrl> added;
    QList<QUrl> places = dialog.sidebarUrls();
    for (const std::string& folder : o.sidebarFolders) {
        // Clean, as the side bar keeps it, so that the same place can be taken out again.
        const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(DecodeCp1252(folder)));
        if (!folder.empty() && !places.contains(url)) {
            places << url;
            added << url;
        }
    }
    if (!added.isEmpty())
        dialog.setSidebarUrls(places);
    return added;
}

std::optional<std::string> QtPrompts::runFileDialog(const FileDialogOptions& options, bool save)
{
    QFileDialog dialog(m_parent);
    const QList<QUrl> added = configure(dialog, options, save);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The dialog leaves its side bar to every later one as it goes: the places
    // added for this one leave it first, the learner's own stay.
    if (!added.isEmpty()) {
        QList<QUrl> kept = dialog.sidebarUrls();
        for (const QUrl& url : added)
            kept.removeAll(url);
        dialog.setSidebarUrls(kept);
    }
    if (!accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Paths go back as the file system's bytes, which is what fopen expects.
    return dialog.selectedFiles().first().toLocal8Bit().toStdString();
}

std::optional<std::string> QtPrompts::openFile(const FileDialogOptions& options) { return runFileDialog(options, false); }
std::optional<std::string> QtPrompts::saveFile(const FileDialogOptions& options) { return runFileDialog(options, true); }
