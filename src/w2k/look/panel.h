// 2000's raised panel (J2KFORM1): the classic family's panel
// (family/classic/panel.h) in 2000's lighter face.
#pragma once

namespace rd {

struct Game;

void J2KFORM1(Game& g, int x, int y, int w, int h);

}  // namespace rd
