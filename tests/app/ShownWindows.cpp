#include "app/ShownWindows.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace madobe {

bool DisplayReady(const std::string& display) {
    Display* x = XOpenDisplay(display.c_str());
    if (x) XCloseDisplay(x);
    return x != nullptr;
}

std::vector<std::string> ShownWindows(const std::string& display) {
    std::vector<std::string> names;
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return names;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes a{};
            XTextProperty name{};
            // the name's bytes as set, of whatever encoding (SDL sets UTF-8)
            if (XGetWindowAttributes(x, children[i], &a) && a.map_state == IsViewable && XGetWMName(x, children[i], &name) &&
                name.value) {
                names.emplace_back(reinterpret_cast<const char*>(name.value), name.nitems);
            }
            if (name.value) XFree(name.value);
        }
        if (children) XFree(children);
    }
    XCloseDisplay(x);
    return names;
}

}  // namespace madobe
