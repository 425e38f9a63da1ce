/*
 * Places, hit-tests and paints the frame around a 3.1 window. The box functions turn a frame's
 * geometry and a width into rectangles relative to the window's corner; the pointer test and the
 * caption painter both shift those boxes by W31PX and W31PY. Painting goes body first, then
 * caption, then title text, because the body fills the whole window rectangle and the bar would
 * cover text drawn earlier. Position, size, maximised state and the active window are read from
 * Game and not changed here.
 */
#include "win31/windows/window_frame.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "look/scheme31.h"

namespace rd {

namespace {

constexpr std::string_view kSwatches = "J31windows_1";
constexpr std::string_view kButtons = "J31button1";
// J31windows_1: the frame is drawn from plain swatches.
constexpr int kLineSwatch = 0, kInsideSwatch = 2, kBorderSwatch = 3;
constexpr int kButtonW = 13;

// Program Manager lights with any of its groups; the range runs through 6,
// the number without a window, so nothing between the groups and the
// programs counts as a program.
constexpr int kLastShellNumber = 6;
bool program_manager_or_group_active(const Game& g) {
    return g.J31winac >= kProgramManager31 && g.J31winac <= kLastShellNumber;
}

void swatch(Game& g, int frame, int x, int y, int w, int h) { g.cv.sprite_stretched(kSwatches, frame, x, y, w, h); }

// The eight strokes across the sizable border 18 px in from each corner, which
// mark where a drag would size the window from its corner.
struct Notch {
    bool from_right, from_bottom;
    int dx, dy, w, h;
};

// clang-format off
constexpr Notch kNotches[] = {
    {.from_right = true,  .from_bottom = false, .dx = 19, .dy = 0,  .w = 1, .h = 4},
    {.from_right = true,  .from_bottom = false, .dx = 4,  .dy = 18, .w = 4, .h = 1},
    {.from_right = false, .from_bottom = false, .dx = 18, .dy = 0,  .w = 1, .h = 4},
    {.from_right = false, .from_bottom = false, .dx = 0,  .dy = 18, .w = 4, .h = 1},
    {.from_right = false, .from_bottom = true,  .dx = 18, .dy = 4,  .w = 1, .h = 4},
    {.from_right = false, .from_bottom = true,  .dx = 0,  .dy = 18, .w = 4, .h = 1},
    {.from_right = true,  .from_bottom = true,  .dx = 19, .dy = 4,  .w = 1, .h = 4},
    {.from_right = true,  .from_bottom = true,  .dx = 4,  .dy = 18, .w = 4, .h = 1},
};
// clang-format on

void paint_notches(Game& g, int x, int y, int sx, int sy) {
    // Offsets count back from the far edge for right and bottom strokes. In a window 388 wide the
    // left stroke stands at column 18 and the right one at 388 - 19 = 369, which is also 18
    // columns in from the last column, 387.
    for (const Notch& n : kNotches)
        swatch(g, kLineSwatch, x + (n.from_right ? sx - n.dx : n.dx), y + (n.from_bottom ? sy - n.dy : n.dy), n.w, n.h);
}

}  // namespace

// The bar runs the full width between the insets, underneath the caption buttons. At width 388 on
// the sizable frame it starts at 5 and is 378 wide.
Rect title_bar_box(const FrameGeometry31& f, int sx) { return Rect::sized(f.inset, f.inset, sx - 2 * f.inset, kTitleBarHeight31); }
Rect control_menu_box(const FrameGeometry31& f) { return Rect::sized(f.inset, f.inset, kButtonW, kTitleBarHeight31); }
// At width 388 on the sizable frame this box starts at 356 and the maximise box at 370. Each is 13
// wide, so one column of the bar shows between them.
Rect minimise_box(const FrameGeometry31& f, int sx) { return Rect::sized(sx - f.minimise_from_right, f.inset, kButtonW, kTitleBarHeight31); }
Rect maximise_box(const FrameGeometry31& f, int sx) {
    // Without this return, a 0 would give a 13-px box starting at the window's right edge, which
    // is not empty and so would be drawn and hit.
    if (f.maximise_from_right == 0) return {};
    return Rect::sized(sx - f.maximise_from_right, f.inset, kButtonW, kTitleBarHeight31);
}

FrameControl31 frame_control_at31(const Game& g, int w) {
    const Window31* row = window31(w);
    // This has to come before the W31 arrays are read, since w may be a number without a window.
    if (row == nullptr) return FrameControl31::None;
    const FrameGeometry31& f = frame_geometry(row->frame);
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w];
    if (hit_drawn(g, control_menu_box(f).moved(x, y))) return FrameControl31::ControlMenu;
    if (hit_drawn(g, minimise_box(f, sx).moved(x, y))) return FrameControl31::Minimise;
    const Rect maximise = maximise_box(f, sx);
    if (!maximise.empty() && hit_drawn(g, maximise.moved(x, y))) return FrameControl31::MaximiseRestore;
    // The bar's box also covers the buttons' boxes, so it is tested last; earlier it would take
    // their presses. Border, menu bar and inside give None.
    if (hit_drawn(g, title_bar_box(f, sx).moved(x, y))) return FrameControl31::TitleBar;
    return FrameControl31::None;
}

