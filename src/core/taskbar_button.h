// What every edition's taskbar button does alike: the title cut to the
// button's width, the tooltip it arms, and the pending press of the band
// (JXPClicktskb), which the button under the pointer carries out in its draw
// pass, or the last button when the press hit none. What differs (the closer,
// where the menus open) is the edition's data.
#pragma once
#include <string>
#include <string_view>

#include "core/editions.h"

namespace rd {

class Canvas;
struct Game;

// JXPClicktskb: a press in the band waiting for the buttons' draw pass.
inline constexpr int kNoTaskbarPress = 0, kLeftTaskbarPress = 1, kRightTaskbarPress = 2;

// The button widths whose captions are cut to a limit of their own, widest
// first; narrower buttons show kNarrowCaptionLimit characters.
struct CaptionCut {
    int width;
    int limit;  // characters shown whole
};
// clang-format off
inline constexpr CaptionCut kCaptionCuts[] = {
    {.width = 121, .limit = 18},
    {.width = 101, .limit = 14},
    {.width = 84,  .limit = 10},
    {.width = 67,  .limit = 6},
};
// clang-format on
inline constexpr int kNarrowCaptionLimit = 3;

// The caption a title shows on a button of this width: cut to the width's
// limit with "..." in place of the last character that fits.
std::string taskbar_caption(std::string_view title, int width);

// The caption as drawn in `room` pixels in the canvas's current font: the
// width's cut, cut further between whole characters, with "...", where a wide
// face's glyphs would still run past the room.
std::string fitted_taskbar_caption(Canvas& cv, std::string_view title, int width, int room);

// Arms the tooltip with text dx, dy from the pointer; while the text stays the
// same the box stays where it first showed.
void arm_tooltip(Game& g, std::string_view text, int dx, int dy);

// Opens menu `id` (kWindowMenu, kTaskbarMenu) with its corner at x, y.
using TaskbarMenuPlacement = void (*)(Game& g, int id, int x, int y);
// Where the menu is asked for, as it is (JXPMWinX, JXPMWinY).
void place_menu_as_asked(Game& g, int id, int x, int y);

// An edition's answer to the pending press.
struct TaskbarPress {
    WindowCloser closer = nullptr;   // minimises the active window, brings another back
    int window_menu_rise = 0;        // the menus open this far above the pointer
    int taskbar_menu_rise = 0;
    TaskbarMenuPlacement place_menu = place_menu_as_asked;
};

// Whether slot is the last used one: the next holds no window, or there is no
// next slot in the list.
bool last_taskbar_slot(const Game& g, int slot);

// Carries out the pending press for the button of window w in slot `slot`:
// on the button a left press minimises or brings back w and a right press
// toggles the window menu for w; the last button takes a press that hit no
// button (a left one is dropped, a right one toggles the taskbar menu).
void resolve_taskbar_press(Game& g, const TaskbarPress& press, int w, bool on_button, int slot);

}  // namespace rd
