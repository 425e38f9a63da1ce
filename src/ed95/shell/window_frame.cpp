/*
 * Supplies the classic frame painter with 95's look, caption buttons, menu bar and content
 * painters, for windows and child dialogs alike. The splash test is part of that data, so the
 * frame and the content painters must agree on which sub-state counts as a splash.
 */
#include "ed95/shell/window_frame.h"

#include "core/game.h"
#include "ed95/shell/descriptor.h"
#include "ed95/shell/menu_bar.h"
#include "ed95/windows/content.h"
#include "family/classic/widgets.h"
#include "family/classic/window_frame.h"
#include "look/scheme95.h"

namespace rd {

namespace {

// The frame asks for its look through a function of the game; 95 has one look, so the game is
// ignored.
const Look& look95_always(const Game&) { return look95::kLook95; }

// clang-format off
constexpr ClassicFrame kFrame95 = {
    .splash              = in_splash_state,
    .look                = look95_always,
    .child_look          = &look95::kLook95,
    .extension           = J95WEXT,
    .menu_bar            = J95WM,
    .contents            = J95CON,
    .child_contents      = J95CONC,
    // 95 shows no held look: a press shows nothing.
    .caption_buttons     = "J95bbar1",
    .buttons             = kBar1Unheld,
    .places              = {.close = kCloseFromRight, .maximise = kMaximiseFromRight, .minimise = kMinimiseFromRight,
                            .help = kHelpFromRight, .top = kCaptionButtonTop},
    .shows_press         = false,
    .button_w            = 0,
    .button_h            = 0,
    .child_close_always  = true,
    .title_icons         = "J95window_baricon1",
    .icon_dx             = 5,
    .icon_dy             = 4,
    .icon_after_contents = false,
};
// clang-format on

}  // namespace

// Windows 12, 13 and 19 leave this state when their splash painter sets MULTIP to 1. Window 3
// works the other way round: only the value 17 makes it a splash.
bool in_splash_state(const Game& g, int w) {
    if (w == 12 || w == 13 || w == 19 || w == 37) return g.MULTIP[w].equals(0);
    return w == 3 && g.MULTIP[3].equals(17);
}

void J95WC(Game& g, int w) { classic_window_frame(g, w, kFrame95); }

void J95WCI(Game& g, int kind, int x, int y, int w, int h, std::string_view title) {
    classic_child_frame(g, kind, x, y, w, h, title, kFrame95);
}

}  // namespace rd
