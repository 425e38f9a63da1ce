// The NT 4.0 command bank: what each command number of the menus, the Start
// menu, the Run box, the desktop icons and the window closer does. Numbers
// 900 to 906 open a cascade level and leave everything else open; every other
// command does its effect, then closes every menu level and the Start menu.
#pragma once

namespace rd {

struct Game;

void JNT4MCBANK(Game& g, int n);

}  // namespace rd
