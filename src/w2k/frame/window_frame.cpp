#include "w2k/frame/window_frame.h"

#include "core/game.h"
#include "family/classic/window_frame.h"
#include "w2k/frame/content.h"
#include "w2k/frame/descriptor.h"
#include "w2k/frame/menu_bar.h"
#include "w2k/look/look_2000.h"

namespace rd {

namespace {

bool no_splash(const Game&, int) { return false; }

// The started look's dark edge reaches one pixel past the frame's left and
// top, as 2000's raised panels do; then the window is described.
void outer_edge_and_descriptor(Game& g, int w) {
    if (look95::started_system(g)) {
        const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
        g.cv.set_colour(look_2000::kOuterEdge);
        g.cv.line(x - 1, y + sy - 1, x + sx - 1, y + sy - 1);
        g.cv.line(x + sx - 1, y - 1, x + sx - 1, y + sy - 1);
    }
    J2KWEXT(g, w);
}

// clang-format off
constexpr ClassicFrame kFrame2000 = {
    .splash              = no_splash,
    .look                = look_2000::look_of,
    // No 2000 window holds a child dialog.
    .child_look          = &look_2000::kSetupLook,
    .extension           = outer_edge_and_descriptor,
    .menu_bar            = J2KWM,
    .contents            = J2KCON,
    .child_contents      = nullptr,
    .caption_buttons     = "J95bbar1",
    .buttons             = kBar1Unheld,
    .places              = kNtCaptionPlaces,
    .shows_press         = false,
    .button_w            = kNtCaptionButtonW,
    .button_h            = 14,
    .child_close_always  = false,
    .title_icons         = "J95window_baricon1",
    .icon_dx             = 5,
    .icon_dy             = 4,
    .icon_after_contents = false,
};
// clang-format on

}  // namespace

void J2KWC(Game& g, int w) { classic_window_frame(g, w, kFrame2000); }

}  // namespace rd
