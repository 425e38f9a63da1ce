#include "win31/roles.h"

#include "core/game.h"

namespace rd {

namespace {

// clang-format off
constexpr TypedFieldRow kWin31TypedFields[] = {
    // 3.1 Notepad (window 12) and Write (window 18), while no modal box is up
    {.when = [](const Game& g) { return g.J31winac == 12 && g.W31MZ[12] == 0 && g.J31mactive == 0; }, .target = [](Game& g) { return text_field(g.J31NTP); }, .max_chars = kDocumentChars, .enter = EnterAction::LineBreak},
    {.when = [](const Game& g) { return g.J31winac == 18 && g.W31MZ[18] == 0 && g.J31mactive == 0; }, .target = [](Game& g) { return text_field(g.J31WRT); }, .max_chars = kDocumentChars, .enter = EnterAction::LineBreak},
};
// clang-format on

}  // namespace

// clang-format off
const EditionRoles kWin31Roles = {
    .typed_fields = kWin31TypedFields,
    .mines        = {.press_dy = -8, .paint_dy = -8},  // the client area starts 8 px higher
    .setup_drivers = SetupDrivers::LaterGeneration,    // the later setups' drivers, long kept under 3.1's code
};
// clang-format on

}  // namespace rd
