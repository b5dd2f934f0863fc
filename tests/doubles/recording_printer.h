// A printer that answers the print dialog as a test scripts it and keeps every
// page it was given, so tests can look at the pixels of a print.
#pragma once
#include "platform/printer.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class RecordingPrinter : public Printer {
public:
    struct Document {
        std::string name;
        std::vector<Canvas> pages;
        bool ended = false;
        bool aborted = false;
    };

    std::optional<PrintSetup> choose(const PrintDialogOptions& options) override
    {
        dialogs.push_back(options);
        if (answers.empty())
            return std::nullopt;
        std::optional<PrintSetup> answer = answers.front();
        answers.pop_front();
        if (answer)
            m_setup = *answer;
        return answer;
    }
    std::optional<PrintSetup> chooseFor(const std::string& documentName, const PrintDialogOptions& options) override
    {
        documentNames.push_back(documentName);
        return choose(options);
    }
    bool startDocument(const std::string& name) override
    {
        if (failStart)
            return false;
        documents.push_back({name, {}, false, false});
        return true;
    }
    Canvas* startPage() override
    {
        if (documents.empty() || failPage)
            return nullptr;
        m_page = std::make_unique<Canvas>(m_setup.pageSize.width, m_setup.pageSize.height, Colours::White);
        return m_page.get();
    }
    bool endPage() override
    {
        if (documents.empty() || !m_page)
            return false;
        documents.back().pages.push_back(std::move(*m_page));
        m_page.reset();
        return true;
    }
    bool endDocument() override
    {
        if (documents.empty())
            return false;
        documents.back().ended = true;
        return true;
    }
    void abortDocument() override
    {
        if (!documents.empty())
            documents.back().aborted = true;
        m_page.reset();
    }

    // Dialog answers in order: a setup is OK with it, none is Cancel; Cancel when empty.
    std::deque<std::optional<PrintSetup>> answers;
    bool failStart = false;  // no document can start
    bool failPage = false;   // no page can be made
    std::vector<PrintDialogOptions> dialogs;
    std::vector<std::string> documentNames;  // given to the print dialog, for its file name
    std::vector<Document> documents;

private:
    PrintSetup m_setup;
    std::unique_ptr<Canvas> m_page;
};
