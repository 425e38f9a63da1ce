#include "win31/roles.h"

#include "core/game.h"
#include "win31/programs/programs.h"
#include "win31/shell/desktop_click.h"
#include "win31/setup/setup_phase.h"
#include "win31/shell/phase.h"
#include "win31/windows/desktop_icons.h"

namespace rd {

namespace {

// clang-format off
constexpr TypedFieldRow kWin31TypedFields[] = {
    // the setup's name box
    {.level = kSetupLevel31, .step = kNameStep31, .target = [](Game& g) { return text_field(g.global._username); }, .max_chars = kSetupNameChars31},
    // 3.1 Notepad (window 12) and Write (window 18), while no modal box is up
    {.when = [](const Game& g) { return g.J31winac == 12 && g.W31MZ[12] == 0 && g.J31mactive == 0; }, .target = [](Game& g) { return text_field(g.J31NTP); }, .max_chars = kDocumentChars, .enter = EnterAction::LineBreak},
    {.when = [](const Game& g) { return g.J31winac == 18 && g.W31MZ[18] == 0 && g.J31mactive == 0; }, .target = [](Game& g) { return text_field(g.J31WRT); }, .max_chars = kDocumentChars, .enter = EnterAction::LineBreak},
};
// clang-format on

}  // namespace

// clang-format off
const EditionRoles kWin31Roles = {
    .screen_w         = 480,
    .screen_h         = 360,
    .install          = {.level = kSetupLevel31, .first_step = enter_31_setup},
    .boot             = {.level = kLevel31, .first_step = boot_31},
    .desktop_phase    = desktop_phase_31,
    .phase_machine    = run_31_phase_machine,
    .paint_screen     = paint_31_screen,
    .taskbar_button   = paint_desktop_icon31,
    .pointer_hidden   = screen_shows_no_pointer_31,
    .fixed_click      = press_31_setup,
    .desktop_click    = press_desktop_31,
    .right_click      = [](Game& g) { right_press_program31(g, g.J31winac); },
    .key_enter        = setup_key_enter_31,
    .key_ctrl_alt_del = ctrl_alt_del_31,
    .typed_fields     = kWin31TypedFields,
    .mines            = {.press_dy = -8, .paint_dy = -8},  // the client area starts 8 px higher
    .setup_drivers    = SetupDrivers::LaterGeneration,    // the later setups' drivers, long kept under 3.1's code
    // 3.1 has no start or shut-down sound: JPCsnd plays nothing under its code.
};
// clang-format on

}  // namespace rd
