// The help viewer: a window of the program's own that shows the HTML help document.
#pragma once
#include <QTextBrowser>
#include <QWidget>

// The help document's browser: it reads pictures and style sheets only from
// regular files of a bounded size, as a link to a device or a pipe would be read for ever.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;
};

class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Loads the document; a missing one shows a short note instead.
    void showDocument(const QString& path);
    QTextBrowser* browser() const { return m_browser; }

private:
    HelpBrowser* m_browser;
};
