/*
 * Draws the buttons, tabs, wells and text that several program windows are built from. Callers
 * give boxes measured from a window's corner, and on_screen shifts them by that window's current
 * place before anything is drawn. The button and well primitives are the exception: they take
 * screen boxes as given. Rect edges x2 and y2 lie one past the last pixel, which is why the
 * drawing calls subtract 1.
 */
#include "xp/programs/face_parts.h"

#include "core/game.h"
#include "xp/look/look_xp.h"
#include "xp/look/push_button.h"

namespace rd {

namespace {

constexpr int kFieldFrame = make_colour(127, 157, 185);
// The text height assumed when centring; it is not measured from the font.
constexpr int kTextH = 10;
constexpr int kPage = make_colour(252, 252, 254);
constexpr int kTabEdge = make_colour(145, 155, 156);
constexpr int kTabGlow = make_colour(255, 200, 60);

}  // namespace

// The caption is measured in the current font, so the font must be set before the call. In a box
// 55 by 17 a caption 21 wide starts at dx 17 and dy 3. One wider than the box gets a negative dx
// and spills out on both sides.
void centred_button_xp(Game& g, const Rect& box, std::string_view caption, int colour) {
    const int dx = (box.w() - g.cv.text_width(caption)) / 2;
    const int dy = (box.h() - kTextH) / 2;
    JXPBT(g, box.x1, box.y1, 1, box.w(), box.h(), caption, dx, dy, colour);
}

void white_well_xp(Game& g, const Rect& box) {
    g.cv.rect_colour(box.x1, box.y1, box.x2 - 1, box.y2 - 1, look_xp::kWhite);
    g.cv.rect_colour(box.x1, box.y1, box.x2 - 1, box.y2 - 1, kFieldFrame, true);
}

void face_buttons_xp(Game& g, int w, std::span<const FaceControlXp> buttons) {
    g.cv.set_font("sans7");
    for (const FaceControlXp& b : buttons) centred_button_xp(g, on_screen(g, w, b.box), b.caption, look_xp::kBlack);
}

void face_tabs_xp(Game& g, int w, std::span<const FaceControlXp> tabs, int chosen, int panel_right, int panel_bottom) {
    // The first tab's box supplies the panel's left and top edges, so an empty row has nothing to
    // draw from.
    if (tabs.empty()) return;
    const int bottom = tabs.front().box.y2;
    // The page: white-edged panel under the tabs, the chosen tab opening onto it.
    const Rect panel = on_screen(g, w, {.x1 = tabs.front().box.x1, .y1 = bottom, .x2 = panel_right, .y2 = panel_bottom});
    // The panel is painted before the tabs so that the chosen one can later rub out part of its
    // top edge.
    g.cv.rect_colour(panel.x1, panel.y1, panel.x2 - 1, panel.y2 - 1, kPage);
    g.cv.rect_colour(panel.x1, panel.y1, panel.x2 - 1, panel.y2 - 1, kTabEdge, true);
    g.cv.set_font("sans7");
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const bool forward = i == chosen;
        Rect t = on_screen(g, w, tabs[static_cast<size_t>(i)].box);
        // Tabs that are not chosen start two pixels lower, which makes the chosen one look taller.
        // Their captions, centred in the shorter box, drop by a pixel too.
        if (!forward) t.y1 += 2;
        g.cv.rect_colour(t.x1, t.y1, t.x2 - 1, t.y2 - (forward ? 0 : 1), forward ? kPage : look_xp::kFace);
        g.cv.rect_colour(t.x1, t.y1, t.x2 - 1, t.y2 - 1, kTabEdge, true);
        if (forward) {
            // The chosen tab's orange top and its open bottom.
            g.cv.rect_colour(t.x1, t.y1, t.x2 - 1, t.y1 + 1, kTabGlow);
            // Covers the tab's own bottom line and the panel's top line below it, leaving the side
            // edges whole. With the tab's y2 at 40 these are rows 39 and 40.
            g.cv.rect_colour(t.x1 + 1, t.y2 - 1, t.x2 - 2, t.y2, kPage);
        }
        const int dx = (t.w() - g.cv.text_width(tabs[static_cast<size_t>(i)].caption)) / 2;
        g.cv.text_colour(t.x1 + dx, t.y1 + (t.h() - kTextH) / 2, tabs[static_cast<size_t>(i)].caption, look_xp::kBlack);
    }
}

void face_text_xp(Game& g, int w, int x, int y, std::string_view text) {
    g.cv.set_font("sans7");
    g.cv.text_colour(g.W31PX[w] + x, g.W31PY[w] + y, text, look_xp::kBlack);
}

Rect on_screen(const Game& g, int w, const Rect& box) { return box.moved(g.W31PX[w], g.W31PY[w]); }

}  // namespace rd
