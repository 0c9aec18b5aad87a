#include "platform/media/GameWindow.h"

#include <string_view>

#include <SDL.h>

namespace zovav {

SDL_Window* openGameWindow(const char* title, glm::ivec2 size) {
    // SDL's renderer draws in two dimensions and never tests depth: a depth buffer would be a window's worth of memory
    // for nothing.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

SDL_Renderer* openGameRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                         (isOffscreenVideo() ? 0 : static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC));
    return SDL_CreateRenderer(window, -1, flags);
}

bool isOffscreenVideo() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string_view(driver) == "offscreen";
}

} // namespace zovav
