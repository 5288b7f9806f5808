#include "app/frontend/XConnectionGuard.hpp"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "platform/log/Log.hpp"

namespace madobe {

namespace {

std::function<void()>& QuitSave() {
    static std::function<void()> save;
    return save;
}

int LostDisplay(void*) {
    static bool stopping = false;
    if (!stopping && QuitSave()) {
        stopping = true;
        Log::Error("The display went away; saving and stopping");
        QuitSave()();  // a component touching the display again ends up here once more, below
    }
    Log::CloseFile();
    ::_exit(1);  // Xlib ends the process after this handler anyway; nothing else may touch X now
}

}  // namespace

XConnectionGuard::XConnectionGuard(std::function<void()> quitSave) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    // SDL has Xlib loaded already; ask it for the handler's setter without loading anything
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    set_ = reinterpret_cast<Setter>(dlsym(xlib, "XSetIOErrorHandler"));
    dlclose(xlib);  // SDL's own reference keeps it loaded
    if (!set_) return;
    QuitSave() = std::move(quitSave);
    previous_ = set_(&LostDisplay);
}

XConnectionGuard::~XConnectionGuard() {
    if (!set_) return;
    set_(previous_);
    QuitSave() = nullptr;
}

}  // namespace madobe
