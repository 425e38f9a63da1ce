// Where the server's own screens draw their controls, as drawn: the setup's
// dialog and password page, the sign-in, and the message boxes over them.
// Their presses answer the raw pointer in the same boxes moved up to it
// (fixed_screen.h), so a press with the tip on a control's pixel hits it.
#pragma once
#include "platform/rect.h"

namespace rd {

// clang-format off
// The setup's dialog, its progress bar and its restart button.
inline constexpr Rect kSetupDialogServer   = Rect::sized(100, 90, 600, 420);
inline constexpr Rect kSetupBarServer      = Rect::sized(130, 480, 540, 6);
inline constexpr Rect kRestartNowServer    = Rect::sized(566, 404, 104, 28);

// The password page: its two fields, Finish, and the message box's OK.
inline constexpr Rect kPasswordFieldServer = Rect::sized(250, 194, 260, 28);
inline constexpr Rect kRepeatFieldServer   = Rect::sized(250, 238, 260, 28);
inline constexpr Rect kFinishServer        = Rect::sized(680, 540, 90, 28);
inline constexpr Rect kMessageBoxServer    = Rect::sized(130, 210, 540, 160);
inline constexpr Rect kMessageOkServer     = Rect::sized(570, 330, 80, 26);

// The sign-in: the account's tile, its password field and arrow, the refusal's OK.
inline constexpr Rect kUserTileServer      = Rect::sized(352, 130, 96, 96);
inline constexpr Rect kSignInFieldServer   = Rect::sized(284, 286, 200, 30);
inline constexpr Rect kSignInArrowServer   = Rect::sized(484, 286, 32, 30);
inline constexpr Rect kWrongOkServer       = Rect::sized(340, 320, 120, 30);
inline constexpr Rect kWholeScreenServer   = Rect::sized(0, 0, 800, 600);
// clang-format on

}  // namespace rd
