// Rasterises SVG files exactly as the game will (SDL2_image's SVG loader), so art can be
// checked against what the player sees rather than against a browser's richer renderer.
// usage: svg2png IN.svg OUT.png [WIDTH HEIGHT]   (0 or missing keeps the view box size)
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: svg2png IN.svg OUT.png [WIDTH HEIGHT]\n");
        return 2;
    }
    const int width = argc > 3 ? std::atoi(argv[3]) : 0;
    const int height = argc > 4 ? std::atoi(argv[4]) : 0;
    SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
    if (!rw) {
        std::fprintf(stderr, "%s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!surface) {
        std::fprintf(stderr, "%s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int ok = IMG_SavePNG(surface, argv[2]);
    SDL_FreeSurface(surface);
    return ok == 0 ? 0 : 1;
}
