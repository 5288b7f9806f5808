/*
 * Passes text to and from the desktop clipboard through SDL, logging a failed write.
 */
#include "platform/render/SdlClipboard.hpp"

#include <SDL2/SDL.h>

#include "platform/log/Log.hpp"

namespace madobe {

bool SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error(std::string("clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlClipboard::Text() const {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL hands over an allocated copy, which must be freed with its own SDL_free.
    SDL_free(text);
    return out;
}

}  // namespace madobe
