// The drawing context every painter uses. It draws into the current target (the
// screen bitmap, or a surface made the target), and keeps the current colour,
// font, alpha and alignment as the painters expect: a painter sets what it needs
// and leaves it set. Colours are the game's numbers (blue in the high byte).
//
// Coordinates are whole pixels. Rectangles name both corners and include them
// (rect(0,0,2,2) covers 3x3 pixels). Boxes given as x, y, w, h cover x..x+w-1.
// Everything clips at the target's edges, and at the innermost clip rectangle
// a painter pushed.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/rect.h"
#include "platform/sprites.h"

namespace rd {

enum class HAlign { Left, Centre, Right };

// A layer of the screen (a window) as it is drawn this frame: its number, and a
// key of what decides its shape (its place, size and state), so a layer drawn
// with the same key is expected to cover what it covered before.
struct LayerName {
    int id = 0;
    uint64_t key = 0;
};

class Canvas {
public:
    Canvas(SpriteBank& sprites, FontTable& fonts, int w = 480, int h = 360);

    // The screen bitmap (what the front ends show).
    Bitmap& screen() { return screen_; }
    const Bitmap& screen() const { return screen_; }
    void resize_screen(int w, int h);
    int width() const;   // of the current target
    int height() const;  // of the current target

    // Current drawing state.
    void set_colour(int bgr) { colour_ = bgr; }
    int colour() const { return colour_; }
    void set_alpha(double a);
    double alpha() const { return alpha_; }
    void set_font(std::string_view name);
    const std::string& font() const { return font_; }
    void set_halign(HAlign a) { halign_ = a; }
    HAlign halign() const { return halign_; }

    // Clip rectangles: while one is pushed, drawing lands only on the pixels it
    // holds (Rect::holds), within the one pushed before it. Every push is
    // undone by a pop before the painter returns. clear() still fills the
    // whole target (but for what later layers cover, as every drawing).
    void push_clip(const Rect& r);
    void pop_clip();

    // Primitives, in the current colour and alpha.
    void clear(int bgr);                                   // whole target, opaque, ignores alpha and clips
    void clear_transparent();                              // whole target to alpha 0
    void pixel(int x, int y);
    void line(int x1, int y1, int x2, int y2);             // both ends included
    void rect(int x1, int y1, int x2, int y2, bool outline = false);
    void fill_box(int x, int y, int w, int h);             // x..x+w-1, y..y+h-1
    void round_rect(int x1, int y1, int x2, int y2, int radius, bool outline = false);
    void rect_colour(int x1, int y1, int x2, int y2, int bgr, bool outline = false);

    // Sprites, drawn about their origin. blend multiplies the picture (16777215 none).
    // sprite() uses the current alpha; the calls that take an alpha use that one
    // instead. sprite_ext rotates counter-clockwise (as seen) about the origin;
    // sprite_stretched scales the frame to exactly w x h with its origin at x, y;
    // sprite_part copies a part of the frame to x, y, ignoring the origin.
    void sprite(std::string_view name, int frame, int x, int y);
    void sprite_ext(std::string_view name, int frame, int x, int y, double xscale, double yscale,
                    double rotation_deg, int blend, double alpha);
    void sprite_stretched(std::string_view name, int frame, int x, int y, int w, int h,
                          int blend = 16777215, double alpha = 1.0);
    void sprite_part(std::string_view name, int frame, int left, int top, int w, int h, int x, int y,
                     double alpha = 1.0);
    int sprite_width(std::string_view name) const;
    int sprite_height(std::string_view name) const;
    int sprite_frames(std::string_view name) const;

    // Text in the current font, colour and alignment. "#" breaks a line, "\#" is a
    // literal "#". Text is UTF-8.
    void text(int x, int y, std::string_view s);
    void text_colour(int x, int y, std::string_view s, int bgr);
    int text_width(std::string_view s);   // widest line
    int text_height(std::string_view s);  // lines * line height

    // Off-screen surfaces. Ids are small positive numbers; 0 or less names none.
    int surface_create(int w, int h);
    bool surface_exists(int id) const;
    void surface_free(int id);
    void surface_resize(int id, int w, int h);
    bool set_target(int id);   // false (target unchanged) for a dead id
    void reset_target();       // back to the screen
    void draw_surface(int id, int x, int y, double alpha = 1.0);
    int surface_getpixel(int id, int x, int y) const;  // game colour, 0 outside
    Bitmap* surface_bitmap(int id);

    // Copies a whole bitmap (its own alpha times the given alpha) at x, y.
    void blit(const Bitmap& src, int x, int y, double alpha = 1.0, int blend = 16777215);

