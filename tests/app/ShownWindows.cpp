/*
 * Asks an X display which named top-level windows it shows, and how large they are. Each call
 * opens its own connection and closes it again, so nothing is kept between calls. A display that
 * can't be opened reads as one without windows; DisplayReady tells the two apart.
 */
#include "app/ShownWindows.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace madobe {

bool DisplayReady(const std::string& display) {
    Display* x = XOpenDisplay(display.c_str());
    if (x) XCloseDisplay(x);
    return x != nullptr;
}

namespace {

// Calls `each(attributes, name)` for every shown top-level window that has a name.
template <typename Each>
void ForShownWindows(const std::string& display, Each each) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            // Both are zeroed for each window: when an earlier test in the condition fails,
            // XGetWMName is not called and `name.value` must be null for the XFree check below.
            XWindowAttributes a{};
            XTextProperty name{};
            // the name's bytes as set, of whatever encoding (SDL sets UTF-8)
            if (XGetWindowAttributes(x, children[i], &a) && a.map_state == IsViewable && XGetWMName(x, children[i], &name) &&
                name.value) {
                each(a, std::string(reinterpret_cast<const char*>(name.value), name.nitems));
            }
            if (name.value) XFree(name.value);
        }
        if (children) XFree(children);
    }
    XCloseDisplay(x);
}

}  // namespace

std::vector<std::string> ShownWindows(const std::string& display) {
    std::vector<std::string> names;
    ForShownWindows(display, [&](const XWindowAttributes&, std::string name) { names.push_back(std::move(name)); });
    return names;
}

std::pair<int, int> ShownWindowSize(const std::string& display, const std::string& name) {
    std::pair<int, int> size{0, 0};
    ForShownWindows(display, [&](const XWindowAttributes& a, const std::string& shown) {
        // With several windows of the same name the last one visited gives the size.
        if (shown == name) size = {a.width, a.height};
    });
    return size;
}

}  // namespace madobe
