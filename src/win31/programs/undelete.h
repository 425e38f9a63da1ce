// The 3.1 Undelete (window 20), titled "Microsoft Undelete": six toolbar
// buttons, a file list that always finds no deleted files, the information
// panel, and the File, Options and Help menus. File "Exit" closes it; the
// toolbar and the list answer no press.
#pragma once
#include "win31/windows/drop_down.h"

namespace rd {

struct Game;

inline constexpr int kUndelete31 = 20;

void paint_undelete31(Game& g);

extern const MenuBar31 kUndeleteMenuBar31;

}  // namespace rd
