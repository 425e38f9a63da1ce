// The pictures beside the body of 2000's setup pages, frames 0 to 5 of
// J2000devices1 (whose frame 6 is the stop sign, stop_sign.h), each 32 pixels
// square: 0 a computer with its keyboard and mouse (devices and components
// being installed), 1 a globe (regional settings), 2 a person (the name
// page), 3 a computer (its name), 4 a key (the Administrator password),
// 5 two linked computers (networking).
#pragma once
#include "assets/pixel_art.h"

namespace rd::art {

inline constexpr int kSetupPagePictures = 6;

// Picture `frame` (0 to 5), its box at the canvas's corner.
void setup_page_picture(Canvas& c, int frame);

}  // namespace rd::art
