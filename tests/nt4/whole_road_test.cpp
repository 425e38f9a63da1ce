// NT 4.0 from the setup chooser as a player goes, by keyboard and by
// pointer: the text-mode setup and the graphical setup to the restart, each
// screen answered as a player would, then the boot manager, the logon and,
// by pointer, the shut-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/editions.h"
#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/screens/machine.h"
#include "core/screens/machine_screens.h"
#include "core/screens/machine_table.h"
#include "core/screens/text_mode.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/desktop/shut_down.h"
#include "nt4/look/buttons.h"
#include "nt4/programs/card_game.h"
#include "nt4/programs/mine_game.h"
#include "nt4/setup/bindings_domain.h"
#include "nt4/setup/date_time_page.h"
#include "nt4/setup/display_test_page.h"
#include "nt4/setup/final_pages.h"
#include "nt4/setup/identity_pages.h"
#include "nt4/setup/network_adapters.h"
#include "nt4/setup/network_intro.h"
#include "nt4/setup/opening_pages.h"
#include "nt4/setup/tcpip_properties.h"
#include "family/classic/text_setup/text_setup.h"
#include "nt4/setup/web_server_pages.h"
#include "support/harness.h"
#include "support/start_nt4.h"

namespace rd::test {
namespace {

struct WholeRoad : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void to_chooser_and_choose_nt4() {
        power_on(g);
        h.frames(kPowerOnFrames + 1);
        ASSERT_EQ(g.global.level, kLevelChooser);
        const std::vector<int> media = offered_setup_media(g);
        const auto at = std::find(media.begin(), media.end(), edition_index(g.catalogue, "nt4"));
        ASSERT_NE(at, media.end());
        for (auto i = media.begin(); i != at; ++i) h.key(Key::Next);
        h.key(Key::Enter);
    }

