// The server tools' client areas, drawn in place. The sprite bank holds them
// as pictures too (J19we1 ... J19ev1), but at their sizes those would take
// some 13 MB, more than the bank keeps, and be painted again whenever their
// windows are; drawn as the few fills and lines of text they are made of,
// they cost next to nothing and hold no memory.
#pragma once
#include <string_view>

namespace rd {

class Canvas;

// Draws the face whose picture is named `picture` with its top left at x, y,
// the same pixels as the picture drawn there (cut to its size, its frame
// wrapped), leaving the canvas's colour, font and alignment as they were.
// False, drawing nothing, for a name that is not a tool face.
bool draw_tool_face(Canvas& c, std::string_view picture, int frame, int x, int y);

}  // namespace rd
