// What every Vista window handler does alike with a press on one of its
// items: run the item's command through the Vista command bank, or count a
// press on an item that does nothing; and select an item on a first press
// and act on a press on the item already selected.
#pragma once

namespace rd {

struct Game;

// Command n through the bank; kDeadItem (0) counts the press instead.
void run_item_command(Game& g, int n);

// Select, then act: true when item k of window w was already selected (the
// press acts); otherwise k becomes the selection (MULTIP[w]) and false.
bool select_or_act(Game& g, int w, int k);

}  // namespace rd
