// The server's own screens played by the pointer and the keys: the setup's
// password page and its two refusals, the lock screen, the sign-in with the
// password of this run's setup or, without one, any strong password, the
// taskbar and the Start menu with its power menu. Nothing of a password is
// printed, stored or drawn in clear.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/registry.h"
#include "server/steps.h"
#include "server/windows.h"
#include "support/harness.h"
#include "support/pixels.h"

namespace rd::test {
namespace {

// The middles of the controls as drawn.
struct Aim {
    int x, y;
};
constexpr Aim kPasswordField = {380, 208};
constexpr Aim kRepeatField = {380, 252};
constexpr Aim kFinish = {725, 554};
constexpr Aim kMessageOk = {610, 343};
constexpr Aim kSignInArrow = {500, 301};
constexpr Aim kWrongOk = {400, 335};
constexpr Aim kStart = {24, 580};
constexpr Aim kPowerButton = {24, 532};
constexpr Aim kShutDown = {138, 464};
constexpr Aim kRestart = {138, 496};
constexpr Aim kBareDesktop = {700, 300};

// The middle of Start tile k, three tiles to a row and 96 pixels apart both ways: tile 4 is column
// 1 of row 1, at (202, 348).
constexpr Aim tile(int k) { return {106 + (k % 3) * 96, 252 + (k / 3) * 96}; }

struct ServerScreens : ::testing::Test {
    Harness h;
    // Bound to the harness's own game, so it has to stay declared after h.
    Game& g = h.g;

