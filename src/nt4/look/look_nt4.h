// NT 4.0's two looks and the colours its painters write with. The look
// follows the phase: the logon and the desktop (levels 9 and 10) have the
// desktop look, with the flat title bars of J31windows_1; every other phase
// (the graphical setup runs at level 7) has the setup look, whose title bars
// are the 2000-style gradient of J2000titlebar1 (family/classic/setup_look.h,
// whose bevels both share).
#pragma once
#include "family/classic/setup_look.h"
#include "look/look.h"

namespace rd {

struct Game;

namespace look_nt4 {

// clang-format off
inline constexpr int kBlack         = 0;
inline constexpr int kWhite         = 16777215;
inline constexpr int kDarkGrey      = 8421504;
inline constexpr int kEtchedGrey    = 9341574;   // etched lines and group frames
inline constexpr int kDisabledGrey  = 12435133;  // greyed fields
inline constexpr int kInactiveTitle = look95::kInactiveTitle;
inline constexpr int kDesktop       = 8421376;   // the desktop's teal

inline constexpr ColourRoles kRoles = look95::kNtRoles;
// clang-format on

inline constexpr const Look& kSetupLook = look95::kSetupLook;

// The desktop look is the setup look with the flat title bars.
constexpr Look with_flat_title_bars(Look look) {
    look.title.sprite = look95::kSwatches;
    look.title.active_frame = 9;
    look.title.inactive_frame = 10;
    return look;
}
inline constexpr Look kDesktopLook = with_flat_title_bars(kSetupLook);

// The look of the phase running now.
bool desktop_look(const Game& g);
const Look& look_of(const Game& g);

}  // namespace look_nt4

}  // namespace rd
