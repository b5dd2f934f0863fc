// The desktop's open action for addresses and files, and the help viewer window.
#pragma once
#include "platform/desktop.h"

class HelpViewer;
class QWidget;

class QtDesktop : public Desktop {
public:
    explicit QtDesktop(QWidget* parent) : m_parent(parent) {}
    ~QtDesktop() override;
    bool openUrl(const std::string& url) override;
    bool openFile(const std::string& path) override;
    void showHelp(const std::string& path) override;
    HelpViewer* helpViewer() const { return m_help; }

private:
    QWidget* m_parent;
    HelpViewer* m_help = nullptr;
};
