#include "platform/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include "platform/utf8.h"

namespace rd {

namespace {

constexpr int kNoBlend = 16777215;
constexpr int kCopiedRow = 16;  // pixels from which a filled row is copied rather than stored
constexpr int kLargeFill = 32;  // a fill of this share of the screen or more counts towards painting it over
constexpr int kLeastMoved = 16;  // a moved layer's pixels are moved when they make this share of the screen or more
constexpr size_t kMostMovedBoxes = 8;    // of its opaque boxes, the largest this many,
constexpr int64_t kSmallestMovedBox = 64;  // each this share of that least or more
constexpr int kBeforeLayers = -1, kAfterLayers = -2;  // the groups of calls outside the layers
constexpr int kFewChanges = 8;   // changed calls of a layer drawn again one by one; more, the layer's whole place
constexpr size_t kMostDamage = 48;  // places drawn again; more are drawn as the one box around them
// Two places are drawn as the box around them when it holds at most this
// share of theirs (1/kJoinSlack) and this share of the screen (1/kJoinScreenSlack)
// more than they do.
constexpr int64_t kJoinSlack = 2, kJoinScreenSlack = 64;
constexpr uint32_t kMostCalls = 16384;  // calls a frame notes, which bounds the memory they take
constexpr int kLiveSurface = -1;  // a noted surface drawn from the surface itself, not from a shot

// The box around both (either may be empty).
Rect span_of(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

// Keeps the larger of the two, the first of equals.
void widen_to(Rect& kept, const Rect& box) {
    if (int64_t{box.w()} * box.h() > int64_t{kept.w()} * kept.h()) kept = box;
}

// Adds to out the parts of p that r leaves (none, p itself, or up to four bands).
void cut_out(const Rect& p, const Rect& r, std::vector<Rect>& out) {
    const Rect in = p.intersect(r);
    if (in.empty()) {
        out.push_back(p);
        return;
    }
    if (p.y1 < in.y1) out.push_back({p.x1, p.y1, p.x2, in.y1});
    if (in.y2 < p.y2) out.push_back({p.x1, in.y2, p.x2, p.y2});
    if (p.x1 < in.x1) out.push_back({p.x1, in.y1, in.x1, in.y2});
    if (in.x2 < p.x2) out.push_back({in.x2, in.y1, p.x2, in.y2});
}

// Cuts r out of every rectangle of from.
void cut_from_all(std::vector<Rect>& from, const Rect& r, std::vector<Rect>& scratch) {
    scratch.clear();
    for (const Rect& p : from) cut_out(p, r, scratch);
    from.swap(scratch);
}


// x / 255, rounded, for x up to 255 * 255.
constexpr uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// A far-off coordinate as a whole pixel, kept in int range (huge scales).
int to_pixel(double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); }

// The last pixel of a run of n from start, kept in int range.
int last_of(int start, int n) { return static_cast<int>(std::min<int64_t>(int64_t{start} + n - 1, INT_MAX)); }

// Quarter turns must land on whole pixels, so the tiny residue that sine and
// cosine leave at 0 and 1 is dropped.
double snap_unit(double v) {
    if (std::abs(v) < 1e-12) return 0.0;
    if (std::abs(std::abs(v) - 1.0) < 1e-12) return std::copysign(1.0, v);
    return v;
}

uint32_t alpha_byte(double a) { return static_cast<uint32_t>(std::clamp(std::lround(a * 255.0), 0L, 255L)); }

// Puts the colour rgb (0x00RRGGBB) over dst with opacity a (0..255). Opaque
// targets (the screen) take the short way; transparent ones (sprite frames
// being painted, surfaces) composite properly so the result keeps its alpha.
inline void put(uint32_t& dst, uint32_t rgb, uint32_t a) {
    if (a >= 255) {
        dst = 0xFF000000u | rgb;
        return;
    }
    if (a == 0) return;
    const uint32_t d = dst;
    const uint32_t da = d >> 24;
    const uint32_t ia = 255 - a;
    if (da == 255) {
        uint32_t rb = (rgb & 0xFF00FFu) * a + (d & 0xFF00FFu) * ia + 0x800080u;
        rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
        const uint32_t g = div255(((rgb >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * ia);
        dst = 0xFF000000u | rb | (g << 8);
        return;
    }
    const uint32_t wd = div255(da * ia);  // what the old pixel still shows
    const uint32_t oa = a + wd;
    if (oa == 0) {
        dst = 0;
        return;
    }
    auto mix = [&](int shift) {
        const uint32_t cs = (rgb >> shift) & 0xFFu, cd = (d >> shift) & 0xFFu;
        return ((cs * a + cd * wd + oa / 2) / oa) << shift;
    };
    dst = (oa << 24) | mix(16) | mix(8) | mix(0);
}

// Multiplies a pixel's colour by the blend colour (both 0x..RRGGBB).
inline uint32_t tint(uint32_t rgb, uint32_t blend) {
    const uint32_t r = div255(((rgb >> 16) & 0xFFu) * ((blend >> 16) & 0xFFu));
    const uint32_t g = div255(((rgb >> 8) & 0xFFu) * ((blend >> 8) & 0xFFu));
    const uint32_t b = div255((rgb & 0xFFu) * (blend & 0xFFu));
    return (r << 16) | (g << 8) | b;
}

// Puts one picture pixel (with its own alpha) with overall opacity a and blend.
inline void put_pixel(uint32_t& dst, uint32_t src, uint32_t a, bool tinted, uint32_t blend) {
    const uint32_t sa = src >> 24;
    if (sa == 0) return;
    const uint32_t rgb = tinted ? tint(src & 0xFFFFFFu, blend) : (src & 0xFFFFFFu);
    put(dst, rgb, a == 255 ? sa : div255(sa * a));
}

// ---------------------------------------------------------------- text

// Splits shown text into lines at "#" (not at "\#"), and yields each line's
// characters with "\#" read as "#".
struct TextLines {
    std::string_view s;
    size_t pos = 0;
    bool done = false;

    bool next(std::string_view& line) {
        if (done) return false;
        size_t i = pos;
        while (i < s.size()) {
            if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '#') {
                i += 2;
                continue;
            }
            if (s[i] == '#' || s[i] == '\n') break;
            ++i;
        }
        line = s.substr(pos, i - pos);
        if (i >= s.size())
            done = true;
        else
            pos = i + 1;
        return true;
    }
};

template <class F>
void for_each_char(std::string_view line, F&& f) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '#') {
            f(U'#');
            i += 2;
            continue;
        }
        if (line[i] == '\r') {
            ++i;
            continue;
        }
        const char32_t c = next_code_point(line, i);
        f(c == kMalformedUtf8 ? U'\uFFFD' : c);  // a malformed byte shows as the replacement mark
    }
}

// One row of a glyph's pixels, all full or empty, at full opacity: each the
// ink or left alone, without a branch to guess wrong on every other pixel.
inline void put_solid_glyph_row(uint32_t* __restrict d, const uint8_t* __restrict cov, int n, uint32_t ink) {
    for (int k = 0; k < n; ++k) d[k] = cov[k] ? ink : d[k];
}

// One row of a glyph's coverage in the colour rgb at the opacity a.
inline void put_glyph_row(uint32_t* __restrict d, const uint8_t* __restrict cov, int n, uint32_t rgb, uint32_t a) {
    for (int k = 0; k < n; ++k) {
        const uint32_t cv = cov[k];
        if (cv) put(d[k], rgb, a == 255 ? cv : div255(cv * a));
    }
}

int line_width(Font& font, std::string_view line) {
    int w = 0;
    for_each_char(line, [&](char32_t c) { w += font.glyph(c).advance; });
    return w;
}

}  // namespace

// ---------------------------------------------------------------- state

Canvas::Canvas(SpriteBank& sprites, FontTable& fonts, int w, int h)
    : sprites_(sprites), fonts_(fonts), screen_(w, h, 0xFF000000u) {}

void Canvas::resize_screen(int w, int h) {
    // What a frame noted so far was measured on the screen as it was: drawn there first.
    draw_now();
    screen_ = Bitmap(w, h, 0xFF000000u);  // not resized in place: a smaller screen lets go of the rest
    ++screen_changes_;
    kept_ = false;
}

Bitmap& Canvas::target() { return target_id_ > 0 ? *surfaces_[static_cast<size_t>(target_id_ - 1)] : screen_; }
const Bitmap& Canvas::target() const {
    return target_id_ > 0 ? *surfaces_[static_cast<size_t>(target_id_ - 1)] : screen_;
}

int Canvas::width() const { return target().width(); }
int Canvas::height() const { return target().height(); }

void Canvas::set_alpha(double a) {
    alpha_ = std::clamp(a, 0.0, 1.0);
    alpha8_ = alpha_byte(alpha_);
}

void Canvas::set_font(std::string_view name) {
    if (name == font_) return;
    font_.assign(name);
    font_ptr_ = nullptr;
}

Font& Canvas::current_font() {
    if (!font_ptr_) font_ptr_ = &fonts_.get(font_);
    return *font_ptr_;
}

// ---------------------------------------------------------------- clip

void Canvas::push_clip(const Rect& r) { clips_.push_back(clips_.empty() ? r : clips_.back().intersect(r)); }

void Canvas::pop_clip() {
    if (!clips_.empty()) clips_.pop_back();
}

Rect Canvas::drawable() const {
    const Rect whole = Rect::sized(0, 0, width(), height());
    return clips_.empty() ? whole : whole.intersect(clips_.back());
}

// ---------------------------------------------------------------- layers

template <class F>
void Canvas::for_visible(int x1, int y1, int x2, int y2, F&& f) {
    if (target_id_ != 0) {
        f(y1, y2, x1, x2);
        return;
    }
    if (measuring_) {
        // Its place, whatever later layers cover of it: covers change without the call.
        measured_ = span_of(measured_, Rect{x1, y1, x2 + 1, y2 + 1});
        return;
    }
    if (damage_.empty()) {
        for_uncovered(x1, y1, x2, y2, f);
        return;
    }
    // Each place drawn again, once: the places do not overlap.
    for (const Rect& d : damage_) {
        const Rect part = Rect{x1, y1, x2 + 1, y2 + 1}.intersect(d);
        if (!part.empty()) for_uncovered(part.x1, part.y1, part.x2 - 1, part.y2 - 1, f);
    }
}

