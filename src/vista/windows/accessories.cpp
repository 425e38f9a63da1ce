/*
 * Paints the fixed faces of three accessories inside a frame that is already drawn. Each painter
 * takes its window from g.window, so that must be set beforehand, as JVIWC does. Parts tied to the
 * right or bottom edge are placed from the window's size, the rest from its top left corner.
 */
#include "vista/windows/accessories.h"

#include <string_view>

#include "core/game.h"

namespace rd {

namespace {

// clang-format off
constexpr int kBarFill = 15790320, kBarLine = 10526624, kDivider = 14145495, kWhite = 16777215, kBlack = 0;
// clang-format on

struct Frame {
    int px, py, sx, sy;
};

Frame frame_of(const Game& g) {
    const int w = g.window;
    return {g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w]};
}

// The size box in the bottom right corner, where both bars end.
void size_box(Canvas& c, const Frame& f) { c.sprite("JVIwindow_scrollend1", 0, f.px + f.sx - 14, f.py + f.sy - 14); }

// The status bar's line, its two pane dividers, the size box and the text.
void status_bar(Canvas& c, const Frame& f, std::string_view text) {
    c.rect_colour(f.px + 4, f.py + f.sy - 21, f.px + f.sx - 5, f.py + f.sy - 21, kBarLine);
    // In a window 480 wide the dividers stand at 439 and 458.
    for (int x : {f.sx - 41, f.sx - 22}) c.rect_colour(f.px + x, f.py + f.sy - 19, f.px + x, f.py + f.sy - 5, kDivider);
    size_box(c, f);
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    c.text_colour(f.px + 8, f.py + f.sy - 14, text, kBlack);
}

}  // namespace

void draw_notepad_vista(Game& g) {
    Canvas& c = g.cv;
    const Frame f = frame_of(g);
    c.sprite_stretched("JVIwindow_color1", 0, f.px + f.sx - 15, f.py + 41, 11, f.sy - 45);
    c.sprite_stretched("JVIwindow_color1", 0, f.px + 4, f.py + f.sy - 15, f.sx - 8, 11);
    c.sprite("JVIwindow_scroll1", 1, f.px + f.sx - 13, f.py + 43);
    c.sprite("JVIwindow_scroll1", 0, f.px + f.sx - 13, f.py + f.sy - 22);
    c.sprite("JVIwindow_scrollhor1", 0, f.px + 6, f.py + f.sy - 14);
    c.sprite("JVIwindow_scrollhor1", 1, f.px + f.sx - 24, f.py + f.sy - 14);
    // Last, so that it covers the corner where the two scroll tracks cross.
    size_box(c, f);
}

void draw_wordpad_vista(Game& g) {
    Canvas& c = g.cv;
    const Frame f = frame_of(g);
    c.sprite("JVIwpt1", 0, f.px + 4, f.py + 41);
    // status_bar paints only lines, pictures and text, so its background has to be laid first.
    c.rect_colour(f.px + 4, f.py + f.sy - 22, f.px + f.sx - 5, f.py + f.sy - 4, kBarFill);
    status_bar(c, f, "For Help, press F1");
}

void draw_paint_vista(Game& g) {
    Canvas& c = g.cv;
    const Frame f = frame_of(g);
    // This fills everything below the title bar and would wipe out the tool pictures if it came
    // later.
    c.rect_colour(f.px + 4, f.py + 22, f.px + f.sx - 5, f.py + f.sy - 5, kBarFill);
    c.sprite("JVIpaintt1", 0, f.px + 4, f.py + 41);
    c.sprite("JVIpaintt2", 0, f.px + 61, f.py + 41);
    c.sprite("JVIpaintlienso1", 0, f.px + 63, f.py + 82);
    // Both rules come after the tool pictures, which also start at 41 and would otherwise cover
    // them.
    c.rect_colour(f.px + 4, f.py + 41, f.px + f.sx - 5, f.py + 41, kBarLine);
    c.rect_colour(f.px + 4, f.py + 42, f.px + f.sx - 5, f.py + 42, kWhite);
    status_bar(c, f, "For Help, click Help Topics on the Help Menu.");
}

}  // namespace rd
