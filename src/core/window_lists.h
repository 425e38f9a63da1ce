// The open-window list: whether a window is in it, and the compaction of the
// taskbar slots and the list after a window closer has freed one entry of each.
#pragma once

namespace rd {

struct Game;

// One pass over entries 0..19 of both lists: a -1 entry changes places with
// the entry after it, so the one hole a removal leaves travels to entry 20 and
// everything behind it moves up in its order. JXProgactmax is the closer's.
void JXPUPDACT(Game& g);

// Whether w is in the open-window list (its first JXProgactmax entries).
bool is_listed(const Game& g, int w);

}  // namespace rd
