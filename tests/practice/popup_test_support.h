// Helpers shared by the popup tests: colour counts on a canvas and a scratch working folder.
#pragma once
#include "platform/canvas.h"

#include <filesystem>
#include <string>
#include <unistd.h>

inline int CountColour(const Canvas& c, Rect r, Colour colour)
{
    int n = 0;
    for (int y = std::max(0, r.top); y < std::min(c.height(), r.bottom); ++y)
        for (int x = std::max(0, r.left); x < std::min(c.width(), r.right); ++x)
            n += c.pixel(x, y) == colour;
    return n;
}

// Runs a test in an empty folder of its own and goes back afterwards.
class ScratchFolder {
public:
    ScratchFolder()
        : m_old(std::filesystem::current_path()),
          m_dir(std::filesystem::temp_directory_path() / ("pimwick_popups_" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        std::filesystem::current_path(m_dir);
    }
    ~ScratchFolder()
    {
        std::filesystem::current_path(m_old);
        std::filesystem::remove_all(m_dir);
    }

private:
    std::filesystem::path m_old, m_dir;
};
