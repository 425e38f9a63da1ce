// The identity pages of the NT 4.0 setup wizard, steps 7 to 11: the licensing
// mode with its connection count, the computer name, the server type, the
// Administrator password and the emergency repair disk; their boxes and their
// pointer boxes.
#pragma once

namespace rd {

struct Game;

inline constexpr int kZeroConnectionsBox = 1;
inline constexpr int kNoComputerNameBox = 9;
inline constexpr int kPasswordsDifferBox = 29;

void paint_identity_page(Game& g);
bool identity_page_click(Game& g);

}  // namespace rd
