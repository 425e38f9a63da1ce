// Opening an icon in an XP explorer window takes two presses: the first
// selects it, a press on the icon already selected opens what it stands for.
#pragma once

namespace rd {

struct Game;

// A press on icon `icon` (from 1) of window w: selects it, or opens it when
// it is already selected. Each window keeps its own selection in MULTIP2.
void JXPICM(Game& g, int w, int icon);

}  // namespace rd
