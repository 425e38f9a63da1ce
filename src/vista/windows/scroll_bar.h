// The vertical scroll bar along a Vista window's right edge: its light track
// from a given top down to a given gap above the window's foot, the two arrow
// buttons' faces while the pointer lies over the bar's column (each lit while
// the pointer lies on it) and the arrows, which always show. The thumb is the
// caller's: where it stands is the window's own.
#pragma once

namespace rd {

struct Game;

// The bar of the window in `window` with its track from y `top` to
// `track_gap` px above the window's foot; the column the pointer lights ends
// `foot_gap` px above the foot.
void draw_scroll_track_vista(Game& g, int top, int foot_gap, int track_gap = 4);

}  // namespace rd
