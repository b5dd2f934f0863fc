// The desktop's open action for a file or an address, and the help viewer.
#pragma once
#include <string>

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual bool openUrl(const std::string& url) = 0;
    virtual bool openFile(const std::string& path) = 0;
    virtual void showHelp(const std::string& path) = 0;
};
