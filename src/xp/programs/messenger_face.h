// The face of Windows Messenger (window 13): its mark, the sign-in band on
// the box the press handler tests (the name once signed in), the contacts
// and the tasks.
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

// The sign-in band of a Messenger window sx wide.
Rect messenger_band_xp(int sx);
void paint_messenger_xp(Game& g);

}  // namespace rd
