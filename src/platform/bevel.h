// The one way a bevel is drawn, whatever the family or the shape: the box's
// edges ring by ring, outermost first, each ring one pixel wide with one
// colour for its top and left edges and one for its bottom and right edges,
// over an optional face. A raised box, a pressed one and a sunken field differ
// only in the colours handed in; the families' looks name those colours.
#pragma once
#include <array>

#include "platform/rect.h"

namespace rd {

class Canvas;

// A colour that draws nothing: a ring or a face left out.
inline constexpr int kNoColour = -1;

struct BevelRing {
    int top_left = kNoColour;
    int bottom_right = kNoColour;
};

// Which pair of edges runs the whole length of a ring, and so owns the top
// right and bottom left corners where the two colours meet; with Face neither
// does, and those two corners show what lies under the ring.
enum class BevelCorners { BottomRight, TopLeft, Face };

struct Bevel {
    int face = kNoColour;              // fills the whole box under the rings
    std::array<BevelRing, 3> rings{};  // outermost first
    BevelCorners corners = BevelCorners::BottomRight;
    bool open_bottom = false;          // no bottom edges: a tab standing on its panel
};

// Draws b over the pixels a fill of box covers. Leaves the colour in force as
// it found it, so a bevel can be drawn between a painter's own colour calls.
// A frame notes it as one call (Canvas::bevel).
void draw_bevel(Canvas& c, const Rect& box, const Bevel& b);
// The same drawn at once as its fills, face first, ring by ring.
void fill_bevel(Canvas& c, const Rect& box, const Bevel& b);

}  // namespace rd
