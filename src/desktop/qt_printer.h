// Printing on Qt: QPrintDialog to a CUPS printer, or to a PDF file when the
// learner chooses one or no printer exists. Pages are drawn on a Canvas of the
// printable area at the printer's resolution and sent whole when they end.
#pragma once
#include "platform/printer.h"

#include <QPainter>
#include <QPrinter>
#include <memory>

class QPrintDialog;
class QWidget;

class QtPrinter : public Printer {
public:
    // Resolutions above this would make page canvases of hundreds of megabytes.
    static constexpr int MaxDotsPerInch = 300;

    explicit QtPrinter(QWidget* parent) : m_parent(parent) {}
    std::optional<PrintSetup> choose(const PrintDialogOptions& options) override;
    std::optional<PrintSetup> chooseFor(const std::string& documentName, const PrintDialogOptions& options) override;
    bool startDocument(const std::string& name) override;
    Canvas* startPage() override;
    Canvas* startVectorPage() override;
    bool endPage() override;
    bool endDocument() override;
    void abortDocument() override;

    // The print dialog as it will be shown, and the setup read back after it, for tests.
    void configure(QPrintDialog& dialog, const PrintDialogOptions& options);
    PrintSetup setup() const;
    QPrinter& printer() { return *m_printer; }

private:
    void prepare();

    QWidget* m_parent;
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    std::unique_ptr<Canvas> m_page;
    std::unique_ptr<Canvas> m_vectorPage;  // paints through m_painter
    int m_pagesSent = 0;
};
