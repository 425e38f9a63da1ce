// The dotted focus marks of the NT 4.0 look: the pattern a focused push button
// shows inside its face, and the dotted rectangle a focused option or check
// box shows around its label. Both are black dots on every other pixel.
#pragma once
#include "platform/rect.h"

namespace rd {

class Canvas;
struct Game;

// The pattern inside the button face r: dots at every odd offset along the
// rows r.y1 + 2 and r.y2 - 5 and the columns r.x1 + 2 and r.x2 - 5, where they
// fit inside the bevel. Leaves black set.
void focus_pattern(Canvas& c, const Rect& r);

// The dotted rectangle from (x, y) to (x + w, y + h), both corners included:
// dots at every odd offset along its four sides. Leaves black and msans7 set.
void JNT4DOT(Game& g, int x, int y, int w, int h);

}  // namespace rd
