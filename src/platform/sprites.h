// The sprite bank: every picture of the game is a named sprite with a frame count,
// a frame size and an origin, and each frame is painted by code on first use and
// cached. A frame index beyond the count wraps (negative ones too).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "platform/bitmap.h"

namespace rd {

class Canvas;

// Paints one frame into a canvas of exactly the sprite's frame size, cleared to
// transparent, with its origin at the canvas's top left.
using FramePainter = void (*)(Canvas& c, int frame);

struct SpriteDef {
    std::string name;
    int frames = 1;
    int w = 1, h = 1;
    int xorig = 0, yorig = 0;
    FramePainter paint = nullptr;
};

class SpriteBank {
public:
    void add(SpriteDef def);
    bool has(std::string_view name) const;
    const SpriteDef* find(std::string_view name) const;
    // The painted frame (wrapped); nullptr for an unknown sprite.
    const Bitmap* frame(std::string_view name, int frame, class FontTable& fonts);
    // The same, also giving the sprite's definition (one lookup for both).
    const Bitmap* frame(std::string_view name, int frame, class FontTable& fonts, const SpriteDef*& def);
    std::vector<std::string> names() const;  // sorted

private:
    struct Entry {
        SpriteDef def;
        std::vector<std::unique_ptr<Bitmap>> cache;
    };
    // Looked up by string_view on every draw, so the map takes views without copying.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> sprites_;
};

int wrap_frame(int frame, int count);

}  // namespace rd
