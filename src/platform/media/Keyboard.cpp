/*
 * Wraps SDL's text input and clipboard, doing nothing until SDL's video subsystem is up.
 */
#include "platform/media/Keyboard.h"

#include <SDL.h>

namespace zovav::Keyboard {
namespace {

bool hasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

void setTextInput(bool active) {
    if (!hasWindow()) {
        return;
    }
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

std::string clipboard() {
    if (!hasWindow()) {
        return {};
    }
    // SDL hands over memory that `SDL_free` must release, so the text is copied first; null
    // becomes an empty string.
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    return copy;
}

void setClipboard(const std::string& text) {
    if (hasWindow()) {
        SDL_SetClipboardText(text.c_str());
    }
}

} // namespace zovav::Keyboard
