// The least memory that any game needs: a window that shows a few empty frames. It prints its own process status.

#include <fstream>
#include <iostream>

#include <SDL.h>

int main(int, char**) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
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
