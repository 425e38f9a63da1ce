// The phases and steps of 2000 as the controller runs them. The setup
// (level 7): the text mode at step 0, the restart into the graphical part at
// 1, the wizard's wait state at 2 and its pages from 3 to 16, the restart
// after Finish at 17. The first start (level 9): the network identification
// wizard's pages 2 to 4. The started system (level 10): the start-up wait box
// at 1, the desktop at 2, the shut-down wait box at 3 and the Shut Down
// dialog over the desktop at 4.
#pragma once

namespace rd {

// clang-format off
inline constexpr int kSetupLevel2000      = 7;
inline constexpr int kFirstStartLevel2000 = 9;
inline constexpr int kSystemLevel2000     = 10;

inline constexpr int kTextModeStep2000     = 0;
inline constexpr int kSetupRestartStep2000 = 1;
inline constexpr int kSetupWaitStep2000    = 2;
inline constexpr int kFirstPageStep2000    = 3;
inline constexpr int kNamePageStep2000     = 6;
inline constexpr int kCompletingStep2000   = 16;
inline constexpr int kLastRestartStep2000  = 17;

inline constexpr int kStartingStep2000     = 1;
inline constexpr int kDesktopStep2000      = 2;
inline constexpr int kShuttingDownStep2000 = 3;
inline constexpr int kShutDownDialogStep2000 = 4;

inline constexpr int kRestartFrames2000    = 60;   // the black moment of each restart
inline constexpr int kSetupWaitFrames2000  = 90;   // "Please wait..." before the wizard
// clang-format on

}  // namespace rd
