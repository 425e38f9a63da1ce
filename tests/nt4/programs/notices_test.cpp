// The notices of Dial-Up Networking, Volume Control and the Sound Recorder:
// their buttons pressed where they are drawn, the focus each sets up once,
// and the Sound Recorder's box raised once an opening.
#include "nt4/programs/notices.h"

#include <gtest/gtest.h>

#include "nt4/desktop/desktop_nt4.h"

namespace rd::test {
namespace {

constexpr int kDialUp = 17, kSoundRecorder = 29, kVolume = 30, kBox = 1;

struct NoticesNt4 : DesktopNt4 {
    // Opens the window whose notice is shown: the box comes with the Sound Recorder.
    void show(int w) {
        open(w == kBox ? kSoundRecorder : w);
        h.frame();
    }
    void click_in(int w, int x, int y) { h.click(g.W31PX[w] + x, g.W31PY[w] + y); }
    // Closes every open window, for the next case.
    void close_all() {
        for (const int w : listed()) JNT4PROGCLOSER(g, w, kClose);
        h.frame();
    }
};

TEST_F(NoticesNt4, EachButtonPressedWhereItIsDrawn) {
    struct Case {
        const char* control;
        int w;
        int x, y;     // from the window's corner
        bool closes;  // the window
    };
    const Case cases[] = {
        {"Volume Control: OK, its middle",            kVolume, 248, 113, true},
        {"Volume Control: OK, its left edge",         kVolume, 228, 103, true},
        {"Volume Control: OK, its right edge",        kVolume, 268, 124, true},
        {"Volume Control: beside OK",                 kVolume, 275, 113, false},
        {"Sound Recorder box: OK, its middle",        kBox,    248, 93,  true},
        {"Sound Recorder box: OK, its left edge",     kBox,    228, 83,  true},
        {"Sound Recorder box: above OK",              kBox,    248, 78,  false},
        {"Dial-Up Networking: Install, does nothing", kDialUp, 190, 225, false},
        {"Dial-Up Networking: Cancel, does nothing",  kDialUp, 271, 225, false},
    };
    for (const Case& c : cases) {
        JNT4PROGOPENER(g, c.w == kBox ? kSoundRecorder : c.w);
        h.frames(2);
        ASSERT_EQ(g.JXPWactive, c.w) << c.control;
        h.click(g.W31PX[c.w] + c.x, g.W31PY[c.w] + c.y);
        EXPECT_EQ(g.W31MZ[c.w] == 1, c.closes) << c.control;
        EXPECT_TRUE(c.w != kBox || g.W31MZ[kSoundRecorder] == 0) << c.control;  // left open
        close_all();
    }
}

TEST_F(NoticesNt4, APressOnAButtonThatDoesNothingStillTakesTheFocus) {
    show(kDialUp);
    ASSERT_EQ(g.tabChoise, 0);
    click_in(kDialUp, 271, 225);  // Cancel
    EXPECT_EQ(g.tabIndex, 1);
    EXPECT_EQ(g.tabChoise, 1);
    EXPECT_EQ(listed(), std::vector<int>{kDialUp});
}

TEST_F(NoticesNt4, EachNoticeSetsItsFocusOnceAnOpening) {
    struct Case {
        int w;
        int limit;
    };
    for (const Case c : {Case{kDialUp, 1}, Case{kVolume, 0}, Case{kBox, 1}}) {
        g.tabIndex = g.tabChoise = 5;
        JNT4PROGOPENER(g, c.w == kBox ? kSoundRecorder : c.w);
        h.frames(2);
        EXPECT_EQ(g.tabLimit, c.limit) << c.w;
        EXPECT_EQ(g.tabIndex, 0) << c.w;
        EXPECT_EQ(g.tabChoise, 0) << c.w;
        // Moved later, the focus stays where it was put.
        g.tabIndex = 3;
        h.frames(2);
        EXPECT_EQ(g.tabIndex, 3) << c.w;
        close_all();
    }
}

TEST_F(NoticesNt4, TheSoundRecorderRaisesItsBoxOnceAnOpening) {
    show(kBox);
    EXPECT_EQ(g.JXPWactive, kBox);
    EXPECT_TRUE(g.MULTIP[kBox].equals(kSoundDeviceBoxNt4));
    EXPECT_EQ(listed(), (std::vector<int>{kSoundRecorder, kBox}));
    click_in(kBox, 248, 93);
    ASSERT_EQ(g.W31MZ[kBox], 1);
    // Minimised and brought back, the Sound Recorder raises nothing.
    JNT4PROGCLOSER(g, kSoundRecorder, kMinimise);
    h.frame();
    JNT4PROGOPENER(g, kSoundRecorder);
    h.frames(2);
    EXPECT_EQ(g.W31MZ[kBox], 1);
    // Closed and opened again, it does.
    JNT4PROGCLOSER(g, kSoundRecorder, kClose);
    open(kSoundRecorder);
    h.frame();
    EXPECT_EQ(g.W31MZ[kBox], 0);
    EXPECT_EQ(g.JXPWactive, kBox);
}

TEST_F(NoticesNt4, TheSoundRecorderBoxHoldsItsTextAndButton) {
    show(kBox);
    // The text's longest line ends well inside the box, OK lies centred in it.
    g.cv.set_font("msans7");
    const int text_right = 64 + g.cv.text_width(
        "Sound Recorder cannot record or play back because a sound device is not#installed.");
    EXPECT_LT(text_right, g.W31SX[kBox] - 8);
    EXPECT_NEAR(227 + 21, g.W31SX[kBox] / 2, 1);
    EXPECT_LE(105, g.W31SY[kBox] - 8);
}

}  // namespace
}  // namespace rd::test
