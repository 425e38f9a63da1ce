/*
 * Asks whether to leave Windows, using J31mactive as the only record that the box is up. Drawing
 * and hit testing share the same rectangles through on_box, so a button moved in the constants is
 * moved for both.
 */
#include "win31/shell/exit_box.h"

#include <string_view>

#include "core/game.h"
#include "core/hit_test.h"
#include "look/scheme31.h"
#include "win31/shell/phase.h"
#include "win31/windows/dialog_frame.h"
#include "win31/windows/push_button.h"

namespace rd {

namespace {

// clang-format off
constexpr Rect kBox       = Rect::sized(115, 128, 250, 100);
// Moved by on_box to the screen: 115 + 52 and 128 + 66 put the button's corner at 167, 194.
constexpr Rect kOk        = Rect::sized(52, 66, 62, 22);   // from the box's corner
constexpr Rect kCancel    = Rect::sized(136, 66, 62, 22);
constexpr int  kTextX     = 24, kTextY = 34;
constexpr std::string_view kTitle = "Exit Windows";
constexpr std::string_view kText  = "This will end your Windows session.";
// clang-format on

Rect on_box(const Rect& r) { return r.moved(kBox.x1, kBox.y1); }

}  // namespace

void open_exit_box_31(Game& g) {
    g.J31mactive = kExitBox31;
    // Closes any open menu, which would otherwise still be drawn under the box.
    g.J31menuv1 = 0;
}

bool exit_box_up_31(const Game& g) { return g.J31mactive == kExitBox31; }

void paint_exit_box_31(Game& g) {
    paint_dialog_frame31(g, kBox, kTitle);
    g.cv.text_colour(kBox.x1 + kTextX, kBox.y1 + kTextY, kText, look31::kBlack);
    paint_push_button31(g, on_box(kOk), "OK", true);
    paint_push_button31(g, on_box(kCancel), "Cancel", false);
}

void press_exit_box_31(Game& g) {
    if (hit_drawn(g, on_box(kOk))) {
        // Cleared before leaving, since the change to the prompt does not touch J31mactive and the
        // box would still count as up.
        g.J31mactive = 0;
        leave_windows_31(g);
    } else if (hit_drawn(g, on_box(kCancel))) {
        g.J31mactive = 0;
    }
}

}  // namespace rd
