// Reads the layout from the display the application runs on: the root window's
// _XKB_RULES_NAMES through Qt's X11 connection, or the keymap a Wayland
// compositor sends on a connection of our own (Qt 6.4 keeps its own private).
#include "desktop/system_keyboard_layout.h"

#include <QGuiApplication>
#include <cstring>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include <wayland-client.h>
#include <xcb/xcb.h>

namespace {
// Finds the keyboard layout by asking the display server the application runs on.
// SystemKeyboardLayout() picks the route by Qt's platform name. Under xcb a root window property
// is read over Qt's own connection; under Wayland a separate connection is opened, and its
// listeners fill one WaylandKeymap, from registry to seat to keyboard, until the keymap text
// arrives. Each route hands its raw text to a parser, and an X11 query that fails or a Wayland
// display that can't be reached gives an empty name.
XkbLayoutName fromX11()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    static constexpr char AtomName[] = "_XKB_RULES_NAMES";
    // The argument 1 asks for an existing atom only, so the server answers XCB_ATOM_NONE rather
    // than creating one. The length leaves out the terminating zero that sizeof counts.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof AtomName - 1, AtomName), nullptr);
    if (!atom)
        return {};
    const xcb_atom_t name = atom->atom;
    free(atom);
    if (name == XCB_ATOM_NONE)
        return {};
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The limit counts 32-bit units, so at most 4096 bytes are read. A property of another type
    // than STRING comes back without a value.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, name, XCB_ATOM_STRING, 0, 1024), nullptr);
    if (!reply)
        return {};
    // The explicit length keeps the zero bytes between the property's strings, and the copy must
    // be made before the reply is freed.
    const std::string value(static_cast<const char*>(xcb_get_property_value(reply)),
                            size_t(xcb_get_property_value_length(reply)));
    free(reply);
    return ParseXkbRulesNames(value);
}

// The first seat's keyboard and the keymap it announces.
struct WaylandKeymap {
    wl_seat* seat = nullptr;
    wl_keyboard* keyboard = nullptr;
    std::string text;
};

void onKeymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size)
{
    auto* k = static_cast<WaylandKeymap*>(data);
    // Accepts 1 to 16777215 bytes; an empty or larger keymap leaves the text empty.
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0 && size < (1u << 24)) {
        void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (map != MAP_FAILED) {
            // strnlen ends at the keymap's terminating zero, or at the end of the mapping if there
            // is none.
            k->text.assign(static_cast<const char*>(map), strnlen(static_cast<const char*>(map), size));
            munmap(map, size);
        }
    }
    // The received descriptor is ours to close, also when the keymap was not read.
    close(fd);
}
void onEnter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
void onLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
void onKey(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void onModifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void onRepeat(void*, wl_keyboard*, int32_t, int32_t) {}
// The handlers stand in the protocol's event order. Events of no interest still need a function,
// since libwayland aborts on a null one.
const wl_keyboard_listener KeyboardListener{onKeymap, onEnter, onLeave, onKey, onModifiers, onRepeat};

void onCapabilities(void* data, wl_seat* seat, uint32_t capabilities)
{
    auto* k = static_cast<WaylandKeymap*>(data);
    // A seat can announce its capabilities again; the second test keeps to one keyboard object.
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && !k->keyboard) {
        k->keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(k->keyboard, &KeyboardListener, k);
    }
}
void onSeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener SeatListener{onCapabilities, onSeatName};

void onGlobal(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t)
{
    auto* k = static_cast<WaylandKeymap*>(data);
    if (!k->seat && std::string_view(interface) == wl_seat_interface.name) {
        k->seat = static_cast<wl_seat*>(wl_registry_bind(registry, id, &wl_seat_interface, 1));
        wl_seat_add_listener(k->seat, &SeatListener, k);
    }
}
void onGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener RegistryListener{onGlobal, onGlobalRemove};

XkbLayoutName fromWayland()
{
    std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(wl_display_connect(nullptr),
                                                                          &wl_display_disconnect);
    if (!display)
        return {};
    WaylandKeymap k;
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &RegistryListener, &k);
    // The seat, then its capabilities, then the keyboard's keymap: a round trip each.
    for (int i = 0; i < 3 && k.text.empty(); ++i)
        if (wl_display_roundtrip(display.get()) < 0)
            break;
    // The proxies must go before their display, which is disconnected on return.
    if (k.keyboard)
        wl_keyboard_destroy(k.keyboard);
    if (k.seat)
        wl_seat_destroy(k.seat);
    wl_registry_destroy(registry);
    return ParseKeymapSymbols(k.text);
}
}  // namespace

XkbLayoutName SystemKeyboardLayout()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return fromX11();
    // A prefix test, as Qt also has platform names such as "wayland-egl".
    if (platform.startsWith(QLatin1String("wayland")))
        return fromWayland();
    return {};
}
