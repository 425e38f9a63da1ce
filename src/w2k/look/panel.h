// 2000's raised panel (J2KFORM1), for the screens the controller draws itself
// (the taskbar): the classic family's panel (family/classic/panel.h) in
// 2000's lighter face, or NT 4.0's while NT 4.0's ops runs.
#pragma once

namespace rd {

struct Game;

void J2KFORM1(Game& g, int x, int y, int w, int h);

}  // namespace rd
