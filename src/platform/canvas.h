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
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "platform/bevel.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/rect.h"
#include "platform/sprites.h"

namespace rd {

enum class HAlign { Left, Centre, Right };

// A layer of the screen (a window) as it is drawn this frame: its number, a
// key of what decides its shape (its size and state), and where it stands, so
// a layer drawn with the same key is expected to cover what it covered
// before, moved as far as it moved (a window dragged covers as it did).
struct LayerName {
    int id = 0;
    uint64_t key = 0;
    int x = 0, y = 0;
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
    // The clips belong to the target they were pushed on: a surface made the
    // target starts unclipped, and the screen's clips are back with it.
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
    void bevel(const Rect& box, const Bevel& b);           // as draw_bevel, in its own colours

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
    int surface_getpixel(int id, int x, int y);  // game colour, 0 outside
    Bitmap* surface_bitmap(int id);  // to change its pixels directly
    // What every surface holds, as one key: the same again once the surfaces
    // are made, sized and drawn as they were (a painting that draws them
    // anew every frame leaves it as it found it).
    uint64_t surfaces_key() const;

    // Drawing in layers, back to front (the windows). While a layer draws on the
    // screen, it skips the pixels that a layer still to come covered with one
    // opaque fill the last time that layer was drawn with the same key: that
    // layer paints over them again. Only the pixel writes are skipped; whatever
    // else the drawing does happens as always. end_layers() ends the last layer.
    void begin_layer(LayerName layer, std::span<const LayerName> later);
    void end_layers();
    // Times a layer did not cover again what an earlier layer skipped for it.
    int broken_covers() const { return broken_covers_; }

    // A frame of the screen: from begin_frame() to end_frame(), the drawing calls
    // on the screen are noted with the state they use, each layer's calls in a
    // list of their own, and nothing is drawn yet. end_frame() compares every
    // list with the last frame's and draws again only
    //  - where calls changed, came or went (of a layer whose calls came or
    //    went, those between the calls alike at its start and its end);
    //  - where a layer came or went, or came before or after other layers
    //    than in the last frame (where it was and where it is);
    //  - where no large opaque box paints the screen over: there every call
    //    lands on what the screen held, as in a frame drawn whole;
    //  - where a layer did not paint over again what earlier layers skipped
    //    for it (drawn there without skipping),
    // by making every noted call again cut to those places, in order: the same
    // pixels as drawing the frame whole, since no call's pixel depends on where
    // it is cut. A frame is drawn whole after anything drew on the screen
    // outside a frame, after the screen's size changed, and after
    // redraw_whole(); when the screen's size changes or the calls grow too
    // many, the frame draws at once from there. Between frames, calls draw at
    // once.
    void begin_frame();
    void end_frame();
    void redraw_whole() { kept_ = false; }
    // Right after begin_frame(): this frame's calls up to end_layers() are the
    // last frame's, every one the same (a frame whose painters would paint as
    // they did), so they are neither made nor compared again. False, and
    // nothing taken, unless the screen holds the last frame as it was noted
    // and that frame ended its layers.
    bool repeat_layers();
    // Whether the last frame's calls up to end_layers() were all the same as
    // the frame's before it (or were taken again whole).
    bool layers_alike() const { return layers_alike_; }
    // Counts the times pixels were put on the screen: by a frame that drew
    // something again, or by a call drawing at once. Unchanged over a frame
    // that found nothing to draw again.
    uint64_t screen_changes() const { return screen_changes_; }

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
    // A box the current call paints opaque: what a layer covers, what a frame paints over.
    void paints_opaque(const Rect& box);
    void fill_clipped(int x1, int y1, int x2, int y2, uint32_t rgb, uint32_t a);
    void copy_part(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy, uint32_t a, int blend);
    void copy_frame_part(const SpriteFrame& f, int sx, int sy, int w, int h, int dx, int dy, uint32_t a, int blend);
    void draw_transformed(const SpriteFrame& f, int xorig, int yorig, int x, int y, double xscale, double yscale,
                          double rotation_deg, uint32_t a, int blend);

    // Calls f(y1, y2, x1, x2) for the blocks of the box (corners included, inside
    // the target) that no later layer covers.
    template <class F>
    void for_visible(int x1, int y1, int x2, int y2, F&& f);
    template <class F>
    void for_uncovered(int x1, int y1, int x2, int y2, F&& f);  // the same, minding the covers only
    // How much of a box (edges as Rect::holds) later layers cover.
    enum class Sight { Clear, Partly, Hidden };
    Sight sight_of(const Rect& box) const;
    void finish_layer();
    struct Claim;
    void break_claim(const Claim& c);

