// The identity pages of the NT 4.0 setup wizard, steps 7 to 11: the licensing
// mode with its connection count, the computer name, the server type, the
// Administrator password and the emergency repair disk; their boxes and their
// pointer boxes.
#pragma once
#include <span>

#include "core/fixed_screen.h"

namespace rd {

struct Game;

inline constexpr int kZeroConnectionsBox = 1;
inline constexpr int kNoComputerNameBox = 9;
inline constexpr int kPasswordsDifferBox = 29;

void paint_identity_page(Game& g);
// The moves of the pages' buttons beyond a plain move to a step.
enum IdentityMove : int {
    kLicensingNext = 1,
    kLicensingBack,
    kChoose,              // an option: multipurposes takes `to`
    kCountDown,
    kCountUp,
    kZeroOk,
    kZeroCancel,
    kComputerNext,
    kBoxOk,               // an error box's OK or close
    kFocus,               // a field: tabIndex takes `to`
    kServerNext,
    kServerBack,          // to the page `to`, its first option chosen
    kPasswordNext,
    kPasswordOk,
    kRepairNext,
    kRepairBack,
};

// The pages' buttons, and the move of one of them as a press on it makes it
// (the keys press the same buttons).
std::span<const FixedButton> identity_page_buttons();
void identity_page_move(Game& g, const FixedButton& b);

bool identity_page_click(Game& g);

}  // namespace rd
