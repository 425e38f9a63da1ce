// 2000's status pane (J2KTBAR), for the screens the controller draws itself
// (the taskbar's tray): a one-pixel grey outline lit at its bottom and right
// when sunken, at its top and left when raised. Only a sunken pane shows the
// size grip.
#pragma once

namespace rd {

struct Game;

// grip 1 adds the size grip to a sunken pane (raised 0); any other raised
// value draws a raised pane and no grip. The inside is left alone.
void J2KTBAR(Game& g, int x, int y, int w, int h, int grip, int raised);

}  // namespace rd
