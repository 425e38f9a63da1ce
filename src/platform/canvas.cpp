#include "platform/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/utf8.h"

namespace rd {

namespace {

constexpr int kNoBlend = 16777215;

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

int line_width(Font& font, std::string_view line) {
    int w = 0;
    for_each_char(line, [&](char32_t c) { w += font.glyph(c).advance; });
    return w;
}

}  // namespace

// ---------------------------------------------------------------- state

Canvas::Canvas(SpriteBank& sprites, FontTable& fonts, int w, int h)
    : sprites_(sprites), fonts_(fonts), screen_(w, h, 0xFF000000u) {}

void Canvas::resize_screen(int w, int h) { screen_.resize(w, h, 0xFF000000u); }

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

// ---------------------------------------------------------------- primitives

void Canvas::clear(int bgr) { target().fill(argb_from_bgr(bgr)); }
void Canvas::clear_transparent() { target().fill(0); }

void Canvas::fill_clipped(int x1, int y1, int x2, int y2, uint32_t rgb, uint32_t a) {
    Bitmap& t = target();
    const Rect d = drawable();
    x1 = std::max(x1, d.x1);
    y1 = std::max(y1, d.y1);
    x2 = std::min(x2, d.x2 - 1);
    y2 = std::min(y2, d.y2 - 1);
    if (x1 > x2 || y1 > y2 || a == 0) return;
    const int n = x2 - x1 + 1;
    if (a >= 255) {
        uint32_t* first = t.row(y1) + x1;
        std::fill_n(first, n, 0xFF000000u | rgb);
        for (int y = y1 + 1; y <= y2; ++y) std::memcpy(t.row(y) + x1, first, static_cast<size_t>(n) * sizeof(uint32_t));
        return;
    }
    for (int y = y1; y <= y2; ++y) {
        uint32_t* row = t.row(y) + x1;
        for (int i = 0; i < n; ++i) put(row[i], rgb, a);
    }
}

void Canvas::pixel(int x, int y) {
    Bitmap& t = target();
    if (drawable().holds(x, y)) put(t.at(x, y), argb_from_bgr(colour_) & 0xFFFFFFu, alpha8_);
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    Bitmap& t = target();
    const Rect d = drawable();
    const uint32_t rgb = argb_from_bgr(colour_) & 0xFFFFFFu;
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (d.holds(x1, y1)) put(t.at(x1, y1), rgb, alpha8_);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

void Canvas::rect(int x1, int y1, int x2, int y2, bool outline) { rect_colour(x1, y1, x2, y2, colour_, outline); }

void Canvas::rect_colour(int x1, int y1, int x2, int y2, int bgr, bool outline) {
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

void Canvas::fill_box(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    fill_clipped(x, y, last_of(x, w), last_of(y, h), argb_from_bgr(colour_) & 0xFFFFFFu, alpha8_);
}

void Canvas::round_rect(int x1, int y1, int x2, int y2, int radius, bool outline) {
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

void Canvas::copy_part(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy, uint32_t a, int blend) {
    if (a == 0) return;
    // Clip to the source, then to the target, moving the destination along.
    if (sx < 0) w += sx, dx -= sx, sx = 0;
    if (sy < 0) h += sy, dy -= sy, sy = 0;
    w = std::min(w, src.width() - sx);
    h = std::min(h, src.height() - sy);
    Bitmap& t = target();
    const Rect d = drawable();
    if (dx < d.x1) w -= d.x1 - dx, sx += d.x1 - dx, dx = d.x1;
    if (dy < d.y1) h -= d.y1 - dy, sy += d.y1 - dy, dy = d.y1;
    w = std::min(w, d.x2 - dx);
    h = std::min(h, d.y2 - dy);
    if (w <= 0 || h <= 0) return;
    const bool tinted = (blend & 0xFFFFFF) != kNoBlend;
    const uint32_t blend_rgb = argb_from_bgr(blend) & 0xFFFFFFu;
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = src.row(sy + y) + sx;
        uint32_t* d = t.row(dy + y) + dx;
        if (!tinted && a == 255) {
            for (int i = 0; i < w; ++i) {
                const uint32_t p = s[i];
                const uint32_t sa = p >> 24;
                if (sa == 255) d[i] = p;
                else if (sa != 0) put(d[i], p & 0xFFFFFFu, sa);
            }
        } else if (!tinted) {
            for (int i = 0; i < w; ++i) {
                const uint32_t p = s[i];
                if (p >> 24) put(d[i], p & 0xFFFFFFu, div255((p >> 24) * a));
            }
        } else {
            for (int i = 0; i < w; ++i) put_pixel(d[i], s[i], a, tinted, blend_rgb);
        }
    }
}

void Canvas::draw_transformed(const Bitmap& src, int xorig, int yorig, int x, int y, double xscale, double yscale,
                              double rotation_deg, uint32_t a, int blend) {
    if (a == 0 || xscale == 0 || yscale == 0 || src.width() == 0 || src.height() == 0) return;
    const double rot = std::fmod(rotation_deg, 360.0);
    if (xscale == 1 && yscale == 1 && rot == 0) {
        copy_part(src, 0, 0, src.width(), src.height(), x - xorig, y - yorig, a, blend);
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
    // Inverse mapping at pixel centres: turn back, unscale, add the origin.
    const double du = c / xscale, dv = s / yscale;
    for (int Y = Y0; Y <= Y1; ++Y) {
        const double py = Y + 0.5 - y;
        const double px0 = X0 + 0.5 - x;
        double u = (px0 * c - py * s) / xscale + xorig;
        double v = (px0 * s + py * c) / yscale + yorig;
        uint32_t* d = t.row(Y);
        for (int X = X0; X <= X1; ++X, u += du, v += dv) {
            if (!(u >= 0 && v >= 0 && u < sw && v < sh)) continue;
            const int iu = static_cast<int>(u), iv = static_cast<int>(v);
            put_pixel(d[X], src.at(iu, iv), a, tinted, blend_rgb);
        }
    }
}

void Canvas::sprite(std::string_view name, int frame, int x, int y) {
    const SpriteDef* def = nullptr;
    const Bitmap* b = sprites_.frame(name, frame, fonts_, def);
    if (b) copy_part(*b, 0, 0, b->width(), b->height(), x - def->xorig, y - def->yorig, alpha8_, kNoBlend);
}

void Canvas::sprite_ext(std::string_view name, int frame, int x, int y, double xscale, double yscale,
                        double rotation_deg, int blend, double alpha) {
    const SpriteDef* def = nullptr;
    const Bitmap* b = sprites_.frame(name, frame, fonts_, def);
    if (b) draw_transformed(*b, def->xorig, def->yorig, x, y, xscale, yscale, rotation_deg, alpha_byte(alpha), blend);
}

void Canvas::sprite_stretched(std::string_view name, int frame, int x, int y, int w, int h, int blend, double alpha) {
    const SpriteDef* def = nullptr;
    const Bitmap* b = sprites_.frame(name, frame, fonts_, def);
    const uint32_t a = alpha_byte(alpha);
    if (!b || w <= 0 || h <= 0 || a == 0) return;
    const int fw = b->width(), fh = b->height();
    if (w == fw && h == fh) {
        copy_part(*b, 0, 0, fw, fh, x - def->xorig, y - def->yorig, a, blend);
        return;
    }
    const bool tinted = (blend & 0xFFFFFF) != kNoBlend;
    // A one-pixel swatch stretched over a box (frames and faces) is a fill.
    if (fw == 1 && fh == 1 && (b->at(0, 0) >> 24) == 255 && !tinted) {
        const int left = to_pixel(double(x) - double(def->xorig) * w);
        const int top = to_pixel(double(y) - double(def->yorig) * h);
        fill_clipped(left, top, last_of(left, w), last_of(top, h), b->at(0, 0) & 0xFFFFFFu, a);
        return;
    }
    // The origin scales with the picture, so it still lands on x, y.
    const int left = to_pixel(x - std::round(double(def->xorig) * w / fw));
    const int top = to_pixel(y - std::round(double(def->yorig) * h / fh));
    Bitmap& t = target();
    const Rect d = drawable();
    const int i0 = std::max(0, d.x1 - left), i1 = static_cast<int>(std::min<int64_t>(w, int64_t{d.x2} - left));
    const int j0 = std::max(0, d.y1 - top), j1 = static_cast<int>(std::min<int64_t>(h, int64_t{d.y2} - top));
    if (i0 >= i1 || j0 >= j1) return;
    // Nearest neighbour at pixel centres: column i shows source column (i + 1/2) * fw / w.
    column_map_.resize(static_cast<size_t>(i1 - i0));
    for (int i = i0; i < i1; ++i)
        column_map_[static_cast<size_t>(i - i0)] =
            static_cast<int>((int64_t{2} * i + 1) * fw / (int64_t{2} * w));
    const uint32_t blend_rgb = argb_from_bgr(blend) & 0xFFFFFFu;
    const int* cols = column_map_.data();
    const int n = i1 - i0;
    for (int j = j0; j < j1; ++j) {
        const int v = static_cast<int>((int64_t{2} * j + 1) * fh / (int64_t{2} * h));
        const uint32_t* s = b->row(v);
        uint32_t* d = t.row(top + j) + left + i0;
        if (!tinted && a == 255) {
            for (int i = 0; i < n; ++i) {
                const uint32_t p = s[cols[i]];
                const uint32_t sa = p >> 24;
                if (sa == 255) d[i] = p;
                else if (sa != 0) put(d[i], p & 0xFFFFFFu, sa);
            }
        } else {
            for (int i = 0; i < n; ++i) put_pixel(d[i], s[cols[i]], a, tinted, blend_rgb);
        }
    }
}

void Canvas::sprite_part(std::string_view name, int frame, int left, int top, int w, int h, int x, int y,
                         double alpha) {
    const Bitmap* b = sprites_.frame(name, frame, fonts_);
    if (b && w > 0 && h > 0) copy_part(*b, left, top, w, h, x, y, alpha_byte(alpha), kNoBlend);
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

void Canvas::blit(const Bitmap& src, int x, int y, double alpha, int blend) {
    if (&src == &target()) return;  // a picture onto itself would read what it just wrote
    copy_part(src, 0, 0, src.width(), src.height(), x, y, alpha_byte(alpha), blend);
}

// ---------------------------------------------------------------- text

void Canvas::text(int x, int y, std::string_view s) { draw_text(x, y, s, colour_); }
void Canvas::text_colour(int x, int y, std::string_view s, int bgr) { draw_text(x, y, s, bgr); }

void Canvas::draw_text(int x, int y, std::string_view s, int bgr) {
    if (alpha8_ == 0 || s.empty()) return;
    Font& font = current_font();
    Bitmap& t = target();
    const uint32_t rgb = argb_from_bgr(bgr) & 0xFFFFFFu;
    const uint32_t a = alpha8_;
    const Rect d = drawable();
    TextLines lines{.s = s};
    std::string_view line;
    int top = y;
    while (lines.next(line)) {
        int pen = x;
        if (halign_ != HAlign::Left) {
            const int w = line_width(font, line);
            pen -= halign_ == HAlign::Centre ? w / 2 : w;
        }
        const int baseline = top + font.ascent();
        if (top < d.y2 && top + font.line_height() + font.line_height() > d.y1) {
            for_each_char(line, [&](char32_t c) {
                const Glyph& g = font.glyph(c);
                const int gx = pen + g.left, gy = baseline - g.top;
                pen += g.advance;
                const int c0 = std::max(0, d.x1 - gx), c1 = std::min(g.w, d.x2 - gx);
                const int r0 = std::max(0, d.y1 - gy), r1 = std::min(g.h, d.y2 - gy);
                for (int r = r0; r < r1; ++r) {
                    const uint8_t* cov = g.coverage.data() + static_cast<size_t>(r) * g.w;
                    uint32_t* d = t.row(gy + r) + gx;
                    for (int k = c0; k < c1; ++k) {
                        const uint32_t cv = cov[k];
                        if (cv) put(d[k], rgb, a == 255 ? cv : div255(cv * a));
                    }
                }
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

// ---------------------------------------------------------------- surfaces

int Canvas::surface_create(int w, int h) {
    surfaces_.push_back(std::make_unique<Bitmap>(std::max(1, w), std::max(1, h), 0));
    return static_cast<int>(surfaces_.size());
}

bool Canvas::surface_exists(int id) const {
    return id >= 1 && static_cast<size_t>(id) <= surfaces_.size() && surfaces_[static_cast<size_t>(id - 1)];
}

void Canvas::surface_free(int id) {
    if (!surface_exists(id)) return;
    if (target_id_ == id) reset_target();  // never draw into a freed surface
    surfaces_[static_cast<size_t>(id - 1)].reset();
}

void Canvas::surface_resize(int id, int w, int h) {
    if (surface_exists(id)) surfaces_[static_cast<size_t>(id - 1)]->resize(std::max(1, w), std::max(1, h), 0);
}

bool Canvas::set_target(int id) {
    if (!surface_exists(id)) return false;
    target_id_ = id;
    return true;
}

void Canvas::reset_target() { target_id_ = 0; }

void Canvas::draw_surface(int id, int x, int y, double alpha) {
    if (surface_exists(id)) blit(*surfaces_[static_cast<size_t>(id - 1)], x, y, alpha);
}

int Canvas::surface_getpixel(int id, int x, int y) const {
    if (!surface_exists(id)) return 0;
    const Bitmap& b = *surfaces_[static_cast<size_t>(id - 1)];
    return b.contains(x, y) ? bgr_from_argb(b.at(x, y)) : 0;
}

Bitmap* Canvas::surface_bitmap(int id) {
    return surface_exists(id) ? surfaces_[static_cast<size_t>(id - 1)].get() : nullptr;
}

}  // namespace rd
