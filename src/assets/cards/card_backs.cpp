// J95solcardset1: the marks drawn where no card lies and the twelve card
// backs. Frame 0 an empty stock that can be turned again (a ring), 1 an empty
// stock with no pass left (a cross), 2 an empty foundation (an outline),
// 3..14 the backs, each a pattern or a small scene inside a white margin.
// JNT4solcardset1 is the same set at NT 4.0's size.
#include <cmath>

#include "assets/cards/card_art.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace cards;

constexpr int kMarkLine = make_colour(0, 64, 0);
constexpr int kMarkRing = make_colour(0, 255, 0);
constexpr int kMarkCross = make_colour(255, 0, 0);

// The pattern area inside the white margin, at the design size.
constexpr int kLeft = 3, kTop = 3, kRight = kCardW - 4, kBottom = kCardH - 4;

// The marks sit in the middle of the card whatever its size.
void ring(Sheet& s) {
    const double cx = s.w() / 2.0, cy = s.h() / 2.0;
    s.ellipse(cx, cy, 15, 15, kMarkRing);
    s.ellipse(cx, cy, 11, 11, -1);
}

void cross(Sheet& s) {
    const int cx = s.w() / 2, cy = s.h() / 2;
    for (int d = -1; d <= 1; ++d) {
        s.line(cx - 14 + d, cy - 14, cx + 14 + d, cy + 14, kMarkCross);
        s.line(cx + 14 + d, cy - 14, cx - 14 + d, cy + 14, kMarkCross);
    }
}

// ---------------------------------------------------------------- patterns

using Pattern = int (*)(int x, int y);  // pattern-area coordinates

int crosshatch(int x, int y, int ground, int line) {
    return (x + y) % 4 == 0 || (x - y + 400) % 4 == 0 ? line : ground;
}
int blue_crosshatch(int x, int y) { return crosshatch(x, y, make_colour(0, 0, 160), make_colour(110, 170, 255)); }
int red_crosshatch(int x, int y) { return crosshatch(x, y, make_colour(170, 0, 0), make_colour(255, 140, 140)); }

// Basket weave: 6 x 6 blocks, alternately of across and down threads.
int weave(int x, int y) {
    const bool across = ((x / 6) + (y / 6)) % 2 == 0;
    const int t = across ? y % 6 : x % 6;
    if (t == 0) return make_colour(0, 0, 96);
    return t % 2 == 0 ? make_colour(60, 110, 230) : make_colour(30, 70, 190);
}

// Rows of overlapping scales, each with a light rim.
int scales(int x, int y) {
    const int row = y / 6;
    const int shift = row % 2 == 0 ? 0 : 4;
    const int cx = ((x + shift) / 8) * 8 + 4 - shift;
    const double d = std::hypot(x + 0.5 - cx, y + 0.5 - row * 6);
    if (d > 4.5) return make_colour(0, 90, 40);
    return d > 3.5 ? make_colour(150, 230, 150) : make_colour(0, 150, 60);
}

// An argyle lattice of diamonds.
int argyle(int x, int y) {
    const int u = x % 12, v = y % 16;
    const bool inside = std::abs(u - 6) * 16 + std::abs(v - 8) * 12 <= 96;
    if ((x + y) % 8 == 0 && !inside) return make_colour(230, 200, 255);
    return inside ? make_colour(150, 70, 200) : make_colour(80, 20, 120);
}

// Red bricks in mortar.
int bricks(int x, int y) {
    const int row = y / 5;
    const int shift = row % 2 == 0 ? 0 : 5;
    if (y % 5 == 4 || (x + shift) % 10 == 9) return make_colour(224, 224, 208);
    return (row + (x + shift) / 10) % 3 == 0 ? make_colour(176, 48, 32) : make_colour(200, 64, 40);
}

// Patterns are drawn at the sheet's own size, filling its area.
void fill_pattern(Sheet& s, Pattern p) {
    for (int y = kTop; y <= s.h() - 4; ++y)
        for (int x = kLeft; x <= s.w() - 4; ++x) s.set(x, y, p(x - kLeft, y - kTop));
}

// ---------------------------------------------------------------- scenes

void fish(Sheet& s, double cx, double cy, int body, bool facing_left) {
    const int dir = facing_left ? 1 : -1;
    s.ellipse(cx, cy, 5, 3, body);
    for (int i = 0; i < 4; ++i) s.line(static_cast<int>(cx) + dir * (5 + i), static_cast<int>(cy) - i,
                                       static_cast<int>(cx) + dir * (5 + i), static_cast<int>(cy) + i, body);
    s.set(static_cast<int>(cx) - dir * 3, static_cast<int>(cy) - 1, kBlackInk);  // eye
}

