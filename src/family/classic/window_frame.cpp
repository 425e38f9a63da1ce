#include "family/classic/window_frame.h"

#include "core/descriptor_table.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "look/bevels.h"
#include "look/pieces.h"

namespace rd {

namespace {

enum class Shown { None, Shown, Greyed };

// Close: 1 shown, 0 greyed, -1 none. Minimise and maximise: 1 shown, -1 greyed, 0 none.
Shown close_state(int code) { return code == 1 ? Shown::Shown : code == 0 ? Shown::Greyed : Shown::None; }
Shown box_state(int code) { return code == 1 ? Shown::Shown : code == -1 ? Shown::Greyed : Shown::None; }

// Where the edition shows presses, a shown button looks held down while the
// left button is held with the pointer's tip on it, on any window; only the
// close box acts, elsewhere.
void caption_button(Game& g, const ClassicFrame& f, const CaptionFrames& b, Shown state, int x, int y) {
    if (state == Shown::None) return;
    int frame = b.greyed;
    if (state == Shown::Shown) {
        const bool held = f.shows_press && g.clked > 0 && hit_drawn_box(g, x, y, f.button_w, f.button_h);
        frame = held ? b.pressed : b.shown;
    }
    if (frame >= 0) g.cv.sprite(f.caption_buttons, frame, x, y);
}

void caption_buttons(Game& g, const ClassicFrame& f, int w) {
    const CaptionPlaces& at = f.places;
    const int right = g.W31PX[w] + g.W31SX[w];
    const int y = g.W31PY[w] + at.top;
    caption_button(g, f, f.buttons.close, close_state(g.XPBUTTONCLOSE), right - at.close, y);
    caption_button(g, f, g.W31MX[w] == 1 ? f.buttons.restore : f.buttons.maximise, box_state(g.XPBUTTONMAX), right - at.maximise, y);
    caption_button(g, f, f.buttons.minimise, box_state(g.XPBUTTONMIN), right - at.minimise, y);
    if (g.XPBUTTONHELP == 1) {
        const bool alone = g.XPBUTTONMAX == 0 && g.XPBUTTONMIN == 0;
        caption_button(g, f, f.buttons.help, Shown::Shown, right - (alone ? at.maximise : at.help), y);
    }
}

void frame_and_face(Game& g, const Look& look, int x, int y, int w, int h) {
    draw_bevel(g.cv, Rect::sized(x, y, w, h), bevels::window_frame(look.roles));
}

void title_icon(Game& g, const ClassicFrame& f, int icon, int x, int y) {
    if (icon >= 0) g.cv.sprite(f.title_icons, icon, x + f.icon_dx, y + f.icon_dy);
}

}  // namespace

void classic_window_frame(Game& g, int w, const ClassicFrame& f) {
    g.window = w;
    // A splash is its window's content alone, drawn even while the window is
    // minimised, so that it runs out on its own clock.
    if (f.splash(g, w)) {
        f.contents(g, w);
        return;
    }
    if (w < 0 || w >= kWindows || g.W31MZ[w] != 0) return;

    const Look& look = f.look(g);
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w];
    frame_and_face(g, look, px, py, sx, g.W31SY[w]);
    f.extension(g, w);
    // The contents may rewrite the descriptor; keep the icon this frame began with.
    const int icon = g.XPICOP;
    title_bar(g.cv, look, px, py, sx, g.XPWNAME, g.JXPWactive == w, icon >= 0);
    caption_buttons(g, f, w);
    f.menu_bar(g);
    f.contents(g, w);
    if (f.icon_after_contents) title_icon(g, f, g.XPICOP, g.W31PX[g.window], g.W31PY[g.window]);
    else title_icon(g, f, icon, px, py);
}

void classic_child_frame(Game& g, int kind, int x, int y, int w, int h, std::string_view title,
                         const ClassicFrame& f) {
    keep_child_dialog(g, kind, x, y, w, h, title);

    frame_and_face(g, *f.child_look, x, y, w, h);
    title_bar(g.cv, *f.child_look, x, y, w, title, true, false);
    if (f.child_close_always || g.XPBUTTONCLOSE == 1)
        caption_button(g, f, f.buttons.close, Shown::Shown, x + w - f.places.close, y + f.places.top);
    if (f.child_contents) f.child_contents(g, kind);
}

}  // namespace rd