template <class F>
void Canvas::for_uncovered(int x1, int y1, int x2, int y2, F&& f) {
    if (covers_.empty()) {
        f(y1, y2, x1, x2);
        return;
    }
    const Rect box{x1, y1, x2 + 1, y2 + 1};
    // The covers that reach into the box; none, or one over all of it, is quick.
    hits_.clear();
    for (const Rect& c : covers_) {
        if (c.x2 <= box.x1 || c.x1 >= box.x2 || c.y2 <= box.y1 || c.y1 >= box.y2) continue;
        if (c.covers(box)) return;
        hits_.push_back(c);
    }
    if (hits_.empty()) {
        f(y1, y2, x1, x2);
        return;
    }
    for (int y = box.y1; y < box.y2;) {
        // A band of rows over which the same covers cross the box.
        int band_end = box.y2;
        band_scratch_.clear();
        for (const Rect& c : hits_) {
            if (c.y2 <= y || c.y1 >= band_end) continue;
            if (c.y1 > y) {
                band_end = c.y1;
                continue;
            }
            band_end = std::min(band_end, c.y2);
            band_scratch_.push_back(c);
        }
        std::sort(band_scratch_.begin(), band_scratch_.end(), [](const Rect& a, const Rect& b) { return a.x1 < b.x1; });
        int x = box.x1;
        for (const Rect& c : band_scratch_) {
            if (c.x1 > x) f(y, band_end - 1, x, std::min(c.x1, box.x2) - 1);
            x = std::max(x, c.x2);
            if (x >= box.x2) break;
        }
        if (x < box.x2) f(y, band_end - 1, x, box.x2 - 1);
        y = band_end;
    }
}

Canvas::Sight Canvas::sight_of(const Rect& box) const {
    if (target_id_ != 0) return Sight::Clear;
    Sight sight = Sight::Clear;
    for (const Rect& c : covers_) {
        if (c.covers(box)) return Sight::Hidden;
        if (!c.intersect(box).empty()) sight = Sight::Partly;
    }
    if (damage_.empty()) return sight;
    // Drawn again only in places: whole inside one of them, or cut to them.
    bool touched = false;
    for (const Rect& d : damage_) {
        if (d.covers(box)) return sight;
        touched = touched || !d.intersect(box).empty();
    }
    return touched ? Sight::Partly : Sight::Hidden;
}

bool Canvas::skipped(int x, int y) {
    if (target_id_ != 0) return false;
    if (measuring_) {
        measured_ = span_of(measured_, Rect{x, y, x + 1, y + 1});
        return true;
    }
    const bool hidden = std::any_of(covers_.begin(), covers_.end(), [&](const Rect& c) { return c.holds(x, y); });
    if (!damage_.empty() && std::none_of(damage_.begin(), damage_.end(), [&](const Rect& d) { return d.holds(x, y); }))
        return true;
    return hidden;
}

const Canvas::KeyedCover* Canvas::LayerMemory::find(uint64_t key) const {
    for (const KeyedCover& k : kept)
        if (k.known && k.key == key) return &k;
    return nullptr;
}

void Canvas::LayerMemory::keep(uint64_t key, const Rect& cover) {
    if (!kept[0].known || kept[0].key != key) kept[1] = kept[0];
    kept[0] = {.known = true, .key = key, .cover = cover};
}

Rect Canvas::expected_cover(const LayerName& l) const {
    if (l.id < 0 || static_cast<size_t>(l.id) >= layer_memory_.size()) return {};
    const KeyedCover* m = layer_memory_[static_cast<size_t>(l.id)].find(l.key);
    if (!m) return {};
    // What it paints beyond the screen is painted nowhere.
    return m->cover.moved(l.x, l.y).intersect(Rect::sized(0, 0, screen_.width(), screen_.height()));
}

void Canvas::begin_layer(LayerName layer, std::span<const LayerName> later) {
    finish_layer();
    in_layer_ = true;
    layer_ = layer;
    drawn_cover_ = {};
    covers_.clear();
    cover_ids_.clear();
    for (const LayerName& l : later) {
        const Rect cover = expected_cover(l);
        if (cover.empty()) continue;
        covers_.push_back(cover);
        cover_ids_.push_back(l.id);
        const bool claimed = std::any_of(claims_.begin(), claims_.end(), [&](const Claim& c) { return c.id == l.id; });
        if (!claimed) claims_.push_back({.id = l.id, .cover = cover});
    }
    open_group(layer.id);
}

void Canvas::finish_layer() {
    if (!in_layer_) return;
    in_layer_ = false;
    covers_.clear();
    cover_ids_.clear();
    if (layer_.id < 0) return;
    const size_t id = static_cast<size_t>(layer_.id);
    if (id >= layer_memory_.size()) layer_memory_.resize(id + 1);
    layer_memory_[id].keep(layer_.key, drawn_cover_.empty() ? Rect{} : drawn_cover_.moved(-layer_.x, -layer_.y));
    // What earlier layers skipped for this one must lie under its fill.
    std::erase_if(claims_, [&](const Claim& c) {
        if (c.id != layer_.id) return false;
        if (!drawn_cover_.covers(c.cover)) break_claim(c);
        return true;
    });
}

void Canvas::break_claim(const Claim& c) {
    ++broken_covers_;
    // In a noted frame nothing is drawn yet: the frame draws what was to be
    // skipped for that layer after all.
    if (noting_) broken_claims_.push_back(c);
}

void Canvas::end_layers() {
    finish_layer();
    // A layer that was expected and never came left its skipped pixels undrawn.
    for (const Claim& c : claims_) break_claim(c);
    claims_.clear();
    if (noting_) {
        after_layers_ = static_cast<int>(groups_.size());
        layers_opaque_ = opaque_.size();
    }
    open_group(kAfterLayers);
}

// ---------------------------------------------------------------- primitives

namespace {

// Fills rows ya..yb, columns xa..xb of t with the opaque pixel p.
void fill_block(Bitmap& t, int ya, int yb, int xa, int xb, uint32_t p) {
    const int n = xb - xa + 1;
    uint32_t* first = t.row(ya) + xa;
    std::fill_n(first, n, p);
    // Wide rows are copied from the first, the fastest store there is;
    // a call per row would cost more than it saves on narrow ones.
    if (n >= kCopiedRow) {
        for (int y = ya + 1; y <= yb; ++y) std::memcpy(t.row(y) + xa, first, static_cast<size_t>(n) * sizeof(uint32_t));
    } else {
        for (int y = ya + 1; y <= yb; ++y) std::fill_n(t.row(y) + xa, n, p);
    }
}

}  // namespace

void Canvas::fill_target(uint32_t p) {
    Bitmap& t = target();
    if (target_id_ != 0 || (covers_.empty() && damage_.empty() && !measuring_)) {
        t.fill(p);
        return;
    }
    if (measuring_) measured_painted_ = Rect::sized(0, 0, t.width(), t.height());
    for_visible(0, 0, t.width() - 1, t.height() - 1,
                [&](int ya, int yb, int xa, int xb) { fill_block(t, ya, yb, xa, xb, p); });
}

void Canvas::clear(int bgr) {
    if (!note(OpKind::Clear, bgr, 255, {})) fill_target(argb_from_bgr(bgr));
}
void Canvas::clear_transparent() {
    if (!note(OpKind::ClearTransparent, 0, 255, {})) fill_target(0);
}

void Canvas::paints_opaque(const Rect& box) {
    if (measuring_) {
        widen_to(measured_fill_, box);
        widen_to(measured_painted_, box);
    } else if (in_layer_ && target_id_ == 0 && !noting_) {
        widen_to(drawn_cover_, box);
    }
}

void Canvas::fill_clipped(int x1, int y1, int x2, int y2, uint32_t rgb, uint32_t a) {
    Bitmap& t = target();
    const Rect d = drawable();
    x1 = std::max(x1, d.x1);
    y1 = std::max(y1, d.y1);
    x2 = std::min(x2, d.x2 - 1);
    y2 = std::min(y2, d.y2 - 1);
    if (x1 > x2 || y1 > y2 || a == 0) return;
    if (a >= 255) {
        paints_opaque({x1, y1, x2 + 1, y2 + 1});
        const uint32_t p = 0xFF000000u | rgb;
        for_visible(x1, y1, x2, y2, [&](int ya, int yb, int xa, int xb) { fill_block(t, ya, yb, xa, xb, p); });
        return;
    }
    for_visible(x1, y1, x2, y2, [&](int ya, int yb, int xa, int xb) {
        for (int y = ya; y <= yb; ++y) {
            uint32_t* row = t.row(y);
            for (int x = xa; x <= xb; ++x) put(row[x], rgb, a);
        }
    });
}

void Canvas::pixel(int x, int y) {
    if (note(OpKind::Pixel, colour_, alpha8_, {x, y})) return;
    Bitmap& t = target();
    if (drawable().holds(x, y) && !skipped(x, y)) put(t.at(x, y), argb_from_bgr(colour_) & 0xFFFFFFu, alpha8_);
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    if (note(OpKind::Line, colour_, alpha8_, {x1, y1, x2, y2})) return;
    Bitmap& t = target();
    const Rect d = drawable();
    const uint32_t rgb = argb_from_bgr(colour_) & 0xFFFFFFu;
    // Its place is the box of its ends.
    const Rect box = Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1}.intersect(d);
    if (measuring_) {
        measured_ = span_of(measured_, box);
        return;
    }
    if (box.empty()) return;
    if (x1 == x2 || y1 == y2) {
        // Straight across or down: its box, block by block as it shows.
        for_visible(box.x1, box.y1, box.x2 - 1, box.y2 - 1, [&](int ya, int yb, int xa, int xb) {
            for (int y = ya; y <= yb; ++y) {
                uint32_t* row = t.row(y);
                for (int x = xa; x <= xb; ++x) put(row[x], rgb, alpha8_);
            }
        });
        return;
    }
    // Pixel by pixel only where later layers or the places drawn again cut it.
    const Sight sight = sight_of(box);
    if (sight == Sight::Hidden) return;
    const bool cut = sight == Sight::Partly;
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (d.holds(x1, y1) && !(cut && skipped(x1, y1))) put(t.at(x1, y1), rgb, alpha8_);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

void Canvas::rect(int x1, int y1, int x2, int y2, bool outline) { rect_colour(x1, y1, x2, y2, colour_, outline); }

void Canvas::rect_colour(int x1, int y1, int x2, int y2, int bgr, bool outline) {
    if (note(OpKind::RectColour, bgr, alpha8_, {x1, y1, x2, y2, outline ? 1 : 0})) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const uint32_t rgb = argb_from_bgr(bgr) & 0xFFFFFFu;
    if (!outline || x2 - x1 < 2 || y2 - y1 < 2) {
        fill_clipped(x1, y1, x2, y2, rgb, alpha8_);
        return;
    }
    // Edge by edge, each pixel once, so a translucent outline has no darker corners.
    fill_clipped(x1, y1, x2, y1, rgb, alpha8_);
    fill_clipped(x1, y2, x2, y2, rgb, alpha8_);
    fill_clipped(x1, y1 + 1, x1, y2 - 1, rgb, alpha8_);
    fill_clipped(x2, y1 + 1, x2, y2 - 1, rgb, alpha8_);
}

void Canvas::bevel(const Rect& box, const Bevel& b) {
    if (box.empty()) return;
    const int shape = static_cast<int>(b.corners) | (b.open_bottom ? 4 : 0);
    const auto& r = b.rings;
    if (note(OpKind::Bevel, 0, alpha8_,
             {box.x1, box.y1, box.x2, box.y2, b.face, shape, r[0].top_left, r[0].bottom_right},
             {double(r[1].top_left), double(r[1].bottom_right), double(r[2].top_left), double(r[2].bottom_right)}))
        return;
    fill_bevel(*this, box, b);
}

