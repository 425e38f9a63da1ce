// Paint's bucket: fills the 4-connected area of one colour on Paint's canvas.
#pragma once

namespace rd {

struct Game;

// From canvas pixel (x, y), every pixel of colour `replaced` joined to it by
// left, right, up and down steps takes the canvas's drawing colour. Steps stay
// in columns 1..240 and rows 1..180; the start pixel's neighbours are tried
// even when the start pixel has another colour. A fill whose drawing colour
// is the colour it replaces changes nothing.
void JXPFILLPAINT(Game& g, int x, int y, int replaced);

}  // namespace rd
