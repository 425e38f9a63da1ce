// The 95 window descriptor table: title, small icon, caption buttons and
// taskbar flag of every window number, some by sub-state.
#pragma once

namespace rd {

struct Game;

// Fills the WindowDescriptor outputs for window w (and its MULTIP where its
// look follows it), then copies the four button codes into W31BTC[w],
// W31BTMI[w], W31BTMA[w] and W31BTAY[w]. A row without a title keeps the
// previous title. The NT 4.0 desktop calls it with its own window numbers
// through the 95 closer.
void J95WEXT(Game& g, int w);

}  // namespace rd
