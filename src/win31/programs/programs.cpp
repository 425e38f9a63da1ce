/*
 * Routes painting and mouse presses to the program that owns a window, through one constant table
 * keyed by window number. A window missing from the table is reported as unpainted and its presses
 * are dropped, so the caller can fall back to a plain frame. Menu rows take another way: their
 * command alone selects the action, which works on the active window or on state kept in Game.
 */
#include "win31/programs/programs.h"

#include <algorithm>

#include "core/game.h"
#include "win31/programs/anti_virus.h"
#include "win31/programs/calculator.h"
#include "win31/programs/clock.h"
#include "win31/programs/control_panel.h"
#include "win31/programs/menu_bars.h"
#include "win31/programs/minesweeper.h"
#include "win31/programs/multimedia.h"
#include "win31/programs/pif_editor.h"
#include "win31/programs/print_manager.h"
#include "win31/programs/text_windows.h"
#include "win31/programs/undelete.h"
#include "win31/shell/window_actions.h"
#include "win31/windows/window_table.h"

namespace rd {

namespace {

// One table row. The painter has no default because it is called without a null check; a program
// that leaves out a press handler ignores that button.
struct Program31 {
    int window;
    void (*paint)(Game&);
    void (*press)(Game&) = nullptr;
    void (*right_press)(Game&) = nullptr;
};

// clang-format off
constexpr Program31 kPrograms31[] = {
    {.window = kCalculator31,   .paint = paint_calculator31,  .press = press_calculator31},
    {.window = kClock31,        .paint = paint_clock31},
    {.window = kNotepad31,      .paint = paint_notepad31},
    {.window = kMinesweeper31,  .paint = paint_minesweeper31, .press = press_minesweeper31, .right_press = right_press_minesweeper31},
    {.window = kWrite31,        .paint = paint_write31},
    {.window = kTerminal31,     .paint = paint_terminal31},
    {.window = kAntiVirus31,    .paint = paint_anti_virus31,  .press = press_anti_virus31},
    {.window = kPrintManager31, .paint = paint_print_manager31},
    {.window = kPifEditor31,    .paint = paint_pif_editor31},
    {.window = kUndelete31,     .paint = paint_undelete31},
    {.window = kMediaPlayer31,  .paint = paint_media_player31},
    {.window = kSoundRecorder31, .paint = paint_sound_recorder31},
    {.window = kCharacterMap31, .paint = paint_character_map31},
    {.window = kControlPanel31, .paint = paint_control_panel31, .press = press_control_panel31},
};
// clang-format on

const Program31* program31(int w) {
    // A linear search that returns the first match, so a second row for the same window would
    // never be reached.
    const auto* it = std::ranges::find_if(kPrograms31, [w](const Program31& p) { return p.window == w; });
    return it == std::end(kPrograms31) ? nullptr : it;
}

}  // namespace

bool paint_program31(Game& g, int w) {
    const Program31* p = program31(w);
    if (p == nullptr) return false;
    p->paint(g);
    return true;
}

void press_program31(Game& g, int w) {
    const Program31* p = program31(w);
    // The null test comes first, so W31MZ is indexed only with a window number found in the table.
    if (p != nullptr && p->press != nullptr && g.W31MZ[w] == 0) p->press(g);
}

void right_press_program31(Game& g, int w) {
    const Program31* p = program31(w);
    // Unlike a left press, this also needs w to be active, so a right press never acts on a window
    // behind another.
    if (p != nullptr && p->right_press != nullptr && g.W31MZ[w] == 0 && g.J31winac == w) p->right_press(g);
}

void run_program_row31(Game& g, int command) {
    switch (static_cast<ProgramRow31>(command)) {
        // The active window is closed, whichever it is, so programs can share this one command.
        case ProgramRow31::Exit: close_31(g, g.J31winac); break;
        case ProgramRow31::CopyDisplay: copy_display31(g); break;
        case ProgramRow31::PasteNumber: paste_number31(g); break;
        case ProgramRow31::AnalogFace: g.J31clockm = 1; break;
        case ProgramRow31::DigitalFace: g.J31clockm = 0; break;
        // Any value other than 1 counts as off and becomes 1, so the flag is 0 or 1 after the
        // first toggle.
        case ProgramRow31::ToggleSeconds: g.J31clockss = g.J31clockss == 1 ? 0 : 1; break;
        case ProgramRow31::ToggleDate: g.J31clocksd = g.J31clocksd == 1 ? 0 : 1; break;
        // Nothing to do here, as the caller closes the menu; a command outside the enum also falls
        // through without effect.
        case ProgramRow31::CloseMenu: break;
    }
}

}  // namespace rd
