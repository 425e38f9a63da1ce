// The server edition's phases and steps as the controller numbers them: the
// setup (level 7) and the installed system (level 10), from the lock screen
// through the sign-in to the desktop and the shut-down.
#pragma once

namespace rd {

// clang-format off
inline constexpr int kSetupLevelServer  = 7;
inline constexpr int kSystemLevelServer = 10;

// Setup, level 7.
inline constexpr double kInstallingServer    = 0;  // "Installing Windows", the files are made ready
inline constexpr double kRestartNoticeServer = 1;  // "Windows needs to restart to continue"
inline constexpr double kRestartingServer    = 2;  // black, then the logo while the devices get ready
inline constexpr double kPasswordPageServer  = 3;  // the built-in Administrator's password
inline constexpr double kWeakPasswordServer  = 4;  // its message: the password is too weak
inline constexpr double kMismatchServer      = 5;  // its message: the two do not match

// The installed system, level 10.
inline constexpr double kLockScreenServer    = 1;
inline constexpr double kSignInServer        = 2;
inline constexpr double kWrongPasswordServer = 3;  // "The password is incorrect. Try again."
inline constexpr double kWelcomeServer       = 4;
inline constexpr double kDesktopServer       = 5;
inline constexpr double kShuttingDownServer  = 6;
inline constexpr double kRestartingSystemServer = 7;

// Frames (30 a second) of the steps that pass by themselves.
inline constexpr int kInstallFramesServer       = 300;
inline constexpr int kRestartNoticeFramesServer = 300;  // its ten-second countdown
inline constexpr int kRestartBlackFramesServer  = 30;   // of the restart, black before the logo
inline constexpr int kRestartingFramesServer    = 120;
inline constexpr int kWelcomeFramesServer       = 60;
inline constexpr int kShuttingDownFramesServer  = 90;
// clang-format on

}  // namespace rd
