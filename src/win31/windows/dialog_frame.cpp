/*
 * Stacks filled rectangles from the outside in, so that a rim of each one stays visible round the
 * next, then lays the title bar on top. The painter returns the client rectangle for its caller to
 * draw in. The painted control-menu box and the one reported to callers start from the same inset
 * corner.
 */
#include "win31/windows/dialog_frame.h"

#include "core/game.h"
#include "look/scheme31.h"

namespace rd {

namespace {

constexpr std::string_view kSwatches = "J31windows_1";
constexpr int kLineSwatch = 0, kHighlightSwatch = 1, kInsideSwatch = 2;
constexpr std::string_view kButtons = "J31button1";
constexpr int kControlMenuButton = 0;
constexpr int kControlBoxW = 18;

void swatch(Game& g, int frame, const Rect& r) { g.cv.sprite_stretched(kSwatches, frame, r.x1, r.y1, r.w(), r.h()); }

Rect inside_of(const Rect& box) {
    return Rect::sized(box.x1 + kDialogBorder31, box.y1 + kDialogBorder31, box.w() - 2 * kDialogBorder31,
                       box.h() - 2 * kDialogBorder31);
}

}  // namespace

Rect paint_dialog_frame31(Game& g, const Rect& box, std::string_view title) {
    swatch(g, kLineSwatch, box);
    swatch(g, kHighlightSwatch, Rect::sized(box.x1 + 1, box.y1 + 1, box.w() - 2, box.h() - 2));
    const Rect inside = inside_of(box);
    swatch(g, kLineSwatch, inside);
    // A dark pixel stays uncovered on each side, and under the title bar. A 200 by 100 box at 0,0
    // has its inside at 4,4 (192 by 92) and its client at 5,19 (190 by 76).
    const Rect client =
        Rect::sized(inside.x1 + 1, inside.y1 + kDialogTitleH31 + 1, inside.w() - 2, inside.h() - kDialogTitleH31 - 2);
    swatch(g, kInsideSwatch, client);
    const TitleBarLook& bar = look31::kLook31.title;
    g.cv.sprite_stretched(bar.sprite, bar.active_frame, inside.x1, inside.y1, inside.w(), kDialogTitleH31);
    g.cv.sprite(kButtons, kControlMenuButton, inside.x1, inside.y1);
    g.cv.set_font(bar.font);
    g.cv.set_halign(HAlign::Left);
    const int title_w = g.cv.text_width(title);
    // Centred on the whole box, with nothing taken off for the control-menu box.
    g.cv.text_colour(box.x1 + (box.w() - title_w) / 2, inside.y1 + 1, title, bar.active_text);
    return client;
}

Rect dialog_control_box31(const Rect& box) {
    const Rect inside = inside_of(box);
    return Rect::sized(inside.x1, inside.y1, kControlBoxW, kDialogTitleH31);
}

}  // namespace rd