    // The calls noted in a frame.
    enum class OpKind : uint8_t {
        Clear,
        ClearTransparent,
        Pixel,
        Line,
        RectColour,
        FillBox,
        RoundRect,
        Sprite,
        SpriteExt,
        SpriteStretched,
        SpritePart,
        Text,
        Surface,
        Bevel,
    };
    // A call as noted: every byte of it is written, so two are compared whole.
    struct Call {
        std::array<int, 8> n;        // the call's whole numbers, in its order
        std::array<double, 4> f;     // and its fractions (a bevel: the colours its numbers leave)
        Font* font;                  // text only
        Rect clip;                   // the innermost clip, when clipped
        int colour;                  // the call's own, or the current one
        uint32_t text_size;          // its sprite name or text follows the last call's in texts_
        uint32_t clipped;
        uint16_t alpha;              // the current alpha
        OpKind kind;
        uint8_t halign;              // text only
    };
    static_assert(sizeof(Call) == sizeof(Call::n) + sizeof(Call::f) + sizeof(Call::font) + sizeof(Rect) + 3 * 4 + 2 + 2,
                  "no padding in a call: they are compared byte by byte");
    // A call and what running it finds: the same call in the same layer on a
    // screen of the same size finds the same again.
    struct Op {
        Call call;
        Rect bounds;   // the pixels it may write (edges as Rect::holds)
        Rect fill;     // its largest opaque fill (a layer's cover)
        Rect painted;  // the largest box it paints opaque, clears included
        uint32_t text_at = 0;  // where its text lies in texts_
        bool same = false;  // the same call as the last frame's in its place
        // A surface drawn: the shot it is drawn from, or the surface itself (kLiveSurface).
        int shot = -1;
    };
    // A layer's calls in a frame (or those before the first layer, or after the last).
    struct Group {
        int id = 0;
        uint32_t first_op = 0, ops = 0;
        uint32_t first_cover = 0, covers = 0;  // what it skipped, in group_covers_
        uint32_t text_at = 0;                  // where its calls' texts begin in texts_
        int was = -1;                          // the last frame's group of the same layer, if any
        Rect bounds{};
    };
    // Notes a call when a frame is being noted and the screen is the target
    // (then true: the call is done for now); otherwise the call draws at once.
    bool note(OpKind kind, int colour, uint32_t alpha, std::initializer_list<int> n,
              std::initializer_list<double> f = {}, std::string_view text = {});
    // Two calls with their texts, byte for byte: the same call draws the same pixels.
    static bool same_call(const Call& a, std::string_view a_text, const Call& b, std::string_view b_text);
    void run(const Call& op, int shot, std::string_view text);
    // A noted or kept call run in the state it was made in; the painters'
    // state held meanwhile and given back after.
    void run_as_made(const Call& c, int shot, std::string_view text);
    struct PainterState {
        int colour;
        uint32_t alpha8;
        HAlign halign;
        Font* font;
        std::vector<Rect> clips;
    };
    PainterState hold_painter_state();
    void give_back(PainterState&& s);
    void swap_with_last();  // this frame's calls and what they found become the last frame's, and back
    void open_group(int id);
    void close_group();
    std::vector<bool> kept_in_order() const;
    void find_damage();
    void add_changed_run(const Group& was, const Group& is);
    void add_damage(const Rect& r);
    void add_both_places(const Group& was, const Group& is);  // a layer's place last frame and now
    // A layer drawn as in the last frame, moved: its calls those of the last
    // frame shifted by one offset. What it painted opaque is then moved on the
    // screen, and only the rest of its places is drawn again. At most one a
    // frame, moved before any other drawing. False when group i is no such layer.
    bool add_moved_places(size_t i, const Group& was, const Group& is);
    bool shifted_calls(const Group& was, const Group& is, int& dx, int& dy) const;
    void move_pixels();
    struct Move {
        std::vector<Rect> from;  // the screen's pixels moved, where they were, none overlapping
        int dx = 0, dy = 0;
    };
    std::optional<Move> move_;
    void add_unpainted_damage();
    void join_damage();
    void replay(bool only_damage);
    void draw_now();
    bool skipped(int x, int y);
    void fill_target(uint32_t p);

    // A layer's largest opaque fill the last time it was drawn with each of
    // its last two keys: a window raised and lowered in turn, or a menu under
    // a pointer going to and fro, comes back the way it was.
    Rect expected_cover(const LayerName& l) const;  // empty when not known
    struct KeyedCover {
        bool known = false;
        uint64_t key = 0;
        Rect cover;  // from where the layer stood
    };
    struct LayerMemory {
        std::array<KeyedCover, 2> kept;  // the latest first
        const KeyedCover* find(uint64_t key) const;
        void keep(uint64_t key, const Rect& cover);
    };
    struct Claim {
        int id = 0;
        Rect cover;
    };

