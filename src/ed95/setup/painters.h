// The painters of the 95 screens outside the desktop, one file each, called
// by paint_95_phase_screen for the level they belong to.
#pragma once
#include <string_view>

namespace rd {

struct Game;

void paint_setup_screen(Game& g);        // level 4
void paint_post_setup_screen(Game& g);   // level 5
void paint_first_start_screen(Game& g);  // level 9
void paint_startup_screen(Game& g);      // level 10, step 0
void paint_shut_down_screen(Game& g);    // level 10, step 4

// The text mode's "Starting Windows 95..." on black, as every start of the
// machine shows it before the clouds.
void paint_starting_windows(Game& g);

// The clouds of the 95 start: sky, clouds, the name and, at the foot of the
// screen, the band whose colours run while the system loads; a line of text
// over the band when one is given.
void paint_clouds(Game& g, std::string_view caption = {});

// The 95 desktop behind the first start's boxes: the background and its icons,
// with the taskbar when asked.
void paint_plain_desktop(Game& g, bool taskbar);

}  // namespace rd
