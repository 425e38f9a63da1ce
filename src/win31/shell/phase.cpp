/*
 * Runs the system's phases from the level and step in g.global: logo, desktop, prompt, and the
 * setup on its own level. Each frame run_31_phase_machine makes the timed changes and carries
 * dragged groups along, while paint_31_screen only picks the painter for the present phase.
 * Leaving Windows and restarting come from outside, by a press or a key.
 */
#include "win31/shell/phase.h"

#include "core/default_geometry.h"
#include "core/game.h"
#include "core/reset.h"
#include "core/screens/machine.h"
#include "core/screens/text_mode.h"
#include "win31/setup/setup_phase.h"
#include "win31/shell/desktop.h"
#include "win31/shell/first_layout.h"
#include "win31/shell/logo_screen.h"
#include "win31/windows/window_operations.h"
#include "win31/windows/window_table.h"

namespace rd {

namespace {

constexpr std::string_view kPrompt = "C:\\WINDOWS>";

// The time restarts with each change, so the logo's 90 frames and the prompt's cursor both count
// from the moment their screen began.
void go_to(Game& g, int level, int step) {
    g.global.level = level;
    g.global._fileloader = step;
    g.global._bios_time = 0;
}

bool at(const Game& g, int level, int step) { return g.global.level == level && g.global._fileloader == step; }

// While Program Manager is dragged its groups keep their places inside it: a
// maximised one fills its client area, the others keep the offset they had
// when it was picked up.
void carry_groups(Game& g) {
    if (g.J31MOV != kProgramManager31) return;
    for (int w = kFirstGroup31; w <= kLastGroup31; ++w) {
        if (g.W31MX[w] == 1) {
            place_window(g, w, program_manager_client_area31(g));
        } else {
            // A group picked up 20 to the right of Program Manager's edge is put at 120 when that
            // edge reaches 100. Working from the stored offset keeps errors from adding up over a
            // drag.
            g.W31PX[w] = g.W31PX[kProgramManager31] + g.W31TPX[w];
            g.W31PY[w] = g.W31PY[kProgramManager31] + g.W31TPY[w];
        }
    }
}

void paint_prompt(Game& g) {
    begin_text_screen(g);
    text_at(g, 0, 0, kPrompt);
    // The prompt has 11 characters in columns 0 to 10, so the cursor stands in column 11.
    text_cursor(g, static_cast<int>(kPrompt.size()), 0, g.global._bios_time);
}

}  // namespace

void boot_31(Game& g) { go_to(g, kLevel31, kLogoStep31); }

bool desktop_phase_31(const Game& g) { return at(g, kLevel31, kDesktopStep31); }

void run_31_phase_machine(Game& g) {
    if (at(g, kLevel31, kLogoStep31) && g.global._bios_time >= kLogoFrames31) {
        go_to(g, kLevel31, kDesktopStep31);
        // Lays the windows out in the same frame that enters the desktop step, before the desktop
        // can be painted with their old places.
        show_first_desktop_31(g);
        system_started(g);
    }
    // Tested afresh, not in an else, so the frame that ends the logo already counts as a desktop
    // frame.
    if (desktop_phase_31(g)) carry_groups(g);
    run_31_setup(g);
}

void paint_31_screen(Game& g) {
    if (desktop_phase_31(g)) paint_desktop_31(g);
    else if (at(g, kLevel31, kLogoStep31)) paint_logo_screen_31(g);
    else if (g.global.level == kPromptLevel31) paint_prompt(g);
    else if (in_31_setup(g)) paint_31_setup(g);
}

bool screen_shows_no_pointer_31(const Game& g) {
    // The setup decides for its own steps; outside it, only the desktop shows a pointer.
    return in_31_setup(g) ? setup_shows_no_pointer_31(g) : !desktop_phase_31(g);
}

void leave_windows_31(Game& g) { go_to(g, kPromptLevel31, 0); }

void ctrl_alt_del_31(Game& g) {
    if (g.global.level == kPromptLevel31) reiniciar(g);
}

}  // namespace rd
