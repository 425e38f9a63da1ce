/*
 * Describes the active window's control menu to the shared drop-down code and carries out its
 * commands. open_control_menu31 builds the menu afresh from J31menuv1 and the window's state on
 * each call, so nothing about the open menu is stored here. The menu set's fill_rows picks the
 * group or the program table, and its run_command hands the chosen command to the window actions.
 */
#include "win31/shell/control_menu.h"

#include "core/game.h"
#include "win31/shell/window_actions.h"
#include "win31/windows/window_frame.h"
#include "win31/windows/window_table.h"

namespace rd {

namespace {

// Move, Size, Switch To... and Next share kOnlyCloses, which run passes over in its default case.
enum Command31 { kOnlyCloses = 0, kRestore, kMinimise, kMaximise, kClose };

constexpr int kWidth = 150, kShortcutX = 92;

bool is_group(int w) { return w >= kFirstGroup31 && w <= kLastGroup31; }
bool fixed_frame(int w) { return kWindows31[static_cast<size_t>(w)].frame == Frame31::Fixed; }
// A fixed window whose only caption button minimises it cannot be maximised.
bool cannot_maximise(int w) { return kWindows31[static_cast<size_t>(w)].right == RightButton31::Minimise; }
// A window that leaves no icon cannot be minimised.
bool cannot_minimise(int w) {
    // Group windows are let through first: they have no desktop icon of their own, yet can be
    // minimised inside Program Manager.
    return !is_group(w) && !kWindows31[static_cast<size_t>(w)].desktop_icon.has_value();
}

// Uses the active window as an index, so it must not run while J31winac is -1, the value for no
// active window.
bool maximised(const Game& g) { return g.W31MX[g.J31winac] == 1; }

// clang-format off
constexpr MenuRow kProgramRows[] = {
    {.text = "Restore",     .command = kRestore,   .greyed_when = [](const Game& g) { return !maximised(g); }},
    {.text = "Move",        .command = kOnlyCloses, .greyed_when = maximised},
    {.text = "Size",        .command = kOnlyCloses, .greyed_when = [](const Game& g) { return maximised(g) || fixed_frame(g.J31winac); }},
    {.text = "Minimize",    .command = kMinimise,  .greyed_when = [](const Game& g) { return cannot_minimise(g.J31winac); }},
    {.text = "Maximize",    .command = kMaximise,  .greyed_when = [](const Game& g) { return maximised(g) || cannot_maximise(g.J31winac); }},
    {.text = "-"},
    {.text = "Close",       .command = kClose,     .shortcut = "Alt+F4"},
    {.text = "-"},
    {.text = "Switch To...", .command = kOnlyCloses, .shortcut = "Ctrl+Esc"},
};
// Has to keep as many rows as kProgramRows, nine with the separators, because open_control_menu31
// gives that table's size for both. Minimize has no greying test here, and Size and Maximize
// depend on the maximised state alone.
constexpr MenuRow kGroupRows[] = {
    {.text = "Restore",     .command = kRestore,   .greyed_when = [](const Game& g) { return !maximised(g); }},
    {.text = "Move",        .command = kOnlyCloses, .greyed_when = maximised},
    {.text = "Size",        .command = kOnlyCloses, .greyed_when = maximised},
    {.text = "Minimize",    .command = kMinimise},
    {.text = "Maximize",    .command = kMaximise,  .greyed_when = maximised},
    {.text = "-"},
    {.text = "Close",       .command = kClose,     .shortcut = "Ctrl+F4"},
    {.text = "-"},
    {.text = "Next",        .command = kOnlyCloses, .shortcut = "Ctrl+F6"},
};
// clang-format on
static_assert(std::size(kProgramRows) == std::size(kGroupRows));

void fill_rows(Game& g, int w, int) {
    if (is_group(w)) fill_menu_rows(g, kGroupRows);
    else fill_menu_rows(g, kProgramRows);
}

void run(Game& g, int command) {
    const int w = g.J31winac;
    switch (command) {
        // One call serves both rows, as it does the caption's right-hand button: Restore is greyed
        // unless the window is maximised and Maximize while it is, so at most one of them can be
        // chosen.
        case kRestore:
        case kMaximise: right_button_31(g, w); break;
        case kMinimise: minimise_31(g, w); break;
        case kClose: close_31(g, w); break;
        default: break;
    }
}

constexpr MenuSet kControlMenus31 = {.style = &kMenuStyle31, .places = {}, .fill_rows = fill_rows, .run_command = run};

}  // namespace

std::optional<OpenMenu31> open_control_menu31(const Game& g) {
    const int w = g.J31winac;
    const Window31* row = window31(w);
    // The null test comes first because it keeps a window number without a table row, such as -1,
    // from being used as an index into W31MZ. A hidden window has no open menu even if J31menuv1
    // still says so.
    if (row == nullptr || g.J31menuv1 != kControlMenu31 || g.W31MZ[w] != 0) return std::nullopt;
    // The box is measured from the window's corner, then moved to the screen; its left and bottom
    // edges become the menu's top left corner, so the menu follows the window.
    const Rect box = control_menu_box(frame_geometry(row->frame)).moved(g.W31PX[w], g.W31PY[w]);
    return OpenMenu31{
        .set = &kControlMenus31,
        .rows = static_cast<int>(std::size(kProgramRows)),
        .x = box.x1,
        .y = box.y2,
        .width = kWidth,
        .table = w,
        .selector = 0,
        .extras = {.shortcut_x = kShortcutX},
    };
}

}  // namespace rd
