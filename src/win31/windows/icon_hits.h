// Which icon a press lands on: a program icon of a group window, or the icon
// of a group that lies minimised along Program Manager's bottom. An icon
// answers on its picture and on its caption's band, as they are drawn.
#pragma once

namespace rd {

struct Game;

// The icon (from 1) of group g under the pointer, or 0.
int group_icon_at31(const Game& g, int group);

// The place (1 to 5, as J31selicon counts) of the minimised group icon under
// the pointer, or 0; a shown group's place is empty.
int group_place_at31(const Game& g);

}  // namespace rd
