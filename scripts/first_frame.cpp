// Starts a program and prints, in ms from its start, when its first top-level
// window mapped and when that window's first frame showed (the pixels at its
// centre changed from what the server showed at the map; a window that shows
// no change for a second but was drawn already, not the bare screen, was
// drawn by its first look), then its process
// id, and leaves it running with its output in LOG. The display must have no
// window manager.
// usage: first_frame LOG PROGRAM [ARGUMENT...]
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// A square of pixels of a window (4 bytes each at depth 24).
std::string pixels(xcb_connection_t* x, xcb_window_t w, int16_t cx, int16_t cy, uint16_t side)
{
    std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> image(
        xcb_get_image_reply(x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, w, int16_t(cx - side / 2), int16_t(cy - side / 2), side, side, ~0u), nullptr),
        &free);
    if (!image)
        return {};
    return std::string(reinterpret_cast<const char*>(xcb_get_image_data(image.get())), size_t(xcb_get_image_data_length(image.get())));
}

// Anything drawn: a pixel that is not the bare screen's.
bool drawn(const std::string& square, const std::string& screen)
{
    for (size_t i = 0; screen.size() == 4 && i + 4 <= square.size(); i += 4)
        if (square.compare(i, 3, screen, 0, 3) != 0)
            return true;
    return false;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_frame LOG PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return 1;
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // the mask is set before the start

    const Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        // Not xcb_disconnect: it shuts the socket down for the parent too.
        close(xcb_get_file_descriptor(x));
        int log = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(log, 1);
        dup2(log, 2);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    xcb_window_t window = 0;
    while (!window) {
        std::unique_ptr<xcb_generic_event_t, decltype(&free)> e(xcb_wait_for_event(x), &free);
        if (!e)
            return 1;
        if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY)
            window = reinterpret_cast<xcb_map_notify_event_t*>(e.get())->window;
    }
    const double mapped = msSince(start);
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> g(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &free);
    if (!g)
        return 1;
    const auto cx = int16_t(g->width / 2), cy = int16_t(g->height / 2);
    // A window not drawn yet shows the screen under it; the screen's far corner
    // is under no window.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const std::string bare = pixels(x, root, int16_t(screen->width_in_pixels - 1), int16_t(screen->height_in_pixels - 1), 1);
    const std::string atMap = pixels(x, window, cx, cy, 32);
    const double firstLook = msSince(start);
    double painted = -1;
    while (msSince(start) < 30000) {
        if (pixels(x, window, cx, cy, 32) != atMap) {
            painted = msSince(start);
            break;
        }
        if (msSince(start) > firstLook + 1000 && drawn(atMap, bare)) {
            painted = firstLook;
            break;
        }
        usleep(200);
    }
    std::printf("%.1f %.1f %d\n", mapped, painted, int(pid));
    xcb_disconnect(x);
    return painted < 0 ? 1 : 0;
}