    // The extra frame lets the game act on the press before a test reads the state.
    void click(Aim a) {
        h.click(a.x, a.y);
        h.frame();
    }
    // Jumps straight to a step of a level with its frame counter at zero, without playing the
    // steps before it.
    void at(int level, double step) {
        g.global.level = level;
        g.global._fileloader = step;
        g.global._bios_time = 0;
    }
    // Reaches the password page without playing the whole setup: it enters the restart step with
    // its time already up, and the next frame moves on. A failed ASSERT here leaves only this
    // helper, not the test that called it.
    void open_password_page() {
        ASSERT_TRUE(h.start("server", StartMode::Install));
        at(kSetupLevelServer, kRestartingServer);
        // Has to follow at(), which sets the counter back to zero.
        g.global._bios_time = kRestartingFramesServer;
        h.frame();
        ASSERT_EQ(g.global._fileloader, kPasswordPageServer);
    }
    // Each click moves the typing to its field. It expects the password page to be showing.
    void fill_in(std::string_view password, std::string_view repeat) {
        click(kPasswordField);
        h.type(password);
        click(kRepeatField);
        h.type(repeat);
    }
    // Expects the lock screen to be showing, since Ctrl+Alt+Del is what leads from there to the
    // sign-in. Enter then submits what was typed.
    void sign_in_with(std::string_view password) {
        h.key(Key::CtrlAltDel);
        ASSERT_EQ(g.global._fileloader, kSignInServer);
        h.type(password);
        h.key(Key::Enter);
    }
    // Boots without a setup, so any strong password signs in, and lets the welcome run one frame
    // past its length to arrive at the desktop.
    void reach_desktop() {
        ASSERT_TRUE(h.start("server", StartMode::Boot));
        h.frame();
        sign_in_with("Abcdef1");
        h.frames(kWelcomeFramesServer + 1);
        ASSERT_EQ(g.global._fileloader, kDesktopServer);
    }
    std::string boot_file() const {
        std::ifstream in(workdir() / "bootmgr.dat");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    const std::filesystem::path& workdir() const { return h.workdir; }
};

TEST_F(ServerScreens, FinishTakesOnlyAStrongPasswordTypedTwice) {
    struct Case {
        const char* password;
        const char* repeat;
        double shown;
        int installed;
    };
    // "abcdefg" is long enough but has neither a capital nor a non-letter. Two empty fields do
    // match each other, yet are refused as weak. The accepted pair comes last because the checks
    // after the loop read the state it leaves.
    const Case cases[] = {
        {"abc", "abc", kWeakPasswordServer, 0},
        {"abcdefg", "abcdefg", kWeakPasswordServer, 0},
        {"Abcdef1", "Abcdef2", kMismatchServer, 0},
        {"", "", kWeakPasswordServer, 0},
        {"Abcdef1", "Abcdef1", kLockScreenServer, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.password) + " / " + c.repeat);
        open_password_page();
        fill_in(c.password, c.repeat);
        click(kFinish);
        EXPECT_EQ(g.global._fileloader, c.shown);
        EXPECT_EQ(g.global.datos[6], c.installed);
        // The repeated password is wiped whatever the outcome; the first field is wiped only on a
        // refusal, as the sign-in still needs an accepted one.
        EXPECT_EQ(g.global._userpass2, "");
        if (c.installed == 1) continue;
        // Both fields are empty, and OK leads back to them.
        EXPECT_EQ(g.global._userpass, "");
        click(kMessageOk);
        EXPECT_EQ(g.global._fileloader, kPasswordPageServer);
    }
    EXPECT_EQ(g.global.level, kSystemLevelServer);
    // The accepted password must not have reached the boot file in clear.
    EXPECT_EQ(boot_file().find("Abcdef1"), std::string::npos);
}

TEST_F(ServerScreens, EnterAndTabWorkThePasswordPage) {
    // Nothing is clicked in this test: the first field takes the typing from the start, Tab moves
    // on to the second, and Enter does what Finish does.
    open_password_page();
    h.type("Abcdef1");
    h.key(Key::Tab);
    h.type("Abcdef1");
    h.key(Key::Enter);
    EXPECT_EQ(g.global.level, kSystemLevelServer);
    EXPECT_EQ(g.global._fileloader, kLockScreenServer);
}

TEST_F(ServerScreens, ThePasswordIsDrawnAsStarsOnly) {
    // Two passwords of one length draw the same page.
    const auto page_with = [&](std::string_view password) {
        open_password_page();
        fill_in(password, password);
        h.frame();
        // Returned by value, so the first page is kept while the second is drawn over the same
        // screen.
        return g.cv.screen();
    };
    const Bitmap one = page_with("Abcdef1");
    const Bitmap other = page_with("Zyxwvu9");
    EXPECT_TRUE(same_pixels(one, other));
    // The state lookup must not know either password field by name, so neither can be read out
    // that way.
    for (std::string_view name : {"global._userpass", "global._userpass2"}) {
        EXPECT_FALSE(state_value_text(g, name).has_value()) << name;
        EXPECT_EQ(check_state_name(g, name).fit, NameFit::Unknown) << name;
    }
}

TEST_F(ServerScreens, TheSignInTakesThisRunsPasswordOrWithoutASetupAnyStrongOne) {
    struct Case {
        const char* what;
        const char* set_up;  // the password this run's setup set, "" for none
        const char* typed;
        double shown;
    };
    // "Wrong12" and "aBCDEF1" would both pass the strength rule, so their refusal shows that a
    // password from the setup is compared exactly, case included. With none set, the rule alone
    // decides.
    const Case cases[] = {
        {"the password set", "Abcdef1", "Abcdef1", kWelcomeServer},
        {"another strong one", "Abcdef1", "Wrong12", kWrongPasswordServer},
        {"the right one in the wrong case", "Abcdef1", "aBCDEF1", kWrongPasswordServer},
        {"no setup, a strong one", "", "Qwerty7", kWelcomeServer},
        {"no setup, a weak one", "", "qwerty", kWrongPasswordServer},
        {"no setup, nothing", "", "", kWrongPasswordServer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(h.start("server", StartMode::Boot));
        // Stands in for a played setup. It comes after the start and before anything is typed, and
        // an empty string means that no setup set a password.
        g.global._userpass = c.set_up;
        h.frame();
        sign_in_with(c.typed);
        EXPECT_EQ(g.global._fileloader, c.shown);
        EXPECT_EQ(g.global._userpass2, "");
    }
    // OK on the refusal shows the empty field again.
    click(kWrongOk);
    // Relies on the last case above being a refusal, which leaves its message on the screen.
    EXPECT_EQ(g.global._fileloader, kSignInServer);
}

TEST_F(ServerScreens, TheLockScreenGivesWayToAPressAndTheArrowSignsIn) {
    ASSERT_TRUE(h.start("server", StartMode::Boot));
    h.frame();
    EXPECT_EQ(g.global._fileloader, kLockScreenServer);
    // On the lock screen this point is just a place to press; no key is needed to get past it.
    click(kBareDesktop);
    EXPECT_EQ(g.global._fileloader, kSignInServer);
    h.type("Abcdef1");
    click(kSignInArrow);
    EXPECT_EQ(g.global._fileloader, kWelcomeServer);
    h.frames(kWelcomeFramesServer + 1);
    EXPECT_EQ(g.global._fileloader, kDesktopServer);
}

TEST_F(ServerScreens, EveryStartTileOpensItsToolAndClosesTheMenu) {
    reach_desktop();
    // In the order of the tiles, left to right and then down, so that kTools[k] is what tile(k)
    // opens.
    constexpr int kTools[] = {kFileExplorerServer,  kPowerShellServer,   kTaskManagerServer,   kPowerShellIseServer,
                              kAdminToolsServer,    kControlPanelServer, kRemoteDesktopServer, kEventViewerServer};
    for (int k = 0; k < static_cast<int>(std::size(kTools)); ++k) {
        SCOPED_TRACE(k);
        click(kStart);
        ASSERT_EQ(g.global._program, 1);
        click(tile(k));
        EXPECT_EQ(g.global._program, 0);
        EXPECT_EQ(g.JXPWactive, kTools[k]);
        EXPECT_EQ(g.W31MZ[kTools[k]], 0);
    }
    // The tools stay open from one pass to the next, so eight different tiles leave eight entries
    // listed.
    EXPECT_EQ(g.JXProgactmax, 8);
    // A press outside the menu only closes it.
    click(kStart);
    click(kBareDesktop);
    EXPECT_EQ(g.global._program, 0);
    EXPECT_EQ(g.JXPWactive, kEventViewerServer);
}

TEST_F(ServerScreens, ThePinnedIconsShowTheirToolsAgain) {
    reach_desktop();
    click({120, 580});  // PowerShell
    EXPECT_EQ(g.JXPWactive, kPowerShellServer);
    // Hides the window by hand and leaves none active. File Explorer is then opened in between, so
    // PowerShell has to be brought back from behind another tool.
    g.W31MZ[kPowerShellServer] = 1;
    g.JXPWactive = -1;
    click({72, 580});  // File Explorer
    click({120, 580});
    EXPECT_EQ(g.JXPWactive, kPowerShellServer);
    EXPECT_EQ(g.W31MZ[kPowerShellServer], 0);
    // Two and not three: showing PowerShell again must not list it a second time.
    EXPECT_EQ(g.JXProgactmax, 2);
}

TEST_F(ServerScreens, APinnedIconOpensItsToolAlsoWhileTheStartMenuIsOpen) {
    reach_desktop();
    click(kStart);
    // A single press does both: it closes the menu and opens the tool.
    click({120, 580});
    EXPECT_EQ(g.global._program, 0);
    EXPECT_EQ(g.JXPWactive, kPowerShellServer);
    // The Start button closes the menu it opened, and opens nothing.
    click(kStart);
    click(kStart);
    EXPECT_EQ(g.global._program, 0);
    EXPECT_EQ(g.JXPWactive, kPowerShellServer);
}

TEST_F(ServerScreens, APressOnTheBareDesktopChangesNothing) {
    reach_desktop();
    const int active = g.JXPWactive, listed = g.JXProgactmax, dragged = g.J31MOV;
    click(kBareDesktop);
    EXPECT_EQ(g.JXPWactive, active);
    EXPECT_EQ(g.JXProgactmax, listed);
    EXPECT_EQ(g.J31MOV, dragged);
    EXPECT_EQ(g.global._program, 0);
}

TEST_F(ServerScreens, ThePowerMenuShutsDownOrRestarts) {
    struct Case {
        Aim row;
        double step;
        int level_after;
    };
    const Case cases[] = {{kShutDown, kShuttingDownServer, -4}, {kRestart, kRestartingSystemServer, -7}};
    for (const Case& c : cases) {
        // Each case needs a fresh boot, because the command before it has left the desktop.
        reach_desktop();
        click(kStart);
        click(kPowerButton);
        // The power button opens its menu on top of the Start menu, which stays open until a row
        // is chosen.
        EXPECT_EQ(g.global._program, 1);
        click(c.row);
        EXPECT_EQ(g.global._program, 0);
        EXPECT_EQ(g.global._fileloader, c.step);
        // Shutting down and restarting last the same number of frames; one more carries the game
        // to the next level.
        h.frames(kShuttingDownFramesServer + 1);
        EXPECT_EQ(g.global.level, c.level_after);
    }
    // A press beside the open power menu closes it and leaves the Start menu up.
    reach_desktop();
    click(kStart);
    click(kPowerButton);
    // The press lands on File Explorer's tile but is used up in closing the power menu, so no tool
    // becomes active.
    click(tile(0));
    EXPECT_EQ(g.global._program, 1);
    EXPECT_EQ(g.JXPWactive, -1);
}

}  // namespace
}  // namespace rd::test
