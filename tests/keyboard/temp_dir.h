// A fresh working directory for one test, since map and picture files are
// opened by relative names; the previous directory comes back afterwards.
#pragma once
#include "records/byte_io.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TempWorkingDir {
public:
    TempWorkingDir()
    {
        m_previous = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "pimwick_kb_XXXXXX").string();
        m_path = mkdtemp(pattern.data());
        std::filesystem::current_path(m_path);
    }
    ~TempWorkingDir()
    {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_path);
    }
    TempWorkingDir(const TempWorkingDir&) = delete;
    TempWorkingDir& operator=(const TempWorkingDir&) = delete;

    static void write(const std::string& name, const Bytes& bytes)
    {
        std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static Bytes read(const std::string& name) { return ReadFileBytes(name).value_or(Bytes{}); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};