    // The started NT 4.0 waited out to its logon, and the administrator logged
    // on with the password chosen in setup.
    void log_on() {
        for (int f = 0; f < 3000 && g.global.level != kDesktopLevelNt4; ++f) h.frame();
        ASSERT_EQ(g.global.level, kDesktopLevelNt4);
        h.frames(20);
        h.key(Key::CtrlAltDel);
        h.type("Administrator");
        h.key(Key::Tab);
        h.type("pw");
        // The dialog takes keys once its clock passes 200.
        for (int f = 0; f < 300 && g.global._bios_time <= 200; ++f) h.frame();
        h.key(Key::Enter);
        for (int f = 0; f < 300 && !desktop_phase_nt4(g); ++f) h.frame();
        ASSERT_TRUE(desktop_phase_nt4(g)) << "the password set in setup did not log on";
        h.frame();
    }
};

// One key for the screen showing now, as a player at the keyboard gives it.
void keyboard_turn(Harness& h) {
    Game& g = h.g;
    if (g.global.level == kSetupLevelNt4 && text_setup_showing(g)) {
        if (g.multipurposes == kTextLicence && g.multipurposes3 < 2) h.key(Key::Next);
        else if (g.multipurposes == kTextHardware && g.multipurposes2 < 5) h.key(Key::Next);
        else h.key(Key::Enter);
        return;
    }
    const double step = g.global._fileloader;
    if (g.global.level == kSetupLevelNt4) {
        if (step == 5 && g.global._username.empty()) h.type("Ann");
        if (step == 8 && g.global._userpc.empty()) h.type("SERVER1");
        if (step == 10 && g.global._userpass.empty()) {
            h.type("pw");
            h.key(Key::Tab);
            h.type("pw");
        }
        // Per Server with no connections asks first, Cancel the default.
        if (step == 7 && g.multipurposes2 == 1) h.key(Key::Previous);
        // The adapter page opens on "< Back": Tab to "Start Search", and once
        // an adapter is found to "Next >"; the search itself is waited out.
        if (step == 17) {
            if (g.multipurposes == kAdapterFirstSearch || g.multipurposes == kAdapterSecondSearch) return;
            const int wanted = g.multipurposes == kAdapterNotSearched ? 0 : 3;
            for (int i = 0; i < 5 && g.tabChoise != wanted; ++i) h.key(Key::Tab);
        }
        // DHCP rather than an address typed in: "Yes" is left of the default.
        if (step == 22 && g.JXPWactive == 3 && g.MULTIP[3].inum() == kDhcpQuestion && g.tabChoise == 1)
            h.key(Key::Previous);
        if (step == 25 && g.global._userdomain.empty()) h.type("CORP");
        // The display's sheet is left untested, and the repair disk that will
        // not format is given up: Escape is their Cancel.
        constexpr double kFormatFailedStep = 46;
        const bool sheet = step == kDisplayStepNt4 && g.JXPWactive == 0 && g.MULTIP[0].inum() == kDisplaySheet;
        if (sheet || step == kFormatFailedStep) {
            h.key(Key::Escape);
            return;
        }
    }
    h.key(Key::Enter);
}

// The chooser, the text-mode setup and the graphical setup by keys alone to
// the restart (the Files Needed box's default is OK from its first frame, as
// its path field never takes the focus); the boot manager then lists NT 4.0,
// and the logon with the password chosen in setup reaches the desktop, where
// the Welcome window greets it.
TEST_F(WholeRoad, TheSetupAndTheLogonRunByKeysAlone) {
    to_chooser_and_choose_nt4();
    for (int turn = 0; turn < 6000 && g.global.level != kLevelBootManager; ++turn) {
        if (g.global.level == kSetupLevelNt4) keyboard_turn(h);
        h.frames(3);
    }
    ASSERT_EQ(g.global.level, kLevelBootManager);
    ASSERT_TRUE(boot_manager_has_systems(g));
    h.key(Key::Enter);
    ASSERT_NO_FATAL_FAILURE(log_on());
    EXPECT_EQ(g.JXPWactive, kWelcomeWindowNt4);
}

// A press with the pointer's tip on the middle of a drawn place.
void click_on(Harness& h, const Rect& r) { h.click((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }

// A press on the button of `buttons` with that move (and destination) that
// answers now; false when none does.
bool press_move(Harness& h, std::span<const FixedButton> buttons, int move, double to = 0) {
    for (const FixedButton& b : buttons) {
        if (b.step != h.g.global._fileloader || b.move != move || b.to != to || !fixed_button_answers(h.g, b)) continue;
        click_on(h, drawn_place(b.box));
        return true;
    }
    return false;
}

// The text mode's screen by pointer: the hardware list's "matches" row and
// the first partition, each pressed twice (chosen, then taken), otherwise the
// status line's key that goes on (or its next page).
void text_mode_click(Harness& h) {
    Game& g = h.g;
    if (g.multipurposes == kTextHardware || g.multipurposes == kTextPartition) {
        click_on(h, text_setup_choice_place(g, g.multipurposes == kTextHardware ? 5 : 0));
        return;
    }
    const std::span<const TextLegend> legends = text_setup_legends(g);
    for (const TextKey key : {TextKey::Enter, TextKey::Next})
        for (int i = 0; i < static_cast<int>(legends.size()); ++i)
            if (legends[i].key == key) return click_on(h, text_setup_legend_place(legends, i));
}

// How the player's computer takes part in a network.
enum class Network { None, Dhcp, FixedAddress };

// A press on the first of these moves of the page's buttons that answers now.
struct Move {
    std::span<const FixedButton> (*buttons)();
    int move;
    double to = 0;
};
bool press_first(Harness& h, std::initializer_list<Move> moves) {
    for (const Move& m : moves)
        if (press_move(h, m.buttons(), m.move, m.to)) return true;
    return false;
}

// Types into the field a press on `field` focuses, once, while `empty`.
void fill(Harness& h, std::span<const FixedButton> buttons, int field, double to, bool empty, const char* text) {
    if (empty && press_move(h, buttons, field, to)) h.type(text);
}

// The graphical setup's screen by pointer, as a player taking `network` goes.
void setup_click(Harness& h, Network network) {
    Game& g = h.g;
    const double step = g.global._fileloader;
    const bool stand_alone = network == Network::None;
    if (step == 2.5) press_first(h, {{opening_page_buttons, kAskFilesNeeded}, {opening_page_buttons, kStartCopying}});
    else if (step == 3) press_first(h, {{opening_page_buttons, kMoveToStep, 4}});
    else if (step == 5) {
        fill(h, opening_page_buttons(), kFocusName, 0, g.global._username.empty(), "Ann");
        press_first(h, {{opening_page_buttons, kNameNext}});
    } else if (step == 7) press_first(h, {{identity_page_buttons, kZeroOk}, {identity_page_buttons, kLicensingNext}});
    else if (step == 8) {
        fill(h, identity_page_buttons(), kFocus, 0, g.global._userpc.empty(), "SERVER1");
        press_first(h, {{identity_page_buttons, kBoxOk}, {identity_page_buttons, kComputerNext}});
    } else if (step == 9) {
        const int type = stand_alone ? 2 : 0;
        if (g.multipurposes != type) press_first(h, {{identity_page_buttons, kChoose, static_cast<double>(type)}});
        else press_first(h, {{identity_page_buttons, kServerNext}});
    } else if (step == 10) {
        fill(h, identity_page_buttons(), kFocus, 0, g.global._userpass.empty(), "pw");
        fill(h, identity_page_buttons(), kFocus, 1, g.global._userpass2.empty(), "pw");
        press_first(h, {{identity_page_buttons, kPasswordOk}, {identity_page_buttons, kPasswordNext}});
    } else if (step == 11) {
        // No repair disk: the machine has no floppy to make one on.
        if (g.multipurposes == 0) press_first(h, {{identity_page_buttons, kChoose, 1}});
        else press_first(h, {{identity_page_buttons, kRepairNext}});
    } else if (step == 12) {
        h.click(404, 453);  // the components page's "Next >"
    } else if (step == 13) press_first(h, {{network_intro_buttons, kIntroNext}});
    else if (step == 15) {
        if (stand_alone && g.multipurposes == 1) press_first(h, {{network_intro_buttons, kNoNetworkRow}});
        else press_first(h, {{network_intro_buttons, kTakePartNext}});
    } else if (step == 16) press_first(h, {{network_intro_buttons, kWebServerNext}});
    else if (step == 17) {
        if (g.multipurposes == kAdapterNotSearched) press_first(h, {{network_adapters_buttons, kSearch}});
        else if (g.multipurposes == kAdapterOneFound) press_first(h, {{network_adapters_buttons, kAdapterNext}});
    } else if (step >= 18 && step <= 20) press_first(h, {{network_adapters_buttons, kListNext, step + 1}});
    else if (step == 21) press_first(h, {{network_adapters_buttons, kContinue}});
    else if (step == 22) {
        const bool dhcp = network == Network::Dhcp;
        if (press_first(h, {{tcpip_buttons, dhcp ? kDhcpYes : kDhcpNo}, {tcpip_buttons, kNoAddressOk},
                            {tcpip_buttons, kBadOctetOk}}))
            return;
        if (!dhcp) {
            constexpr const char* kAddress[] = {"10", "0", "0", "2"};
            for (int octet = 0; octet < 4; ++octet)
                fill(h, tcpip_buttons(), kOctet, octet, g.JNT4IP[octet].empty(), kAddress[octet]);
        }
        press_first(h, {{tcpip_buttons, kPropertiesOk}});
    } else if (step == 23) press_first(h, {{bindings_domain_buttons, kBindingsNext}});
    else if (step == 24) press_first(h, {{bindings_domain_buttons, kStartNext}});
    else if (step == 25) {
        if (press_first(h, {{bindings_domain_buttons, kDhcpClientAnswer}, {bindings_domain_buttons, kErrorOk}})) return;
        fill(h, bindings_domain_buttons(), kDomainFocus, 0, g.global._userdomain.empty(), "CORP");
        press_first(h, {{bindings_domain_buttons, kDomainNext}});
    } else if (step == 26) press_first(h, {{bindings_domain_buttons, kFinish}});
    else if (step == kWebOptionsStepNt4)
        press_first(h, {{web_server_page_buttons, kCreateYes}, {web_server_page_buttons, kDirectoriesOk},
                        {web_server_page_buttons, kAskYes}, {web_server_page_buttons, kOptionsOk}});
    else if (step == kWebCopyStepNt4) press_first(h, {{web_server_page_buttons, kDomainOk}});
    else if (step == kOdbcStepNt4) press_first(h, {{web_server_page_buttons, kOdbcOk}});
    else if (step == kDateTimeStepNt4) press_first(h, {{date_time_page_buttons, kDateTimeClose}});
    else if (step == kDisplayStepNt4)
        press_first(h, {{display_test_page_buttons, kFirstBoxClosed}, {display_test_page_buttons, kSheetLeave}});
    else if (step == 48) press_first(h, {{final_page_buttons, kMoveToStep, 49}});
}

// A Start menu row in the Programs cascade, by pointer: the Start button,
// Programs, the group at `group_y`, then the row.
void start_program(Harness& h, int group_y, int x, int y) {
    h.press(28, 580);
    h.frames(2);
    h.move(80, 348);
    h.frames(2);
    h.move(250, 345);
    h.frames(2);
    h.move(420, group_y);
    h.frames(2);
    if (x != 420) {
        h.move(x, y);
        h.frames(2);
    }
    h.press(x, y);
    h.frames(2);
}

// The games, the Clock and the Calculator as a player tries them: Solitaire
// and the Calculator from the Start menu, the last column's card taken up,
// a cell of Minesweeper opened, the Clock shown, and 2 + 3 = on the keypad.
void play(Harness& h) {
    Game& g = h.g;
    constexpr int kCards = kCardGameNt4, kMines = kMineGameNt4, kHeldRow = 19;  // the hand's row
    start_program(h, 250, 560, 316);  // Games, Solitaire
    ASSERT_EQ(g.JXPWactive, kCards);
    h.click(g.W31PX[kCards] + 20 + 82 * 6, g.W31PY[kCards] + 200);
    EXPECT_NE(g.JXPSOLF[kHeldRow][1], 0) << "the card was not taken up";
    JNT4PROGOPENER(g, kMines);
    h.frame();
    h.click(g.W31PX[kMines] + 16 * 4 + 5, g.W31PY[kMines] + 16 * 4 + 85);  // the middle of cell (4, 4)
    EXPECT_TRUE(g.global.mineswep[4][4] != 0 || g.minstatus != 0) << "the press opened no cell";
    JNT4PROGOPENER(g, kClockWindowNt4);
    h.frame();
    EXPECT_EQ(g.JXPWactive, kClockWindowNt4);
    start_program(h, 316, 420, 316);  // Accessories' Calculator
    ASSERT_EQ(g.JXPWactive, kCalculatorWindowNt4);
    struct Place {
        int x, y;
    };
    for (const Place p : {Place{106, 195}, Place{186, 229}, Place{146, 195}, Place{226, 229}})  // 2 + 3 =
        h.click(g.W31PX[kCalculatorWindowNt4] + p.x + 18, g.W31PY[kCalculatorWindowNt4] + p.y + 14);
    EXPECT_EQ(g.calcdigit, "5");
}

// By pointer along each network choice that can finish: the text mode, the
// graphical setup to its restart, the boot manager's NT 4.0 row, the logon
// with the setup's password (Ctrl+Alt+Delete and the typing are keys), the
// Welcome window closed, the games, Clock and Calculator tried, and
// "Shut Down..." to the last box's Restart.
class WholeRoadByPointer : public WholeRoad, public ::testing::WithParamInterface<Network> {};

TEST_P(WholeRoadByPointer, InstallsLogsOnAndShutsDown) {
    to_chooser_and_choose_nt4();
    // What the network pages took, seen as the setup leaves them.
    constexpr double kAlmostFinishedStep = 26;
    bool networked = false;
    int address_kind = 0;
    std::string first_octet;
    for (int turn = 0; turn < 6000 && g.global.level != kLevelBootManager; ++turn) {
        if (g.global.level == kSetupLevelNt4 && text_setup_showing(g)) text_mode_click(h);
        else if (g.global.level == kSetupLevelNt4) setup_click(h, GetParam());
        h.frames(3);
        if (g.global.level == kSetupLevelNt4 && g.global._fileloader == kAlmostFinishedStep && !networked) {
            networked = true;
            address_kind = g.JNT4INET;
            first_octet = g.JNT4IP[0];
        }
    }
    ASSERT_EQ(g.global.level, kLevelBootManager);
    ASSERT_TRUE(networked) << "the setup never came to its last part";
    constexpr int kDhcpAddress = 1, kTypedAddress = 2;  // JNT4INET
    if (GetParam() == Network::Dhcp) {
        EXPECT_EQ(address_kind, kDhcpAddress);
    } else if (GetParam() == Network::FixedAddress) {
        EXPECT_EQ(address_kind, kTypedAddress);
        EXPECT_EQ(first_octet, "10");
    }
    ASSERT_TRUE(boot_manager_has_systems(g));
    h.frames(2);
    h.click(text_x(20), text_y(3) + kTextCellH / 2);  // NT 4.0's row
    ASSERT_NO_FATAL_FAILURE(log_on());
    close_welcome_nt4(h);
    ASSERT_NO_FATAL_FAILURE(play(h));
    // Start, "Shut Down...", Yes, and the last box's Restart.
    h.click(28, 587);
    h.click(80, 552);
    ASSERT_EQ(g.JXPWactive, kDialogNt4);
    h.click(226 + 126, 200 + 173);
    ASSERT_TRUE(shutting_down_nt4(g));
    for (int f = 0; f < 1000 && !restart_answers(g); ++f) h.frame();
    h.frame();
    h.click(266 + 134, 162 + 85);
    EXPECT_EQ(g.global.level, kLevelRestart);
}

constexpr const char* kNetworkNames[] = {"no_network", "dhcp", "fixed_address"};
std::string network_name(const ::testing::TestParamInfo<Network>& p) {
    return kNetworkNames[static_cast<int>(p.param)];
}

INSTANTIATE_TEST_SUITE_P(Networks, WholeRoadByPointer,
                         ::testing::Values(Network::None, Network::Dhcp, Network::FixedAddress), network_name);

}  // namespace
}  // namespace rd::test
