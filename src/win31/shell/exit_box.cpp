#include "win31/shell/exit_box.h"

#include <string_view>

#include "core/game.h"
#include "core/hit_test.h"
#include "look/scheme31.h"
#include "win31/shell/phase.h"
#include "win31/windows/push_button.h"

namespace rd {

namespace {

constexpr std::string_view kSwatches = "J31windows_1";
constexpr int kLineSwatch = 0, kHighlightSwatch = 1, kInsideSwatch = 2;
constexpr std::string_view kButtons = "J31button1";
constexpr int kControlMenuButton = 0;

// clang-format off
constexpr Rect kBox       = Rect::sized(115, 128, 250, 100);
constexpr int  kBorder    = 4;                       // the outline and the dialog frame's band
constexpr int  kTitleH    = 14;
constexpr Rect kOk        = Rect::sized(52, 66, 62, 22);   // from the box's corner
constexpr Rect kCancel    = Rect::sized(136, 66, 62, 22);
constexpr int  kTextX     = 24, kTextY = 34;
constexpr std::string_view kTitle = "Exit Windows";
constexpr std::string_view kText  = "This will end your Windows session.";
// clang-format on

void swatch(Game& g, int frame, const Rect& r) { g.cv.sprite_stretched(kSwatches, frame, r.x1, r.y1, r.w(), r.h()); }

Rect on_box(const Rect& r) { return r.moved(kBox.x1, kBox.y1); }

}  // namespace

void open_exit_box_31(Game& g) {
    g.J31mactive = kExitBox31;
    g.J31menuv1 = 0;
}

bool exit_box_up_31(const Game& g) { return g.J31mactive == kExitBox31; }

void paint_exit_box_31(Game& g) {
    // The dialog frame: a dark outline round a band of the active title's
    // colour, then the title bar and the white inside.
    swatch(g, kLineSwatch, kBox);
    swatch(g, kHighlightSwatch, Rect::sized(kBox.x1 + 1, kBox.y1 + 1, kBox.w() - 2, kBox.h() - 2));
    const Rect inside = Rect::sized(kBox.x1 + kBorder, kBox.y1 + kBorder, kBox.w() - 2 * kBorder, kBox.h() - 2 * kBorder);
    swatch(g, kLineSwatch, inside);
    swatch(g, kInsideSwatch, Rect::sized(inside.x1 + 1, inside.y1 + kTitleH + 1, inside.w() - 2, inside.h() - kTitleH - 2));
    const TitleBarLook& bar = look31::kLook31.title;
    g.cv.sprite_stretched(bar.sprite, bar.active_frame, inside.x1, inside.y1, inside.w(), kTitleH);
    g.cv.sprite(kButtons, kControlMenuButton, inside.x1, inside.y1);
    g.cv.set_font(bar.font);
    g.cv.set_halign(HAlign::Left);
    const int title_w = g.cv.text_width(kTitle);
    g.cv.text_colour(kBox.x1 + (kBox.w() - title_w) / 2, inside.y1 + 1, kTitle, bar.active_text);
    g.cv.text_colour(kBox.x1 + kTextX, kBox.y1 + kTextY, kText, look31::kBlack);
    paint_push_button31(g, on_box(kOk), "OK", true);
    paint_push_button31(g, on_box(kCancel), "Cancel", false);
}

void press_exit_box_31(Game& g) {
    if (hit_drawn(g, on_box(kOk))) {
        g.J31mactive = 0;
        leave_windows_31(g);
    } else if (hit_drawn(g, on_box(kCancel))) {
        g.J31mactive = 0;
    }
}

}  // namespace rd
