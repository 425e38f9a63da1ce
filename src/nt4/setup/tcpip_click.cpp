// The pointer boxes of the networking installation's dialogs and of the TCP/IP
// Properties box, in raw screen coordinates. The box and its dialogs answer
// only while they hold the run's clock.
#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/setup/step_clock.h"
#include "nt4/setup/tcpip_box.h"
#include "nt4/setup/tcpip_properties.h"

namespace rd {

namespace {

constexpr int kLevel = 7;

// clang-format off
constexpr FixedButton kTcpIpButtons[] = {
    {.level = kLevel, .step = 22, .box = {356, 316, 397, 340}, .move = kDhcpYes,      .window = 3, .sub_state = kDhcpQuestion},
    {.level = kLevel, .step = 22, .box = {401, 316, 444, 340}, .move = kDhcpNo,       .window = 3, .sub_state = kDhcpQuestion},
    {.level = kLevel, .step = 22, .box = {252, 245, 560, 265}, .move = kTcpIpAdapterRow,   .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {252, 312, 380, 329}, .move = kFixedOption,  .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {252, 288, 471, 305}, .move = kDhcpOption,   .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {346, 341, 377, 357}, .move = kOctet, .to = 0 , .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {379, 341, 409, 357}, .move = kOctet, .to = 1 , .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {411, 341, 441, 357}, .move = kOctet, .to = 2 , .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {443, 341, 473, 357}, .move = kOctet, .to = 3 , .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {346, 373, 377, 390}, .move = kOctet, .to = 4 , .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {379, 373, 409, 390}, .move = kOctet, .to = 5 , .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {411, 373, 441, 390}, .move = kOctet, .to = 6 , .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {443, 373, 473, 390}, .move = kOctet, .to = 7 , .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {346, 404, 377, 420}, .move = kOctet, .to = 8 , .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {379, 404, 409, 420}, .move = kOctet, .to = 9 , .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {411, 404, 441, 420}, .move = kOctet, .to = 10, .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {443, 404, 473, 420}, .move = kOctet, .to = 11, .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {224, 91, 290, 111},  .move = kTab, .to = 0,  .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {289, 91, 331, 111},  .move = kTab, .to = 1,  .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {330, 91, 413, 111},  .move = kTab, .to = 2,  .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {412, 91, 485, 111},  .move = kTab, .to = 3,  .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {484, 91, 534, 111},  .move = kTab, .to = 4,  .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {340, 489, 415, 512}, .move = kPropertiesOk,           .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {421, 489, 496, 512}, .move = kPropertiesCancel,       .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {565, 67, 581, 81},   .move = kPropertiesCancel,       .window = 1, .sub_state = kTcpIpBox},
    {.level = kLevel, .step = 22, .box = {371, 311, 432, 335}, .move = kNoAddressOk,  .window = 3, .sub_state = kNoAddressDialog},
    {.level = kLevel, .step = 22, .box = {589, 235, 605, 249}, .move = kNoAddressOk,  .window = 3, .sub_state = kNoAddressDialog},
    {.level = kLevel, .step = 22, .box = {371, 311, 432, 335}, .move = kBadOctetOk,   .window = 3, .sub_state = kBadOctetDialog},
    {.level = kLevel, .step = 22, .box = {529, 235, 545, 249}, .move = kBadOctetOk,   .window = 3, .sub_state = kBadOctetDialog},
    {.level = kLevel, .step = 22, .box = {376, 309, 417, 332}, .move = kLeaveYes,    .window = 3, .sub_state = kCancelTcpIpDialog},
    {.level = kLevel, .step = 22, .box = {423, 309, 464, 332}, .move = kLeaveNo,     .window = 3, .sub_state = kCancelTcpIpDialog},
    {.level = kLevel, .step = 22, .box = {601, 233, 617, 247}, .move = kLeaveNo,     .window = 3, .sub_state = kCancelTcpIpDialog},
    {.level = kLevel, .step = 22, .box = {377, 331, 418, 354}, .move = kEnableDhcpYes, .window = 3, .sub_state = kEnableDhcpDialog},
    {.level = kLevel, .step = 22, .box = {424, 331, 465, 354}, .move = kEnableDhcpNo,  .window = 3, .sub_state = kEnableDhcpDialog},
};
// clang-format on

constexpr int kFixedAddress = 2;
// JNT4INET takes these two values: 1 for DHCP and 2 for a fixed address. The timed run opens the
// properties box at phase 18 when it finds 2.
constexpr int kDhcp = 1;

// Whether the box is up, holding the clock, with no check dialog over it.
bool box_answers(const Game& g) {
    // JNT4vip2 is 0 while none of its four kinds of dialog is pending. The DHCP confirmation has
    // no kind of its own and is answered with JNT4vip2 at 0, so this test does not tell whether
    // that one is up.
    return g.MULTIP[0].inum() == kTcpIpPhaseBox && step_clock_held(g) && g.JNT4vip2 == 0;
}

// MULTIP2[1] holds the property page, 0 to 4, as set by kTab. The adapter, option and octet boxes
// are in the table whichever page shows, so their moves ask here first and do nothing on pages 1
// to 4.
bool address_page(const Game& g) { return g.MULTIP2[1].inum() == 0; }

// Clears the pending kind and the octet index. A caller that still needs JNT4vipt must copy it
// before this call.
void check_answered(Game& g) {
    g.JNT4vip2 = 0;
    g.JNT4vipt = 0;
    g.MULTIP2[3].set(0.0);
}

// Both the pointer and tcpip_move end here. The cases recheck the phase, the held clock or the
// pending dialog, so a press that does not fit the present state changes nothing.
void own_move(Game& g, const FixedButton& b) {
    // Unlike box_answers this leaves JNT4vip2 out, because a dialog's buttons are pressed while a
    // kind is pending.
    const bool held = g.MULTIP[0].inum() == kTcpIpPhaseBox && step_clock_held(g);
    switch (b.move) {
        case kDhcpYes:
        case kDhcpNo:
            // The question belongs to phase 0; once an answer has moved the run to phase 1, a
            // second press has no effect.
            if (g.MULTIP[0].inum() != 0) break;
            g.JNT4INET = b.move == kDhcpYes ? kDhcp : kFixedAddress;
            g.JXPWactive = 0;
            g.MULTIP[0].set(1.0);
            // The first half's thresholds count from the answer. Left running, a clock at 620
            // would make the next frame jump from phase 1 straight to phase 6.
            g.global._bios_time = 0;
            break;
        case kTcpIpAdapterRow:
            if (box_answers(g) && address_page(g)) g.tabIndex = 1, g.tabChoise = 1;
            break;
        case kFixedOption:
        case kDhcpOption:
            if (!box_answers(g) || !address_page(g)) break;
            g.tabIndex = 2;
            // 1 stands for DHCP and 0 for a fixed address. MULTIP3[1] goes back to 0 with either
            // pick; a Yes to the DHCP confirmation sets it to 1.
            g.multipurposes = b.move == kDhcpOption ? 1 : 0;
            g.MULTIP3[1].set(0.0);
            break;
        case kOctet:
            if (!box_answers(g) || !address_page(g)) break;
            // The octets come in three rows of four: the row gives the focus, 3 to 5, and the
            // remainder the column. Octet 6 gives focus 4 and column 2.
            g.tabIndex = 3 + static_cast<int>(b.to) / 4;
            g.multipurposes2 = static_cast<int>(b.to) % 4;
            break;
        case kTab:
            if (box_answers(g)) g.MULTIP2[1].set(b.to);
            break;
        case kPropertiesOk:
            if (!box_answers(g)) break;
            // With DHCP chosen the octets are not looked at, and JNT4INET, which was 2 when the
            // box opened, becomes 1. With a fixed address octets 0 to 3 must be filled in, while
            // octets 4 to 11 may stay empty.
            if (g.multipurposes == 1) {
                close_tcpip_box(g);
                g.JNT4INET = kDhcp;
            } else if (!g.JNT4IP[0].empty() && !g.JNT4IP[1].empty() && !g.JNT4IP[2].empty() && !g.JNT4IP[3].empty()) {
                close_tcpip_box(g);
            } else {
                g.JNT4vip2 = kNoAddressGiven;
            }
            break;
        case kPropertiesCancel:
            if (box_answers(g)) g.JNT4vip2 = kCancelAsked;
            break;
        case kNoAddressOk:
            if (held && g.JNT4vip2 == kNoAddressGiven) check_answered(g);
            break;
        case kBadOctetOk: {
            if (!held || (g.JNT4vip2 != kOctetBelowOne && g.JNT4vip2 != kOctetAbove255)) break;
            // Copied first, since check_answered zeroes JNT4vipt. Octet 0 holding 0 becomes 1 and
            // holding 240 becomes 223; octet 5 holding 300 becomes 255, and the focus goes to 3 +
            // 5 / 4 = 4.
            const int i = g.JNT4vipt;
            // The nearest value the octet may take.
            g.JNT4IP[i] = g.JNT4vip2 == kOctetAbove255 ? "255" : (g.JNT4vip == 0 ? "1" : "223");
            g.tabIndex = 3 + i / 4;
            check_answered(g);
            break;
        }
        case kLeaveYes:
            if (!held || g.JNT4vip2 != kCancelAsked) break;
            // The pending kind is cleared before closing, so that it does not outlive the box.
            check_answered(g);
            close_tcpip_box(g);
            break;
        case kLeaveNo:
            if (!held || g.JNT4vip2 != kCancelAsked) break;
            check_answered(g);
            g.JXPWactive = 1;
            break;
        case kEnableDhcpYes:
            // This dialog has no kind in JNT4vip2, so the test is that no other check is pending.
            if (!held || g.JNT4vip2 != 0) break;
            g.MULTIP3[1].set(1.0);
            g.MULTIP2[3].set(0.0);
            g.tabIndex = 2;
            // DHCP supplies the address, so the twelve typed octets are dropped; answering No
            // keeps them.
            for (int i = 0; i < kIpOctets; ++i) g.JNT4IP[i] = "";
            g.JXPWactive = 1;
            break;
        case kEnableDhcpNo:
            if (!held || g.JNT4vip2 != 0) break;
            g.multipurposes = 0;
            g.MULTIP3[1].set(0.0);
            g.MULTIP2[3].set(0.0);
            g.tabIndex = 2;
            g.JXPWactive = 1;
            break;
        default: break;
    }
}

}  // namespace

std::span<const FixedButton> tcpip_buttons() { return kTcpIpButtons; }

// Applies the move without looking at the pointer, whereas tcpip_click first has to match a press
// to a button of the table.
void tcpip_move(Game& g, const FixedButton& b) { own_move(g, b); }

bool tcpip_click(Game& g) { return press_fixed_button(g, kTcpIpButtons, own_move); }

}  // namespace rd
