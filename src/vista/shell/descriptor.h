// The Vista window descriptor table: title, icon, caption buttons, taskbar
// flag and frame switches of windows 0 to 58. The dialog host's title follows
// its variant and the user's folder is named after the user, so the
// descriptor is loaded anew on every call.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// The Vista windows the rest of the edition names.
// clang-format off
inline constexpr int kUserAccountControlVista = 3;
inline constexpr int kDialogHostVista   = 4;   // one window, its dialog chosen by MULTIP[4]
inline constexpr int kFullScreenVista   = 5;
inline constexpr int kRunBoxVista       = 6;
inline constexpr int kCalculatorVista   = 7;
inline constexpr int kConnectWizardVista = 8;
inline constexpr int kMediaCenterVista  = 34;
inline constexpr int kDiskPropertiesVista = 46;
inline constexpr int kPurblePlaceVista  = 47;
inline constexpr int kInkBallVista      = 48;
inline constexpr int kNotepadVista      = 49;
inline constexpr int kHelpViewerVista   = 51;
inline constexpr int kWordPadVista      = 52;
inline constexpr int kPaintVista        = 53;
inline constexpr int kUserFolderVista   = 58;
inline constexpr int kLastWindowVista   = 58;
// clang-format on

// Fills the WindowDescriptor for window n with its frame switches, then
// copies its four button codes into W31BTC, W31BTMI, W31BTMA and W31BTAY of
// window n. A number without a row (the dialog host in a variant without one
// too) leaves the reset values and the previous title.
void JVIEXT(Game& g, int n);

// Window w's fixed title as its row gives it, without loading the
// descriptor; empty for the dialog host, the user's folder and a number
// without a row.
std::string_view window_title_vista(int w);

}  // namespace rd