void aquarium(Sheet& s) {
    for (int y = kTop; y <= kBottom; ++y)
        s.box(kLeft, y, kRight - kLeft + 1, 1, make_colour(0, 80 + y, 140 + y));
    for (int x = kLeft; x <= kRight; x += 2) s.box(x, kBottom - 3 - (x / 3) % 3, 2, 6, make_colour(210, 190, 120));
    fish(s, 18, 16, make_colour(255, 200, 0), true);
    fish(s, 36, 30, make_colour(255, 110, 30), false);
    fish(s, 16, 46, make_colour(255, 60, 120), false);
    fish(s, 35, 55, make_colour(255, 230, 60), true);
    for (int b : {8, 22, 38}) s.ellipse(42, b, 1.5, 1.5, make_colour(200, 240, 255));
}

void roses(Sheet& s) {
    s.box(kLeft, kTop, kRight - kLeft + 1, kBottom - kTop + 1, make_colour(90, 0, 20));
    for (int y = kTop + 5; y < kBottom; y += 12) {
        for (int x = kLeft + ((y / 12) % 2 ? 11 : 4); x < kRight; x += 14) {
            s.ellipse(x + 2.5, y + 6, 2, 1.5, make_colour(0, 140, 40));  // leaf
            s.ellipse(x, y, 3.6, 3.6, make_colour(220, 30, 60));
            s.ellipse(x, y, 2, 2, make_colour(255, 120, 150));
            s.set(static_cast<int>(x), static_cast<int>(y), make_colour(160, 0, 30));
        }
    }
}

void ivy(Sheet& s) {
    s.box(kLeft, kTop, kRight - kLeft + 1, kBottom - kTop + 1, make_colour(240, 236, 210));
    for (int vine = -60; vine < 60; vine += 16) {
        s.line(kLeft + vine, kTop, kLeft + vine + 68, kBottom, make_colour(70, 110, 30));
        for (int t = 3; t < 68; t += 7) {
            const int x = kLeft + vine + t, y = kTop + t;
            s.ellipse(x + 2.5, y - 1.5, 2.4, 1.8, make_colour(40, 140, 40));
            s.ellipse(x - 2, y + 2.5, 1.8, 2.4, make_colour(20, 100, 30));
        }
    }
}

void sunset(Sheet& s) {
    for (int y = kTop; y <= 40; ++y) s.box(kLeft, y, kRight - kLeft + 1, 1, make_colour(255, 80 + 4 * y, 40 + 2 * y));
    s.ellipse(30, 38, 9, 9, make_colour(255, 250, 150));
    for (int y = 40; y <= kBottom; ++y)
        s.box(kLeft, y, kRight - kLeft + 1, 1, y % 3 == 0 ? make_colour(90, 150, 220) : make_colour(20, 70, 160));
    s.box(kLeft, 40, kRight - kLeft + 1, 2, make_colour(255, 210, 120));  // the sun's path meets the sea
    // A palm on the left.
    s.line(12, 68, 15, 30, make_colour(40, 20, 0));
    s.line(13, 68, 16, 30, make_colour(40, 20, 0));
    for (int d : {-9, -5, 5, 9}) s.line(15, 30, 15 + d, 30 + std::abs(d) / 2 + 3, make_colour(0, 60, 0));
    s.line(15, 30, 8, 25, make_colour(0, 60, 0));
    s.line(15, 30, 23, 26, make_colour(0, 60, 0));
}

void castle(Sheet& s) {
    s.box(kLeft, kTop, kRight - kLeft + 1, kBottom - kTop + 1, make_colour(10, 10, 70));
    for (int i = 0; i < 18; ++i) s.set(kLeft + (i * 17) % 47, kTop + (i * 29) % 30, make_colour(255, 255, 200));
    s.ellipse(38, 12, 5, 5, make_colour(255, 250, 200));
    s.ellipse(40, 11, 4, 4, make_colour(10, 10, 70));  // a crescent
    const int stone = make_colour(120, 120, 140);
    s.box(8, 40, 37, 31, stone);                      // walls
    s.box(8, 30, 8, 41, stone);                       // towers
    s.box(37, 30, 8, 41, stone);
    s.box(21, 26, 11, 45, stone);                     // keep
    for (int x = 8; x < 45; x += 3) s.box(x, 38, 2, 2, stone);
    for (int x : {8, 11, 14, 37, 40, 43, 21, 24, 27, 30}) s.box(x, x >= 21 && x <= 30 ? 24 : 28, 2, 2, stone);
    for (int x : {11, 25, 40}) s.box(x, 45, 2, 3, make_colour(255, 220, 60));  // lit windows
    s.box(24, 60, 5, 11, make_colour(40, 30, 20));   // gate
}

