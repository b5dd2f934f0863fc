// The help viewer: a window of the program's own that shows the HTML help document.
#include "platform/qt/help_viewer.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// Shows an HTML file, or a notice when it is missing or unreadable, in a text browser that fills
// its own top-level window.
HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName("helpViewer");
    setWindowTitle(QStringLiteral("Pim, help me!"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    m_browser->setOpenExternalLinks(true);
    resize(640, 520);
}

void HelpViewer::showDocument(const QString& path)
{
    QFileInfo info(path);
    if (info.isFile() && info.isReadable()) {
        m_browser->setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
    } else {
        // The path is escaped so that a & or < in it shows as text, not markup.
        m_browser->setHtml(QStringLiteral("<h1>Pim, help me!</h1><p>The help document %1 was not found "
                                          "in the data folder.</p>")
                               .arg(path.toHtmlEscaped()));
    }
    // On a window already open, show() changes nothing; the next two calls bring it forward.
    show();
    raise();
    activateWindow();
}
