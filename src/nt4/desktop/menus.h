// The NT 4.0 pop-up menus: the placement table by id, the two row heights
// (22 px for the Start cascades, 17 for the rest) and the painter and click
// resolver on the shared menu engine.
#pragma once

namespace rd {

struct Game;

// The Start cascades and their sub-cascades.
inline constexpr int kProgramsMenuNt4 = 1002;
inline constexpr int kFindMenuNt4 = 1005;

// Lays out and draws menu `id` where the placement table puts it; an id
// without a row draws nothing and leaves the layout registers as they were.
void JNT4MO(Game& g, int id);
// Draws one menu of `count` rows of (table, selector) at x, y, `width` wide.
void JNT4MM(Game& g, int count, int x, int y, int width, int selector, int table);
// Resolves the current left press against open menu `id`: the row under the
// pointer runs its command, then every level closes. `level` changes nothing.
void JNT4MCLK(Game& g, int id, int level);
// Places menu `id`, one of those opened where they are asked for, at x, y, or
// as much further left and up as it takes to lie whole on the screen.
void place_menu_nt4(Game& g, int id, int x, int y);
// Whether the pointer lies on one of the open levels as they lie now.
bool pointer_on_open_menu_nt4(Game& g);

}  // namespace rd
