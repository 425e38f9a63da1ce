// The 95 pop-up menus: placement and drawing by id, and the click resolver.
#pragma once

namespace rd {

struct Game;

// Lays out and draws menu `id` (desktop, window, taskbar, card-game menus and
// the Start tree's submenus); an id without a row draws nothing.
void J95MO(Game& g, int id);
// Resolves the current left press against the open menu `id` at `level`:
// runs the command of the row under the pointer and closes every level.
void J95MCLK(Game& g, int id, int level);

}  // namespace rd
