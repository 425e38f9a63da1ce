// The 95 pop-up menus: the placement table by id, the look, and the painter
// and click resolver on the shared menu engine. The Vista desktop draws and
// resolves its window and taskbar menus through these too.
#pragma once
#include "core/menu_layout.h"

namespace rd {

struct Game;

// Lays out and draws menu `id` (desktop, window, taskbar, card-game menus and
// the Start tree's submenus) where the placement table puts it; an id without
// a row draws nothing.
void J95MO(Game& g, int id);
// Draws one menu of `count` rows at x, y, `width` wide, with the rows of
// (table, selector); leaves the layout in mlimit, mposx, mposy, mweight,
// mselector, mwindow and the rows in the MenuItemTable. Resting the pointer on
// a cascade row opens its level; on a plain row it closes the levels this
// menu opened.
void J95MM(Game& g, int count, int x, int y, int width, int selector, int table);
// Resolves the current left press against the open menu `id`: lays it out
// again, runs the command of the row under the pointer and closes every level.
// `level` is the level the dispatcher found it at; it changes nothing.
void J95MCLK(Game& g, int id, int level);

// Whether the pointer lies on one of the open menu levels as they are laid out
// now (compared as their rows are, 8 px lower).
bool pointer_on_open_menu(Game& g);

}  // namespace rd
