// The two strokes the server's own screens are drawn with: a rectangle filled
// (or outlined) in one colour, and a line of text in one of the server faces.
#pragma once
#include <string>
#include <string_view>

#include "platform/rect.h"

namespace rd {

struct Game;

// Fills the pixels of r (x1..x2-1, y1..y2-1), or only its edge.
void fill(Game& g, const Rect& r, int colour, bool outline = false);

// Text with its top left at (x, y), "#" breaking the line.
void words(Game& g, int x, int y, std::string_view s, int colour, const char* font = "segoeui9");

// What a password field shows of its text: a star for every character.
std::string stars(std::string_view clear);

// Text centred on the 800-pixel screen.
void centred_words(Game& g, int y, std::string_view s, int colour, const char* font = "segoeui9");

}  // namespace rd