void Canvas::fill_box(int x, int y, int w, int h) {
    if (note(OpKind::FillBox, colour_, alpha8_, {x, y, w, h})) return;
    if (w <= 0 || h <= 0) return;
    fill_clipped(x, y, last_of(x, w), last_of(y, h), argb_from_bgr(colour_) & 0xFFFFFFu, alpha8_);
}

void Canvas::round_rect(int x1, int y1, int x2, int y2, int radius, bool outline) {
    if (note(OpKind::RoundRect, colour_, alpha8_, {x1, y1, x2, y2, radius, outline ? 1 : 0})) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int r = std::min({radius, (x2 - x1 + 1) / 2, (y2 - y1 + 1) / 2});
    if (r <= 0) {
        rect(x1, y1, x2, y2, outline);
        return;
    }
    const uint32_t rgb = argb_from_bgr(colour_) & 0xFFFFFFu;
    // The corners are quarter circles of radius r; a pixel is inside when its
    // centre is. span() gives a row's first and last inside pixel.
    const auto span = [&](int y, int& left, int& right) {
        left = x1;
        right = x2;
        const double cy = y + 0.5;
        double dy = 0;
        if (cy < y1 + r) dy = y1 + r - cy;
        else if (cy > y2 + 1 - r) dy = cy - (y2 + 1 - r);
        if (dy <= 0) return;
        const double half = std::sqrt(std::max(0.0, double(r) * r - dy * dy));
        left = static_cast<int>(std::ceil(x1 + r - half - 0.5));
        right = static_cast<int>(std::floor(x2 + 1 - r + half - 0.5));
    };
    for (int y = y1; y <= y2; ++y) {
        int l, rr;
        span(y, l, rr);
        if (!outline || y == y1 || y == y2) {
            fill_clipped(l, y, rr, y, rgb, alpha8_);
            continue;
        }
        // An outline pixel has a neighbour outside: the row's ends, plus the
        // stretch that the row above or below does not cover.
        int la, ra, lb, rb;
        span(y - 1, la, ra);
        span(y + 1, lb, rb);
        const int left_end = std::max(l, std::max(la, lb) - 1);
        const int right_start = std::min(rr, std::min(ra, rb) + 1);
        if (left_end + 1 >= right_start) {
            fill_clipped(l, y, rr, y, rgb, alpha8_);
        } else {
            fill_clipped(l, y, left_end, y, rgb, alpha8_);
            fill_clipped(right_start, y, rr, y, rgb, alpha8_);
        }
    }
}

// ---------------------------------------------------------------- pictures

namespace {

// Clips a part of a w x h source, put at dx, dy, to the source and to a target
// to the drawable part d of the target, moving the destination along; false
// when nothing is left.
bool clip_part(int sw, int sh, const Rect& d, int& sx, int& sy, int& w, int& h, int& dx, int& dy) {
    if (sx < 0) w += sx, dx -= sx, sx = 0;
    if (sy < 0) h += sy, dy -= sy, sy = 0;
    w = std::min(w, sw - sx);
    h = std::min(h, sh - sy);
    if (dx < d.x1) w -= d.x1 - dx, sx += d.x1 - dx, dx = d.x1;
    if (dy < d.y1) h -= d.y1 - dy, sy += d.y1 - dy, dy = d.y1;
    w = std::min(w, d.x2 - dx);
    h = std::min(h, d.y2 - dy);
    return w > 0 && h > 0;
}

// Puts n picture pixels with their own alpha, the overall opacity a and the blend.
inline void put_row(uint32_t* d, const uint32_t* s, int n, uint32_t a, bool tinted, uint32_t blend_rgb) {
    if (!tinted && a == 255) {
        for (int i = 0; i < n; ++i) {
            const uint32_t p = s[i];
            const uint32_t sa = p >> 24;
            if (sa == 255) d[i] = p;
            else if (sa != 0) put(d[i], p & 0xFFFFFFu, sa);
        }
    } else if (!tinted) {
        for (int i = 0; i < n; ++i) {
            const uint32_t p = s[i];
            if (p >> 24) put(d[i], p & 0xFFFFFFu, div255((p >> 24) * a));
        }
    } else {
        for (int i = 0; i < n; ++i) put_pixel(d[i], s[i], a, tinted, blend_rgb);
    }
}

// The bytes of n opaque pixels mixed into n opaque ones with the opacity a:
// put()'s rounded mix, the same in every byte (alpha 255 and 255 mix to 255),
// in 16-bit steps the compiler does many bytes at a time.
void mix_opaque_bytes(uint8_t* __restrict d, const uint8_t* __restrict s, int bytes, uint16_t a) {
    const uint16_t ia = static_cast<uint16_t>(255 - a);
    for (int i = 0; i < bytes; ++i) {
        const uint16_t x = static_cast<uint16_t>(s[i] * a + d[i] * ia + 128);
        d[i] = static_cast<uint8_t>((x + (x >> 8)) >> 8);
    }
}

// Puts n opaque pixels with the opacity a (1..254), as put() does; over an
// opaque target (the screen always is) as a mix of bytes.
inline void blend_opaque_row(uint32_t* d, const uint32_t* s, int n, uint32_t a) {
    uint32_t all = 0xFFFFFFFFu;
    for (int i = 0; i < n; ++i) all &= d[i];
    if ((all >> 24) != 255) {
        for (int i = 0; i < n; ++i) put(d[i], s[i] & 0xFFFFFFu, a);
        return;
    }
    mix_opaque_bytes(reinterpret_cast<uint8_t*>(d), reinterpret_cast<const uint8_t*>(s), n * 4,
                     static_cast<uint16_t>(a));
}

// Puts n opaque picture pixels: copied as they are, or with the opacity a and blend.
inline void put_opaque_row(uint32_t* d, const uint32_t* s, int n, uint32_t a, bool tinted, uint32_t blend_rgb) {
    if (!tinted && a == 255) {
        std::memcpy(d, s, static_cast<size_t>(n) * sizeof(uint32_t));
        return;
    }
    if (!tinted) {
        blend_opaque_row(d, s, n, a);
        return;
    }
    for (int i = 0; i < n; ++i) put(d[i], tint(s[i] & 0xFFFFFFu, blend_rgb), a);
}

// The colour a Uniform frame's fill puts, blend applied.
uint32_t uniform_rgb(const SpriteFrame& f, bool tinted, uint32_t blend_rgb) {
    return tinted ? tint(f.colour & 0xFFFFFFu, blend_rgb) : f.colour & 0xFFFFFFu;
}

}  // namespace

void Canvas::copy_part(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy, uint32_t a, int blend) {
    Bitmap& t = target();
    if (a == 0 || !clip_part(src.width(), src.height(), drawable(), sx, sy, w, h, dx, dy)) return;
    const bool tinted = (blend & 0xFFFFFF) != kNoBlend;
    const uint32_t blend_rgb = argb_from_bgr(blend) & 0xFFFFFFu;
    for_visible(dx, dy, dx + w - 1, dy + h - 1, [&](int ya, int yb, int xa, int xb) {
        for (int y = ya; y <= yb; ++y)
            put_row(t.row(y) + xa, src.row(sy + y - dy) + sx + xa - dx, xb - xa + 1, a, tinted, blend_rgb);
    });
}

void Canvas::copy_frame_part(const SpriteFrame& f, int sx, int sy, int w, int h, int dx, int dy, uint32_t a,
                             int blend) {
    if (f.fill == FrameFill::Blended) {
        copy_part(f.pixels, sx, sy, w, h, dx, dy, a, blend);
        return;
    }
    Bitmap& t = target();
    if (a == 0 || !clip_part(f.pixels.width(), f.pixels.height(), drawable(), sx, sy, w, h, dx, dy))
        return;
    const bool tinted = (blend & 0xFFFFFF) != kNoBlend;
    const uint32_t blend_rgb = argb_from_bgr(blend) & 0xFFFFFFu;
    if (f.fill == FrameFill::Uniform) {
        fill_clipped(dx, dy, dx + w - 1, dy + h - 1, uniform_rgb(f, tinted, blend_rgb), a);
        return;
    }
    // A picture without a clear pixel (a wallpaper) paints its box over.
    if (a == 255 && f.solid) paints_opaque(Rect::sized(dx, dy, w, h));
    // Spans: each opaque run of a source row, cut to the part and the block.
    for_visible(dx, dy, dx + w - 1, dy + h - 1, [&](int ya, int yb, int xa, int xb) {
        const int c1 = sx + xa - dx, c2 = sx + xb - dx + 1;  // source columns of the block
        for (int y = ya; y <= yb; ++y) {
            const int v = sy + y - dy;
            const uint32_t* s = f.pixels.row(v);
            uint32_t* d = t.row(y);  // source column u lands on column u + dx - sx
            for (uint32_t r = f.row_start[static_cast<size_t>(v)]; r < f.row_start[static_cast<size_t>(v) + 1]; ++r) {
                const int u1 = std::max<int>(f.runs[r].x1, c1), u2 = std::min<int>(f.runs[r].x2, c2);
                if (u1 < u2) put_opaque_row(d + u1 + dx - sx, s + u1, u2 - u1, a, tinted, blend_rgb);
            }
        }
    });
}

