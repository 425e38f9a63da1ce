// The network identification wizard of 2000's first start (window 2): its
// welcome page, the page that asks who logs on, and its completing page, on
// the setup wizard's layout with the pictures' second frames and a Cancel
// button beside the row.
#pragma once
#include "w2k/wizard/wizard_layout.h"

namespace rd {

struct Game;

inline constexpr int kNetworkWelcomeStep = 2;
inline constexpr int kNetworkUsersStep = 3;
inline constexpr int kNetworkCompletingStep = 4;

// The page of the current step in window 2; nothing at a step without one.
void paint_network_wizard_page(Game& g);

}  // namespace rd
