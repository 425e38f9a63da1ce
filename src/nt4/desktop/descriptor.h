// The NT 4.0 window descriptor table: title, title icon, caption buttons and
// taskbar flag of windows 0 to 31. The setup wizard's title follows the setup
// step, the message box's and the dialog's their variant, the logon's its
// stage, the clock's its options and the date, and the run-error box shows
// the Run text, so the descriptor is loaded anew on every call.
#pragma once

namespace rd {

struct Game;

// The NT 4.0 windows by number.
// clang-format off
inline constexpr int kSetupWindowNt4    = 0;
inline constexpr int kMessageBoxNt4     = 1;
inline constexpr int kSetupHelpNt4      = 2;
inline constexpr int kDialogNt4         = 3;
inline constexpr int kLogonWindowNt4    = 4;
inline constexpr int kWelcomeWindowNt4  = 5;
inline constexpr int kNtHelpWindowNt4   = 6;
inline constexpr int kHelpTopicsNt4     = 8;
inline constexpr int kBooksOnlineNt4    = 9;
inline constexpr int kClockWindowNt4    = 12;
inline constexpr int kRunBoxNt4         = 10;
inline constexpr int kRunErrorBoxNt4    = 31;
inline constexpr int kLastWindowNt4     = 31;
// clang-format on

// Fills the WindowDescriptor outputs for window w, then copies its four
// button codes into W31BTC[w], W31BTMI[w], W31BTMA[w] and W31BTAY[w]. A
// window or variant with no title keeps the previous title.
void JNT4WEXT(Game& g, int w);

}  // namespace rd