void Canvas::draw_transformed(const SpriteFrame& f, int xorig, int yorig, int x, int y, double xscale,
                              double yscale, double rotation_deg, uint32_t a, int blend) {
    const Bitmap& src = f.pixels;
    if (a == 0 || xscale == 0 || yscale == 0 || src.width() == 0 || src.height() == 0) return;
    const double rot = std::fmod(rotation_deg, 360.0);
    if (xscale == 1 && yscale == 1 && rot == 0) {
        copy_frame_part(f, 0, 0, src.width(), src.height(), x - xorig, y - yorig, a, blend);
        return;
    }
    const double theta = rot * std::numbers::pi / 180.0;
    const double c = snap_unit(std::cos(theta)), s = snap_unit(std::sin(theta));
    // Screen offset of a picture point (u, v) from the origin: scale, then turn
    // counter-clockwise as seen with y pointing down.
    double min_x = 1e300, max_x = -1e300, min_y = 1e300, max_y = -1e300;
    const double us[2] = {-double(xorig), double(src.width() - xorig)};
    const double vs[2] = {-double(yorig), double(src.height() - yorig)};
    for (double u : us)
        for (double v : vs) {
            const double p = u * xscale, q = v * yscale;
            const double ox = p * c + q * s, oy = -p * s + q * c;
            min_x = std::min(min_x, ox), max_x = std::max(max_x, ox);
            min_y = std::min(min_y, oy), max_y = std::max(max_y, oy);
        }
    Bitmap& t = target();
    const Rect d = drawable();
    const int X0 = std::max(d.x1, to_pixel(std::floor(x + min_x)));
    const int X1 = std::min(d.x2 - 1, to_pixel(std::ceil(x + max_x)));
    const int Y0 = std::max(d.y1, to_pixel(std::floor(y + min_y)));
    const int Y1 = std::min(d.y2 - 1, to_pixel(std::ceil(y + max_y)));
    if (X0 > X1 || Y0 > Y1) return;
    const bool tinted = (blend & 0xFFFFFF) != kNoBlend;
    const uint32_t blend_rgb = argb_from_bgr(blend) & 0xFFFFFFu;
    const int sw = src.width(), sh = src.height();
    // Inverse mapping at pixel centres: turn back, unscale, add the origin. Each
    // row steps along from the block's first column, as from the row's first.
    const double du = c / xscale, dv = s / yscale;
    for_visible(X0, Y0, X1, Y1, [&](int ya, int yb, int xa, int xb) {
        for (int Y = ya; Y <= yb; ++Y) {
            const double py = Y + 0.5 - y;
            const double px0 = X0 + 0.5 - x;
            double u = (px0 * c - py * s) / xscale + xorig;
            double v = (px0 * s + py * c) / yscale + yorig;
            uint32_t* d = t.row(Y);
            for (int X = X0; X <= xb; ++X, u += du, v += dv) {
                if (X < xa || !(u >= 0 && v >= 0 && u < sw && v < sh)) continue;
                const int iu = static_cast<int>(u), iv = static_cast<int>(v);
                put_pixel(d[X], src.at(iu, iv), a, tinted, blend_rgb);
            }
        }
    });
}

void Canvas::sprite(std::string_view name, int frame, int x, int y) {
    if (note(OpKind::Sprite, 0, alpha8_, {frame, x, y}, {}, name)) return;
    const SpriteDef* def = nullptr;
    const SpriteFrame* f = sprites_.built(name, frame, fonts_, def);
    if (f)
        copy_frame_part(*f, 0, 0, f->pixels.width(), f->pixels.height(), x - def->xorig, y - def->yorig, alpha8_,
                        kNoBlend);
}

void Canvas::sprite_ext(std::string_view name, int frame, int x, int y, double xscale, double yscale,
                        double rotation_deg, int blend, double alpha) {
    if (note(OpKind::SpriteExt, 0, 255, {frame, x, y, blend}, {xscale, yscale, rotation_deg, alpha}, name)) return;
    const SpriteDef* def = nullptr;
    // A quarter turn at full size (the Start banner) is the turned frame, copied:
    // the same pixels as turning it here, without turning it every frame.
    const double theta = std::fmod(rotation_deg, 360.0) * std::numbers::pi / 180.0;
    if (xscale == 1 && yscale == 1 && snap_unit(std::cos(theta)) == 0 && snap_unit(std::sin(theta)) == 1) {
        const SpriteFrame* f = sprites_.turned(name, frame, fonts_, def);
        if (f) {
            const int picture_w = f->pixels.height();  // of the upright frame
            copy_frame_part(*f, 0, 0, f->pixels.width(), f->pixels.height(), x - def->yorig,
                            y + def->xorig - picture_w, alpha_byte(alpha), blend);
        }
        return;
    }
    const SpriteFrame* f = sprites_.built(name, frame, fonts_, def);
    if (f) draw_transformed(*f, def->xorig, def->yorig, x, y, xscale, yscale, rotation_deg, alpha_byte(alpha), blend);
}

void Canvas::sprite_stretched(std::string_view name, int frame, int x, int y, int w, int h, int blend, double alpha) {
    if (note(OpKind::SpriteStretched, 0, 255, {frame, x, y, w, h, blend}, {alpha}, name)) return;
    const SpriteDef* def = nullptr;
    const SpriteFrame* f = sprites_.built(name, frame, fonts_, def);
    const uint32_t a = alpha_byte(alpha);
    if (!f || w <= 0 || h <= 0 || a == 0) return;
    const Bitmap& b = f->pixels;
    const int fw = b.width(), fh = b.height();
    if (w == fw && h == fh) {
        copy_frame_part(*f, 0, 0, fw, fh, x - def->xorig, y - def->yorig, a, blend);
        return;
    }
    const bool tinted = (blend & 0xFFFFFF) != kNoBlend;
    const uint32_t blend_rgb = argb_from_bgr(blend) & 0xFFFFFFu;
    // The origin scales with the picture, so it still lands on x, y.
    const int left = to_pixel(x - std::round(double(def->xorig) * w / fw));
    const int top = to_pixel(y - std::round(double(def->yorig) * h / fh));
    // A swatch of one colour stretched over a box (faces, edges, fields) is a fill.
    if (f->fill == FrameFill::Uniform) {
        fill_clipped(left, top, last_of(left, w), last_of(top, h), uniform_rgb(*f, tinted, blend_rgb), a);
        return;
    }
    // A picture stretched to the same size frame after frame is stretched once.
    if (const SpriteFrame* kept = sprites_.stretched(name, frame, w, h, fonts_)) {
        copy_frame_part(*kept, 0, 0, w, h, left, top, a, blend);
        return;
    }
    Bitmap& t = target();
    const Rect d = drawable();
    const int i0 = std::max(0, d.x1 - left), i1 = static_cast<int>(std::min<int64_t>(w, int64_t{d.x2} - left));
    const int j0 = std::max(0, d.y1 - top), j1 = static_cast<int>(std::min<int64_t>(h, int64_t{d.y2} - top));
    if (i0 >= i1 || j0 >= j1) return;
    // Stretched or not, a picture without a clear pixel paints its box over.
    if (a == 255 && f->solid) paints_opaque({left + i0, top + j0, left + i1, top + j1});
    // Nearest neighbour at pixel centres: column i shows source column (i + 1/2) * fw / w.
    column_map_.resize(static_cast<size_t>(i1 - i0));
    for (int i = i0; i < i1; ++i)
        column_map_[static_cast<size_t>(i - i0)] = stretched_source(i, fw, w);
    const int* cols = column_map_.data();
    if (f->fill == FrameFill::Spans) {
        // The columns grow with i, so source column u shows on columns
        // run_map_[u] .. run_map_[u + 1] - 1 (counted from i0).
        run_map_.assign(static_cast<size_t>(fw) + 1, i1 - i0);
        int* first = run_map_.data();
        for (int k = i1 - i0 - 1; k >= 0; --k) first[cols[k]] = k;
        for (int u = fw - 1; u >= 0; --u) first[u] = std::min(first[u], first[u + 1]);
    }
    const int* first_of = run_map_.data();
    const auto source_row = [&](int Y) {
        return stretched_source(Y - top, fh, h);
    };
    // Calls put_run(k1, k2) for each opaque run of source row v that shows on
    // columns from .. to-1, with k1 .. k2-1 the columns it shows on (from i0).
    const auto for_runs = [&](int v, int from, int to, auto&& put_run) {
        for (uint32_t r = f->row_start[static_cast<size_t>(v)]; r < f->row_start[static_cast<size_t>(v) + 1]; ++r) {
            const int k1 = std::max(first_of[f->runs[r].x1], from), k2 = std::min(first_of[f->runs[r].x2], to);
            if (k1 < k2) put_run(k1, k2);
        }
    };
    for_visible(left + i0, top + j0, left + i1 - 1, top + j1 - 1, [&](int ya, int yb, int xa, int xb) {
        const int from = xa - left - i0, to = xb - left - i0 + 1;  // the block's columns, counted from i0
        if (f->fill == FrameFill::Spans && !tinted && a == 255) {
            for (int Y = ya; Y <= yb; ++Y) {
                const uint32_t* s = b.row(source_row(Y));
                uint32_t* d = t.row(Y) + left + i0;
                for_runs(source_row(Y), from, to, [&](int k1, int k2) {
                    for (int k = k1; k < k2; ++k) d[k] = s[cols[k]];
                });
            }
            return;
        }
        if (f->fill == FrameFill::Spans) {
            // The block's pixels as they show are picked out first, then put row
            // by row: putting each row just after picking it would read back what
            // the processor has not finished storing.
            const size_t bw = static_cast<size_t>(to - from);
            shown_.resize(bw * static_cast<size_t>(yb - ya + 1));
            const auto shown_at = [&](int Y, int k) {
                return shown_.data() + static_cast<size_t>(Y - ya) * bw + static_cast<size_t>(k - from);
            };
            for (int Y = ya; Y <= yb; ++Y) {
                const uint32_t* s = b.row(source_row(Y));
                for_runs(source_row(Y), from, to, [&](int k1, int k2) {
                    uint32_t* shown = shown_at(Y, k1);
                    for (int k = k1; k < k2; ++k) *shown++ = s[cols[k]];
                });
            }
            for (int Y = ya; Y <= yb; ++Y) {
                uint32_t* d = t.row(Y) + left + i0;
                for_runs(source_row(Y), from, to, [&](int k1, int k2) {
                    put_opaque_row(d + k1, shown_at(Y, k1), k2 - k1, a, tinted, blend_rgb);
                });
            }
            return;
        }
        for (int Y = ya; Y <= yb; ++Y) {
            const uint32_t* s = b.row(source_row(Y));
            uint32_t* d = t.row(Y) + left + i0;
            if (!tinted && a == 255) {
                for (int k = from; k < to; ++k) {
                    const uint32_t p = s[cols[k]];
                    const uint32_t sa = p >> 24;
                    if (sa == 255) d[k] = p;
                    else if (sa != 0) put(d[k], p & 0xFFFFFFu, sa);
                }
            } else {
                for (int k = from; k < to; ++k) put_pixel(d[k], s[cols[k]], a, tinted, blend_rgb);
            }
        }
    });
}

void Canvas::sprite_part(std::string_view name, int frame, int left, int top, int w, int h, int x, int y,
                         double alpha) {
    if (note(OpKind::SpritePart, 0, 255, {frame, left, top, w, h, x, y}, {alpha}, name)) return;
    const SpriteDef* def = nullptr;
    const SpriteFrame* f = sprites_.built(name, frame, fonts_, def);
    if (f && w > 0 && h > 0) copy_frame_part(*f, left, top, w, h, x, y, alpha_byte(alpha), kNoBlend);
}

int Canvas::sprite_width(std::string_view name) const {
    const SpriteDef* d = sprites_.find(name);
    return d ? d->w : 0;
}
int Canvas::sprite_height(std::string_view name) const {
    const SpriteDef* d = sprites_.find(name);
    return d ? d->h : 0;
}
int Canvas::sprite_frames(std::string_view name) const {
    const SpriteDef* d = sprites_.find(name);
    return d ? d->frames : 0;
}

// ---------------------------------------------------------------- text

void Canvas::text(int x, int y, std::string_view s) { text_colour(x, y, s, colour_); }
void Canvas::text_colour(int x, int y, std::string_view s, int bgr) {
    if (!note(OpKind::Text, bgr, alpha8_, {x, y}, {}, s)) draw_text(x, y, s, bgr);
}

