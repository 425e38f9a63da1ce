// The steps of the XP first start as the controller numbers them: the setup
// (level 7), the welcome pages (level 9) and the steps of the desktop level
// around the desktop itself (the logon, the "Welcome" screen, the Log Off and
// Turn Off Computer dialogs and the screens of logging off and shutting down).
#pragma once

namespace rd {

// clang-format off
// Setup, level 7.
inline constexpr double kSetupTextModeXp   = 0;   // the blue text mode
inline constexpr double kSetupRestartXp    = 1;   // the machine restarts
inline constexpr double kSetupBootXp       = 2;   // the boot screen of the new system
inline constexpr double kSetupFirstPageXp  = 3;   // Regional and Language Options
inline constexpr double kSetupLanguagesXp  = 4;   // its text input languages
inline constexpr double kSetupNameXp       = 5;   // Personalize Your Software
inline constexpr double kSetupKeyXp        = 7;   // Your Product Key
inline constexpr double kSetupComputerXp   = 8;   // Computer Name and Administrator Password
inline constexpr double kSetupNetworkBusyXp = 9;  // installing the network components
inline constexpr double kSetupDateXp       = 10;  // Date and Time Settings
inline constexpr double kSetupNetworkXp    = 11;  // Networking Settings
inline constexpr double kSetupCopyXp       = 12;  // installing: the files pass by
inline constexpr double kSetupFinalXp      = 13;  // finalizing the installation
inline constexpr double kSetupLastRestartXp = 14; // the restart into the new system

// Welcome, level 9.
inline constexpr double kWelcomeIntroXp    = 0;   // the logo comes up out of black
inline constexpr double kWelcomeTitleXp    = 1;   // the pages' picture builds up
inline constexpr double kWelcomeFirstXp    = 2;   // "Welcome to Microsoft Windows"
inline constexpr double kWelcomeAccountsXp = 6;   // "Who will use this computer?"
inline constexpr double kWelcomeThanksXp   = 7;
inline constexpr double kWelcomeLeaveXp    = 8;   // into the new system

// Around the desktop, level 10 (the desktop itself is step 3).
inline constexpr double kLogonXp           = 1;   // the accounts to log on with
inline constexpr double kWelcomeScreenXp   = 2;   // "welcome" while the settings load
inline constexpr double kLogOffDialogXp    = 4;
inline constexpr double kTurnOffDialogXp   = 5;   // opened from the desktop
inline constexpr double kLoggingOffXp      = 6;   // "saving your settings..."
inline constexpr double kShuttingDownXp    = 7;
inline constexpr double kLogonTurnOffXp    = 8;   // the Turn Off Computer dialog of the logon screen

// Frames (30 a second) of the steps that pass by themselves.
inline constexpr int kRestartFramesXp      = 45;
inline constexpr int kBootFramesXp         = 100;
inline constexpr int kNetworkBusyFramesXp  = 60;
inline constexpr int kCopyFramesXp         = 180;
inline constexpr int kFinalFramesXp        = 90;
inline constexpr int kIntroFramesXp        = 60;
inline constexpr int kTitleFramesXp        = 30;
inline constexpr int kLeaveFramesXp        = 25;
inline constexpr int kWelcomeScreenFramesXp = 60;
inline constexpr int kLoggingOffFramesXp   = 60;
inline constexpr int kShuttingDownFramesXp = 90;
// clang-format on

}  // namespace rd
