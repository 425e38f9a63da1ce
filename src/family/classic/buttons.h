// How the NT 4.0 and 2000 push buttons place their captions, and the 2000
// look's button (J2KBT), which NT 4.0's setup draws too. A caption is centred
// on the button's face with each half rounded on its own; a button standing
// up lifts it one pixel, a held one drops it one pixel right and down, and a
// greyed one is embossed: white one pixel right under dark grey one pixel up.
#pragma once
#include <string_view>

#include "platform/rect.h"

namespace rd {

class Canvas;
struct Game;

// Where text in the font in force stands centred in r.
struct CaptionSpot {
    int x, y;
};
CaptionSpot centred_caption(Canvas& c, const Rect& r, std::string_view text);

// text at `at` in colour.
void write_caption(Canvas& c, CaptionSpot at, std::string_view text, int colour);

// What the body of a button looked like once drawn, for its captions and marks.
struct ButtonBody {
    bool pressed = false;
    bool is_default = false;
    Rect face;  // the part the captions centre on
};

// The caption of a button whose body was drawn as b; enabled 1 active, any
// other value greyed.
void button_caption(Canvas& c, const ButtonBody& b, int enabled, std::string_view text, int colour);

// The 2000 look's button: the same bevel in both states, the caption greyed
// (embossed) when enabled is not 1. Reads no focus or pointer.
void J2KBT(Game& g, int x, int y, int enabled, int w, int h, std::string_view caption, int colour);

}  // namespace rd
