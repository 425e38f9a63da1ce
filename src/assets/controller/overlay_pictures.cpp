// The input overlay's pictures: the on-screen mouse panel, the on-screen
// keyboard with its move mark and modifier lights, the settings button and the
// three pictures of the input settings screen. The panel and the keyboard are
// painted from the layout tables their taps are tested against.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/controller/overlay_layout.h"
#include "assets/families.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/sprites.h"

namespace rd {

namespace {

// clang-format off
constexpr int kPanelFace   = make_colour( 38,  42,  50);  // panel body
constexpr int kPanelEdge   = make_colour(120, 128, 140);  // panel rim
constexpr int kKeyFace     = make_colour( 78,  84,  96);  // a key or pad button
constexpr int kKeyLight    = make_colour(132, 140, 154);  // the key's lit top edge
constexpr int kKeyShadow   = make_colour( 24,  26,  30);  // the key's bottom edge
constexpr int kKeyLabel    = make_colour(250, 250, 250);
constexpr int kKeyHint     = make_colour(190, 196, 206);  // shifted symbol
constexpr int kAccent      = make_colour( 64, 140, 230);  // pressed mouse button
constexpr int kMoveFace    = make_colour(250, 200,  40);
constexpr int kIconInk     = make_colour( 30,  30,  30);
constexpr int kIconPaper   = make_colour(236, 236, 236);
// clang-format on

// A raised key: rounded face, a light top edge and a dark bottom edge.
void draw_key(Canvas& c, int x, int y, int w, int h) {
    c.set_colour(kKeyShadow);
    c.round_rect(x, y + 1, x + w - 1, y + h - 1, 6);
    c.set_colour(kKeyFace);
    c.round_rect(x, y, x + w - 1, y + h - 2, 6);
    // lit top edge
    c.set_colour(kKeyLight);
    c.line(x + 5, y, x + w - 6, y);
}

void centred_text(Canvas& c, int cx, int y, std::string_view s, int colour) {
    c.set_halign(HAlign::Centre);
    c.text_colour(cx, y, s, colour);
    c.set_halign(HAlign::Left);
}

// A filled triangle: every pixel whose centre lies inside the three edges.
void fill_triangle(Canvas& c, double ax, double ay, double bx, double by, double cx, double cy) {
    const auto edge = [](double x1, double y1, double x2, double y2, double px, double py) {
        return (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
    };
    const int x0 = static_cast<int>(std::floor(std::min({ax, bx, cx})));
    const int x1 = static_cast<int>(std::ceil(std::max({ax, bx, cx})));
    const int y0 = static_cast<int>(std::floor(std::min({ay, by, cy})));
    const int y1 = static_cast<int>(std::ceil(std::max({ay, by, cy})));
    const double area = edge(ax, ay, bx, by, cx, cy);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double e0 = edge(ax, ay, bx, by, px, py) * area, e1 = edge(bx, by, cx, cy, px, py) * area,
                         e2 = edge(cx, cy, ax, ay, px, py) * area;
            if (e0 >= 0 && e1 >= 0 && e2 >= 0) c.pixel(x, y);
        }
}

// A solid arrow (head and shaft) of the given length pointing along (dx, dy), centred at cx, cy.
void draw_arrow(Canvas& c, int cx, int cy, int dx, int dy, int size) {
    const double len = std::sqrt(double(dx * dx + dy * dy));
    const double ux = dx / len, uy = dy / len;  // along the arrow
    const double nx = -uy, ny = ux;             // across it
    const double half = size / 2.0;
    const double head = size * 0.55, head_w = half * 0.75, shaft_w = half * 0.28;
    const double tipx = cx + ux * half, tipy = cy + uy * half;
    const double neckx = tipx - ux * head, necky = tipy - uy * head;
    const double tailx = cx - ux * half, taily = cy - uy * half;
    fill_triangle(c, tipx, tipy, neckx + nx * head_w, necky + ny * head_w, neckx - nx * head_w, necky - ny * head_w);
    // the shaft, as two triangles
    const double ax = neckx + nx * shaft_w, ay = necky + ny * shaft_w, bx = neckx - nx * shaft_w, by = necky - ny * shaft_w;
    const double ex = tailx + nx * shaft_w, ey = taily + ny * shaft_w, fx = tailx - nx * shaft_w, fy = taily - ny * shaft_w;
    fill_triangle(c, ax, ay, bx, by, fx, fy);
    fill_triangle(c, ax, ay, fx, fy, ex, ey);
}

void fill_circle(Canvas& c, int cx, int cy, int r) { c.round_rect(cx - r, cy - r, cx + r, cy + r, r); }

// ---------------------------------------------------------------- mouse panel

void paint_mousepanel(Canvas& c, int) {
    c.set_colour(kPanelEdge);
    c.round_rect(0, 0, kMousePanelW - 1, kMousePanelH - 1, 18);
    c.set_colour(kPanelFace);
    c.round_rect(2, 2, kMousePanelW - 3, kMousePanelH - 3, 16);
    c.set_font("sans7");
    for (const PanelPartBox& part : kMousePanelParts) {
        const Rect& p = part.box;
        draw_key(c, p.x1, p.y1, p.w(), p.h());
        if (part.part == PanelPart::LeftButton || part.part == PanelPart::RightButton) {
            const bool left = part.part == PanelPart::LeftButton;
            // the button's half of a mouse outline, then its name
            c.set_colour(kKeyLabel);
            const int mx = left ? p.x1 + p.w() - 26 : p.x1 + 6;
            c.round_rect(mx, p.y1 + 10, mx + 19, p.y1 + 37, 8, true);
            c.line(mx, p.y1 + 21, mx + 19, p.y1 + 21);
            c.line(mx + 10, p.y1 + 10, mx + 10, p.y1 + 21);
            c.set_colour(kAccent);
            if (left)
                c.rect(mx + 3, p.y1 + 13, mx + 9, p.y1 + 20);
            else
                c.rect(mx + 11, p.y1 + 13, mx + 16, p.y1 + 20);
            const int tx = left ? p.x1 + (p.w() - 26) / 2 : p.x1 + 26 + (p.w() - 26) / 2;
            centred_text(c, tx, p.y1 + 21, left ? "Left" : "Right", kKeyLabel);
            continue;
        }
        c.set_colour(kKeyLabel);
        draw_arrow(c, p.x1 + p.w() / 2, p.y1 + p.h() / 2, part.dx, part.dy, 24);
    }
    // the pad's centre: a small pointer shows what the pad moves
    c.set_colour(kKeyHint);
    fill_circle(c, 111, 95, 20);
    c.set_colour(kPanelFace);
    fill_triangle(c, 104, 82, 104, 104, 120, 98);
}

// ---------------------------------------------------------------- keyboard

bool is_letter(char ch) { return ch >= 'a' && ch <= 'z'; }

void paint_kpanelj(Canvas& c, int) {
    c.set_colour(kPanelEdge);
    c.round_rect(0, 0, kKeyboardW - 1, kKeyboardH - 1, 12);
    c.set_colour(kPanelFace);
    c.round_rect(2, 2, kKeyboardW - 3, kKeyboardH - 3, 10);
    c.set_font("sans7");
    centred_text(c, 400, 12, "On-Screen Keyboard", kKeyHint);
    for (const CharKeyRow& row : kCharKeyRows) {
        for (size_t i = 0; i < row.normal.size(); ++i) {
            const int x = row.x + static_cast<int>(i) * row.pitch;
            draw_key(c, x, row.y, row.w, row.h);
            const char normal = row.normal[i], shifted = row.shifted[i];
            if (is_letter(normal)) {
                c.set_font("sans10");
                centred_text(c, x + row.w / 2, row.y + 11, std::string(1, shifted), kKeyLabel);
                continue;
            }
            // "\#" so that the number sign shows as itself
            const std::string upper = shifted == '#' ? std::string("\\#") : std::string(1, shifted);
            c.set_font("sans7");
            c.text_colour(x + 7, row.y + 4, upper, kKeyHint);
            c.set_font("sans10");
            c.text_colour(x + row.w - 18, row.y + 17, std::string(1, normal), kKeyLabel);
        }
    }
    for (const SpecialKey& k : kSpecialKeys) {
        draw_key(c, k.x, k.y, k.w, k.h);
        const bool has_light = k.key == PadKey::Ctrl || k.key == PadKey::Alt;
        c.set_font(k.h >= 38 ? "sans10" : "sans7");
        const int ty = has_light ? k.y + 17 : k.y + (k.h - (k.h >= 38 ? 16 : 13)) / 2;
        centred_text(c, k.x + k.w / 2, ty, k.label, kKeyLabel);
        if (k.key == PadKey::Move) {
            // a four-way arrow beside the word
            c.set_colour(kKeyHint);
            draw_arrow(c, k.x + 20, k.y + 8, 0, -1, 8);
            draw_arrow(c, k.x + 20, k.y + 22, 0, 1, 8);
            draw_arrow(c, k.x + 13, k.y + 15, -1, 0, 8);
            draw_arrow(c, k.x + 27, k.y + 15, 1, 0, 8);
        }
    }
    // dark wells the modifier lights sit in
    c.set_colour(kKeyShadow);
    for (const ModifierLight& l : kModifierLights) c.rect(l.x - 1, l.y - 1, l.x + kLightW, l.y + kLightH);
}

void paint_newkb1(Canvas& c, int) {
    c.set_colour(kIconInk);
    c.round_rect(0, 0, kMoveMarkW - 1, kMoveMarkH - 1, 6);
    c.set_colour(kMoveFace);
    c.round_rect(1, 1, kMoveMarkW - 2, kMoveMarkH - 2, 5);
    c.set_colour(kIconInk);
    draw_arrow(c, 14, 5, 0, -1, 6);
    draw_arrow(c, 14, 16, 0, 1, 6);
    draw_arrow(c, 8, 11, -1, 0, 6);
    draw_arrow(c, 20, 11, 1, 0, 6);
    c.set_font("sans7b");
    c.text_colour(30, 4, "MOVING", kIconInk);
}

void paint_kbf1(Canvas& c, int frame) {
    // frame 0 off, frame 1 lit
    c.set_colour(frame == 1 ? make_colour(90, 250, 90) : make_colour(40, 64, 40));
    c.round_rect(0, 0, kLightW - 1, kLightH - 1, 3);
    if (frame == 1) {
        c.set_colour(make_colour(210, 255, 210));
        c.line(3, 1, kLightW - 4, 1);
    }
}

// ---------------------------------------------------------------- settings

void paint_ntconfig1(Canvas& c, int) {
    const int s = kSettingsButtonSize, cx = s / 2, cy = s / 2;
    c.set_colour(kPanelFace);
    c.round_rect(0, 0, s - 1, s - 1, 16);
    c.set_colour(kKeyHint);
    // eight teeth around the wheel
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979 / 4;
        const int tx = cx + static_cast<int>(std::lround(std::cos(a) * 29));
        const int ty = cy + static_cast<int>(std::lround(std::sin(a) * 29));
        fill_circle(c, tx, ty, 8);
    }
    fill_circle(c, cx, cy, 27);
    c.set_colour(kPanelFace);
    fill_circle(c, cx, cy, 11);
}

void paint_mouseicon(Canvas& c, int frame) {
    // frame 0 a mouse, frame 1 its left button pressed, frame 2 its right button
    const int w = kMouseIconW, h = kMouseIconH;
    c.set_colour(kIconInk);
    c.line(w / 2, 0, w / 2, 10);  // the cable
    c.round_rect(6, 10, w - 7, h - 1, 28);
    c.set_colour(kIconPaper);
    c.round_rect(8, 12, w - 9, h - 3, 26);
    c.set_colour(kAccent);
    if (frame == 1) c.round_rect(9, 13, w / 2 - 2, 44, 10);
    if (frame == 2) c.round_rect(w / 2 + 1, 13, w - 10, 44, 10);
    c.set_colour(kIconInk);
    c.line(8, 46, w - 9, 46);
    c.line(w / 2, 12, w / 2, 46);
}

void paint_touchicon(Canvas& c, int) {
    // a finger tapping, with the rings of the tap around its tip
    c.set_colour(kAccent);
    c.round_rect(14, 2, 48, 36, 17, true);
    c.round_rect(20, 8, 42, 30, 11, true);
    c.set_colour(kIconInk);
    c.round_rect(24, 10, 38, 52, 7);
    c.round_rect(30, 30, 72, 63, 10);
    c.set_colour(kIconPaper);
    c.round_rect(26, 12, 36, 50, 5);
    c.round_rect(32, 32, 70, 61, 8);
    c.set_colour(kIconInk);
    c.line(44, 34, 44, 44);
    c.line(54, 34, 54, 44);
    c.line(63, 36, 63, 46);
}

void paint_kbicon(Canvas& c, int) {
    const int w = kKbIconW, h = kKbIconH;
    c.set_colour(kIconInk);
    c.round_rect(0, 0, w - 1, h - 1, 5);
    c.set_colour(kIconPaper);
    // three rows of keys and the space bar
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 10; ++k) {
            const int x = 5 + k * 9 + row * 3, y = 4 + row * 9;
            c.rect(x, y, x + 6, y + 6);
        }
    c.rect(24, 31, 78, 37);
}

}  // namespace

void register_overlay_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "mousepanel", .frames = 1, .w = kMousePanelW,        .h = kMousePanelH,        .paint = paint_mousepanel});
    bank.add({.name = "kpanelj",    .frames = 1, .w = kKeyboardW,          .h = kKeyboardH,          .paint = paint_kpanelj});
    bank.add({.name = "newkb1",     .frames = 1, .w = kMoveMarkW,          .h = kMoveMarkH,          .paint = paint_newkb1});
    bank.add({.name = "kbf1",       .frames = 2, .w = kLightW,             .h = kLightH,             .paint = paint_kbf1});
    bank.add({.name = "NTconfig1",  .frames = 1, .w = kSettingsButtonSize, .h = kSettingsButtonSize, .paint = paint_ntconfig1});
    bank.add({.name = "mouseicon",  .frames = 3, .w = kMouseIconW,         .h = kMouseIconH,         .paint = paint_mouseicon});
    bank.add({.name = "touchicon",  .frames = 1, .w = kTouchIconW,         .h = kTouchIconH,         .paint = paint_touchicon});
    bank.add({.name = "kbicon",     .frames = 1, .w = kKbIconW,            .h = kKbIconH,            .paint = paint_kbicon});
    // clang-format on
}

}  // namespace rd
