// The face of Windows Media Center (window 34), full screen over its blue
// background: the welcome picture with its button, then the video-error
// screen, which in its second form shows the time in its top right corner.
#pragma once
#include <string>

namespace rd {

struct Game;

void draw_media_center_vista(Game& g);

// The time as the video-error screen shows it, from the clock text that
// gethora left: the hour as a number, the minutes and AM or PM ("7:05PM").
std::string media_center_time(const Game& g);

}  // namespace rd
