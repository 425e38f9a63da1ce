// The codes written to ops: which edition runs, and for three codes no more
// than which start and shut-down sounds play. 2000 and the server edition have
// no code of their own: 2000 runs with ops 7, for the start and shut-down
// sounds it shares with ME, the server edition with 10, for those it shares
// with Vista.
#pragma once

namespace rd {

// clang-format off
inline constexpr int kOpsNone        = 0;
inline constexpr int kOpsNt4         = 2;
inline constexpr int kOps31          = 3;
inline constexpr int kOps95          = 4;
inline constexpr int kOps98Sounds    = 5;   // the 98 start and shut-down sounds
inline constexpr int kOpsMeSounds    = 7;   // the ME start and shut-down sounds
inline constexpr int kOpsXp          = 8;
inline constexpr int kOpsVista       = 9;
inline constexpr int kOpsVistaSounds = 10;  // Vista's start and shut-down sounds
// clang-format on

}  // namespace rd
