// The networking components' installation, step 22: a timed run of twenty
// phases that asks whether TCP/IP uses DHCP (dialog 1), copies the networking
// files (dialog 2) and, for a fixed address, holds its clock while the
// "Microsoft TCP/IP Properties" box (box 37) takes the address, checked octet
// by octet and guarded by dialogs 16 to 19; and their pointer boxes.
#pragma once
#include <span>

#include "core/fixed_screen.h"

namespace rd {

struct Game;

// clang-format off
inline constexpr int kTcpIpBox            = 37;
inline constexpr int kDhcpQuestion        = 1;    // dialog 1
inline constexpr int kNetworkCopy         = 2;    // dialog 2
inline constexpr int kNoAddressDialog     = 16;
inline constexpr int kEnableDhcpDialog    = 17;
inline constexpr int kBadOctetDialog      = 18;
inline constexpr int kCancelTcpIpDialog   = 19;
// JNT4vip2: the check dialog pending over box 37.
inline constexpr int kOctetBelowOne       = 1;
inline constexpr int kOctetAbove255       = 2;
inline constexpr int kNoAddressGiven      = 3;
inline constexpr int kCancelAsked         = 4;
inline constexpr int kTcpIpPhaseBox       = 18;   // the phase that shows box 37
inline constexpr int kTcpIpResumeClock    = 1101; // closing the box: straight on to phase 19
// clang-format on

// The status line of a phase (JNT4II chooses the web server's lines).
const char* tcpip_status_line(const Game& g, int phase);

// The octet check: the highest-numbered octet out of range (kind in JNT4vip2,
// index in JNT4vipt, value in JNT4vip); false when all are in range. Octets
// 0 and 8 take 1 to 223, all others 0 to 255; an empty octet passes, and a
// text that is not a number reads as 0.
bool find_bad_octet(Game& g);

void paint_tcpip_page(Game& g);

// The moves of the pages' buttons beyond a plain move to a step.
enum TcpIpMove : int {
    kDhcpYes = 1,
    kDhcpNo,
    kTcpIpAdapterRow,
    kFixedOption,
    kDhcpOption,
    kOctet,           // `to`: the octet 0..11
    kTab,             // `to`: the property page
    kPropertiesOk,
    kPropertiesCancel,
    kNoAddressOk,
    kBadOctetOk,
    kLeaveYes,
    kLeaveNo,
    kEnableDhcpYes,
    kEnableDhcpNo,
};

// The pages' buttons, and the move of one of them as a press on it makes it
// (the keys press the same buttons).
std::span<const FixedButton> tcpip_buttons();
void tcpip_move(Game& g, const FixedButton& b);

bool tcpip_click(Game& g);

}  // namespace rd
