/*
 * Each role appends a line of text to the one global list calls, which the two query functions
 * search by prefix. Nothing here empties the list, so a test that wants only its own calls clears
 * it first.
 */
#include "support/recording_edition.h"

#include "core/game.h"

namespace rd::test {

std::vector<std::string> calls;

namespace {

void note(std::string s) { calls.push_back(std::move(s)); }

void paint_screen(Game& g) {
    g.cv.clear(16777215);
    note("screen");
}
void frame_painter(Game&, int w) { note("window " + std::to_string(w)); }
void paint_taskbar(Game&) { note("taskbar"); }
// Window 2 in slot 0 at 60,338, sized 100 by 20, is recorded as "button 2 slot 0 at 60,338
// 100x20"; tests match this text, so its format must stay.
void taskbar_button(Game&, int w, int x, int y, int width, int height, int slot) {
    note("button " + std::to_string(w) + " slot " + std::to_string(slot) + " at " + std::to_string(x) + "," +
         std::to_string(y) + " " + std::to_string(width) + "x" + std::to_string(height));
}
void paint_start_menu(Game&) { note("start menu"); }
void menu_placement(Game&, int id) { note("menu " + std::to_string(id)); }
// Matches the level and step of the boot role below; the install role's level 4 fails it.
bool desktop_phase(const Game& g) { return g.global.level == 10 && g.global._fileloader == 3; }

}  // namespace

// A bare prefix match: "window 1" also finds "window 10", and an empty prefix finds any recorded
// call.
bool called(const std::string& prefix) {
    for (const std::string& c : calls)
        if (c.starts_with(prefix)) return true;
    return false;
}

std::vector<std::string> calls_of(const std::vector<std::string>& prefixes) {
    std::vector<std::string> out;
    // Calls are the outer loop, so the result keeps the recorded order whatever the order of the
    // prefixes.
    for (const std::string& c : calls)
        for (const std::string& p : prefixes)
            if (c.starts_with(p)) {
                out.push_back(c);
                // Stops a call that fits two prefixes, such as "window" and "window 2", from being
                // listed twice.
                break;
            }
    return out;
}

// clang-format off
const EditionRoles kRecordingEdition{
    .screen_w = 480, .screen_h = 360,
    .install = {.level = 4, .first_step = nullptr},
    .boot = {.level = 10, .first_step = [](Game& g) { g.global._fileloader = 3; }},
    .default_geometry = nullptr, .after_reset = nullptr,
    .desktop_phase = desktop_phase, .phase_machine = nullptr,
    .paint_screen = paint_screen, .frame_painter = frame_painter, .paint_taskbar = paint_taskbar,
    .taskbar_button = taskbar_button, .taskbar = {.x = 60, .y = 338, .height = 20, .room = 330, .gap = 3},
    .paint_start_menu = paint_start_menu, .menu_placement = menu_placement,
    .tooltip = true, .busy_from_painters = false,
    .fixed_click = [](Game&) { note("fixed click"); },
    .desktop_click = [](Game&) { note("desktop click"); },
    .desktop_click_first = false,
    .after_desktop_click = [](Game&) { note("after desktop click"); },
    .right_click = [](Game&) { note("right click"); },
    .key_enter = [](Game&) { note("key enter"); },
    .key_escape = [](Game&) { note("key escape"); },
    .key_space = [](Game&) { note("key space"); },
    .key_next = [](Game&) { note("key next"); },
    .key_previous = [](Game&) { note("key previous"); },
    .key_ctrl_alt_del = [](Game&) { note("key ctrl alt del"); },
    .tab_focus = true,
};
// clang-format on

}  // namespace rd::test