    // Drawing in layers, back to front (the windows). While a layer draws on the
    // screen, it skips the pixels that a layer still to come covered with one
    // opaque fill the last time that layer was drawn with the same key: that
    // layer paints over them again. Only the pixel writes are skipped; whatever
    // else the drawing does happens as always. end_layers() ends the last layer.
    void begin_layer(LayerName layer, std::span<const LayerName> later);
    void end_layers();
    // Times a layer did not cover again what an earlier layer skipped for it.
    int broken_covers() const { return broken_covers_; }

    SpriteBank& sprites() { return sprites_; }
    FontTable& fonts() { return fonts_; }

private:
    Bitmap& target();
    const Bitmap& target() const;
    Font& current_font();
    Rect drawable() const;  // the target's pixels inside the clip
    void draw_text(int x, int y, std::string_view s, int bgr);

    // A line of text laid out in one font: the pens' advance, and when every
    // pixel of its glyphs is full or empty, the pixels they ink together as
    // opaque runs row by row within their extent (from the pen and baseline).
    struct LineInk {
        int width = 0;
        bool solid = true;
        Rect extent;
        std::vector<uint32_t> row_start;  // row r's runs are runs[row_start[r] .. row_start[r+1])
        std::vector<PixelRun> runs;
    };
    const LineInk& line_ink(Font& font, std::string_view line);
    void put_line_ink(const LineInk& ink, int pen, int baseline, const Rect& d, uint32_t argb);
    void fill_clipped(int x1, int y1, int x2, int y2, uint32_t rgb, uint32_t a);
    void copy_part(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy, uint32_t a, int blend);
    void copy_frame_part(const SpriteFrame& f, int sx, int sy, int w, int h, int dx, int dy, uint32_t a, int blend);
    void draw_transformed(const SpriteFrame& f, int xorig, int yorig, int x, int y, double xscale, double yscale,
                          double rotation_deg, uint32_t a, int blend);

    // Calls f(y1, y2, x1, x2) for the blocks of the box (corners included, inside
    // the target) that no later layer covers.
    template <class F>
    void for_visible(int x1, int y1, int x2, int y2, F&& f);
    bool covered(int x, int y) const;
    // How much of a box (edges as Rect::holds) later layers cover.
    enum class Sight { Clear, Partly, Hidden };
    Sight sight_of(const Rect& box) const;
    void finish_layer();

    struct LayerMemory {
        bool known = false;
        uint64_t key = 0;
        Rect cover;  // the largest opaque fill of its last drawing
    };
    struct Claim {
        int id = 0;
        Rect cover;
    };

    SpriteBank& sprites_;
    FontTable& fonts_;
    Bitmap screen_;
    std::vector<std::unique_ptr<Bitmap>> surfaces_;  // index id-1; null when freed
    int target_id_ = 0;
    int colour_ = 0;
    double alpha_ = 1.0;
    uint32_t alpha8_ = 255;          // alpha_ as 0..255
    std::string font_ = "sans7";
    Font* font_ptr_ = nullptr;       // font_ looked up, or null until needed
    std::vector<int> column_map_;    // scratch for stretched drawing, kept between calls
    std::vector<Rect> clips_;        // pushed clip rectangles, each within the one before
    std::vector<int> run_map_;       // the same: first column showing each source column
    std::vector<uint32_t> shown_;    // the same: a block's pixels as they show
    HAlign halign_ = HAlign::Left;

    // Lines drawn before, by font and text (the font's address, then the text):
    // labels, captions and menu rows come back every frame.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, LineInk, KeyHash, std::equal_to<>> inks_;
    std::string ink_key_;              // scratch for the key looked up
    // Painters draw most lines from the same strings frame after frame: a slot
    // per address remembers the line found there, checked against the text
    // itself, as the sprite bank does for names.
    struct RememberedInk {
        const char* at = nullptr;
        const Font* font = nullptr;
        const std::pair<const std::string, LineInk>* line = nullptr;
    };
    static constexpr size_t kRememberedInks = 1024;
    std::vector<RememberedInk> remembered_inks_ = std::vector<RememberedInk>(kRememberedInks);
    std::vector<uint8_t> ink_mask_;    // scratch: a line's glyphs as one coverage

    // Layers. covers_ holds what the current layer skips; claims_ what earlier
    // layers skipped, waiting for their layers to cover it again.
    bool in_layer_ = false;
    LayerName layer_;
    Rect drawn_cover_;                      // the current layer's largest opaque fill so far
    std::vector<LayerMemory> layer_memory_;  // by layer number
    std::vector<Rect> covers_;
    std::vector<Claim> claims_;
    std::vector<Rect> hits_;                 // for_visible's covers that reach into the box
    std::vector<Rect> band_scratch_;         // of those, the ones across one band of rows
    int broken_covers_ = 0;
};

}  // namespace rd
