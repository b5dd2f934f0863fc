// The help viewer: a window of the program's own that shows the HTML help document.
#pragma once
#include <QWidget>

class QTextBrowser;

class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Loads the document; a missing one shows a short note instead.
    void showDocument(const QString& path);
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};
