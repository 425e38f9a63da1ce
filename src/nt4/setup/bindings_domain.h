// The last networking pages of the NT 4.0 setup wizard, steps 23 to 27: the
// network bindings, the start of the network, the domain or workgroup (by
// server type, with the DHCP client's message, dialog 3, and the error boxes
// 31, 35 and 36), "almost finished" and the configuring box (box 12); and
// their pointer boxes.
#pragma once
#include <span>

#include "core/fixed_screen.h"

namespace rd {

struct Game;

// clang-format off
inline constexpr int kDhcpClientDialog   = 3;
inline constexpr int kConfiguringBox     = 12;
inline constexpr int kBadDomainBox       = 31;
inline constexpr int kNoControllerBox    = 35;
inline constexpr int kBadWorkgroupBox    = 36;
inline constexpr int kNameMissing        = 1;   // multipurposes at step 25: box 31 or 36 pending
inline constexpr int kControllerNotFound = 2;   //   box 35 pending
// clang-format on

void paint_bindings_domain_page(Game& g);

// "The DHCP Client could not obtain an IP address." over the page (dialog 3),
// "No" the default and focused once the clock shows focus_at; the repair-disk
// page asks it again.
void dhcp_client_question(Game& g, int focus_at);

// The moves of the pages' buttons beyond a plain move to a step.
enum DomainMove : int {
    kBindingsNext = 1,
    kBindingsBack,
    kStartNext,
    kStartBack,
    kDhcpClientAnswer,
    kErrorOk,
    kDomainNext,
    kDomainBack,
    kWorkgroupFocus,
    kDomainFocus,
    kComputerFocus,
    kAccountCheck,
    kFinish,
};

// The pages' buttons, and the move of one of them as a press on it makes it
// (the keys press the same buttons).
std::span<const FixedButton> bindings_domain_buttons();
void bindings_domain_move(Game& g, const FixedButton& b);

bool bindings_domain_click(Game& g);

}  // namespace rd
