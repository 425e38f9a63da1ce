// The NT 4.0 fixed-screen click, called on every left press: the setup's
// pages at level 7, and at level 10 the logon, the "Shut Down Windows"
// dialog and the shut-down's last box, whose controls answer the raw pointer.
#pragma once

namespace rd {

struct Game;

void JNT4OLDCLICK(Game& g);

}  // namespace rd