const Canvas::LineInk& Canvas::line_ink(Font& font, std::string_view line) {
    // Texts that change (clocks, typed fields) would grow the cache without
    // end; it starts again when it holds this many.
    constexpr size_t kMostLines = 1024;
    const Font* at = &font;
    // The low bits of an address are alignment; the bits above them pick the slot.
    RememberedInk& slot = remembered_inks_[(reinterpret_cast<uintptr_t>(line.data()) >> 3) % kRememberedInks];
    if (slot.at == line.data() && slot.font == at && slot.line->first.size() == sizeof at + line.size() &&
        std::memcmp(slot.line->first.data() + sizeof at, line.data(), line.size()) == 0)
        return slot.line->second;
    ink_key_.assign(reinterpret_cast<const char*>(&at), sizeof at);
    ink_key_.append(line);
    if (const auto it = inks_.find(std::string_view(ink_key_)); it != inks_.end()) {
        slot = {.at = line.data(), .font = at, .line = &*it};
        return it->second;
    }
    if (inks_.size() >= kMostLines) {
        inks_.clear();
        std::fill(remembered_inks_.begin(), remembered_inks_.end(), RememberedInk{});
    }

    LineInk ink;
    Rect& e = ink.extent;
    e = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for_each_char(line, [&](char32_t c) {
        const Glyph& g = font.glyph(c);
        const Rect box = Rect::sized(ink.width + g.left, -g.top, g.w, g.h);
        ink.width += g.advance;
        if (box.empty()) return;
        e = {std::min(e.x1, box.x1), std::min(e.y1, box.y1), std::max(e.x2, box.x2), std::max(e.y2, box.y2)};
        ink.solid = ink.solid && std::all_of(g.coverage.begin(), g.coverage.end(),
                                             [](uint8_t v) { return v == 0 || v == 255; });
    });
    if (e.empty()) e = {};
    if (ink.solid && !e.empty()) {
        // The glyphs' pixels together: where glyphs overlap, ink is ink.
        const int w = e.w(), h = e.h();
        ink_mask_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
        int pen = 0;
        for_each_char(line, [&](char32_t c) {
            const Glyph& g = font.glyph(c);
            const int gx = pen + g.left - e.x1, gy = -g.top - e.y1;
            pen += g.advance;
            for (int r = 0; r < g.h; ++r)
                for (int k = 0; k < g.w; ++k)
                    ink_mask_[static_cast<size_t>(gy + r) * static_cast<size_t>(w) + static_cast<size_t>(gx + k)] |=
                        g.coverage[static_cast<size_t>(r) * static_cast<size_t>(g.w) + static_cast<size_t>(k)];
        });
        ink.row_start.reserve(static_cast<size_t>(h) + 1);
        for (int r = 0; r < h; ++r) {
            ink.row_start.push_back(static_cast<uint32_t>(ink.runs.size()));
            const uint8_t* row = ink_mask_.data() + static_cast<size_t>(r) * static_cast<size_t>(w);
            for (int k = 0; k < w;) {
                if (!row[k]) {
                    ++k;
                    continue;
                }
                const int start = k;
                while (k < w && row[k]) ++k;
                ink.runs.push_back({.x1 = static_cast<uint16_t>(start), .x2 = static_cast<uint16_t>(k)});
            }
        }
        ink.row_start.push_back(static_cast<uint32_t>(ink.runs.size()));
    }
    const auto& made = *inks_.emplace(ink_key_, std::move(ink)).first;
    slot = {.at = line.data(), .font = at, .line = &made};
    return made.second;
}

// A solid line's runs in one opaque colour, cut to d and to what later layers leave.
void Canvas::put_line_ink(const LineInk& ink, int pen, int baseline, const Rect& d, uint32_t argb) {
    const int left = pen + ink.extent.x1, top = baseline + ink.extent.y1;
    const Rect box = Rect::sized(left, top, ink.extent.w(), ink.extent.h()).intersect(d);
    if (box.empty()) return;
    Bitmap& t = target();
    for_visible(box.x1, box.y1, box.x2 - 1, box.y2 - 1, [&](int ya, int yb, int xa, int xb) {
        for (int y = ya; y <= yb; ++y) {
            const size_t r = static_cast<size_t>(y - top);
            uint32_t* row = t.row(y);
            for (uint32_t i = ink.row_start[r]; i < ink.row_start[r + 1]; ++i) {
                const int u1 = std::max(left + ink.runs[i].x1, xa), u2 = std::min(left + ink.runs[i].x2, xb + 1);
                if (u1 < u2) std::fill_n(row + u1, u2 - u1, argb);
            }
        }
    });
}

