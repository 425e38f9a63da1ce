// The splash screens of Pinball, Imaging and WordPad: while a window's state
// is 0 its content is its splash picture alone, at a fixed place on the
// screen, for its frame count; then the window is drawn as it is from the
// next frame on. Closing the window brings the splash back at its next opening.
#pragma once

namespace rd {

struct Game;

// Draws w's splash and counts the frame while w shows it; false (nothing
// drawn) once the window is past it, or for a window without one.
bool paint_splash_nt4(Game& g, int w);

}  // namespace rd
