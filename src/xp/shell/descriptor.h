// The XP window descriptor table: title, title icon, caption buttons and
// taskbar flag of windows 0 to 33. The About box's and the shared dialog's
// titles follow their variant, the DirectX tool's buttons and the media
// player's its page, the explorer windows' icon their pane, and the run-error
// box shows the Run text, so the descriptor is loaded anew on every call.
#pragma once

namespace rd {

struct Game;

// The XP windows the rest of the edition names.
// clang-format off
inline constexpr int kAboutBoxXp       = 8;
inline constexpr int kSolitaireXp      = 11;
inline constexpr int kMessengerXp      = 13;
inline constexpr int kSharedDialogXp   = 14;
inline constexpr int kSearchResultsXp  = 15;
inline constexpr int kRunBoxXp         = 18;
inline constexpr int kDirectXXp        = 19;
inline constexpr int kMediaPlayerXp    = 24;
inline constexpr int kRunErrorBoxXp    = 32;
inline constexpr int kLastWindowXp     = 33;
// clang-format on

// The icon of an explorer window whose pane shows the folder tree.
inline constexpr int kFolderTreeIconXp = 91;
// The media player's first page with the full player (menu bar, all buttons).
inline constexpr int kFullPlayerPageXp = 7;

// Fills the WindowDescriptor outputs for window n, then copies its four
// button codes into W31BTC, W31BTMI, W31BTMA and W31BTAY of window n (of
// window 14 for the shared dialog's close codes 14.01 to 14.14, which match
// no row). A window or variant with no title keeps the previous title.
void JXPWEXT(Game& g, double n);

// Whether w is an explorer window: toolbar, address bar, explorer menu bar
// and left pane.
bool explorer_window_xp(int w);

}  // namespace rd
