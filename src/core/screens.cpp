/*
 * Ties each machine level to its painter and input handlers through one constant table, and
 * answers from that table whether a level or a frame belongs to the machine. It also draws the
 * plain picture of the start-up rooms, which has no row there.
 */
#include "core/screens.h"

#include <algorithm>
#include <iterator>

#include "core/frame.h"
#include "core/game.h"
#include "core/screens/machine_screens.h"
#include "core/screens/machine_table.h"

namespace rd {

namespace {

// Which level is which screen is told in core/screens/machine_table.h.
// clang-format off
constexpr ControllerScreen kControllerScreens[] = {
    {.level = kLevelPowerOn,     .paint = paint_power_on,      .press = press_power_on,      .key = key_power_on},
    {.level = kLevelBootManager, .paint = paint_boot_manager,  .press = press_boot_manager,  .key = key_boot_manager},
    {.level = kLevelRestart,     .paint = paint_restart,       .press = nullptr,             .key = nullptr},
    {.level = kLevelPowerOff,    .paint = paint_power_off,     .press = press_power_off,     .key = key_power_off},
    {.level = kLevelLoading,     .paint = paint_loading,       .press = nullptr,             .key = nullptr},
    {.level = kLevelChooser,     .paint = paint_setup_chooser, .press = press_setup_chooser, .key = key_setup_chooser},
};
// clang-format on
static_assert(std::size(kControllerScreens) == std::size(kMachineScreens), "a row for every machine screen");

}  // namespace

// The result points into the constant table, so it stays valid and is not freed. Its press and key
// are null for the restart and loading screens.
const ControllerScreen* controller_screen(int level) {
    const auto it = std::find_if(std::begin(kControllerScreens), std::end(kControllerScreens),
                                 [&](const ControllerScreen& s) { return s.level == level; });
    return it == std::end(kControllerScreens) ? nullptr : &*it;
}

bool is_controller_level(int level) { return controller_screen(level) != nullptr; }

// Without an edition this is true even for a level that has no row, so controller_screen can still
// return nullptr then.
bool controller_screen_showing(const Game& g) { return !g.edition || is_controller_level(g.global.level); }

void paint_startup_room(Game& g) {
    g.cv.clear(0);
    g.cv.set_font("sans12");
    g.cv.set_halign(HAlign::Centre);
    g.cv.set_alpha(1.0);
    const ScreenSize room = room_size(g);
    // 12632256 is 0xC0C0C0, a light grey. In a room 480 high the text goes at y 230.
    g.cv.text_colour(room.w / 2, room.h / 2 - 10, "retrodesk", 12632256);
    g.cv.set_halign(HAlign::Left);
}

}  // namespace rd
