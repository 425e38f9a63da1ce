// NT 4.0's raised panel (JNT4FORM1): a light face with a light inner edge at
// its top and left, a shadow one at its bottom and right, and black outer
// lines at its bottom and right that reach one pixel past its left and top
// edges. The editions that draw it with another code than NT 4.0's get the
// lighter 2000 face.
#pragma once

namespace rd {

struct Game;

void JNT4FORM1(Game& g, int x, int y, int w, int h);

}  // namespace rd
