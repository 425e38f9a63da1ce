// The sprite bank: every picture of the game is a named sprite with a frame count,
// a frame size and an origin, and each frame is painted by code on first use and
// cached. A frame index beyond the count wraps (negative ones too). What the
// cache holds is bounded by a byte budget: between frames the pictures used
// longest ago are dropped, to be painted again (the same pixels) when next shown.
#pragma once
#include <array>
#include <cstdint>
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

// How a frame's pixels may be put on a target, found once when the bank paints
// it, so drawing takes the shortest way its pixels allow.
enum class FrameFill : uint8_t {
    Uniform,  // every pixel the same opaque colour: drawing it is a fill
    Spans,    // every pixel opaque or clear: copied in opaque runs, never blended
    Blended,  // some pixel partly transparent: blended pixel by pixel
};

// One run of opaque pixels in a frame's row: columns x1 .. x2-1.
struct PixelRun {
    uint16_t x1 = 0, x2 = 0;
};

struct SpriteFrame {
    Bitmap pixels;
    FrameFill fill = FrameFill::Blended;
    uint32_t colour = 0;                 // the one pixel of a Uniform frame
    bool solid = false;                  // every pixel opaque: drawn whole, it paints its box over
    std::vector<PixelRun> runs;          // Spans: the opaque runs, row after row
    std::vector<uint32_t> row_start;     // Spans: row y's runs are runs[row_start[y] .. row_start[y+1])
};

// Sorts a painted frame into its FrameFill (and its runs).
SpriteFrame classify_frame(Bitmap pixels);

class SpriteBank {
public:
    void add(SpriteDef def);
    bool has(std::string_view name) const;
    const SpriteDef* find(std::string_view name) const;
    // The painted frame (wrapped); nullptr for an unknown sprite.
    const Bitmap* frame(std::string_view name, int frame, class FontTable& fonts);
    // The painted frame with how it may be drawn, and the sprite's definition
    // (one lookup for both); nullptr for an unknown sprite.
    const SpriteFrame* built(std::string_view name, int frame, class FontTable& fonts, const SpriteDef*& def);
    // The same frame turned a quarter counter-clockwise (as seen): the picture's
    // column x becomes row w-1-x. Turned once, on first use, and kept.
    const SpriteFrame* turned(std::string_view name, int frame, class FontTable& fonts, const SpriteDef*& def);
    // The same frame stretched to w x h as Canvas::sprite_stretched shows it,
    // for a picture stretched to the same sizes frame after frame (the
    // overlay's gear, title bars and menu pieces of several widths): made when
    // a size among the frame's last few asked for is asked again, and kept by
    // its size. nullptr for a size first asked for, or too big to keep; the
    // caller then stretches the frame itself.
    const SpriteFrame* stretched(std::string_view name, int frame, int w, int h, class FontTable& fonts);
    std::vector<std::string> names() const;  // sorted

    // The bytes the bank's built pictures hold (upright, turned and stretched).
    size_t bytes_kept() const { return bytes_kept_; }
    void set_budget(size_t bytes) { budget_ = bytes; }
    // Drops the pictures used longest ago while the bank holds more than its
    // budget; those of the frame just drawn stay, however many. Called only
    // between frames: every picture handed out before may be gone after it,
    // and drawing calls hold theirs only while they run.
    void keep_within_budget();

    // What the bank keeps unless told otherwise (set in sprites.cpp).
    static const size_t kBudgetBytes;
    // Sizes remembered per frame for stretched copies.
    static constexpr size_t kStretchSizes = 8;

private:
    // A built picture and the last frame that used it.
    struct Kept {
        std::unique_ptr<SpriteFrame> frame;
        uint64_t used = 0;
    };
    struct Stretch {
        int w = 0, h = 0;
        Kept kept;  // empty while the size has been asked for once
    };
    struct Entry {
        SpriteDef def;
        std::vector<Kept> cache;
        std::vector<Kept> turned;                    // made by turned(), per frame
        std::vector<std::vector<Stretch>> stretched;  // made by stretched(), per frame, by size
    };
    Entry* entry(std::string_view name);
    const SpriteFrame* use(Kept& k);
    void keep(Kept& k, SpriteFrame f);
    void drop(Kept& k);

    size_t bytes_kept_ = 0;
    size_t budget_ = kBudgetBytes;
    uint64_t frames_ = 1;  // counts keep_within_budget(), the bank's idea of a frame

    // Looked up by string_view on every draw, so the map takes views without copying.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> sprites_;

    // Painters name their sprites by constants, so the same name arrives from the
    // same address frame after frame: a slot per address remembers its entry and
    // spares hashing the name again. A hit is checked against the name itself,
    // since a name built at run time may come from a reused address.
    struct Remembered {
        const char* at = nullptr;
        size_t size = 0;
        Entry* entry = nullptr;
    };
    static constexpr size_t kRememberedSlots = 512;
    std::array<Remembered, kRememberedSlots> remembered_{};
};

int wrap_frame(int frame, int count);

// Nearest neighbour at pixel centres: of a picture of `size` pixels stretched
// to n, pixel i shows the picture's pixel (i + 1/2) * size / n.
constexpr int stretched_source(int i, int size, int n) {
    return static_cast<int>((int64_t{2} * i + 1) * size / (int64_t{2} * n));
}

}  // namespace rd
