// The NT 4.0 logon by the pointer: the Begin Logon box and its picture,
// Ctrl+Alt+Delete, the Logon Information dialog's sub-states (logging on,
// refused with its box, the domain list, the help box), Cancel keeping what
// was typed, the step clock's gates, and the password that only ever shows
// as stars.
#include "nt4/desktop/logon.h"

#include <gtest/gtest.h>

#include <string>

#include "core/registry.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop.h"
#include "support/harness.h"
#include "support/pixels.h"
#include "support/screen_checks.h"

namespace rd::test {
namespace {

constexpr int kLogon = kLogonWindowNt4, kBox = kDialogNt4;

// Middles of the dialog's controls as drawn, from the dialog's corner (207, 127).
struct Aim {
    int x, y;
};
constexpr Aim kUserName = {207 + 258, 127 + 89};
constexpr Aim kPassword = {207 + 258, 127 + 115};
constexpr Aim kDomain = {207 + 250, 127 + 141};
constexpr Aim kOk = {207 + 80, 127 + 196};
constexpr Aim kCancel = {207 + 157, 127 + 196};
constexpr Aim kHelp = {207 + 233, 127 + 196};
constexpr Aim kShutDown = {207 + 311, 127 + 196};
constexpr Aim kRefusalOk = {185 + 214, 227 + 120};  // box 8's OK
constexpr Aim kHelpBoxOk = {167 + 224, 108 + 361};  // box 14's OK

struct LogonNt4 : ::testing::Test {
    Harness h;
    Game& g = h.g;

