#include "nt4/desktop/window_frame.h"

#include "core/descriptor_table.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "look/bevels.h"
#include "look/pieces.h"
#include "nt4/desktop/content.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/menu_bar.h"
#include "nt4/look/look_nt4.h"

namespace rd {

namespace {

constexpr const char* kCaptionButtons = "J95bbar1";
constexpr const char* kTitleIcons = "JNT4minicon1";
constexpr int kTitleIconDx = 5, kTitleIconDy = 4;
// The caption buttons' pictures are 14 high.
constexpr int kCaptionButtonH = 14;

// A caption button's pictures in J95bbar1: shown, held down, greyed (-1 none).
struct CaptionFrames {
    int shown, pressed, greyed;
};
// clang-format off
constexpr CaptionFrames kClose    = {.shown = 1, .pressed = 8,  .greyed = 0};
constexpr CaptionFrames kMaximise = {.shown = 3, .pressed = 10, .greyed = 6};
constexpr CaptionFrames kRestore  = {.shown = 4, .pressed = 11, .greyed = 6};
constexpr CaptionFrames kMinimise = {.shown = 5, .pressed = 12, .greyed = 7};
constexpr CaptionFrames kHelp     = {.shown = 2, .pressed = 9,  .greyed = -1};
// clang-format on

enum class Shown { None, Shown, Greyed };

// A shown button looks held down while the left button is held with the
// pointer's tip on it, on any window; only the close box acts, elsewhere.
void caption_button(Game& g, const CaptionFrames& f, Shown state, int x, int y) {
    if (state == Shown::None) return;
    int frame = f.greyed;
    if (state == Shown::Shown) {
        const bool held = g.clked > 0 && hit_drawn_box(g, x, y, kCaptionButtonWNt4, kCaptionButtonH);
        frame = held ? f.pressed : f.shown;
    }
    if (frame >= 0) g.cv.sprite(kCaptionButtons, frame, x, y);
}

// Close: 1 shown, 0 greyed, -1 none. Minimise and maximise: 1 shown, -1 greyed, 0 none.
Shown close_state(int code) { return code == 1 ? Shown::Shown : code == 0 ? Shown::Greyed : Shown::None; }
Shown box_state(int code) { return code == 1 ? Shown::Shown : code == -1 ? Shown::Greyed : Shown::None; }

void caption_buttons(Game& g, int w) {
    const int right = g.W31PX[w] + g.W31SX[w];
    const int y = g.W31PY[w] + kCaptionButtonTopNt4;
    caption_button(g, kClose, close_state(g.XPBUTTONCLOSE), right - kCloseFromRightNt4, y);
    caption_button(g, g.W31MX[w] == 1 ? kRestore : kMaximise, box_state(g.XPBUTTONMAX), right - kMaximiseFromRightNt4, y);
    caption_button(g, kMinimise, box_state(g.XPBUTTONMIN), right - kMinimiseFromRightNt4, y);
    if (g.XPBUTTONHELP == 1) {
        const bool alone = g.XPBUTTONMAX == 0 && g.XPBUTTONMIN == 0;
        caption_button(g, kHelp, Shown::Shown, right - (alone ? kMaximiseFromRightNt4 : kHelpFromRightNt4), y);
    }
}

void frame_and_face(Game& g, const Look& look, int x, int y, int w, int h) {
    draw_bevel(g.cv, Rect::sized(x, y, w, h), bevels::window_frame(look.roles));
}

}  // namespace

bool in_splash_state_nt4(const Game& g, int w) { return (w == 13 || w == 19 || w == 25) && g.MULTIP[w].equals(0); }

void JNT4WC(Game& g, int w) {
    g.window = w;
    // A splash is its window's content alone, drawn even while the window is
    // minimised, so that it runs out on its own clock.
    if (in_splash_state_nt4(g, w)) {
        JNT4CON(g, w);
        return;
    }
    if (w < 0 || w >= kWindows || g.W31MZ[w] != 0) return;

    const Look& look = look_nt4::look_of(g);
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w];
    frame_and_face(g, look, px, py, sx, g.W31SY[w]);
    JNT4WEXT(g, w);
    title_bar(g.cv, look, px, py, sx, g.XPWNAME, g.JXPWactive == w, g.XPICOP >= 0);
    caption_buttons(g, w);
    JNT4WM(g);
    // The client area may draw a box over it through JNT4WC: `window` and the
    // descriptor are then the box's, and the icon below goes where they say.
    JNT4CON(g, w);
    if (g.XPICOP >= 0)
        g.cv.sprite(kTitleIcons, g.XPICOP, g.W31PX[g.window] + kTitleIconDx, g.W31PY[g.window] + kTitleIconDy);
}

void JNT4WCI(Game& g, int kind, int x, int y, int w, int h, std::string_view title) {
    keep_child_dialog(g, kind, x, y, w, h, title);

    const Look& look = look_nt4::kDesktopLook;
    frame_and_face(g, look, x, y, w, h);
    title_bar(g.cv, look, x, y, w, title, true, false);
    if (g.XPBUTTONCLOSE == 1)
        caption_button(g, kClose, Shown::Shown, x + w - kCloseFromRightNt4, y + kCaptionButtonTopNt4);
    // The dialog's contents are drawn here by its owner's painter.
}

}  // namespace rd
