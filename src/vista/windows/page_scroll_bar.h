// The scroll bar along the right edge of the Vista pages that scroll by
// whole positions: the track, both arrow buttons' faces while the pointer is
// over the bar, the two arrows and the thumb. The arrow boxes are the press
// handler's, so each arrow is drawn where its press lands.
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

// The bar of the window in `window`, with its arrows' boxes as the handler
// tests them (window offsets, kSX and kSY sides allowed) and the thumb's top
// and height in window offsets.
void draw_page_scroll_bar(Game& g, const Rect& up, const Rect& down, int thumb_y, int thumb_h);

}  // namespace rd
