// Power-off: the picture collapses as a tube's did, to a bright line and then
// a dot that fades, and the machine stays dark until a press (or Enter)
// switches it on again.
#include <algorithm>

#include "core/game.h"
#include "core/screens/machine.h"
#include "core/screens/machine_screens.h"
#include "core/screens/text_mode.h"

namespace rd {

namespace {

// clang-format off
constexpr int kShrinkFrames = 6;   // the picture narrows to a line
constexpr int kLineFrames   = 8;   // the line narrows to a dot
constexpr int kDotFrames    = 16;  // the dot fades
// clang-format on

void paint_collapse(Game& g, int t) {
    const int w = kTextScreenW, h = kTextScreenH;
    const int cx = w / 2, cy = h / 2;
    g.cv.set_colour(kTextWhite);
    if (t < kShrinkFrames) {
        const int half = std::max(1, (h / 2) * (kShrinkFrames - t) / (kShrinkFrames * 4));
        g.cv.set_alpha(0.85);
        g.cv.fill_box(0, cy - half, w, half * 2);
    } else if (t < kShrinkFrames + kLineFrames) {
        const int half = std::max(2, (w / 2) * (kShrinkFrames + kLineFrames - t) / kLineFrames);
        g.cv.fill_box(cx - half, cy - 1, half * 2, 2);
    } else if (t < kShrinkFrames + kLineFrames + kDotFrames) {
        const int left = kShrinkFrames + kLineFrames + kDotFrames - t;
        g.cv.set_alpha(static_cast<double>(left) / kDotFrames);
        g.cv.fill_box(cx - 2, cy - 2, 4, 4);
    }
    g.cv.set_alpha(1.0);
}

// Presses while the picture is still collapsing are the tail of the shut-down.
bool dark(const Game& g) { return g.global._bios_time >= kShrinkFrames + kLineFrames + kDotFrames; }

}  // namespace

void paint_power_off(Game& g) {
    begin_text_screen(g);
    paint_collapse(g, g.global._bios_time);
}

void press_power_off(Game& g) {
    if (dark(g)) power_on(g);
}

void key_power_off(Game& g, Key k) {
    if (k == Key::Enter && dark(g)) power_on(g);
}

}  // namespace rd
