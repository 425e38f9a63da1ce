// The lock screen's picture, the desktop's background and the Start menu's
// tiles, drawn as the few calls they are made of rather than as whole
// pictures held in the sprite bank: the lock screen from its night stretched
// across, its beams in strips and its logos; the background from a picture
// an eighth of its width, stretched, the logo over it; the tiles (J19tile1,
// kept as pictures too) as a fill, an outline and a name each.
#pragma once

namespace rd {

class Canvas;

// Draws the lock screen's picture over the whole screen, leaving the canvas's
// colour as it was.
void draw_lock_picture(Canvas& c);

// Draws the desktop's background over the screen above the taskbar, leaving
// the canvas's colour as it was.
void draw_desktop_background(Canvas& c);

// Draws frame `frame` (wrapped) of the tiles with its top left at x, y, the
// same pixels as the picture drawn there, leaving the canvas's colour, font
// and alignment as they were.
void draw_start_tile(Canvas& c, int frame, int x, int y);

}  // namespace rd
