// NT 4.0 from the setup chooser as a player at the keyboard goes: the
// text-mode setup and the graphical setup to the restart, each screen
// answered by the keys a player would give it, then the logon.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/game.h"
#include "core/editions.h"
#include "core/screens/machine.h"
#include "core/screens/machine_screens.h"
#include "core/screens/machine_table.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop.h"
#include "nt4/setup/date_time_page.h"
#include "nt4/setup/display_test_page.h"
#include "nt4/setup/network_adapters.h"
#include "nt4/setup/tcpip_properties.h"
#include "nt4/setup/text_setup.h"
#include "support/harness.h"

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
    EXPECT_EQ(g.JXPWactive, kWelcomeWindowNt4);
}

}  // namespace
}  // namespace rd::test
