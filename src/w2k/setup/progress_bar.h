// The 2000 setup's progress bar: the sunken track of J2000bar1 (frame 0)
// stretched 410 x 18, and its fill (frame 1) two pixels inside, 14 high, as
// wide as the whole percent reached of the page's duration, at 4.06 px a
// percent, so a full bar is 406 px.
#pragma once

namespace rd {

struct Game;

// The fill's width after `n` of `total` frames: the percent rounded half away
// from zero, then its pixels likewise. A page draws its bar once more after
// its last frame (n = total + 1): the percent stops at 100, so the fill never
// runs past its track. A duration of 0 or less shows the bar full.
int progress_fill_width(int n, int total);

// Draws the bar with its track's top left corner at (x, y) after n of total frames.
void setup_progress_bar(Game& g, int x, int y, int n, int total);

}  // namespace rd