void robot(Sheet& s) {
    s.box(kLeft, kTop, kRight - kLeft + 1, kBottom - kTop + 1, make_colour(160, 200, 230));
    for (int y = kTop; y <= kBottom; y += 4) s.line(kLeft, y, kRight, y, make_colour(140, 180, 215));
    const int metal = make_colour(150, 150, 160), dark = make_colour(60, 60, 70);
    s.line(26, 8, 26, 13, dark);                      // aerial
    s.ellipse(26.5, 8, 1.5, 1.5, make_colour(255, 0, 0));
    s.box(18, 13, 17, 12, metal);                     // head
    s.box(21, 17, 3, 3, make_colour(255, 255, 0));    // eyes
    s.box(29, 17, 3, 3, make_colour(255, 255, 0));
    s.box(22, 22, 9, 1, dark);                        // mouth
    s.box(14, 27, 25, 22, metal);                     // body
    for (int i = 0; i < 3; ++i) s.box(18 + 6 * i, 32, 4, 4, i == 1 ? make_colour(255, 60, 60) : make_colour(0, 180, 0));
    s.box(18, 40, 17, 4, dark);
    s.box(8, 28, 5, 16, metal);                       // arms
    s.box(40, 28, 5, 16, metal);
    s.box(17, 50, 7, 16, metal);                      // legs
    s.box(29, 50, 7, 16, metal);
    s.box(15, 65, 10, 4, dark);                       // feet
    s.box(28, 65, 10, 4, dark);
}

using Scene = void (*)(Sheet&);

// clang-format off
struct Back { Pattern pattern; Scene scene; };
constexpr Back kBacks[12] = {
    {.pattern = blue_crosshatch, .scene = nullptr},   // 3
    {.pattern = red_crosshatch,  .scene = nullptr},   // 4
    {.pattern = weave,           .scene = nullptr},   // 5
    {.pattern = scales,          .scene = nullptr},   // 6
    {.pattern = nullptr,         .scene = aquarium},  // 7
    {.pattern = nullptr,         .scene = roses},     // 8
    {.pattern = nullptr,         .scene = ivy},       // 9
    {.pattern = nullptr,         .scene = sunset},    // 10
    {.pattern = nullptr,         .scene = castle},    // 11
    {.pattern = nullptr,         .scene = robot},     // 12
    {.pattern = bricks,          .scene = nullptr},   // 13
    {.pattern = argyle,          .scene = nullptr},   // 14
};
// clang-format on

// The scenes are drawn by hand at the design size; a larger card takes them
// stretched.
void paint_set(Canvas& c, int frame, int w, int h) {
    Sheet s(w, h);
    if (frame <= 2) {
        card_outline(s, kMarkLine);
        if (frame == 0) ring(s);
        if (frame == 1) cross(s);
    } else {
        blank_card(s);
        const Back& back = kBacks[frame - 3];
        if (back.pattern) {
            fill_pattern(s, back.pattern);
        } else {
            Sheet design;
            blank_card(design);
            back.scene(design);
            s.stretch_inside(design);
        }
        // A scene may reach past its area; the white margin frames it again.
        for (int i = 1; i < kLeft; ++i) {
            s.line(i + 1, i, w - 2 - i, i, kPaper);
            s.line(i + 1, h - 1 - i, w - 2 - i, h - 1 - i, kPaper);
            s.line(i, i + 1, i, h - 2 - i, kPaper);
            s.line(w - 1 - i, i + 1, w - 1 - i, h - 2 - i, kPaper);
        }
    }
    s.paint(c);
}

void paint_95_set(Canvas& c, int frame) { paint_set(c, frame, kCardW, kCardH); }
void paint_nt4_set(Canvas& c, int frame) { paint_set(c, frame, kNt4CardW, kNt4CardH); }

// The green baize of the table, stretched under the whole game.
void paint_table(Canvas& c, int) {
    c.set_colour(make_colour(0, 128, 0));
    c.fill_box(0, 0, c.width(), c.height());
}

}  // namespace

void register_card_back_sprites(SpriteBank& bank) {
    bank.add({.name = "J95solcardset1",  .frames = 15, .w = kCardW,    .h = kCardH,    .paint = paint_95_set});
    bank.add({.name = "JNT4solcardset1", .frames = 15, .w = kNt4CardW, .h = kNt4CardH, .paint = paint_nt4_set});
    bank.add({.name = "JXPsolbck1", .frames = 1, .w = 16, .h = 16, .paint = paint_table});
}

}  // namespace rd
