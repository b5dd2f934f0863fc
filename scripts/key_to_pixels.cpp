// Sends keys to a window through XTest and prints, for each, the ms from the
// key event to the first change of the window's pixels: the largest window
// inside it (the play field, a native window of its own) is watched with
// DAMAGE, and a damaged rectangle counts once it differs from what it showed
// before the key. Before each key the window must have been still for QUIET
// ms, so that a change is the key's and not a timer's; a key that changes
// nothing within 2 s prints "none". The window must have the keyboard focus.
// usage: key_to_pixels WINDOW KEYS [QUIET-MS]
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

template <class T> using Reply = std::unique_ptr<T, decltype(&free)>;
template <class T> Reply<T> reply(T* r) { return Reply<T>(r, &free); }

struct Area {
    xcb_window_t window = 0;
    int width = 0, height = 0;
};

// The largest viewable window without children at or under `w`.
Area largestLeaf(xcb_connection_t* x, xcb_window_t w)
{
    auto tree = reply(xcb_query_tree_reply(x, xcb_query_tree(x, w), nullptr));
    Area best;
    const int n = tree ? xcb_query_tree_children_length(tree.get()) : 0;
    const xcb_window_t* children = tree ? xcb_query_tree_children(tree.get()) : nullptr;
    for (int i = 0; i < n; ++i) {
        auto a = reply(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr));
        if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        const Area leaf = largestLeaf(x, children[i]);
        if (int64_t(leaf.width) * leaf.height > int64_t(best.width) * best.height)
            best = leaf;
    }
    if (best.window)
        return best;
    auto g = reply(xcb_get_geometry_reply(x, xcb_get_geometry(x, w), nullptr));
    return g ? Area{w, g->width, g->height} : Area{};
}

std::string pixels(xcb_connection_t* x, xcb_window_t w, int left, int top, int width, int height)
{
    auto image = reply(xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, w, int16_t(left), int16_t(top), uint16_t(width), uint16_t(height), ~0u),
        nullptr));
    if (!image)
        return {};
    return std::string(reinterpret_cast<const char*>(xcb_get_image_data(image.get())), size_t(xcb_get_image_data_length(image.get())));
}

// Whether a rectangle now differs from the same rectangle of `before` (the whole area, 4 bytes a pixel).
bool changed(xcb_connection_t* x, const Area& a, const std::string& before, const xcb_rectangle_t& r)
{
    const int left = r.x, top = r.y, right = std::min(a.width, r.x + r.width), bottom = std::min(a.height, r.y + r.height);
    if (left >= right || top >= bottom || before.size() != size_t(a.width) * size_t(a.height) * 4)
        return true;
    const std::string now = pixels(x, a.window, left, top, right - left, bottom - top);
    const size_t row = size_t(right - left) * 4;
    if (now.size() != row * size_t(bottom - top))
        return true;
    for (int y = top; y < bottom; ++y)
        if (now.compare(size_t(y - top) * row, row, before, (size_t(y) * size_t(a.width) + size_t(left)) * 4, row) != 0)
            return true;
    return false;
}

// The next damage event within `ms`, or none.
Reply<xcb_generic_event_t> nextDamage(xcb_connection_t* x, uint8_t damageEvent, double ms)
{
    const Clock::time_point start = Clock::now();
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            if ((e->response_type & 0x7F) == damageEvent)
                return reply(e);
            free(e);
        }
        const double left = ms - msSince(start);
        if (left <= 0 || xcb_connection_has_error(x))
            return reply<xcb_generic_event_t>(nullptr);
        pollfd p{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&p, 1, int(left) + 1);
    }
}

xcb_keycode_t keycodeOf(xcb_connection_t* x, char c)
{
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto map = reply(xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, setup->min_keycode, uint8_t(count)), nullptr));
    if (!map)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int k = 0; k < count; ++k)
        if (syms[k * map->keysyms_per_keycode] == xcb_keysym_t(static_cast<unsigned char>(c)))  // Latin-1 keysyms are the code
            return xcb_keycode_t(setup->min_keycode + k);
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: key_to_pixels WINDOW KEYS [QUIET-MS]\n");
        return 2;
    }
    const auto target = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const std::string keys = argv[2];
    const double quiet = argc > 3 ? std::atof(argv[3]) : 500;
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return 1;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "the display has no DAMAGE extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const Area area = largestLeaf(x, target);
    if (!area.window)
        return 1;
    const xcb_damage_damage_t watch = xcb_generate_id(x);
    xcb_damage_create(x, watch, area.window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    const auto damageEvent = uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    for (char c : keys) {
        const xcb_keycode_t code = keycodeOf(x, c);
        if (!code) {
            std::fprintf(stderr, "no key types '%c'\n", c);
            return 1;
        }
        // Still for `quiet` ms, at most 10 s.
        const Clock::time_point waiting = Clock::now();
        while (nextDamage(x, damageEvent, quiet))
            if (msSince(waiting) > 10000) {
                std::fprintf(stderr, "the window never stays still\n");
                return 1;
            }
        const std::string before = pixels(x, area.window, 0, 0, area.width, area.height);
        const Clock::time_point sent = Clock::now();
        xcb_test_fake_input(x, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_test_fake_input(x, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_flush(x);
        double latency = -1;
        while (latency < 0) {
            Reply<xcb_generic_event_t> e = nextDamage(x, damageEvent, 2000 - msSince(sent));
            if (!e)
                break;
            const double at = msSince(sent);
            if (changed(x, area, before, reinterpret_cast<xcb_damage_notify_event_t*>(e.get())->area))
                latency = at;
        }
        if (latency < 0)
            std::printf("none\n");
        else
            std::printf("%.2f\n", latency);
        std::fflush(stdout);
    }
    xcb_damage_destroy(x, watch);
    xcb_disconnect(x);
    return 0;
}