    SpriteBank& sprites_;
    FontTable& fonts_;
    Bitmap screen_;
    std::vector<std::unique_ptr<Bitmap>> surfaces_;  // index id-1; null when freed
    // The same: what each holds, as a key folded from its size and every call
    // drawn on it since it was last cleared or sized, so a surface drawn over
    // again as it was in the last frame is known to show the same. Its pixels
    // changed by hand give it a key never seen before.
    std::vector<uint64_t> surface_keys_;
    uint64_t fresh_keys_ = 0;
    uint64_t fresh_key() { return ++fresh_keys_ | uint64_t{1} << 63; }  // a key never given before
    // The same: what is still to be drawn on each. A surface is drawn on only
    // when its pixels are wanted, and not at all when they already hold what
    // its key names (a window drawing it anew as it was).
    struct SurfaceWork {
        std::optional<uint32_t> fill;  // every pixel first, when sized or cleared since
        std::vector<Call> calls;       // then these, in order
        std::string texts;
        uint64_t shows = 0;  // the key of what its pixels hold
    };
    std::vector<SurfaceWork> surface_work_;
    Bitmap& surface_pixels(int id);  // of a live surface, drawn up to its key
    // A call on the surface that is the target: kept for later (true), or,
    // a surface drawn on it, to be drawn now (false).
    bool keep_for_target(const Call& c, std::string_view text);
    // The key after one more call, from every byte of it and its text.
    static uint64_t fold_call(uint64_t key, const Call& c, std::string_view text);
    Call make_call(OpKind kind, int colour, uint32_t alpha, std::initializer_list<int> n,
                   std::initializer_list<double> f, std::string_view text);
    // A surface drawn on the screen in a noted frame is drawn at the frame's
    // end: from the surface itself while it still holds what it held at the
    // call, else from a shot taken of it before it changed (a later painter
    // drawing into it). This frame's, and the last frame's: a shot showing
    // what one of the last frame's showed is that one, taken over rather than
    // copied again.
    std::vector<Bitmap> shots_, last_shots_;
    std::vector<uint64_t> shot_keys_, last_shot_keys_;  // the key of what each shows
    struct LiveDraw {
        uint32_t op;  // in ops_
        int id;
    };
    std::vector<LiveDraw> live_draws_, last_live_draws_;  // a frame's noted draws of surfaces not changed since
    void keep_shots_of(int id);         // before surface id changes
    int take_shot(int id);              // of surface id as it is: its place in shots_
    void draw_bitmap(const Bitmap& src, int x, int y, double alpha);
    int target_id_ = 0;
    int colour_ = 0;
    double alpha_ = 1.0;
    uint32_t alpha8_ = 255;          // alpha_ as 0..255
    std::string font_ = "sans7";
    Font* font_ptr_ = nullptr;       // font_ looked up, or null until needed
    std::vector<int> column_map_;    // scratch for stretched drawing, kept between calls
    std::vector<Rect> clips_;        // pushed clip rectangles, each within the one before
    std::vector<Rect> screen_clips_; // the screen's, kept while a surface is the target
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
    std::vector<int> cover_ids_;             // the layer each of covers_ is left for
    std::vector<Claim> claims_;
    std::vector<Claim> broken_claims_;       // this frame's covers a layer did not paint over again
    std::vector<Rect> hits_;                 // for_visible's covers that reach into the box
    std::vector<Rect> band_scratch_;         // of those, the ones across one band of rows
    int broken_covers_ = 0;

    // Frames. While a call is noted it runs once measuring (writing nothing,
    // widening measured_ by each block it would write); damage_ holds the
    // disjoint places drawn again at the frame's end.
    bool noting_ = false;      // between begin_frame and end_frame
    bool kept_ = false;        // the screen holds the last frame's noted calls
    bool in_op_ = false;       // a noted call is running: its inner calls are its own
    bool measuring_ = false;
    uint64_t screen_changes_ = 0;
    Rect measured_, measured_fill_, measured_painted_;
    uint32_t last_text_at_ = 0;  // in last_texts_, of the call that the next noted one is compared with
    std::vector<bool> last_taken_;  // the last frame's groups found again in this one
    std::vector<Op> ops_, last_ops_;  // of which this frame's first op_count_, the last frame's as its groups say
    // The same calls' bounds alone, side by side: drawing again a small place
    // passes over every call, and reads little more than these.
    std::vector<Rect> op_bounds_, last_op_bounds_;
    uint32_t op_count_ = 0;
    std::vector<Group> groups_, last_groups_;
    std::vector<Claim> group_covers_, last_group_covers_;
    std::vector<Claim> last_broken_claims_;
    std::string texts_, last_texts_;
    std::vector<Rect> damage_;
    std::vector<Rect> opaque_, last_opaque_;  // the frame's large opaque fills
    // Where end_layers() began the group after the layers, and how many large
    // fills came before it, this frame and the last (-1: it did not come).
    int after_layers_ = -1, last_after_layers_ = -1;
    size_t layers_opaque_ = 0, last_layers_opaque_ = 0;
    size_t repeated_groups_ = 0;  // this frame's first groups, taken whole from the last frame
    bool layers_alike_ = false;
    std::vector<Rect> pieces_;     // scratch for cutting rectangles
};

}  // namespace rd
