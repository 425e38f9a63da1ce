// The Run box's words: each known word (also with ".exe", in any case) opens
// its program and empties the text; anything else opens the run-error box
// titled with the text as typed.
#include "xp/shell/run_box.h"

#include "xp/shell/descriptor.h"
#include "xp/shell/dialogs.h"
#include "xp/shell/lifecycle.h"
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

using RunBoxXp = DesktopXp;

TEST_F(RunBoxXp, EachWordOpensItsProgram) {
    struct Case {
        const char* text;
        int window;
    };
    // clang-format off
    const Case cases[] = {
        {"calc",         9},  {"CALC.EXE",    9},  {"Calc",     9},
        {"mspaint",      17}, {"mspaint.exe", 17},
        {"cmd",          22}, {"cmd.exe",     22},
        {"dxdiag",       19}, {"dxdiag.exe",  19},
        {"msconfig",     20}, {"msconfig.exe", 20},
        {"regedit",      21}, {"regedit.exe", 21},
        {"sol",          11}, {"sol.exe",     11},
        {"winmine",      7},  {"winmine.exe", 7},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each word runs on a fresh desktop, so the active window and the last sound can only come
        // from that word.
        Harness fresh;
        ASSERT_TRUE(reach_xp_desktop(fresh));
        // The box's stored text is separate from the argument of JXPRUNP; filling it first lets
        // the check below prove that it was emptied.
        fresh.g.MULTIP[kRunBoxXp].set(c.text);
        JXPRUNP(fresh.g, c.text);
        EXPECT_EQ(fresh.g.JXPWactive, c.window) << c.text;
        EXPECT_TRUE(fresh.g.MULTIP[kRunBoxXp].equals(std::string())) << c.text;
        // Stops the test if nothing was played, since back() on an empty list is undefined.
        ASSERT_FALSE(fresh.g.audio.recorder().played.empty()) << c.text;
        EXPECT_EQ(fresh.g.audio.recorder().played.back().name, "snd_JXPclick") << c.text;
    }
}

TEST_F(RunBoxXp, AnyOtherTextOpensTheErrorBoxTitledWithIt) {
    // Near misses: a trailing space, another extension and a full path are not trimmed or resolved
    // into "calc". The format signs in the last text must come back in the title unchanged.
    for (const char* text : {"calc ", "calc.com", "C:\\WINDOWS\\calc", "Notepad", "%s%n"}) {
        Harness fresh;
        ASSERT_TRUE(reach_xp_desktop(fresh));
        fresh.g.MULTIP[kRunBoxXp].set(text);
        JXPRUNP(fresh.g, text);
        EXPECT_EQ(fresh.g.JXPWactive, kRunErrorBoxXp) << text;
        EXPECT_TRUE(fresh.g.MULTIP[kRunBoxXp].equals(std::string(text))) << text;
        // Loads the error box's descriptor, which puts its title into XPWNAME for the next check.
        JXPWEXT(fresh.g, kRunErrorBoxXp);
        EXPECT_EQ(fresh.g.XPWNAME, text) << text;
        EXPECT_EQ(fresh.g.audio.recorder().played.back().name, "snd_JXPcritical") << text;
    }
}

TEST_F(RunBoxXp, TheErrorBoxClosingWhenTheListsRefuseTheRunBoxLeavesNoneActive) {
    // Opens other windows until one place is left in the lists. The Run box, the error box and the
    // shared dialog are skipped, so the error box takes that last place.
    for (int w = 0; g.JXProgactmax < kListCapacity - 1 && w <= kLastWindowXp; ++w)
        if (w != kRunBoxXp && w != kRunErrorBoxXp && w != kSharedDialogXp) JXPPROGOPENER(g, w);
    JXPRUNP(g, "nothing");
    ASSERT_EQ(g.JXPWactive, kRunErrorBoxXp);
    ASSERT_EQ(g.JXProgactmax, kListCapacity);
    // Closing the error box normally brings the Run box back. Here that is refused, so both stay
    // hidden (W31MZ 1) and the active window becomes -1 instead of naming a hidden one.
    JXPPROGCLOSER(g, kRunErrorBoxXp, kClose);
    EXPECT_EQ(g.W31MZ[kRunErrorBoxXp], 1);
    EXPECT_EQ(g.W31MZ[kRunBoxXp], 1);
    EXPECT_EQ(g.JXPWactive, -1);
}

