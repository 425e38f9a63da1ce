#include "w2k/roles.h"

#include "core/game.h"
#include "family/classic/text_setup/text_setup.h"
#include "w2k/busy_pointer.h"
#include "w2k/desktop/desktop.h"
#include "w2k/frame/geometry.h"
#include "w2k/frame/window_frame.h"
#include "w2k/setup/setup_flow.h"
#include "w2k/setup/text_setup_2000.h"
#include "w2k/start/first_start.h"
#include "w2k/steps.h"

namespace rd {

namespace {

// clang-format off
constexpr TypedFieldRow kWin2000TypedFields[] = {
    // 2000 setup name page (no error box over it)
    {.level = kSetupLevel2000, .step = kNamePageStep2000, .when = [](const Game& g) { return g.global._writingin == 0 && g.multipurposes == 0; }, .target = [](Game& g) { return text_field(g.global._username); }, .max_chars = kNameChars},
};
// clang-format on

void phase_machine(Game& g) {
    setup_phase_2000(g);
    start_phase_2000(g);
    set_busy_pointer_2000(g);
}

void paint_screen(Game& g) {
    if (g.global.level == kSetupLevel2000) paint_setup_2000(g);
    else if (desktop_showing_2000(g)) paint_desktop_2000(g);
    else paint_start_2000(g);
}

// Right presses do nothing in 2000.
void click(Game& g) {
    if (g.global.level == kSetupLevel2000) setup_click_2000(g);
    else if (g.global.level == kFirstStartLevel2000) first_start_click_2000(g);
    else if (desktop_showing_2000(g)) desktop_click_2000(g);
}

// The keys answer the text mode; the pages take the pointer.
template <TextKey key>
void text_key(Game& g) {
    text_setup_key(g, key);
}

}  // namespace

// clang-format off
const EditionRoles kWin2000Roles = {
    .screen_w         = 800,
    .screen_h         = 600,
    .install          = {.level = kSetupLevel2000, .first_step = enter_2000_setup},
    .boot             = {.level = kSystemLevel2000, .first_step = start_wait_box},
    .after_reset      = J2KPROGRAMS,
    .phase_machine    = phase_machine,
    .paint_screen     = paint_screen,
    .frame_painter    = J2KWC,
    .pointer_hidden   = setup_pointer_hidden_2000,
    .fixed_click      = click,
    .key_enter        = text_key<TextKey::Enter>,
    .key_escape       = text_key<TextKey::Escape>,
    .key_next         = text_key<TextKey::Next>,
    .key_previous     = text_key<TextKey::Previous>,
    .typed_fields     = kWin2000TypedFields,
    .setup_drivers    = SetupDrivers::LaterGeneration,
    .text_setup       = &kWin2000TextSetup,
};
// clang-format on

}  // namespace rd
