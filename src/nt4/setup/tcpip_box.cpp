/*
 * Draws the TCP/IP properties box in window 1 and, last of all, its questions and error messages
 * over it. Each paint works from shared state: MULTIP2[1] is the shown page, multipurposes the
 * choice between DHCP and a typed address, JNT4vip2 the pending message (0 for none) and
 * MULTIP3[1] whether DHCP was confirmed. Painting also writes state, such as the window's place,
 * its activity and the focus limits. close_tcpip_box ends the box and lets the step's clock run
 * again.
 */
#include "nt4/setup/tcpip_box.h"

#include <string>

#include "core/game.h"
#include "nt4/desktop/window_frame.h"
#include "nt4/look/buttons.h"
#include "nt4/look/fields.h"
#include "nt4/look/focus.h"
#include "nt4/look/look_nt4.h"
#include "nt4/setup/step_clock.h"
#include "nt4/setup/tcpip_properties.h"
#include "nt4/setup/wizard_parts.h"
#include "family/classic/widgets.h"
#include "look/pieces.h"

namespace rd {

namespace {

// clang-format off
constexpr int kFocusMarker = 79;    // MULTIP2[3]: the dialog's focus was set up
constexpr int kTabsTop     = 27;    // the tab strip's top, under the title bar
constexpr int kPanelTop    = 44;    //   and the panel's, under the tabs
constexpr int kFixedFocus  = 7;     // "OK", the box's default button on page 0

// The property pages' tabs: the strip's place and the dotted focus round the label.
struct PropertyTab {
    const char* label;
    int x, w;
    int dot_x, dot_w;
};
constexpr PropertyTab kTabs[] = {
    {.label = "IP Address",   .x = 10,  .w = 66, .dot_x = 16,  .dot_w = 53},
    {.label = "DNS",          .x = 75,  .w = 42, .dot_x = 79,  .dot_w = 24},
    {.label = "WINS Address", .x = 116, .w = 83, .dot_x = 120, .dot_w = 72},
    {.label = "DHCP Relay",   .x = 198, .w = 73, .dot_x = 203, .dot_w = 63},
    {.label = "Routing",      .x = 270, .w = 50, .dot_x = 275, .dot_w = 39},
};
constexpr const char* kAddressText =
    "An IP address can be automatically assigned to this network card#by a DHCP server. If your network does not have a DHCP server,#"
    "ask your network administrator for an address, and then type it in#the space below.";
constexpr const char* kOctetRows[] = {"IP Address:", "Subnet Mask:", "Default Gateway:"};
constexpr int kOctetX[] = {130, 161, 192, 223};
constexpr int kOctetY[] = {276, 308, 339};
constexpr const char* kDhcpConfirmText =
    "DHCP protocol will attempt to automatically configure your#workstation during system initialization. Any parameters specified in#"
    "these property pages will override any values obtained by DHCP. Do#you want to enable DHCP?";
constexpr const char* kCancelText =
    "TCP/IP is not completely configured. If you cancel now, TCP/IP#will be disabled. Do you want to cancel TCP/IP configuration?";
// clang-format on

int shown_page(const Game& g) { return g.MULTIP2[1].inum(); }
bool dhcp_chosen(const Game& g) { return g.multipurposes == 1; }
bool box_active(const Game& g) { return g.JXPWactive == 1; }

void property_tabs(Game& g) {
    const int page = shown_page(g);
    // Room for the four tabs that are not shown. The page must be 0 to 4, so that exactly one of
    // the five is left out.
    DialogTab behind[4];
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (i != page) behind[n++] = {.x = kTabs[i].x, .width = kTabs[i].w};
    J95CUAD(g, win_x(g) + 6, win_y(g) + kPanelTop, g.W31SX[1] - 12, 373);
    // The shown tab is drawn 2 px further out on both sides: "IP Address" at 10, 66 wide, becomes
    // 8, 70 wide. Its label sits 1 px higher than the others.
    tab_strip(g, win_x(g), win_y(g), kTabsTop, behind, {.x = kTabs[page].x - 2, .width = kTabs[page].w + 4});
    for (int i = 0; i < 5; ++i) text_in(g, kTabs[i].dot_x + 1, 30 - (i == page ? 1 : 0), kTabs[i].label, "msans7");
    if (g.tabIndex == 0 && box_active(g)) {
        JNT4DOT(g, win_x(g) + kTabs[page].dot_x, win_y(g) + 31, kTabs[page].dot_w, 14);
        // The tab strip is no button, so while it has the focus the default stays with OK: index 7
        // on the address page, 1 on the others.
        g.tabChoise = page == 0 ? kFixedFocus : 1;
    }
}

void octet_row(Game& g, int row) {
    // The three rows take focus indexes 3 to 5; the four parts of a row share one index and are
    // told apart by the part number.
    const int index = 3 + row;
    text_in(g, 38, kOctetY[row] + 1, kOctetRows[row], "msans7");
    J2KTXTAREA(g, win_x(g) + 126, win_y(g) + kOctetY[row] - 3, 128, 21, dhcp_chosen(g) ? 0 : 1);
    for (int part = 0; part < 4; ++part) {
        if (part > 0) text_in(g, kOctetX[part] - 5, kOctetY[row], ".", "msans7");
        // JNT4IP holds the rows one after another, four parts each: the third part of the subnet
        // mask is 4 * 1 + 2, entry 6.
        JNT4INPUT(g, win_x(g) + kOctetX[part], win_y(g) + kOctetY[row], index, 1, g.JNT4IP[4 * row + part], part);
    }
    if (g.tabIndex == index && box_active(g)) g.tabChoise = kFixedFocus;
}

void address_page(Game& g) {
    text_in(g, 16, 58, kAddressText, "msans7");
    text_in(g, 16, 164, "Adapter:", "msans7");
    J2KTXTAREA(g, win_x(g) + 28, win_y(g) + 182, 302, 21, 1);
    g.cv.sprite("JNT4ddbutton1", 3, win_x(g) + 311, win_y(g) + 184);
    const bool row_focus = g.tabIndex == 1;
    if (row_focus) {
        g.cv.sprite_stretched("J31windows_1", 9, win_x(g) + 31, win_y(g) + 187, 294 - 16, 13);
        JNT4DOT(g, win_x(g) + 30, win_y(g) + 185, 295 - 16, 15);
    }
    text_in(g, 33, 185, "[1] DEC PCI Fast Ethernet DECchip 21140", "msans7");
    // The text is drawn again in white over the highlight bar.
    if (row_focus) {
        g.cv.set_font("msans7");
        g.cv.text_colour(win_x(g) + 33, win_y(g) + 185, "[1] DEC PCI Fast Ethernet DECchip 21140", look_nt4::kWhite);
    }
    etched_box(g.cv, look_nt4::look_of(g), win_x(g) + 27, win_y(g) + 260, win_x(g) + 347, win_y(g) + 372);
    option_in(g, 40, 228, dhcp_chosen(g));
    option_in(g, 40, 252, !dhcp_chosen(g));
    text_in(g, 56, 228, "Obtain an IP address from a DHCP server", "msans7");
    text_in(g, 56, 252, "Specify an IP address", "msans7");
    // Both options share focus index 2, so the dotted frame follows the chosen one, with a width
    // to fit its label.
    if (g.tabIndex == 2 && box_active(g))
        JNT4DOT(g, win_x(g) + 55, win_y(g) + (dhcp_chosen(g) ? 227 : 251), dhcp_chosen(g) ? 199 : 106, 15);
    // Under DHCP the address rows cannot keep the focus: it goes on to "Advanced...", index 6.
    // This runs before the rows are drawn, which would otherwise still see the old index and make
    // OK the default.
    if (dhcp_chosen(g) && g.tabIndex >= 3 && g.tabIndex <= 5) g.tabIndex = 6, g.tabChoise = 6;
    for (int row = 0; row < 3; ++row) octet_row(g, row);
    button_in(g, 270, 384, 75, "Advanced...", true, 6);
}

// A dialog over the box in window 3: its code and place, its focus set up the
// first time it is drawn active.
void check_dialog(Game& g, int code, int x, int y, int w, int h) {
    show_dialog(g, code, x, y, w, h);
    g.tabLimit = 1;
    // The marker lets the focus be set once. Without it, each frame would put the focus back on
    // button 0 and "No" could never keep it.
    if (g.MULTIP2[3].inum() != kFocusMarker) {
        g.MULTIP2[3].set(static_cast<double>(kFocusMarker));
        g.tabIndex = 0, g.tabChoise = 0;
    }
    g.cv.sprite("J95notice", 5, win_x(g) + 13, win_y(g) + 33);
}

void bad_octet_dialog(Game& g) {
    check_dialog(g, kBadOctetDialog, 251, 237, 297, 119);
    // JNT4vip2 selects the range the message names, 1 to 223 or 0 to 255; JNT4vip is the entry it
    // quotes.
    const char* range = g.JNT4vip2 == kOctetBelowOne ? " is not a valid entry. Please specify#a value between 1 and 223."
                                                     : " is not a valid entry. Please specify#a value between 0 and 255.";
    text_in(g, 64, 35, std::to_string(g.JNT4vip) + range);
    button_in(g, 118, 81, 60, "OK", true, 0);
}

void checks(Game& g, bool address_page_shown) {
    // The octets are checked again on each paint of the address page, and on no other page.
    if (address_page_shown && find_bad_octet(g)) bad_octet_dialog(g);
    // The question stays up while DHCP is chosen and MULTIP3[1] is still 0.
    if (address_page_shown && dhcp_chosen(g) && g.MULTIP3[1].inum() == 0) {
        check_dialog(g, kEnableDhcpDialog, 178, 230, 444, 139);
        text_in(g, 64, 32, kDhcpConfirmText);
        button_in(g, 198, 109, 41, "Yes", true, 0);
        button_in(g, 245, 109, 41, "No", true, 1);
    }
    if (g.JNT4vip2 == kNoAddressGiven) {
        check_dialog(g, kNoAddressDialog, 191, 237, 417, 119);
        text_in(g, 64, 35, "The adapter requires at least one IP address. Please enter one.");
        button_in(g, 178, 81, 60, "OK", true, 0);
    }
    if (g.JNT4vip2 == kCancelAsked) {
        check_dialog(g, kCancelTcpIpDialog, 178, 237, 444, 119);
        text_in(g, 64, 32, kCancelText);
        button_in(g, 198, 81, 41, "Yes", true, 0);
        button_in(g, 245, 81, 41, "No", true, 1);
    }
}

// The first focus of a page: the adapter on the address page, none elsewhere.
void first_focus(Game& g) {
    // On the other pages -1 matches no control, so no focus is drawn on the tabs, while OK (index
    // 1) is the default.
    if (shown_page(g) == 0) g.tabIndex = 1, g.tabChoise = kFixedFocus;
    else g.tabIndex = -1, g.tabChoise = 1;
}

}  // namespace

void paint_tcpip_box(Game& g) {
    // The box's first frame: it takes its focus as it opens (the step's clock,
    // held past 990, never shows the 1 the pages' focus set-up waits for).
    const bool opening = !g.MULTIP[1].equals(kTcpIpBox);
    // Must follow the test above, which would otherwise find the box already open and never set
    // the first focus.
    g.MULTIP[1].set(static_cast<double>(kTcpIpBox));
    g.W31PX[1] = 214, g.W31PY[1] = 70, g.W31SX[1] = 371, g.W31SY[1] = 460;
    g.W31MZ[1] = 0;
    const bool confirmed = !dhcp_chosen(g) || g.MULTIP3[1].inum() == 1;
    // The box becomes active only with no message pending and no open DHCP question; otherwise the
    // dialog above it would lose its activity on the next frame.
    if (g.JNT4vip2 == 0 && confirmed) g.JXPWactive = 1;
    if (opening) first_focus(g);
    JNT4WC(g, 1);
    const int page = shown_page(g);
    if (box_active(g)) {
        // The address page runs from 0 to 9: tabs, adapter, options, three address rows,
        // "Advanced...", OK, Cancel, Apply. The others have only the tabs and the three buttons, 0
        // to 3. While the box is not active, the limit is left to the dialog over it.
        g.tabLimit = page == 0 ? 9 : 3;
        g.tabDefault = page == 0 ? kFixedFocus : 1;
    }
    property_tabs(g);
    if (page == 0) address_page(g);
    if (page == 1) text_in(g, 32, 108, g.global._userpc, "msans7");
    if (page == 3) {
        text_in(g, 151, 155, "4", "msans7");
        text_in(g, 151, 190, "4", "msans7");
    }
    // Must agree with tabLimit and tabDefault above and with kFixedFocus, or the default would
    // fall on another control.
    const int ok = page == 0 ? 7 : 1;
    button_in(g, 125, 427, 75, "OK", true, ok);
    button_in(g, 206, 427, 75, "Cancel", true, ok + 1);
    button_in(g, 287, 427, 75, "Apply", false, ok + 2);
    checks(g, page == 0);
}

void close_tcpip_box(Game& g) {
    // Continues from a fixed clock value, not from the one at which the clock was held.
    release_step_clock_at(g, kTcpIpResumeClock);
    g.JXPWactive = 0;
    g.multipurposes2 = 0;
    // Lets the next opening be recognised as one, so that the focus is set up afresh.
    g.MULTIP[1].set(0.0);
}

}  // namespace rd
