// Runs a test in a fresh empty working directory, since the game opens its
// files by relative names; the previous directory comes back afterwards.
// Also writes and reads whole files there, independently of the game's own
// file code.
#pragma once
#include "records/byte_io.h"

#include <filesystem>
#include <fstream>
#include <iterator>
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
        // Folders a test made unwritable would keep their files.
        for (const auto& e : std::filesystem::recursive_directory_iterator(m_path, ec))
            if (e.is_directory(ec) && !e.is_symlink(ec))
                std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    ScopedWorkDirectory(const ScopedWorkDirectory&) = delete;
    ScopedWorkDirectory& operator=(const ScopedWorkDirectory&) = delete;
    const std::filesystem::path& path() const { return m_path; }

    static void write(const std::string& name, const Bytes& bytes)
    {
        std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The file's bytes; empty when it cannot be read.
    static Bytes read(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};
