// The Sample Pictures window's face (window 13): fifteen photographs in three
// rows of five, drawn from the window's press table into the one clipping
// surface and scrolled between two positions by its scroll bar (no bar
// while maximised), with the column headers and the details pane. It leaves
// its scroll offset in menosY for the next press.
#pragma once

namespace rd {

struct Game;

// The item area's place in the window, and its size less the window's
// (the bar takes the right edge while the window is not maximised).
inline constexpr int kPicturesAreaX = 107, kPicturesAreaY = 93;
inline constexpr int kPicturesAreaRight = 15, kPicturesAreaMaxRight = 4, kPicturesAreaFoot = 46;

void draw_sample_pictures_vista(Game& g);

}  // namespace rd
