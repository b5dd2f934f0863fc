// Runs a test in a fresh empty working directory, since the game opens its
// files by relative names; the previous directory comes back afterwards.
#pragma once
#include <filesystem>
#include <string>
#include <unistd.h>

class ScopedWorkDirectory {
public:
    ScopedWorkDirectory() : m_previous(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pimwick-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        m_path = pattern;
        std::filesystem::current_path(m_path);
    }
    ~ScopedWorkDirectory()
    {
        std::error_code ec;
        std::filesystem::current_path(m_previous, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    ScopedWorkDirectory(const ScopedWorkDirectory&) = delete;
    ScopedWorkDirectory& operator=(const ScopedWorkDirectory&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};
