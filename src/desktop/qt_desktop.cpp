// The desktop's open action for addresses and files, and the help viewer window.
#include "desktop/qt_desktop.h"

#include "desktop/help_viewer.h"

#include <QDesktopServices>
#include <QUrl>

QtDesktop::~QtDesktop() { delete m_help; }

bool QtDesktop::openUrl(const std::string& url)
{
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

bool QtDesktop::openFile(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(path.c_str())));
}

// One viewer for the whole run, beside the main window rather than owned by it,
// so the game keeps its own window while the learner reads.
void QtDesktop::showHelp(const std::string& path)
{
    if (!m_help)
        m_help = new HelpViewer(nullptr);
    m_help->showDocument(QString::fromLocal8Bit(path.c_str()));
}
