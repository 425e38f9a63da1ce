// The Vista first start through the headless frame: the installation's
// buttons and the first-run pages' controls answer a press on their visible
// centre and not one just outside; the installation completes only at the
// first desktop; the Welcome screen with and without a password; Log Off,
// Restart and Shut Down; the password never leaves the game.
#include "vista/setup/first_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/editions.h"
#include "core/fixed_screen.h"
#include "core/registry.h"
#include "core/reset.h"
#include "core/screens/machine_table.h"
#include "support/harness.h"
#include "support/pixels.h"
#include "vista/setup/install_screens.h"
#include "vista/setup/logon_screens.h"
#include "vista/setup/steps.h"
#include "vista/shell/fixed_screen_click.h"

namespace rd::test {
namespace {

constexpr int kPast = 1000;  // a step clock past every button's deaf frames

// Each test begins at the installation. Some play their way on with run_to, install_to_first_run
// and first_run_to_desktop; others are set down on a page by at_step.
struct VistaFirstStart : ::testing::Test {
    Harness h;
    Game& g = h.g;
    void SetUp() override { ASSERT_TRUE(h.start("vista", StartMode::Install)); }
    // Writes the level, step and clock directly, so nothing that normally happens on the way to
    // the step has happened. A caller sets the other fields its page needs.
    void at_step(int level, double step) {
        g.global.level = level;
        g.global._fileloader = step;
        g.global._bios_time = kPast;
    }
    // A press with the pointer's tip on the drawn control of a raw box.
    void click_centre(const Rect& box) {
        const Rect r = drawn_place(box);
        h.click((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
    }
    // The whole of bootmgr.dat as text, or an empty string if it cannot be opened.
    std::string boot_file() const {
        std::ifstream in(h.workdir / "bootmgr.dat");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The values that presses on these pages change. Comparing them before and after a click tells
    // whether any control answered.
    std::vector<double> state() const {
        return {static_cast<double>(g.global.level), g.global._fileloader, static_cast<double>(g.global._writingin),
                static_cast<double>(g.userav), static_cast<double>(g.vistabg), static_cast<double>(g.multipurposes)};
    }
    // Runs frames until the level and step are reached, at most n.
    bool run_to(int level, double step, int n) {
        // The test comes before the frame, so a step already reached costs no frames; the return
        // below catches an arrival on the nth.
        for (int k = 0; k < n; ++k) {
            if (g.global.level == level && g.global._fileloader == step) return true;
            h.frame();
        }
        return g.global.level == level && g.global._fileloader == step;
    }
    void install_to_first_run() {
        ASSERT_TRUE(run_to(kInstallLevelVista, kLanguageVista, 200));
        // The buttons are pressed in table order, and each must belong to the step the press
        // before it led to. Two buttons of one page therefore have to stand next to each other in
        // the table.
        for (const FixedButton& b : kVistaInstallButtons) {
            ASSERT_EQ(g.global._fileloader, b.step);
            click_centre(b.box);
        }
        ASSERT_TRUE(run_to(kFirstRunLevelVista, kFirstPageVista, 1000));
    }
    // Expects the first page with _writingin at 0, so that the name goes into the first field; the
    // 1 set below sends the password to the next.
    void first_run_to_desktop(std::string_view password) {
        h.type("Ann");
        g.global._writingin = 1;
        h.type(password);
        // Each page gets one press, on the first button that leads on. Field focus, picture and
        // background picks and buttons to a lower page are passed over: on page 4 a button to 3 is
        // skipped and one to 5 is pressed.
        for (double page = 2; page <= 7; ++page) {
            for (const FixedButton& b : kVistaFixedButtons) {
                if (b.level != kFirstRunLevelVista || b.step != page || b.move == kFocusField) continue;
                if ((b.move == kTurnPage && b.to < page) || b.move == kPickPicture || b.move == kPickBackground) continue;
                click_centre(b.box);
                // Without this the loop would go on to press other buttons of a page already left.
                break;
            }
        }
        ASSERT_TRUE(run_to(kDesktopLevelVista, kWelcomeScreenVista, 400));
    }
};

TEST_F(VistaFirstStart, TheInstallationGoesPageByPageAndTheLicenceMustBeAccepted) {
    ASSERT_TRUE(run_to(kInstallLevelVista, kLanguageVista, 200));
    click_centre(kInstallNextVista);
    click_centre(kInstallNowButton);
    click_centre(kInstallNextVista);
    ASSERT_EQ(g.global._fileloader, kLicenceVista);
    click_centre(kInstallNextVista);
    EXPECT_EQ(g.global._fileloader, kLicenceVista) << "not accepted yet";
    // The box toggles, so two presses leave the licence unaccepted and Next must still refuse.
    click_centre(kLicenceBoxVista);
    click_centre(kLicenceBoxVista);
    click_centre(kInstallNextVista);
    EXPECT_EQ(g.global._fileloader, kLicenceVista) << "ticked and unticked";
    click_centre(kLicenceBoxVista);
    click_centre(kInstallNextVista);
    EXPECT_EQ(g.global._fileloader, kInstallTypeVista);
    EXPECT_EQ(expanding_percent(0), 0);
    // One and a half stages in, the figure is at half; far past the end it stays at 100.
    EXPECT_EQ(expanding_percent(kStageFramesVista * 3 / 2), 50);
    EXPECT_EQ(expanding_percent(kStageFramesVista * 9), 100);
}

TEST_F(VistaFirstStart, EveryControlAnswersOnItsVisibleCentreAndNotJustOutside) {
    // Both tables go into one list, so that a neighbour of the button under test can be looked up
    // in it as well.
    std::vector<FixedButton> buttons(std::begin(kVistaInstallButtons), std::end(kVistaInstallButtons));
    for (const FixedButton& b : kVistaFixedButtons)
        if (b.level == kFirstRunLevelVista) buttons.push_back(b);
    for (const FixedButton& b : buttons) {
        const Rect r = drawn_place(b.box);
        const int cy = (r.y1 + r.y2) / 2, cx = (r.x1 + r.x2) / 2;
        // The near edges are tried one pixel before them, the far edges on x2 and y2 themselves,
        // which already count as outside. A control drawn from x 100 to 160 is pressed at 99 and
        // at 160.
        for (const auto& [x, y] : {std::pair{r.x1 - 1, cy}, std::pair{r.x2, cy}, std::pair{cx, r.y1 - 1}, std::pair{cx, r.y2}}) {
            // Everything is put back before each press, because the last one may have turned the
            // page.
            at_step(b.level, b.step);
            g.global._username = "Ann";
            g.global._userpc = "Ann-PC";
            g.multipurposes = 1;
            const auto before = state();
            h.click(x, y);
            // Just outside one control only another one may answer.
            if (state() != before) {
                // A change is accepted only if another control of the same step lies under the
                // point.
                const FixedButton* hit = nullptr;
                for (const FixedButton& o : buttons)
                    if (&o != &b && o.level == b.level && o.step == b.step) {
                        const Rect d = drawn_place(o.box);
                        if (x > d.x1 && x < d.x2 && y > d.y1 && y < d.y2) hit = &o;
                    }
                EXPECT_NE(hit, nullptr) << "outside " << b.box.x1 << "," << b.box.y1 << " at " << x << "," << y;
            }
        }
        at_step(b.level, b.step);
        g.global._username = "Ann";
        g.global._userpc = "Ann-PC";
        g.multipurposes = 1;
        // Starting values meant to differ from what the controls set. If userav already held the
        // picture being pressed, the press would leave state() unchanged and look unanswered.
        g.userav = -1;
        g.vistabg = -2;
        g.global._writingin = -1;
        const auto before = state();
        h.click((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
        EXPECT_NE(state(), before) << "centre of " << b.box.x1 << "," << b.box.y1 << " on step " << b.step;
    }
}

TEST_F(VistaFirstStart, AnOptionBandGlowsUnderThePointer) {
    for (double page : {4.0, 6.0}) {
        const FixedButton* band = nullptr;
        // The band is the button that turns to the next page: from 4 to 5, from 6 to 7.
        for (const FixedButton& b : kVistaFixedButtons)
            if (b.level == kFirstRunLevelVista && b.step == page && b.move == kTurnPage && b.to == page + 1) band = &b;
        ASSERT_NE(band, nullptr);
        const Rect r = drawn_place(band->box);
        const int x = r.x2 - 20, y = r.y1 + 4;  // a blank part of the band
        at_step(kFirstRunLevelVista, page);
        h.move(10, 10);
        // The colour is read from the drawn screen, so each move of the pointer needs a frame
        // before it shows.
        h.frame();
        const int plain = colour_at(g.cv.screen(), x, y);
        h.move((band->box.x1 + band->box.x2) / 2, (band->box.y1 + band->box.y2) / 2);
        h.frame();
        EXPECT_NE(colour_at(g.cv.screen(), x, y), plain) << page;
    }
}

TEST_F(VistaFirstStart, TheSlotIsWrittenOnlyAtTheFirstDesktopWithTheWelcomeCenterOpen) {
    install_to_first_run();
    g.global._writingin = 0;
    first_run_to_desktop("");
    // At the Welcome screen the slot is still unwritten; datos[5] turns 1 only once the desktop is
    // reached.
    EXPECT_EQ(g.global.datos[5], 0);
    EXPECT_TRUE(run_to(kDesktopLevelVista, kDesktopStepVista, 200)) << "signs in by itself with no password";
    EXPECT_EQ(g.global.datos[5], 1);
    EXPECT_EQ(g.JXPWactive, 1);
}

TEST_F(VistaFirstStart, ARestartBeforeTheDesktopWritesNothing) {
    install_to_first_run();
    reiniciar(g);
    h.frames(5);
    // The text looked for has its 1 in sixth place, matching datos[5], which the first desktop
    // sets.
    EXPECT_EQ(boot_file().find("0/0/0/0/0/1"), std::string::npos) << boot_file();
}

TEST_F(VistaFirstStart, APasswordIsAskedForAndNeverLeavesTheGame) {
    install_to_first_run();
    g.global._writingin = 0;
    first_run_to_desktop("Pa55");
    // With no password the desktop would come by itself; here the Welcome screen must still stand
    // after these frames.
    h.frames(100);
    ASSERT_EQ(g.global._fileloader, kWelcomeScreenVista) << "no signing in by itself";
    click_centre(kUserTileVista);
    EXPECT_EQ(g.global._fileloader, kWelcomeScreenVista) << "the tile alone does not sign in";
    // The start of the real password, so that a match on its first letters alone would be caught.
    h.type("Pa5");
    click_centre(kSignInArrowVista);
    EXPECT_EQ(g.global._fileloader, kWelcomeScreenVista);
    EXPECT_EQ(g.passinput, "") << "a wrong password is cleared";
    h.type("Pa55");
    // Enter signs in just as the arrow does.
    h.key(Key::Enter);
    ASSERT_TRUE(run_to(kDesktopLevelVista, kDesktopStepVista, 200));
    EXPECT_EQ(boot_file().find("Pa55"), std::string::npos);
    // Neither the stored password nor the one being typed can be had by name from the game's
    // state.
    EXPECT_FALSE(state_value_text(g, "global._userpass").has_value());
    EXPECT_FALSE(state_value_text(g, "passinput").has_value());
}

TEST_F(VistaFirstStart, LogOffRestartAndShutDownFromTheStartMenu) {
    install_to_first_run();
    g.global._writingin = 0;
    first_run_to_desktop("");
    ASSERT_TRUE(run_to(kDesktopLevelVista, kDesktopStepVista, 200));
    struct Case {
        int row;          // of the power menu, -1 the power button
        double leads_to;  // the step it shows
        // The -1 stands for a restart, checked only as having left the desktop level.
        int level_after;  // where the machine is after it
    };
    for (const Case& c : {Case{1, kLoggingOffVista, kDesktopLevelVista}, Case{3, kShuttingDownVista, -1},
                          Case{5, kShuttingDownVista, kLevelPowerOff}, Case{-1, kShuttingDownVista, kLevelPowerOff}}) {
        // The cases share one game, which the case before may have logged off, restarted or
        // switched off, so the desktop is put back by hand with the Start menu open and
        // multipurposes3 cleared.
        at_step(kDesktopLevelVista, kDesktopStepVista);
        g.global._program = 1;
        g.multipurposes3 = 0;
        // The power button has no row, so -1 is dealt with before the table is indexed.
        if (c.row < 0) {
            click_centre(kPowerButtonVista);
        } else {
            click_centre(kPowerArrowVista);
            click_centre(kPowerRowsVista[c.row].box);
        }
        EXPECT_EQ(g.global._fileloader, c.leads_to) << c.row;
        EXPECT_EQ(g.global._program, 0);
        h.frames(kShuttingDownFramesVista + 5);
        if (c.level_after == kDesktopLevelVista) {
            EXPECT_EQ(g.global._fileloader, kWelcomeScreenVista);
            EXPECT_EQ(g.JXProgactmax, 0) << "logging off closes every window";
            // Longer than the Welcome screen takes to sign in by itself, to show that after a log
            // off it does not.
            h.frames(kWelcomeItselfFrames + 5);
            EXPECT_EQ(g.global._fileloader, kWelcomeScreenVista) << "after a log off it waits";
            // With no password the tile alone signs in, unlike in the password test above.
            click_centre(kUserTileVista);
            EXPECT_EQ(g.global._fileloader, kPreparingVista);
        } else if (c.level_after == kLevelPowerOff) {
            EXPECT_EQ(g.global.level, kLevelPowerOff) << c.row;
        } else {
            EXPECT_NE(g.global.level, kDesktopLevelVista) << "restarted";
        }
    }
}

}  // namespace
}  // namespace rd::test
