#include "xp/shell/window_frame.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "xp/look/look_xp.h"
#include "xp/shell/contents.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/left_pane.h"
#include "xp/shell/menu_bar.h"
#include "xp/shell/toolbar.h"

namespace rd {

namespace {

// clang-format off
constexpr int kBarH = 22, kCapW = 6, kBorderW = 4, kBodyTop = 10;
constexpr int kIconDx = 5, kIconDy = 5;
constexpr int kLinkTextLimit = 25;  // the task pane's links longer than this are cut

// The bodies of the calculator, Paint, the registry editor and WordPad.
constexpr int kPaleBodies[] = {9, 17, 21, 29};
constexpr int kBodyFrame = 2, kPaleBodyFrame = 9;

// One caption box: its place, when it shows, its frame and its frame under
// the pointer (-1 none), the frames by the window's code and maximised state.
enum class Code { Close, Max, Min, Help };
struct CaptionBox {
    Code code;
    int value;            // the descriptor's code that shows this box
    int dx;
    int frame, lit;
    int maximised_frame = -1, maximised_lit = -1;  // another look while maximised
};
constexpr CaptionBox kCaptionBoxes[] = {
    {.code = Code::Close, .value = 1,  .dx = kCaptionCloseDx, .frame = 2,  .lit = 7},
    {.code = Code::Close, .value = -1, .dx = kCaptionCloseDx, .frame = 2,  .lit = 7},
    {.code = Code::Close, .value = 0,  .dx = kCaptionCloseDx, .frame = 11, .lit = -1},
    {.code = Code::Max,   .value = 1,  .dx = kCaptionMaxDx,   .frame = 1,  .lit = 6, .maximised_frame = 3, .maximised_lit = 8},
    {.code = Code::Max,   .value = -1, .dx = kCaptionMaxDx,   .frame = 10, .lit = -1},
    {.code = Code::Min,   .value = 1,  .dx = kCaptionMinDx,   .frame = 0,  .lit = 5},
    {.code = Code::Help,  .value = 1,  .dx = kCaptionMaxDx,   .frame = 4,  .lit = 9},
};
// clang-format on

int code_of(const Game& g, Code code) {
    switch (code) {
        case Code::Close: return g.XPBUTTONCLOSE;
        case Code::Max: return g.XPBUTTONMAX;
        case Code::Min: return g.XPBUTTONMIN;
        case Code::Help: return g.XPBUTTONHELP;
    }
    return 0;
}

bool pale_body(int w) {
    for (int p : kPaleBodies)
        if (p == w) return true;
    return false;
}

void caption_buttons(Game& g, int w, int px, int py, int sx) {
    const bool maximised = g.W31MX[w] == 1;
    for (const CaptionBox& b : kCaptionBoxes) {
        if (code_of(g, b.code) != b.value) continue;
        const int x = px + sx - b.dx, y = py + kCaptionDy;
        const bool alt = maximised && b.maximised_frame >= 0;
        const int lit = alt ? b.maximised_lit : b.lit;
        const bool under = lit >= 0 && hit_drawn_box(g, x, y, kCaptionSize, kCaptionSize);
        g.cv.sprite("JXPwindow_button1", under ? lit : alt ? b.maximised_frame : b.frame, x, y);
    }
}

void title_bar(Game& g, int w, int px, int py, int sx, int sy) {
    const bool active = g.JXPWactive == w;
    Canvas& c = g.cv;
    c.sprite("JXPwindow_bar1", active ? 0 : 2, px, py);
    c.sprite_stretched("JXPwindow_barbody1", active ? 0 : 1, px + kCapW, py, sx - 2 * kCapW, kBarH);
    c.sprite("JXPwindow_bar1", active ? 1 : 3, px + sx - kCapW, py);
    c.sprite_stretched("JXPwindow_border1", active ? 0 : 2, px, py + kBarH, kBorderW, sy - kBarH);
    c.sprite_stretched("JXPwindow_border1", active ? 1 : 3, px + sx - kBorderW, py + kBarH, kBorderW, sy - kBarH);
    // A maximised window's bottom lies under the taskbar; it has no bottom border.
    if (g.W31MX[w] == 0) c.sprite_stretched("JXPwindow_bottom1", active ? 0 : 1, px + 2, py + sy - kBorderW, sx - 4, kBorderW);
}

void title(Game& g, int px, int py) {
    const TitleBarLook& t = look_xp::kDesktopLook.title;
    if (g.XPICOP >= 0) g.cv.sprite("JXPwindow_baricon1", g.XPICOP, px + kIconDx, py + kIconDy);
    g.cv.set_font(t.font);
    g.cv.set_colour(t.active_text);
    g.cv.set_halign(HAlign::Left);
    g.cv.text(px + (g.XPICOP >= 0 ? t.icon_text_dx : t.text_dx), py + t.text_dy, g.XPWNAME);
}

}  // namespace

void JXPWC(Game& g, int w) {
    g.window = w;
    g.limitxtnv = kLinkTextLimit;
    if (g.W31MZ[w] != 0) return;
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    g.cv.sprite_stretched("JXPwindow_body1", pale_body(w) ? kPaleBodyFrame : kBodyFrame, px, py + kBodyTop, sx, sy - kBodyTop);
    JXPWEXT(g, w);
    // What the window holds stays inside it: a pane taller than a short
    // window is cut at its bottom edge.
    g.cv.push_clip(Rect::sized(px, py, sx, sy));
    JXPWTOOL(g);
    // The toolbar may have turned the pane; it shows at once.
    if (explorer_window_xp(w)) g.align = contents_shift_xp(g, w);
    draw_left_pane_xp(g);
    JXPWM(g);
    JXPWCON(g);
    g.cv.pop_clip();
    // The frame goes over whatever the contents drew over its edges.
    title_bar(g, w, px, py, sx, sy);
    caption_buttons(g, w, px, py, sx);
    title(g, px, py);
}

}  // namespace rd