void Canvas::draw_text(int x, int y, std::string_view s, int bgr) {
    if (alpha8_ == 0 || s.empty()) return;
    Font& font = current_font();
    Bitmap& t = target();
    const uint32_t rgb = argb_from_bgr(bgr) & 0xFFFFFFu;
    const uint32_t ink = 0xFF000000u | rgb;
    const uint32_t a = alpha8_;
    const Rect d = drawable();
    TextLines lines{.s = s};
    std::string_view line;
    int top = y;
    while (lines.next(line)) {
        const LineInk& laid = line_ink(font, line);
        int pen = x;
        if (halign_ != HAlign::Left) pen -= halign_ == HAlign::Centre ? laid.width / 2 : laid.width;
        const int baseline = top + font.ascent();
        if (top < d.y2 && top + font.line_height() + font.line_height() > d.y1 && laid.solid && a == 255) {
            // Full and empty pixels at full opacity: the line's runs are its glyphs.
            put_line_ink(laid, pen, baseline, d, ink);
        } else if (top < d.y2 && top + font.line_height() + font.line_height() > d.y1) {
            // The line's glyphs as a whole: under a later layer they are skipped
            // together, and clear of every layer they need no cutting.
            Rect extent{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
            if (target_id_ == 0 && (!covers_.empty() || !damage_.empty() || measuring_)) {
                int p = pen;
                for_each_char(line, [&](char32_t c) {
                    const Glyph& g = font.glyph(c);
                    const Rect box = Rect::sized(p + g.left, baseline - g.top, g.w, g.h);
                    p += g.advance;
                    if (box.empty()) return;
                    extent = {std::min(extent.x1, box.x1), std::min(extent.y1, box.y1), std::max(extent.x2, box.x2),
                              std::max(extent.y2, box.y2)};
                });
            }
            const Sight sight = extent.empty() || measuring_ ? Sight::Clear : sight_of(extent);
            if (measuring_) measured_ = span_of(measured_, extent.intersect(d));
            if (sight == Sight::Hidden || measuring_) {
                top += font.line_height();
                continue;
            }
            for_each_char(line, [&](char32_t c) {
                const Glyph& g = font.glyph(c);
                const int gx = pen + g.left, gy = baseline - g.top;
                pen += g.advance;
                const int c0 = std::max(0, d.x1 - gx), c1 = std::min(g.w, d.x2 - gx);
                const int r0 = std::max(0, d.y1 - gy), r1 = std::min(g.h, d.y2 - gy);
                if (c0 >= c1 || r0 >= r1) return;
                // A glyph of the bitmap faces is only full and empty pixels.
                const bool solid = a == 255 && std::all_of(g.coverage.begin(), g.coverage.end(),
                                                           [](uint8_t v) { return v == 0 || v == 255; });
                const auto block = [&](int ya, int yb, int xa, int xb) {
                    for (int r = ya - gy; r <= yb - gy; ++r) {
                        const uint8_t* cov = g.coverage.data() + static_cast<size_t>(r) * g.w + (xa - gx);
                        uint32_t* d = t.row(gy + r) + xa;
                        if (solid) put_solid_glyph_row(d, cov, xb - xa + 1, ink);
                        else put_glyph_row(d, cov, xb - xa + 1, rgb, a);
                    }
                };
                if (sight == Sight::Clear) block(gy + r0, gy + r1 - 1, gx + c0, gx + c1 - 1);
                else for_visible(gx + c0, gy + r0, gx + c1 - 1, gy + r1 - 1, block);
            });
        }
        top += font.line_height();
    }
}

int Canvas::text_width(std::string_view s) {
    Font& font = current_font();
    TextLines lines{.s = s};
    std::string_view line;
    int w = 0;
    while (lines.next(line)) w = std::max(w, line_width(font, line));
    return w;
}

int Canvas::text_height(std::string_view s) {
    Font& font = current_font();
    TextLines lines{.s = s};
    std::string_view line;
    int n = 0;
    while (lines.next(line)) ++n;
    return n * font.line_height();
}

// ---------------------------------------------------------------- frames

bool Canvas::same_call(const Call& a, std::string_view a_text, const Call& b, std::string_view b_text) {
    // Word by word, without a library call: most calls are compared every frame.
    static_assert(sizeof(Call) % sizeof(uint64_t) == 0);
    constexpr size_t kWords = sizeof(Call) / sizeof(uint64_t);
    std::array<uint64_t, kWords> wa, wb;
    std::memcpy(wa.data(), &a, sizeof(Call));
    std::memcpy(wb.data(), &b, sizeof(Call));
    uint64_t differ = 0;
    for (size_t k = 0; k < kWords; ++k) differ |= wa[k] ^ wb[k];
    if (differ != 0 || a_text.size() != b_text.size()) return false;
    for (size_t k = 0; k < a_text.size(); ++k)
        if (a_text[k] != b_text[k]) return false;
    return true;
}

bool Canvas::note(OpKind kind, int colour, uint32_t alpha, std::initializer_list<int> n,
                  std::initializer_list<double> f, std::string_view text) {
    if (in_op_) return false;
    if (target_id_ != 0) return keep_for_target(make_call(kind, colour, alpha, n, f, text), text);
    if (!noting_) {
        kept_ = false;  // the screen no longer holds what the last frame noted
        ++screen_changes_;
        return false;
    }
    if (op_count_ >= kMostCalls) {
        // A frame of that many calls (a picture drawn pixel by pixel) is drawn at once.
        draw_now();
        kept_ = false;
        return false;
    }
    Group& group = groups_.back();
    const uint32_t place = op_count_ - group.first_op;
    if (op_count_ == ops_.size()) ops_.emplace_back();
    Op& op = ops_[op_count_++];
    op.call = make_call(kind, colour, alpha, n, f, text);
    const Call& c = op.call;
    op.text_at = static_cast<uint32_t>(texts_.size());
    texts_.append(text);
    // The same call as the last frame's in its place finds what that one found.
    op.same = false;
    op.shot = kLiveSurface;
    if (group.was >= 0 && place < last_groups_[static_cast<size_t>(group.was)].ops) {
        const Op& was = last_ops_[last_groups_[static_cast<size_t>(group.was)].first_op + place];
        op.same = same_call(was.call, std::string_view(last_texts_).substr(last_text_at_, was.call.text_size), c, text);
        last_text_at_ += was.call.text_size;
        if (op.same) {
            op.bounds = was.bounds;
            op.fill = was.fill;
            op.painted = was.painted;
        }
    }
    if (!op.same) {
        // Run once measuring: the place it draws on, and its opaque fills.
        in_op_ = measuring_ = true;
        measured_ = measured_fill_ = measured_painted_ = {};
        run(c, kLiveSurface, text);
        in_op_ = measuring_ = false;
        op.bounds = measured_;
        op.fill = measured_fill_;
        op.painted = measured_painted_;
    }
    if (op_bounds_.size() < op_count_) op_bounds_.resize(op_count_);
    op_bounds_[op_count_ - 1] = op.bounds;
    if (in_layer_) widen_to(drawn_cover_, op.fill);
    // Large opaque boxes tell whether the frame paints every pixel over.
    if (int64_t{op.painted.w()} * op.painted.h() * kLargeFill >= int64_t{screen_.width()} * screen_.height())
        opaque_.push_back(op.painted);
    group.bounds = span_of(group.bounds, op.bounds);
    return true;
}

Canvas::Call Canvas::make_call(OpKind kind, int colour, uint32_t alpha, std::initializer_list<int> n,
                               std::initializer_list<double> f, std::string_view text) {
    Call c;
    c.n = {};
    std::copy(n.begin(), n.end(), c.n.begin());
    c.f = {};
    std::copy(f.begin(), f.end(), c.f.begin());
    const bool text_call = kind == OpKind::Text;
    c.font = text_call ? &current_font() : nullptr;
    c.clip = clips_.empty() ? Rect{} : clips_.back();
    c.colour = colour;
    c.text_size = static_cast<uint32_t>(text.size());
    c.clipped = clips_.empty() ? 0 : 1;
    c.alpha = static_cast<uint16_t>(alpha);
    c.kind = kind;
    c.halign = static_cast<uint8_t>(text_call ? halign_ : HAlign::Left);
    return c;
}

void Canvas::run(const Call& op, int shot, std::string_view text) {
    const std::array<int, 8>& n = op.n;
    const std::array<double, 4>& f = op.f;
    switch (op.kind) {
        case OpKind::Clear: fill_target(argb_from_bgr(op.colour)); break;
        case OpKind::ClearTransparent: fill_target(0); break;
        case OpKind::Pixel: pixel(n[0], n[1]); break;
        case OpKind::Line: line(n[0], n[1], n[2], n[3]); break;
        case OpKind::RectColour: rect_colour(n[0], n[1], n[2], n[3], op.colour, n[4] != 0); break;
        case OpKind::FillBox: fill_box(n[0], n[1], n[2], n[3]); break;
        case OpKind::RoundRect: round_rect(n[0], n[1], n[2], n[3], n[4], n[5] != 0); break;
        case OpKind::Sprite: sprite(text, n[0], n[1], n[2]); break;
        case OpKind::SpriteExt: sprite_ext(text, n[0], n[1], n[2], f[0], f[1], f[2], n[3], f[3]); break;
        case OpKind::SpriteStretched: sprite_stretched(text, n[0], n[1], n[2], n[3], n[4], n[5], f[0]); break;
        case OpKind::SpritePart: sprite_part(text, n[0], n[1], n[2], n[3], n[4], n[5], n[6], f[0]); break;
        case OpKind::Text: draw_text(n[0], n[1], text, op.colour); break;
        case OpKind::Surface:
            if (shot != kLiveSurface) draw_bitmap(shots_[static_cast<size_t>(shot)], n[3], n[4], f[0]);
            else if (surface_exists(n[0])) draw_bitmap(surface_pixels(n[0]), n[3], n[4], f[0]);
            break;
        case OpKind::Bevel: {
            const auto ring = [](double top_left, double bottom_right) {
                return BevelRing{.top_left = static_cast<int>(top_left), .bottom_right = static_cast<int>(bottom_right)};
            };
            bevel({n[0], n[1], n[2], n[3]}, {.face = n[4],
                                             .rings = {ring(n[6], n[7]), ring(f[0], f[1]), ring(f[2], f[3])},
                                             .corners = static_cast<BevelCorners>(n[5] & 3),
                                             .open_bottom = (n[5] & 4) != 0});
            break;
        }
    }
}

void Canvas::open_group(int id) {
    if (!noting_) return;
    close_group();
    groups_.push_back({.id = id,
                       .first_op = op_count_,
                       .first_cover = static_cast<uint32_t>(group_covers_.size()),
                       .covers = static_cast<uint32_t>(covers_.size()),
                       .text_at = static_cast<uint32_t>(texts_.size())});
    for (size_t k = 0; k < covers_.size(); ++k) group_covers_.push_back({.id = cover_ids_[k], .cover = covers_[k]});
    if (!kept_) return;
    // The same layer in the last frame, wherever it came then. What it skipped
    // under later layers may differ (the covers): that changes no pixel, as
    // later layers paint it over.
    for (size_t k = 0; k < last_groups_.size(); ++k) {
        if (last_groups_[k].id != id || last_taken_[k]) continue;
        last_taken_[k] = true;
        groups_.back().was = static_cast<int>(k);
        last_text_at_ = last_groups_[k].text_at;
        return;
    }
}

void Canvas::close_group() {
    if (groups_.empty()) return;
    Group& g = groups_.back();
    g.ops = op_count_ - g.first_op;
}

void Canvas::swap_with_last() {
    ops_.swap(last_ops_);
    op_bounds_.swap(last_op_bounds_);
    groups_.swap(last_groups_);
    texts_.swap(last_texts_);
    group_covers_.swap(last_group_covers_);
    broken_claims_.swap(last_broken_claims_);
    opaque_.swap(last_opaque_);
    shots_.swap(last_shots_);
    shot_keys_.swap(last_shot_keys_);
    live_draws_.swap(last_live_draws_);
}

void Canvas::begin_frame() {
    swap_with_last();
    last_after_layers_ = after_layers_;
    last_layers_opaque_ = layers_opaque_;
    after_layers_ = -1;
    repeated_groups_ = 0;
    op_count_ = 0;
    groups_.clear();
    group_covers_.clear();
    broken_claims_.clear();
    texts_.clear();
    opaque_.clear();
    live_draws_.clear();
    last_taken_.assign(last_groups_.size(), false);
    noting_ = true;
    open_group(kBeforeLayers);
}

bool Canvas::repeat_layers() {
    if (!noting_ || !kept_ || op_count_ != 0 || groups_.size() != 1 || last_after_layers_ < 0) return false;
    const auto keep = static_cast<size_t>(last_after_layers_);
    // The last frame's calls become this frame's again, as begin_frame found them.
    swap_with_last();
    // Those after its layers are what this frame's are compared with.
    const Group after = groups_[keep];
    last_ops_.assign(ops_.begin() + after.first_op, ops_.begin() + after.first_op + after.ops);
    last_texts_.assign(texts_, after.text_at);
    last_groups_.assign(1, Group{.id = after.id, .ops = after.ops, .bounds = after.bounds});
    last_group_covers_.clear();
    last_taken_.assign(1, false);
    op_count_ = after.first_op;
    groups_.resize(keep);
    for (Group& g : groups_) g.was = -1;  // nothing to compare them with: they are the same
    texts_.resize(after.text_at);
    group_covers_.resize(after.first_cover);
    opaque_.resize(last_layers_opaque_);
    repeated_groups_ = keep;
    // The layers' surfaces still drawn from themselves wait for shots as they did.
    std::erase_if(live_draws_, [&](const LiveDraw& d) { return d.op >= after.first_op; });
    return true;
}

void Canvas::add_damage(const Rect& r) {
    const Rect part = r.intersect(Rect::sized(0, 0, screen_.width(), screen_.height()));
    if (part.empty()) return;
    std::vector<Rect> pieces{part};
    for (const Rect& d : damage_) cut_from_all(pieces, d, pieces_);
    damage_.insert(damage_.end(), pieces.begin(), pieces.end());
    if (damage_.size() <= kMostDamage) return;
    Rect around;
    for (const Rect& d : damage_) around = span_of(around, d);
    damage_.assign(1, around);
}

void Canvas::add_both_places(const Group& was, const Group& is) {
    add_damage(was.bounds);
    add_damage(is.bounds);
}

bool Canvas::shifted_calls(const Group& was, const Group& is, int& dx, int& dy) const {
    // Where a call's numbers hold its place across and down the target, by
    // kind (-1: none more); a call of a kind with none (a clear) cannot move.
    struct Place {
        std::array<int8_t, 2> x{-1, -1}, y{-1, -1};
    };
    const auto place_of = [](OpKind kind) -> Place {
        switch (kind) {
            case OpKind::Pixel:
            case OpKind::FillBox:
            case OpKind::Text: return {{0, -1}, {1, -1}};
            case OpKind::Line:
            case OpKind::RectColour:
            case OpKind::RoundRect:
            case OpKind::Bevel: return {{0, 2}, {1, 3}};
            case OpKind::Sprite:
            case OpKind::SpriteExt:
            case OpKind::SpriteStretched: return {{1, -1}, {2, -1}};
            case OpKind::SpritePart: return {{5, -1}, {6, -1}};
            case OpKind::Surface: return {{3, -1}, {4, -1}};
            case OpKind::Clear:
            case OpKind::ClearTransparent: break;
        }
        return {};
    };
    bool found = false;
    uint32_t a_text = was.text_at;  // the last frame's texts follow one another from its group's
    for (uint32_t k = 0; k < is.ops; ++k) {
        const Op& a = last_ops_[was.first_op + k];
        const Op& b = ops_[is.first_op + k];
        const std::string_view a_said = std::string_view(last_texts_).substr(a_text, a.call.text_size);
        a_text += a.call.text_size;
        const Place place = place_of(b.call.kind);
        if (a.call.kind != b.call.kind || place.x[0] < 0) return false;
        // A picture scaled or turned samples it from where its first column
        // falls on the target: moved, it may not land on the same pixels.
        if (b.call.kind == OpKind::SpriteExt && (b.call.f[0] != 1 || b.call.f[1] != 1 || b.call.f[2] != 0))
            return false;
        if (!found) {
            dx = b.call.n[static_cast<size_t>(place.x[0])] - a.call.n[static_cast<size_t>(place.x[0])];
            dy = b.call.n[static_cast<size_t>(place.y[0])] - a.call.n[static_cast<size_t>(place.y[0])];
            if (dx == 0 && dy == 0) return false;
            found = true;
        }
        Call moved = a.call;
        for (int8_t x : place.x)
            if (x >= 0) moved.n[static_cast<size_t>(x)] += dx;
        for (int8_t y : place.y)
            if (y >= 0) moved.n[static_cast<size_t>(y)] += dy;
        if (moved.clipped) moved.clip = moved.clip.moved(dx, dy);
        if (!same_call(moved, a_said, b.call, std::string_view(texts_).substr(b.text_at, b.call.text_size)))
            return false;
    }
    return found;
}

bool Canvas::add_moved_places(size_t i, const Group& was, const Group& is) {
    int dx = 0, dy = 0;
    if (move_ || was.ops != is.ops || !shifted_calls(was, is, dx, dy)) return false;
    // The boxes its calls painted opaque, where they were, moved to where they
    // are: each holds what its call and the layer's later calls put there, the
    // same pixels shifted. The largest few, cut so that none overlaps another.
    const Rect screen = Rect::sized(0, 0, screen_.width(), screen_.height());
    const int64_t least = int64_t{screen.w()} * screen.h() / kLeastMoved;
    const auto area = [](const Rect& r) { return int64_t{r.w()} * r.h(); };
    std::vector<Rect> boxes;
    for (uint32_t k = 0; k < is.ops; ++k) {
        const Rect box = last_ops_[was.first_op + k].fill.intersect(screen).moved(dx, dy).intersect(
            ops_[is.first_op + k].fill);
        if (!box.empty() && area(box) * kSmallestMovedBox >= least) boxes.push_back(box);
    }
    std::sort(boxes.begin(), boxes.end(), [&](const Rect& a, const Rect& b) { return area(a) > area(b); });
    if (boxes.size() > kMostMovedBoxes) boxes.resize(kMostMovedBoxes);
    std::vector<Rect> to, piece;
    int64_t moved = 0;
    for (const Rect& box : boxes) {
        piece.assign(1, box);
        for (const Rect& t : to) cut_from_all(piece, t, pieces_);
        for (const Rect& p : piece) moved += area(p);
        to.insert(to.end(), piece.begin(), piece.end());
    }
    // Little to move is drawn again sooner.
    if (moved < least) return false;
    std::vector<Rect> rest{was.bounds, is.bounds};
    for (const Rect& t : to) cut_from_all(rest, t, pieces_);
    for (const Rect& r : rest) add_damage(r);
    // What later layers draw over the boxes, now, and what they drew over them
    // where they were: those pixels are not the layer's. Their calls one by
    // one, since a layer's calls may lie far apart (the pointer and the overlay).
    const auto add_over = [&](const Op* first, uint32_t n, int mx, int my) {
        for (const Rect& t : to) {
            Rect span;
            int hits = 0;
            for (const Op* op = first; op != first + n; ++op) {
                const Rect over = op->bounds.moved(mx, my).intersect(t);
                if (over.empty()) continue;
                span = span_of(span, over);
                if (++hits <= kFewChanges) add_damage(over);
            }
            if (hits > kFewChanges) add_damage(span);
        }
    };
    for (size_t j = i + 1; j < groups_.size(); ++j) add_over(&ops_[groups_[j].first_op], groups_[j].ops, 0, 0);
    for (size_t j = static_cast<size_t>(is.was) + 1; j < last_groups_.size(); ++j)
        add_over(&last_ops_[last_groups_[j].first_op], last_groups_[j].ops, dx, dy);
    for (Rect& t : to) t = t.moved(-dx, -dy);
    move_ = Move{.from = std::move(to), .dx = dx, .dy = dy};
    return true;
}

void Canvas::move_pixels() {
    const Move& m = *move_;
    Rect around;
    for (const Rect& r : m.from) around = span_of(around, r);
    // Rows, and the boxes along a row, in the order that reads every pixel
    // before it is written over.
    std::vector<Rect> along;
    for (int k = 0; k < around.h(); ++k) {
        const int y = m.dy > 0 ? around.y2 - 1 - k : around.y1 + k;
        along.clear();
        for (const Rect& r : m.from)
            if (r.y1 <= y && y < r.y2) along.push_back(r);
        std::sort(along.begin(), along.end(), [&](const Rect& a, const Rect& b) { return (a.x1 < b.x1) == (m.dx <= 0); });
        for (const Rect& r : along)
            std::memmove(screen_.row(y + m.dy) + r.x1 + m.dx, screen_.row(y) + r.x1,
                         static_cast<size_t>(r.w()) * sizeof(uint32_t));
    }
}

// Which of the groups that were in the last frame too come in the order they
// came then: the longest run of them in that order. The others moved.
std::vector<bool> Canvas::kept_in_order() const {
    // tails[k]: the group ending the best run of k + 1 found so far, with the
    // smallest place in the last frame; back[i]: the group before i in its run.
    std::vector<size_t> tails;
    std::vector<int> back(groups_.size(), -1);
    for (size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].was < 0) continue;
        const auto at = std::lower_bound(tails.begin(), tails.end(), groups_[i].was,
                                         [&](size_t t, int was) { return groups_[t].was < was; });
        if (at != tails.begin()) back[i] = static_cast<int>(*(at - 1));
        if (at == tails.end()) tails.push_back(i);
        else *at = i;
    }
    std::vector<bool> in_order(groups_.size(), false);
    for (int i = tails.empty() ? -1 : static_cast<int>(tails.back()); i >= 0; i = back[static_cast<size_t>(i)])
        in_order[static_cast<size_t>(i)] = true;
    return in_order;
}

