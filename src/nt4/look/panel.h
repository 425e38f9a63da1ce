// NT 4.0's raised panel (JNT4FORM1): the classic family's panel
// (family/classic/panel.h) in NT 4.0's face.
#pragma once

namespace rd {

struct Game;

void JNT4FORM1(Game& g, int x, int y, int w, int h);

}  // namespace rd
