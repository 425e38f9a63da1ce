// The steps of the Vista first start as the controller numbers them: the
// installation (level 7), the first-run pages and the performance check
// (level 9), and the steps of the desktop level around the desktop itself
// (the Welcome screen, "Preparing your desktop...", logging off and shutting
// down).
#pragma once

namespace rd {

// clang-format off
inline constexpr int kInstallLevelVista = 7;

// Installation, level 7.
inline constexpr double kLoadingFilesVista  = 0;   // black, "Windows is loading files..."
inline constexpr double kLanguageVista      = 1;   // Install Windows: language, time, keyboard
inline constexpr double kInstallNowVista    = 2;
inline constexpr double kProductKeyVista    = 3;
inline constexpr double kLicenceVista       = 4;
inline constexpr double kInstallTypeVista   = 5;   // Upgrade greyed, Custom
inline constexpr double kDiskVista          = 6;
inline constexpr double kInstallingVista    = 7;   // "Installing Windows..." and its five stages
inline constexpr double kRestartNoticeVista = 8;
inline constexpr double kRestartVista       = 9;   // the machine restarts
inline constexpr double kFirstStartVista    = 10;  // "Please wait a moment while Windows prepares..."

// First run, level 9 (pages 2 to 7 are the boxes' own).
inline constexpr double kFirstPageVista     = 2;
inline constexpr double kPerformanceVista   = 8;   // the performance check

// Around the desktop, level 10 (the desktop itself is step 3).
inline constexpr double kWelcomeScreenVista = 1;   // the user's tile
inline constexpr double kPreparingVista     = 2;   // "Preparing your desktop..."
inline constexpr double kBootScreenVista    = 4;   // the black boot screen with its running bar
inline constexpr double kLoggingOffVista    = 6;
inline constexpr double kShuttingDownVista  = 7;

// Frames (30 a second) of the steps that pass by themselves.
inline constexpr int kLoadingFramesVista     = 90;
inline constexpr int kStageFramesVista       = 90;  // each of the five installation stages
inline constexpr int kInstallStagesVista     = 5;
inline constexpr int kRestartNoticeFramesVista = 90;
inline constexpr int kRestartFramesVista     = 45;
inline constexpr int kFirstStartFramesVista  = 90;
inline constexpr int kPerformanceFramesVista = 180;
inline constexpr int kPreparingFramesVista   = 60;
inline constexpr int kBootFramesVista        = 120;
inline constexpr int kLoggingOffFramesVista  = 60;
inline constexpr int kShuttingDownFramesVista = 90;
// clang-format on

}  // namespace rd
