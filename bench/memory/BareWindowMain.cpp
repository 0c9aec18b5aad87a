// The least memory that any game needs: a window that shows a few empty frames, made as the game makes its own. It
// prints its own process status.

#include <fstream>
#include <iostream>

#include <SDL.h>

#include "platform/Memory.h"
#include "platform/media/GameWindow.h"

int main(int, char**) {
    // As the game sets its allocator before it opens the window: it decides what the driver's threads keep.
    zovav::shareFewAllocatorPools();
    zovav::returnLargeBlocksWhenFreed();
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = zovav::openGameWindow("", {1280, 720});
    SDL_Renderer* renderer = window != nullptr ? zovav::openGameRenderer(window) : nullptr;
    if (renderer == nullptr) {
        std::cerr << SDL_GetError() << '\n';
        return 1;
    }
    for (int frame = 0; frame < 3; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    std::cout << std::ifstream("/proc/self/status").rdbuf() << std::flush;
    SDL_Quit();
    return 0;
}
