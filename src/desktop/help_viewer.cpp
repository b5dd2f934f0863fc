// The help viewer: a window of the program's own that shows the HTML help document.
#include "desktop/help_viewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr qint64 MaxDocumentBytes = 4 * 1024 * 1024;
}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName("helpViewer");
    setWindowTitle(QStringLiteral("Pim, help me!"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    m_browser->setOpenExternalLinks(true);
    m_browser->setAccessibleName(QCoreApplication::translate("HelpViewer", "Help document"));
    // Escape closes the help, as it closes a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(640, 520);
}

void HelpViewer::showDocument(const QString& path)
{
    QFile file(path);
    QFileInfo info(path);
    // The document is HTML whatever its name says; pictures it links lie beside it.
    if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        m_browser->setSearchPaths({info.absolutePath()});
        m_browser->setHtml(QString::fromUtf8(file.read(MaxDocumentBytes)));
    } else {
        m_browser->setHtml(QStringLiteral("<h1>Pim, help me!</h1><p>The help document %1 was not found "
                                          "in the data folder.</p>")
                               .arg(path.toHtmlEscaped()));
    }
    if (!isVisible() && screen())
        move(screen()->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}
