#include "nt4/desktop/window_frame.h"

#include "core/game.h"
#include "family/classic/window_frame.h"
#include "nt4/desktop/content.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/menu_bar.h"
#include "nt4/look/look_nt4.h"

namespace rd {

namespace {

// clang-format off
constexpr ClassicFrame kFrameNt4 = {
    .splash              = in_splash_state_nt4,
    .look                = look_nt4::look_of,
    .child_look          = &look_nt4::kDesktopLook,
    .extension           = JNT4WEXT,
    .menu_bar            = JNT4WM,
    .contents            = JNT4CON,
    // A child dialog's contents are drawn by its owner's painter.
    .child_contents      = nullptr,
    .caption_buttons     = "J95bbar1",
    .buttons             = kBar1Held,
    .places              = kNtCaptionPlaces,
    // The caption buttons' pictures are 14 high.
    .shows_press         = true,
    .button_w            = kCaptionButtonWNt4,
    .button_h            = 14,
    .child_close_always  = false,
    .title_icons         = "JNT4minicon1",
    .icon_dx             = 5,
    .icon_dy             = 4,
    // The client area may draw a box over it through JNT4WC: `window` and the
    // descriptor are then the box's, and the icon goes where they say.
    .icon_after_contents = true,
};
// clang-format on

}  // namespace

bool in_splash_state_nt4(const Game& g, int w) { return (w == 13 || w == 19 || w == 25) && g.MULTIP[w].equals(0); }

void JNT4WC(Game& g, int w) { classic_window_frame(g, w, kFrameNt4); }

void JNT4WCI(Game& g, int kind, int x, int y, int w, int h, std::string_view title) {
    classic_child_frame(g, kind, x, y, w, h, title, kFrameNt4);
}

}  // namespace rd
