// The 95 fixed-screen click handler: a left press on the screens the controller
// draws at fixed places (the setup wizard, the post-setup screens, the screens
// of level 9) and on the Run and Shut Down rows of the open Start menu. Tests
// the raw pointer against the boxes of boxes.h, moves the step and restarts
// the step clock.
#pragma once

namespace rd {

struct Game;

inline constexpr int kSetupLevel95 = 4;
inline constexpr int kPostSetupLevel95 = 5;
inline constexpr int kFirstStartLevel95 = 9;

// The setup's step numbers that the handler and the screens share.
inline constexpr double kNameStep95 = 9;
inline constexpr double kEmptyNameStep95 = 9.1;
inline constexpr double kExitSetupStep95 = 15;
// Post-setup: the restart after the last box, before the first start.
inline constexpr double kRestartStep95 = -1;
// Post-setup steps 0 up to this one (fractions too) offer the skip button.
inline constexpr double kSkipBelowStep95 = 6;

void J95OLDCLICK(Game& g);

}  // namespace rd
