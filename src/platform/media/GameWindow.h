#pragma once

#include <glm/vec2.hpp>

struct SDL_Renderer;
struct SDL_Window;

namespace zovav {

// What the driver allocates for a window depends on the buffers and flags asked for. The game's window and renderer
// are made here alone, and so is the memory floor's, so that the floor is the game's own window and nothing else.

/// A resizable window for OpenGL with no depth buffer, centred; null, as SDL reports, when it can't be had.
SDL_Window* openGameWindow(const char* title, glm::ivec2 size);

/// The accelerated renderer of `window`, which draws into textures too and waits for the display where there is one.
SDL_Renderer* openGameRenderer(SDL_Window* window);

/// Whether SDL draws with no display at all.
bool isOffscreenVideo();

} // namespace zovav