    // Booted onto the Begin Logon box, then Ctrl+Alt+Delete.
    void show_dialog(const std::string& setup_password = "") {
        ASSERT_TRUE(h.start("nt4", StartMode::Boot));
        g.global._userpass = setup_password;
        h.frame();
        h.key(Key::CtrlAltDel);
    }
    // The fields answer presses once the dialog listens.
    void type_in(std::string_view name, std::string_view password) {
        wait_listening();
        h.click(kUserName.x, kUserName.y);
        if (!name.empty()) h.type(name);
        h.click(kPassword.x, kPassword.y);
        if (!password.empty()) h.type(password);
    }
    void wait_listening() {
        while (g.global._bios_time <= 200) h.frame();
    }
    void click(Aim a) { h.click(a.x, a.y); }
    LogonState state() const { return logon_state(g); }
};

TEST_F(LogonNt4, TheBootShowsBeginLogonWithItsKeyboardAndCtrlAltDeleteTheDialog) {
    ASSERT_TRUE(h.start("nt4", StartMode::Boot));
    h.frame();
    EXPECT_TRUE(on_logon(g));
    EXPECT_FALSE(on_logon_dialog(g));
    EXPECT_TRUE(sprite_shows(g, "JNT4log1", 0, 235 + 30, 159 + 34));
    JNT4WEXT(g, kLogon);
    EXPECT_EQ(g.XPWNAME, "Begin Logon");
    // Nothing in the box answers the pointer; typing goes nowhere.
    h.click(235 + 165, 159 + 60);
    h.type("x");
    EXPECT_FALSE(on_logon_dialog(g));
    EXPECT_EQ(g.JNT4admin, "");
    h.key(Key::CtrlAltDel);
    EXPECT_TRUE(on_logon_dialog(g));
    EXPECT_EQ(g.W31PX[kLogon], 207);
    EXPECT_EQ(g.W31SX[kLogon], 386);
    EXPECT_EQ(g.tabIndex, 0);
    EXPECT_EQ(g.tabChoise, 3);
    JNT4WEXT(g, kLogon);
    EXPECT_EQ(g.XPWNAME, "Logon Information");
    EXPECT_TRUE(sprite_shows(g, "JNT4log1", 6, 207 + 18, 127 + 32));
}

TEST_F(LogonNt4, TheBeginLogonPictureRunsItsCycleOf209Frames) {
    ASSERT_TRUE(h.start("nt4", StartMode::Boot));
    std::string frames;
    for (int i = 0; i < 209 + 21; ++i) {
        h.frame();
        frames += static_cast<char>('0' + g.multipurposes3);
    }
    // The frame each drawn frame leaves for the next: 21 more of frame 0 at
    // the very start, then 1 to 5 for 22 each, 99 of frame 0, and again.
    std::string cycle = std::string(22, '1') + std::string(22, '2') + std::string(22, '3') + std::string(22, '4') +
                        std::string(22, '5') + std::string(99, '0');
    EXPECT_EQ(frames.substr(0, 21), std::string(21, '0'));
    EXPECT_EQ(frames.substr(21, 209), cycle);
}

TEST_F(LogonNt4, OkDecidesTheLogonByTheWholeNameAndPasswordAsATable) {
    struct Case {
        const char* setup_password;
        const char* name;
        const char* password;
        bool accepted;
    };
    const Case cases[] = {
        {"Secret1", "Administrator", "Secret1", true},
        {"Secret1", "Administrator", "secret1", false},   // case counts
        {"Secret1", "Administrator", "Secret", false},
        {"Secret1", "administrator", "Secret1", false},
        {"Secret1", "Administrator ", "Secret1", false},  // a trailing blank
        {"", "Administrator", "", true},                  // the empty password of a setup that gave none
        {"", "Administrator", "x", false},
    };
    for (const Case& c : cases) {
        Harness fresh;
        ASSERT_TRUE(fresh.start("nt4", StartMode::Boot));
        Game& f = fresh.g;
        f.global._userpass = c.setup_password;
        fresh.frame();
        fresh.key(Key::CtrlAltDel);
        while (f.global._bios_time <= 200) fresh.frame();
        fresh.click(kUserName.x, kUserName.y);
        fresh.type(c.name);
        fresh.click(kPassword.x, kPassword.y);
        if (*c.password) fresh.type(c.password);
        fresh.click(kOk.x, kOk.y);
        EXPECT_EQ(logon_state(f), LogonState::LoggingOn) << c.name << "/" << c.password;
        // The busy pointer for 99 frames, the second one for 30, the arrow
        // for 20, and the decision 149 frames after OK.
        fresh.frames(90);
        EXPECT_EQ(f.global._busy, 2);
        fresh.frames(30);
        EXPECT_EQ(f.global._busy, 1);
        fresh.frames(20);
        EXPECT_EQ(f.global._busy, 0);
        EXPECT_EQ(logon_state(f), LogonState::LoggingOn);
        fresh.frames(10);
        EXPECT_EQ(desktop_phase_nt4(f), c.accepted) << c.name << "/" << c.password;
        if (!c.accepted) {
            EXPECT_EQ(logon_state(f), LogonState::Refused);
            EXPECT_EQ(f.JXPWactive, kBox);
            EXPECT_TRUE(f.MULTIP[kBox].equals(8));
        }
    }
}

TEST_F(LogonNt4, TheRefusalBoxsOkEmptiesThePasswordKeepsTheNameAndTakesInputAtOnce) {
    show_dialog("right");
    type_in("Administrator", "wrong");
    click(kOk);
    h.frames(150);
    ASSERT_EQ(state(), LogonState::Refused);
    JNT4WEXT(g, kBox);
    EXPECT_EQ(g.XPWNAME, "Logon Message");
    EXPECT_EQ(g.tabIndex, 0);  // its OK focused
    // Its OK answers once the clock has passed 350.
    g.global._bios_time = 349;
    click(kRefusalOk);
    EXPECT_EQ(state(), LogonState::Refused);
    click(kRefusalOk);
    EXPECT_EQ(state(), LogonState::Waiting);
    EXPECT_EQ(g.passinput, "");
    EXPECT_EQ(g.JNT4admin, "Administrator");
    EXPECT_EQ(g.JXPWactive, kLogon);
    EXPECT_GT(g.global._bios_time, 200);
    click(kPassword);
    h.type("right");
    click(kOk);
    h.frames(151);
    EXPECT_TRUE(desktop_phase_nt4(g));
}

TEST_F(LogonNt4, TheBoxesCloseButtonsAnswerAsTheirOk) {
    // The close buttons' middles as drawn: 21 px in from the box's right edge, 5 down.
    struct Case {
        void (*open)(Game& g);
        int right, top;
    };
    const Case cases[] = {
        {[](Game& f) { f.MULTIP2[kLogonWindowNt4].set(static_cast<double>(LogonState::Refused)); }, 185 + 429, 227},
        {logon_help, 167 + 467, 108},
    };
    for (const Case& c : cases) {
        Harness fresh;
        ASSERT_TRUE(fresh.start("nt4", StartMode::Boot));
        fresh.frame();
        fresh.key(Key::CtrlAltDel);
        fresh.frames(360);
        c.open(fresh.g);
        fresh.frame();
        ASSERT_NE(logon_state(fresh.g), LogonState::Waiting);
        fresh.click(c.right - 21 + 8, c.top + 5 + 7);
        EXPECT_EQ(logon_state(fresh.g), LogonState::Waiting);
        EXPECT_EQ(fresh.g.JXPWactive, kLogonWindowNt4);
    }
}

TEST_F(LogonNt4, CancelShowsBeginLogonAgainAndKeepsTheFields) {
    show_dialog();
    type_in("Admin", "pw");
    click(kCancel);
    EXPECT_FALSE(on_logon_dialog(g));
    EXPECT_EQ(g.W31PX[kLogon], 235);
    EXPECT_EQ(g.W31PY[kLogon], 159);
    EXPECT_EQ(g.W31SX[kLogon], 330);
    EXPECT_EQ(g.W31SY[kLogon], 123);
    h.key(Key::CtrlAltDel);
    EXPECT_EQ(g.JNT4admin, "Admin");
    EXPECT_EQ(g.passinput, "pw");
    EXPECT_EQ(g.tabIndex, 0);
    EXPECT_EQ(g.tabChoise, 3);
}

TEST_F(LogonNt4, PressesWaitForTheClockAndAnEdgeOrTheGreyedShutDownDoesNothing) {
    show_dialog();
    ASSERT_LE(g.global._bios_time, 200);
    click(kCancel);
    EXPECT_TRUE(on_logon_dialog(g));
    wait_listening();
    click(kPassword);
    ASSERT_EQ(g.tabIndex, 1);
    h.press(377, 205);  // x 377 is the user-name field's edge
    EXPECT_EQ(g.tabIndex, 1);
    h.press(378, 205);
    EXPECT_EQ(g.tabIndex, 0);
    click(kShutDown);
    EXPECT_TRUE(on_logon_dialog(g));
    EXPECT_EQ(state(), LogonState::Waiting);
}

TEST_F(LogonNt4, TheDomainListIsBuiltShownAndClosedByAnyPressThatDoesNothingElse) {
    show_dialog();
    g.global._userdomain = "DOMAIN";
    wait_listening();
    click(kDomain);
    EXPECT_EQ(state(), LogonState::DomainBuilding);
    EXPECT_EQ(g.JXPWactive, kBox);
    JNT4WEXT(g, kBox);
    EXPECT_EQ(g.XPWNAME, "Please wait...");
    click(kCancel);  // ignored while the list is built
    EXPECT_EQ(state(), LogonState::DomainBuilding);
    h.frames(149);
    EXPECT_EQ(state(), LogonState::DomainList);
    EXPECT_EQ(g.JXPWactive, kLogon);
    click(kCancel);
    EXPECT_EQ(state(), LogonState::Waiting);
    EXPECT_TRUE(on_logon_dialog(g));
}

TEST_F(LogonNt4, HelpShowsTheLogonHelpBoxUntilItsOk) {
    show_dialog();
    wait_listening();
    click(kHelp);
    EXPECT_EQ(state(), LogonState::Help);
    EXPECT_EQ(g.W31PX[kBox], 167);
    h.move(700, 550);
    EXPECT_TRUE(sprite_shows(g, "JNT4loghelp1", 0, 167 + 2, 108 + 21));
    click(kHelpBoxOk);
    EXPECT_EQ(state(), LogonState::Waiting);
    EXPECT_EQ(g.JXPWactive, kLogon);
}

TEST_F(LogonNt4, AStandAloneServerHasNoDomainFieldAndTheFocusPassesItBy) {
    ASSERT_TRUE(h.start("nt4", StartMode::Boot));
    g.JNT4DType = 2;
    h.frame();
    h.key(Key::CtrlAltDel);
    wait_listening();
    click(kDomain);
    EXPECT_EQ(state(), LogonState::Waiting);
    h.key(Key::Tab);
    h.key(Key::Tab);
    EXPECT_EQ(g.tabIndex, 3);
    EXPECT_EQ(g.tabChoise, 3);
}

TEST_F(LogonNt4, ThePasswordShowsAsStarsAndIsReadableByNoName) {
    show_dialog();
    wait_listening();
    click(kPassword);
    h.type("s3cr#t");
    EXPECT_EQ(g.passinput, "s3cr\\#t");  // "#" is held as "\#", one character
    EXPECT_EQ(g.curdetect, "******");
    EXPECT_FALSE(state_value_text(g, "passinput").has_value());
    EXPECT_FALSE(state_value_text(g, "global._userpass").has_value());
}

}  // namespace
}  // namespace rd::test
