// The floor under madobe's cold start: the least a program on the same libraries does before
// its first frame (start SDL, SDL_image, SDL_ttf; open the headless surface, or the window and
// the sound as the game does; clear and show one frame; quit). Timed beside the game by
// scripts/bench.
//
//   bench_start_floor [--window]
//   bench_start_floor --copy WxH     the floor under a frame: the median of one full-screen
//                                    opaque copy and one blended copy on the software renderer,
//                                    printed as "opaque=MS blended=MS"
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

double MedianCopy(SDL_Renderer* renderer, SDL_Texture* texture) {
    std::vector<double> ms;
    for (int i = 0; i < 101; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(ms.begin(), ms.begin() + 50, ms.end());
    return ms[50];
}

int Copies(int w, int h) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = screen && picture ? SDL_CreateSoftwareRenderer(screen) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bench_start_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 120, 180, 90, 160));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const double opaque = MedianCopy(renderer, texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const double blended = MedianCopy(renderer, texture);
    std::printf("opaque=%.3f blended=%.3f\n", opaque, blended);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(screen);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int cw = 0, ch = 0;
    if (argc > 2 && std::strcmp(argv[1], "--copy") == 0 && std::sscanf(argv[2], "%dx%d", &cw, &ch) == 2) {
        SDL_Init(0);
        const int status = Copies(cw, ch);
        SDL_Quit();
        return status;
    }
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    SDL_Window* win = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "bench_start_floor: %s\n", SDL_GetError());
            return 1;
        }
        win = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        renderer = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
        if (win && !renderer) renderer = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) Mix_CloseAudio();
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    if (!renderer) {
        std::fprintf(stderr, "bench_start_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 246, 234, 210, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (win) SDL_DestroyWindow(win);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
