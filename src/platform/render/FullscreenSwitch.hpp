#pragma once

struct SDL_Window;

namespace madobe {

// Switches the window to fullscreen on its display and back. SDL asks the window manager for
// fullscreen and then takes the display's size as the window's own; on an X server with no window
// manager nobody grants that request, the X window keeps its old size and the picture, laid out for
// the display, shows cropped. There the X window is moved and sized by hand to what SDL took it to be.
void SwitchFullscreen(SDL_Window* window, bool on);

}  // namespace madobe