// A layer's calls when some came or went (a caret blinking, a mark put down):
// the calls alike at its start and at its end are where they were, and the
// others are drawn again where they were and are (or the layer's whole
// place, when they are many).
void Canvas::add_changed_run(const Group& was, const Group& is) {
    const uint32_t fewer = std::min(was.ops, is.ops);
    uint32_t head = 0;
    while (head < fewer && ops_[is.first_op + head].same) ++head;
    // From the end, calls are compared whole (their texts included).
    const auto texts_end = [](const Group& g, const std::vector<Op>& ops) {
        uint32_t end = g.text_at;
        for (uint32_t k = 0; k < g.ops; ++k) end += ops[g.first_op + k].call.text_size;
        return end;
    };
    uint32_t was_text = texts_end(was, last_ops_), is_text = texts_end(is, ops_);
    uint32_t tail = 0;
    while (head + tail < fewer) {
        const Call& a = last_ops_[was.first_op + was.ops - 1 - tail].call;
        const Call& b = ops_[is.first_op + is.ops - 1 - tail].call;
        if (!same_call(a, std::string_view(last_texts_).substr(was_text - a.text_size, a.text_size), b,
                       std::string_view(texts_).substr(is_text - b.text_size, b.text_size)))
            break;
        was_text -= a.text_size;
        is_text -= b.text_size;
        ++tail;
    }
    if (was.ops + is.ops - 2 * (head + tail) > 2 * kFewChanges) {
        add_both_places(was, is);
        return;
    }
    for (uint32_t k = head; k < was.ops - tail; ++k) add_damage(last_ops_[was.first_op + k].bounds);
    for (uint32_t k = head; k < is.ops - tail; ++k) add_damage(ops_[is.first_op + k].bounds);
}

// The places where this frame's calls differ from the last frame's: where
// layers came, went or changed places with others, and where a layer's calls
// changed.
void Canvas::find_damage() {
    std::vector<bool> came(last_groups_.size(), false);
    const std::vector<bool> in_order = kept_in_order();
    layers_alike_ = true;
    for (size_t i = repeated_groups_; i < groups_.size(); ++i) {
        if (static_cast<int>(i) == after_layers_) layers_alike_ = damage_.empty();
        const Group& is = groups_[i];
        if (is.was >= 0 && !in_order[i]) {
            // Drawn before or after other layers than last time: where it was and is.
            came[static_cast<size_t>(is.was)] = true;
            add_both_places(last_groups_[static_cast<size_t>(is.was)], is);
            continue;
        }
        if (is.was < 0) {
            add_damage(is.bounds);
            continue;
        }
        const Group& was = last_groups_[static_cast<size_t>(is.was)];
        came[static_cast<size_t>(is.was)] = true;
        if (is.ops > 0 && !ops_[is.first_op].same && add_moved_places(i, was, is)) continue;
        if (was.ops != is.ops) {
            add_changed_run(was, is);
            continue;
        }
        int changed = 0;
        for (uint32_t k = 0; k < is.ops; ++k) {
            const Op& b = ops_[is.first_op + k];
            if (b.same) continue;
            if (++changed > kFewChanges) {
                add_both_places(was, is);
                break;
            }
            add_damage(last_ops_[was.first_op + k].bounds);
            add_damage(b.bounds);
        }
    }
    for (size_t i = 0; i < last_groups_.size(); ++i)
        if (!came[i]) {
            add_damage(last_groups_[i].bounds);
            if (static_cast<int>(i) < last_after_layers_) layers_alike_ = false;
        }
    if (after_layers_ < 0) layers_alike_ = false;
}

// The places no large opaque fill of the frame paints over: there every call
// puts its pixels over what the screen held, so the frame draws them again as
// drawing it whole would (a translucent call shows darker each time, as it did).
void Canvas::add_unpainted_damage() {
    std::vector<Rect> left{Rect::sized(0, 0, screen_.width(), screen_.height())}, scratch;
    for (const Rect& o : opaque_) {
        cut_from_all(left, o, scratch);
        if (left.empty()) return;
    }
    for (const Rect& r : left) add_damage(r);
}

Canvas::PainterState Canvas::hold_painter_state() {
    return {.colour = colour_, .alpha8 = alpha8_, .halign = halign_, .font = font_ptr_, .clips = std::move(clips_)};
}

void Canvas::give_back(PainterState&& s) {
    colour_ = s.colour;
    alpha8_ = s.alpha8;
    halign_ = s.halign;
    font_ptr_ = s.font;
    clips_ = std::move(s.clips);
}

void Canvas::run_as_made(const Call& c, int shot, std::string_view text) {
    colour_ = c.colour;
    alpha8_ = c.alpha;
    halign_ = static_cast<HAlign>(c.halign);
    if (c.font) font_ptr_ = c.font;
    clips_.clear();
    if (c.clipped) clips_.push_back(c.clip);
    run(c, shot, text);
}

void Canvas::replay(bool only_damage) {
    // The painters' state is theirs again afterwards.
    PainterState held = hold_painter_state();
    std::vector<Rect> covers = std::move(covers_);
    in_op_ = true;
    const std::string_view texts = texts_;
    Rect around;  // of the places drawn again: most calls lie outside it
    for (const Rect& d : damage_) around = span_of(around, d);
    for (const Group& g : groups_) {
        // A layer away from every place drawn again has nothing to draw, and a
        // cover away from them skips nothing.
        if (only_damage && around.intersect(g.bounds).empty()) continue;
        covers_.clear();
        for (uint32_t k = g.first_cover; k < g.first_cover + g.covers; ++k) {
            const Claim& c = group_covers_[k];
            if (only_damage && around.intersect(c.cover).empty()) continue;
            const auto broken = [&](const Claim& b) { return b.id == c.id; };
            if (std::none_of(broken_claims_.begin(), broken_claims_.end(), broken)) covers_.push_back(c.cover);
        }
        for (uint32_t i = g.first_op; i < g.first_op + g.ops; ++i) {
            const Rect& bounds = op_bounds_[i];
            // A call writes nothing outside the place it measured.
            if (bounds.empty()) continue;
            if (only_damage && (around.intersect(bounds).empty() ||
                                std::none_of(damage_.begin(), damage_.end(),
                                             [&](const Rect& d) { return !d.intersect(bounds).empty(); })))
                continue;
            // Nor inside what a later layer paints over (a window behind a maximised one).
            if (std::any_of(covers_.begin(), covers_.end(), [&](const Rect& c) { return c.covers(bounds); }))
                continue;
            const Op& op = ops_[i];
            run_as_made(op.call, op.shot, texts.substr(op.text_at, op.call.text_size));
        }
    }
    in_op_ = false;
    give_back(std::move(held));
    covers_ = std::move(covers);
}

