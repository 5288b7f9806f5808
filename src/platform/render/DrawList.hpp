#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace madobe {

struct CachedTexture;
class DirtyRegions;
class TextureCache;

// One frame's draws in draw order, each quads of a texture (or plain fills) in a clip, and the
// drawing of them: all of them, or only those that reach into a changed part of the screen.
// Upright quads are copied at whole pixels; turned ones are rasterised as triangles.
class DrawList {
public:
    struct Command {
        SDL_Rect clip;
        CachedTexture* texture = nullptr;
        std::uint64_t key = 0;  // the picture's texture still being made, when texture is null
        bool fill = false;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void Clear();
    // the vertices of the command being built, four a quad; its `first` is their size before
    std::vector<SDL_Vertex>& vertices() { return vertices_; }
    // adds the command with the vertices pushed since its `first`
    void Add(Command command);
    std::size_t size() const { return commands_.size(); }
    const Command& operator[](std::size_t i) const { return commands_[i]; }

    // the pictures made since they were asked for
    void Resolve(TextureCache& cache);
    // tells the regions the pixels each draw may touch and what it draws
    void Survey(DirtyRegions& regions);
    // by command (after Survey), a hash of all it draws and the pixels it may touch
    const std::vector<std::uint64_t>& hashes() const { return hashes_; }
    const std::vector<SDL_Rect>& bounds() const { return bounds_; }
    // every draw, from the given clip on
    void DrawAll(SDL_Renderer* r, const SDL_Rect& clip);
    // the given draws, in the given order
    void DrawSome(SDL_Renderer* r, const SDL_Rect& clip, const std::vector<std::uint32_t>& which);
    // the draws that reach into the part, each cut to it; the clip is the part's already
    void DrawPart(SDL_Renderer* r, const SDL_Rect& part);
    // of those, the given ones
    void DrawPart(SDL_Renderer* r, const SDL_Rect& part, const std::vector<std::uint32_t>& which);

private:
    std::uint64_t Survey(const Command& c, SDL_Rect& bounds, DirtyRegions& regions);
    void Draw(SDL_Renderer* r, const Command& c);
    void DrawQuads(SDL_Renderer* r, SDL_Texture* texture, const SDL_Vertex* vertices, std::size_t count,
                   const SDL_Rect& painted);

    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Rect> bounds_;  // by command: the pixels it may touch
    std::vector<std::uint64_t> hashes_;
    std::vector<int> indices_;
};

}  // namespace madobe
