// Paint's canvas: a pixel surface of the canvas, kept by its id in the paint
// settings so the picture outlives frames, minimising and closing the window,
// and the tools that draw on it under a press.
#pragma once

namespace rd {

struct Game;

// Where the canvas lies in the Paint window, from the window's corner, and
// its size: columns 0..240 and rows 0..180, all the bucket reaches.
inline constexpr int kPaintCanvasX = 52, kPaintCanvasY = 42;
inline constexpr int kPaintCanvasW = 241, kPaintCanvasH = 181;

// The canvas's surface id, made white the first time it is needed.
int paint_canvas(Game& g);

// A press of the chosen tool on the canvas pixel under the pointer's tip in
// Paint's window w: the pencil puts a pixel of the primary colour, the eraser
// a square of the secondary colour, the bucket fills the pixel's area with the
// primary colour. Other tools leave the picture as it is; so does a press
// beside the canvas.
void press_paint_canvas(Game& g, int w);

}  // namespace rd
