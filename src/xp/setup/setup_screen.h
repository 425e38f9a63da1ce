// The graphical part of the XP setup as the controller draws it: the boot
// screen after the text mode, the blue backdrop with its column of stages, the
// time left, the progress bar and the files passing by, and over it the page
// of the current step in the setup's wizard box, with the name page's error box.
#pragma once
#include <string>
#include "platform/rect.h"

namespace rd {

struct Game;

// clang-format off
inline constexpr Rect kWizardBoxXp = {.x1 = 122, .y1 = 56, .x2 = 366, .y2 = 327};  // drawn, edges included
inline constexpr Rect kNameErrorBoxXp = {.x1 = 134, .y1 = 193, .x2 = 427, .y2 = 283};
// The fields of the name page, drawn.
inline constexpr Rect kNameFieldXp = Rect::sized(206, 160, 140, 14);
inline constexpr Rect kOrganizationFieldXp = Rect::sized(206, 180, 140, 14);
// clang-format on

// The counter the installing step passes to the file names, from its clock:
// the list's second pass.
double xp_setup_copy_counter(int clock);

// The setup's stage in the left column (0 Collecting information .. 4
// Finalizing installation) and the minutes left, by step and clock.
int xp_setup_stage(const Game& g);
int xp_setup_minutes_left(const Game& g);

// The computer name the setup offers: the name's first eight characters in
// capitals, spaces as "-", then "-PC".
std::string xp_computer_name(const Game& g);

void paint_xp_boot_screen(Game& g);
void paint_xp_setup_screen(Game& g);

}  // namespace rd
