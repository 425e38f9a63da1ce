// The XP pop-up menus: the placement table by id, the drop-down look (white
// face, grey border, blue highlight) and the Start cascades' look (a blue
// border, the wider highlight, separators fading to white), on the shared
// menu engine.
#pragma once

namespace rd {

struct Game;
struct MenuSet;

// The menus the Start menu opens.
inline constexpr int kProgramsMenuXp = 1002;
inline constexpr int kRecentListXp = 907;

// Lays out and draws menu `id` where the placement table puts it; an id
// without a row draws nothing.
void JXPMO(Game& g, int id);
// A drop-down menu of `count` rows of (table, selector) at x, y; its hover
// only draws.
void JXPMM(Game& g, int count, int x, int y, int width, int selector, int table);
// A cascading menu: resting on a row opens or closes the deeper levels.
void JXPMIM(Game& g, int count, int x, int y, int width, int selector, int table);

// The engine's data for menu `id`: the drop-down or the cascade look.
const MenuSet& xp_menu_set(int id);

// Whether the pointer lies on one of the open levels as they lie now.
bool pointer_on_open_menu_xp(Game& g);

}  // namespace rd
