/*
 * Draws either the menu or a game screen, by the window's MULTIP value. Drawing the menu sets the
 * shared count multipurposes to 0, and each draw of a game screen raises it until it reaches
 * kPurbleLoadingFrames, so passing through the menu is what makes the loading picture show again.
 * Lit pictures are laid over the full picture while the pointer is on their boxes, so the full
 * picture has to be drawn first.
 */
#include "vista/windows/purble_place.h"

#include "core/game.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/panel_clicks.h"
#include "vista/shell/window_boxes.h"

namespace rd {

namespace {

// clang-format off
constexpr int kStripFill = 15790320, kStripEdge = 10590614, kWhite = 16777215;
constexpr int kPictureX = 4, kPictureY = 40, kPictureH = 277;
constexpr int kLoadingFrame = 0, kMenuFrame = 1, kKitchenFrame = 2;
constexpr int kHintToShow = 0;  // MULTIP2[47] until the hint is closed

// Each menu choice's lit picture, over the box it answers in.
struct LitChoice {
    // A reference, not a copy: the box tested for the pointer is the named one itself, so a change
    // to it moves the lit area too, but not the sprite's own place below.
    const Rect& box;
    const char* sprite;
    int x, y;
};
constexpr LitChoice kChoices[] = {
    {kPurbleLeftChoice,   "JVIpurble_option1", 10,  93},
    {kPurbleMiddleChoice, "JVIpurble_option2", 133, 128},
    {kPurbleRightChoice,  "JVIpurble_option3", 307, 117},
    {kPurbleExitChoice,   "JVIpurble_option4", 6,   246},
};
struct Placed {
    const char* sprite;
    int x, y;
};
constexpr Placed kLitExit  = {"JVIpurble_gexit1", 4,  40};
constexpr Placed kHintSign = {"JVIpurble_hint0",  35, 83};
constexpr Placed kBoard    = {"JVIpurble_g0",     74, 112};
constexpr Placed kHint     = {"JVIpurble_hint1",  25, 83};
// clang-format on

void status_strip(Canvas& c, int px, int py, int sx, int sy) {
    // Fill first, then two outlines, the white one 1 px inside the darker edge. Drawn the other
    // way round, the fill would cover both.
    c.rect_colour(px + 4, py + sy - 25, px + sx - 5, py + sy - 5, kStripFill);
    c.rect_colour(px + 4, py + sy - 25, px + sx - 5, py + sy - 5, kStripEdge, true);
    c.rect_colour(px + 5, py + sy - 24, px + sx - 6, py + sy - 6, kWhite, true);
}

void put(Canvas& c, const Placed& p, int px, int py) { c.sprite(p.sprite, 0, px + p.x, py + p.y); }

}  // namespace

void draw_purble_place_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    status_strip(c, px, py, sx, sy);
    const auto picture = [&](int frame) {
        // The width follows the window, leaving 4 px at each side, while the height is fixed at
        // 277.
        c.sprite_stretched("JVIpurb_loading", frame, px + kPictureX, py + kPictureY, sx - 2 * kPictureX, kPictureH);
    };
    if (g.MULTIP[w].equals(kPurbleMenu)) {
        g.multipurposes = 0;
        picture(kMenuFrame);
        for (const LitChoice& choice : kChoices)
            if (on_window_box(g, w, choice.box)) c.sprite(choice.sprite, 0, px + choice.x, py + choice.y);
        return;
    }
    // The count stops at the limit instead of growing on. From 0, the first 99 draws leave it at 1
    // to 99 and show the loading picture; the 100th makes it 100 and falls through to the kitchen.
    if (g.multipurposes < kPurbleLoadingFrames) ++g.multipurposes;
    if (g.multipurposes < kPurbleLoadingFrames) {
        picture(kLoadingFrame);
        return;
    }
    picture(kKitchenFrame);
    if (on_window_box(g, w, kPurbleGameExit)) put(c, kLitExit, px, py);
    put(c, kHintSign, px, py);
    put(c, kBoard, px, py);
    if (g.MULTIP2[w].equals(kHintToShow)) put(c, kHint, px, py);
}

}  // namespace rd