bool title_bar_active31(const Game& g, int w) {
    // exec_J31 sets J31mactive to 109 or more for an applet's box, which turns every bar inactive.
    if (g.J31mactive >= 1) return false;
    return w == kProgramManager31 ? program_manager_or_group_active(g) : g.J31winac == w;
}

bool title_text_white31(const Game& g, int w) {
    // Program Manager skips the modal test. With group 2 active and a box up, its text stays white
    // on an inactive bar, while group 2's own text takes the inactive colour.
    return w == kProgramManager31 ? program_manager_or_group_active(g) : title_bar_active31(g, w);
}

void paint_window_frame31(Game& g, int w) {
    paint_frame_body31(g, w);
    paint_frame_caption31(g, w);
}

void paint_frame_body31(Game& g, int w) {
    const Window31* row = window31(w);
    if (row == nullptr) return;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];

    // The dark outline, then (sizable) the grey border and its inner outline,
    // then the white inside.
    swatch(g, kLineSwatch, x, y, sx, sy);
    // Each fill lies inside the one before and leaves a rim of it showing: one pixel of outline,
    // three of border (1 to 3), one of inner line (4). The inside starts at 5, which must stay
    // equal to the sizable frame's inset.
    if (row->frame == Frame31::Sizable) {
        swatch(g, kBorderSwatch, x + 1, y + 1, sx - 2, sy - 2);
        swatch(g, kLineSwatch, x + 4, y + 4, sx - 8, sy - 8);
        swatch(g, kInsideSwatch, x + 5, y + 5, sx - 10, sy - 10);
    } else {
        // The single outline pixel matches the fixed frame's inset of 1.
        swatch(g, kInsideSwatch, x + 1, y + 1, sx - 2, sy - 2);
    }
}

void paint_frame_caption31(Game& g, int w) {
    const Window31* row = window31(w);
    if (row == nullptr) return;
    const FrameGeometry31& f = frame_geometry(row->frame);
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];

    const TitleBarLook& bar = look31::kLook31.title;
    const Rect title = title_bar_box(f, sx).moved(x, y);
    const bool active = title_bar_active31(g, w);
    g.cv.sprite_stretched(bar.sprite, active ? bar.active_frame : bar.inactive_frame, title.x1, title.y1, title.w(), title.h());

    const Rect control = control_menu_box(f).moved(x, y);
    g.cv.sprite(kButtons, static_cast<int>(CaptionButton31::ControlMenu), control.x1, control.y1);
    const Rect minimise = minimise_box(f, sx).moved(x, y);
    g.cv.sprite(kButtons, static_cast<int>(CaptionButton31::Minimise), minimise.x1, minimise.y1);
    const Rect maximise = maximise_box(f, sx);
    if (!maximise.empty()) {
        const auto glyph = g.W31MX[w] == 1 ? CaptionButton31::Restore : CaptionButton31::Maximise;
        g.cv.sprite(kButtons, static_cast<int>(glyph), x + maximise.x1, y + maximise.y1);
    }

    if (row->menu_bar) swatch(g, kLineSwatch, x + f.inset, y + f.menu_line_y, sx - 2 * f.inset, 1);
    // The strokes lie on the border the body has painted, so the body must not be drawn after
    // them.
    if (row->frame == Frame31::Sizable) paint_notches(g, x, y, sx, sy);
}

void paint_window_title31(Game& g, int w, std::string_view title, int k) {
    const Window31* row = window31(w);
    if (row == nullptr) return;
    const TitleBarLook& bar = look31::kLook31.title;
    g.cv.set_font(bar.font);
    g.cv.set_halign(HAlign::Left);
    const int colour = title_text_white31(g, w) ? bar.active_text : bar.inactive_text;
    // The text is left-aligned, so k alone centres it and has to suit the title's width. Program
    // Manager at width 388 with k = 70 starts at 194 - 70 = 124 from its left edge.
    g.cv.text_colour(g.W31PX[w] + g.W31SX[w] / 2 - k, g.W31PY[w] + frame_geometry(row->frame).title_text_y, title, colour);
}

}  // namespace rd