// Places that lie close together are drawn again as the one box around them,
// where that box holds little more than they do and reaches into no other
// place: every call drawn again loops over the places, and a few more pixels
// cost less than many places.
void Canvas::join_damage() {
    if (damage_.size() < 2) return;
    const auto area = [](const Rect& r) { return int64_t{r.w()} * r.h(); };
    const int64_t screen_slack = int64_t{screen_.width()} * screen_.height() / kJoinScreenSlack;
    for (size_t i = 0; i < damage_.size(); ++i) {
        for (size_t j = i + 1; j < damage_.size(); ++j) {
            const Rect both = span_of(damage_[i], damage_[j]);
            const int64_t parts = area(damage_[i]) + area(damage_[j]);
            if (area(both) > parts + parts / kJoinSlack + screen_slack) continue;
            const auto reaches = [&](size_t k) { return k != i && k != j && !both.intersect(damage_[k]).empty(); };
            bool clear = true;
            for (size_t k = 0; k < damage_.size() && clear; ++k) clear = !reaches(k);
            if (!clear) continue;
            damage_[i] = both;
            damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(j));
            j = i;  // the box may now join places passed over before
        }
    }
}

void Canvas::end_frame() {
    if (!noting_) return;  // drawn at once from some call on
    close_group();
    damage_.clear();
    const bool whole = !kept_;
    layers_alike_ = false;
    if (!whole) {
        find_damage();
        add_unpainted_damage();
        for (const Claim& c : broken_claims_) add_damage(c.cover);
        join_damage();
    }
    if (move_) move_pixels();
    if (whole || !damage_.empty() || move_) {
        replay(!whole);
        ++screen_changes_;
    }
    move_.reset();
    damage_.clear();
    // The last frame's shots not taken over are wanted no more.
    last_shots_.clear();
    last_shot_keys_.clear();
    noting_ = false;
    kept_ = true;
}

void Canvas::draw_now() {
    if (!noting_) return;
    close_group();
    damage_.clear();
    replay(false);
    ++screen_changes_;
    noting_ = false;
}

// ---------------------------------------------------------------- surfaces

namespace {

// Folds a word into a key (a 64-bit multiply-xorshift mix).
uint64_t fold(uint64_t key, uint64_t word) {
    key = (key ^ word) * 0x9E3779B97F4A7C15ull;
    return key ^ (key >> 29);
}

// The key of a surface of that size with every pixel cleared to `pixel`.
uint64_t cleared_key(int w, int h, uint64_t pixel) {
    return fold(fold(fold(0x5EED, static_cast<uint32_t>(w)), static_cast<uint32_t>(h)), pixel);
}

}  // namespace

uint64_t Canvas::fold_call(uint64_t key, const Canvas::Call& c, std::string_view text) {
    std::array<uint64_t, sizeof c / sizeof(uint64_t)> words;
    std::memcpy(words.data(), &c, sizeof c);
    for (const uint64_t w : words) key = fold(key, w);
    return fold(key, std::hash<std::string_view>{}(text));
}

bool Canvas::keep_for_target(const Call& c, std::string_view text) {
    const auto k = static_cast<size_t>(target_id_ - 1);
    SurfaceWork& work = surface_work_[k];
    uint64_t& key = surface_keys_[k];
    // A clear leaves every pixel the same whatever was there.
    if (c.kind == OpKind::Clear || c.kind == OpKind::ClearTransparent) {
        const Bitmap& t = *surfaces_[k];
        const uint32_t pixel = c.kind == OpKind::Clear ? argb_from_bgr(c.colour) : 0;
        key = cleared_key(t.width(), t.height(), pixel);
        work.fill = pixel;
        work.calls.clear();
        work.texts.clear();
        return true;
    }
    if (c.kind == OpKind::Surface) {
        // The surface shown may change before this one is wanted: drawn now,
        // on this one as drawn up to here.
        surface_pixels(target_id_);
        key = work.shows = fold_call(key, c, text);
        return false;
    }
    key = fold_call(key, c, text);
    work.calls.push_back(c);
    work.texts.append(text);
    // A surface drawn on long unseen is drawn on then, to bound what is kept.
    if (work.calls.size() >= kMostCalls) surface_pixels(target_id_);
    return true;
}

int Canvas::surface_create(int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    surfaces_.push_back(std::make_unique<Bitmap>(w, h, 0));
    surface_keys_.push_back(cleared_key(w, h, 0));
    surface_work_.emplace_back().shows = surface_keys_.back();
    return static_cast<int>(surfaces_.size());
}

uint64_t Canvas::surfaces_key() const {
    constexpr uint64_t kFreed = 0xF4EED;
    uint64_t key = fold(0, surfaces_.size());
    for (size_t k = 0; k < surfaces_.size(); ++k) key = fold(key, surfaces_[k] ? surface_keys_[k] : kFreed);
    return key;
}

bool Canvas::surface_exists(int id) const {
    return id >= 1 && static_cast<size_t>(id) <= surfaces_.size() && surfaces_[static_cast<size_t>(id - 1)];
}

void Canvas::surface_free(int id) {
    if (!surface_exists(id)) return;
    keep_shots_of(id);
    if (target_id_ == id) reset_target();  // never draw into a freed surface
    surfaces_[static_cast<size_t>(id - 1)].reset();
    surface_work_[static_cast<size_t>(id - 1)] = {};
}

void Canvas::surface_resize(int id, int w, int h) {
    if (!surface_exists(id)) return;
    keep_shots_of(id);
    w = std::max(1, w);
    h = std::max(1, h);
    const auto k = static_cast<size_t>(id - 1);
    Bitmap& b = *surfaces_[k];
    SurfaceWork& work = surface_work_[k];
    // Pixels of another size no longer hold what they held.
    if (b.width() != w || b.height() != h) {
        b.reshape(w, h);
        work.shows = fresh_key();
    }
    surface_keys_[k] = cleared_key(w, h, 0);
    work.fill = 0;
    work.calls.clear();
    work.texts.clear();
}

bool Canvas::set_target(int id) {
    if (!surface_exists(id)) return false;
    keep_shots_of(id);
    // The clips pushed for the screen are the screen's: a surface starts unclipped.
    if (target_id_ == 0) screen_clips_ = std::move(clips_);
    clips_.clear();
    target_id_ = id;
    return true;
}

void Canvas::reset_target() {
    if (target_id_ == 0) return;
    target_id_ = 0;
    clips_ = std::move(screen_clips_);
    screen_clips_.clear();
}

void Canvas::draw_surface(int id, int x, int y, double alpha) {
    if (!surface_exists(id)) return;
    // Noted with what the surface holds, so a frame after it changed draws it again.
    const uint64_t key = surface_keys_[static_cast<size_t>(id - 1)];
    const auto key_low = static_cast<int>(static_cast<uint32_t>(key)), key_high = static_cast<int>(key >> 32);
    if (note(OpKind::Surface, 0, 255, {id, key_low, key_high, x, y}, {alpha})) {
        live_draws_.push_back({.op = op_count_ - 1, .id = id});
        return;
    }
    draw_bitmap(surface_pixels(id), x, y, alpha);
}

void Canvas::keep_shots_of(int id) {
    // Every draw of the surface since it last changed shows the same pixels:
    // one shot serves them all.
    int shot = kLiveSurface;
    size_t kept = 0;
    for (const LiveDraw& d : live_draws_) {
        if (d.id != id) {
            live_draws_[kept++] = d;
            continue;
        }
        if (shot == kLiveSurface) shot = take_shot(id);
        ops_[d.op].shot = shot;
    }
    live_draws_.resize(kept);
}

int Canvas::take_shot(int id) {
    const uint64_t key = surface_keys_[static_cast<size_t>(id - 1)];
    const size_t at = shots_.size();
    shots_.emplace_back();
    shot_keys_.push_back(key);
    // A shot of the last frame showing the same is taken over; else one of
    // theirs not given yet lends its pixels to be copied over, so no more
    // are held than a frame takes.
    const auto given = [&](size_t i) { return last_shots_[i].width() == 0; };
    const auto& keys = last_shot_keys_;
    size_t from = static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    const bool same = from < last_shots_.size();
    if (!same)
        for (from = 0; from < last_shots_.size() && given(from);) ++from;
    if (from < last_shots_.size()) {
        std::swap(shots_[at], last_shots_[from]);
        last_shot_keys_[from] = fresh_key();  // shows nothing now
    }
    if (!same) shots_[at] = surface_pixels(id);
    return static_cast<int>(at);
}

Bitmap& Canvas::surface_pixels(int id) {
    const auto k = static_cast<size_t>(id - 1);
    Bitmap& b = *surfaces_[k];
    SurfaceWork& work = surface_work_[k];
    const uint64_t key = surface_keys_[k];
    if (work.shows != key) {
        if (work.fill) b.fill(*work.fill);
        // Its calls as they were made, each with the state it was made in.
        const int target = target_id_;
        const bool in_op = in_op_, measuring = measuring_;
        PainterState held = hold_painter_state();
        target_id_ = id;
        in_op_ = true;
        measuring_ = false;
        size_t at = 0;
        for (const Call& c : work.calls) {
            run_as_made(c, kLiveSurface, std::string_view(work.texts).substr(at, c.text_size));
            at += c.text_size;
        }
        target_id_ = target;
        in_op_ = in_op;
        measuring_ = measuring;
        give_back(std::move(held));
    }
    work.fill.reset();
    work.calls.clear();
    work.texts.clear();
    work.shows = key;
    return b;
}

void Canvas::draw_bitmap(const Bitmap& src, int x, int y, double alpha) {
    if (&src == &target()) return;  // a surface onto itself would read what it just wrote
    copy_part(src, 0, 0, src.width(), src.height(), x, y, alpha_byte(alpha), kNoBlend);
}

int Canvas::surface_getpixel(int id, int x, int y) {
    if (!surface_exists(id)) return 0;
    const Bitmap& b = surface_pixels(id);
    return b.contains(x, y) ? bgr_from_argb(b.at(x, y)) : 0;
}

Bitmap* Canvas::surface_bitmap(int id) {
    if (!surface_exists(id)) return nullptr;
    keep_shots_of(id);
    Bitmap& b = surface_pixels(id);
    // Its pixels may be changed through it, to what no key names.
    const auto k = static_cast<size_t>(id - 1);
    surface_keys_[k] = surface_work_[k].shows = fresh_key();
    return &b;
}

}  // namespace rd