// Through the box itself: OK at 81..136 x 108..125, Cancel at 142..197.
struct RunBoxPresses : DesktopXp {
    void SetUp() override {
        DesktopXp::SetUp();
        open(kRunBoxXp);
    }
    // Both helpers press relative to the window's current position, so they hold wherever the box
    // opens: 100, 116 lies inside OK and 170, 116 inside Cancel.
    void ok() { h.click(g.W31PX[kRunBoxXp] + 100, g.W31PY[kRunBoxXp] + 116); }
    void cancel() { h.click(g.W31PX[kRunBoxXp] + 170, g.W31PY[kRunBoxXp] + 116); }
};

// The box must stay open and active; an empty text is not treated as an unknown word.
TEST_F(RunBoxPresses, OkWithNoTextDoesNothing) {
    ok();
    EXPECT_EQ(g.JXPWactive, kRunBoxXp);
    EXPECT_EQ(g.W31MZ[kRunBoxXp], 0);
}

TEST_F(RunBoxPresses, OkRunsTheTypedWord) {
    h.type("calc");
    ok();
    EXPECT_EQ(g.JXPWactive, 9);
    EXPECT_EQ(g.W31MZ[kRunBoxXp], 1);
}

// Only a word that runs empties the text; after Cancel it is still there although the box is
// hidden.
TEST_F(RunBoxPresses, CancelKeepsTheText) {
    h.type("calc");
    cancel();
    EXPECT_EQ(g.W31MZ[kRunBoxXp], 1);
    EXPECT_TRUE(g.MULTIP[kRunBoxXp].equals(std::string("calc")));
}

TEST_F(RunBoxPresses, TheErrorBoxsOkGoesBackToTheRunBox) {
    h.type("nothing");
    ok();
    ASSERT_EQ(g.JXPWactive, kRunErrorBoxXp);
    h.click(g.W31PX[kRunErrorBoxXp] + 150, g.W31PY[kRunErrorBoxXp] + 85);
    EXPECT_EQ(g.W31MZ[kRunErrorBoxXp], 1);
    EXPECT_EQ(g.JXPWactive, kRunBoxXp);
    // The failed word is kept, so the user can correct it after OK.
    EXPECT_TRUE(g.MULTIP[kRunBoxXp].equals(std::string("nothing")));
}

// A name too long for the message's first line is cut with "...", so the
// line ends whole inside its box (x 54..287 of the window) and the rest of
// the message stays as it is.
TEST_F(RunBoxPresses, ALongNameInTheErrorBoxIsCutAndTheMessageStaysWhole) {
    // The room for the first line, 233 pixels.
    constexpr int kRoom = 287 - 54;
    struct Case {
        const char* name;
        const char* first_line;
    };
    // clang-format off
    const Case cases[] = {
        {"nothing",              "Windows cannot find 'nothing'. Make sure you"},
        {"WWWWWWWWWWWWWWWWWWWW", "Windows cannot find 'WWWWWWWW...'. Make sure you"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An unknown word stays in the box after the error, so without this the second name would
        // be typed into a box that still holds "nothing".
        g.MULTIP[kRunBoxXp].set("");
        open(kRunBoxXp);
        h.type(c.name);
        ok();
        ASSERT_EQ(g.JXPWactive, kRunErrorBoxXp);
        const std::string message = run_error_message_xp(g, kRoom);
        // The message separates its lines with '#', so this takes the first line alone.
        const std::string first = message.substr(0, message.find('#'));
        EXPECT_EQ(first, c.first_line);
        // The width depends on the canvas's current font, so the font is chosen before measuring.
        g.cv.set_font("sans7");
        EXPECT_LE(g.cv.text_width(first), kRoom);
        EXPECT_TRUE(message.ends_with("and then#click Search."));
        h.click(g.W31PX[kRunErrorBoxXp] + 150, g.W31PY[kRunErrorBoxXp] + 85);  // OK: the Run box again
    }
}

}  // namespace
}  // namespace rd::test
