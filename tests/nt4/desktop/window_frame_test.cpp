// The NT 4.0 frame painter on a booted desktop: what a window draws by its
// state, the two looks, the caption buttons and their pressed look, the menu
// bar's labels and the child dialog's frame.
#include "nt4/desktop/window_frame.h"

#include "core/pointer.h"
#include "nt4/desktop/desktop_nt4.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/menu_bar.h"
#include "nt4/look/look_nt4.h"

namespace rd::test {
namespace {

using FrameNt4 = DesktopNt4;
using namespace look_nt4;

constexpr const char* kButtons = "J95bbar1";
constexpr int kFace = kRoles.face;
constexpr int kNavy = 8388608;  // the desktop look's active title bar

// How many pixels of a colour lie in x1..x2-1, y1..y2-1.
int count_in(const Game& g, int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) n += colour_at(g.cv.screen(), x, y) == colour;
    return n;
}

// Draws w alone at (100, 100), 300 x 200, shown or not, over a cleared screen.
void draw_alone(Game& g, int w, int hidden = 0) {
    g.W31PX[w] = 100, g.W31PY[w] = 100, g.W31SX[w] = 300, g.W31SY[w] = 200;
    g.W31MZ[w] = hidden;
    g.cv.clear(kDesktop);
    JNT4WC(g, w);
}

TEST_F(FrameNt4, WhatAWindowDrawsFollowsItsState) {
    struct Case {
        const char* what;
        int w;
        int hidden;   // W31MZ
        double sub;   // MULTIP
        bool frame;   // face and edges drawn
    };
    const Case cases[] = {
        {"open", 14, 0, 0, true},
        {"closed or minimised", 14, 1, 0, false},
        {"splash, open", 13, 0, 0, false},
        {"splash, hidden", 19, 1, 0, false},
        {"past its splash", 25, 0, 1, true},
        {"past its splash, hidden", 25, 1, 1, false},
    };
    for (const Case& c : cases) {
        g.MULTIP[c.w].set(c.sub);
        draw_alone(g, c.w, c.hidden);
        EXPECT_EQ(g.window, c.w) << c.what;
        EXPECT_EQ(colour(390, 130) == kFace, c.frame) << c.what;  // the menu bar's row, right of its labels
        EXPECT_EQ(colour(399, 299) == kBlack, c.frame) << c.what;  // the outer bottom-right edge
    }
}

TEST_F(FrameNt4, TheTitleBarFollowsThePhaseAndTheActiveWindowAlone) {
    struct Case {
        int level;
        bool active;
        int bar;  // the colour at the bar's left end
    };
    const Case cases[] = {
        {10, true, kNavy},
        {10, false, kDarkGrey},
        {9, true, kNavy},
        {7, true, make_colour(10, 36, 106)},     // the setup's gradient, deep blue at its left
        {7, false, make_colour(128, 128, 128)},
    };
    for (const Case& c : cases) {
        g.global.level = c.level;
        g.JXPWactive = c.active ? kSetupWindowNt4 : -1;
        g.global._fileloader = 5;
        draw_alone(g, kSetupWindowNt4);
        EXPECT_EQ(colour(103, 110), c.bar) << c.level << " " << c.active;
        // The title: white when active, light grey when not.
        EXPECT_GT(count_in(g, c.active ? kWhite : kInactiveTitle, 105, 104, 300, 120), 20) << c.level;
        EXPECT_EQ(count_in(g, c.active ? kInactiveTitle : kWhite, 105, 104, 300, 120), 0) << c.level;
    }
    // The setup look's gradient lightens to the right.
    g.global.level = 7;
    g.JXPWactive = kSetupWindowNt4;
    draw_alone(g, kSetupWindowNt4);
    EXPECT_EQ(colour(396, 104), make_colour(166, 202, 240));
}

struct CaptionCase {
    const char* what;
    int w;
    int maximised;
    int close, max, min, help;  // J95bbar1 frames shown, -1 none
    int help_from_right;
};

class CaptionButtonsNt4 : public DesktopNt4, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionButtonsNt4, CodesChooseThePictures) {
    const CaptionCase& c = GetParam();
    g.W31MX[c.w] = c.maximised;
    g.MULTIP[c.w].set(1.0);  // past any splash
    g.JXPWactive = c.w;
    draw_alone(g, c.w);
    const int r = 400, y = 105;
    struct Place {
        const char* name;
        int frame, from_right;
    };
    for (const Place& p : {Place{"close", c.close, kCloseFromRightNt4}, Place{"maximise", c.max, kMaximiseFromRightNt4},
                           Place{"minimise", c.min, kMinimiseFromRightNt4}, Place{"help", c.help, c.help_from_right}}) {
        if (p.frame >= 0) {
            EXPECT_TRUE(shows(kButtons, p.frame, r - p.from_right, y)) << c.what << ": " << p.name;
        } else if (c.help < 0 || p.from_right != c.help_from_right) {  // the help box may stand in its place
            EXPECT_EQ(colour(r - p.from_right + 8, y + 7), kNavy) << c.what << ": " << p.name << " drawn";
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Codes, CaptionButtonsNt4, ::testing::Values(
    CaptionCase{"all shown",                20, 0, 1, 3,  5,  -1, kHelpFromRightNt4},
    CaptionCase{"maximised shows restore",  20, 1, 1, 4,  5,  -1, kHelpFromRightNt4},
    CaptionCase{"greyed maximise",          14, 0, 1, 6,  5,  -1, kHelpFromRightNt4},
    CaptionCase{"help beside the close box", 8, 0, 1, -1, -1, 2,  kMaximiseFromRightNt4},
    CaptionCase{"no close box",              4, 0, -1, -1, -1, -1, kHelpFromRightNt4}));
// clang-format on

TEST_F(FrameNt4, ShownButtonsLookHeldUnderTheHeldPointerOnAnyWindowGreyedOnesNever) {
    g.MULTIP[kMessageBoxNt4].set(11.0);  // a greyed close box
    struct Case {
        int w;
        bool active;
        int from_right, frame_held;
    };
    for (const Case& c : {Case{20, false, kCloseFromRightNt4, 8}, Case{20, true, kMinimiseFromRightNt4, 12},
                          Case{14, true, kMaximiseFromRightNt4, 6}, Case{kMessageBoxNt4, true, kCloseFromRightNt4, 0}}) {
        g.JXPWactive = c.active ? c.w : -1;
        g.clked = 1;
        // The pointer's tip on the button's middle.
        g.global._posX = 400 - c.from_right + 8;
        g.global._posY = 105 + 7 - kPointerTipDrop;
        draw_alone(g, c.w);
        EXPECT_TRUE(shows(kButtons, c.frame_held, 400 - c.from_right, 105)) << c.w << " " << c.from_right;
    }
}

TEST_F(FrameNt4, TheTitleIconStandsBeforeTheTitle) {
    g.JXPWactive = 14;
    draw_alone(g, 14);
    EXPECT_TRUE(shows("JNT4minicon1", 6, 105, 104));
}

TEST_F(FrameNt4, MenuLabelsHighlightByTheOpenMenuWhicheverWindowIsDrawn) {
    g.JXPOPENMENU = kGameMenuNt4;  // opened from the card game
    draw_alone(g, 7);              // the mine game shows the same label lit
    EXPECT_EQ(colour(106, 124), kNavy);
    EXPECT_GT(count_in(g, kWhite, 110, 122, 140, 141), 10);  // "Game" in white on it
    g.JXPOPENMENU = 0;
    draw_alone(g, 7);
    EXPECT_EQ(colour(106, 124), kFace);
    EXPECT_GT(count_in(g, kBlack, 110, 122, 140, 141), 10);
    // Windows 7, 11 and 12 draw their line a pixel higher than the others.
    const auto first_black_row = [&](int w) {
        draw_alone(g, w);
        for (int y = 118; y < 140; ++y)
            for (int x = 122; x < 140; ++x)  // right of the title icon
                if (colour(x, y) == kBlack) return y - 100;
        return -1;
    };
    g.MULTIP[13].set(1.0);  // past its splash; "Game" first too
    EXPECT_EQ(first_black_row(11) + 1, first_black_row(13));
    EXPECT_EQ(first_black_row(7), first_black_row(11));
}

TEST_F(FrameNt4, TheChildDialogHasTheActiveDesktopBarAndItsOwnersCloseBox) {
    g.global.level = 7;  // the child dialog keeps the desktop look everywhere
    g.cv.clear(kDesktop);
    JNT4WEXT(g, 11);  // its owner, described just before
    JNT4WCI(g, 1, 297, 205, 200, 120, "Select Card Back");
    EXPECT_EQ(g.winchild, 1);
    EXPECT_EQ(g.winchildX, 297);
    EXPECT_EQ(g.winchildSY, 120);
    EXPECT_EQ(g.winchildNAME, "Select Card Back");
    EXPECT_EQ(colour(302, 210), kNavy);
    EXPECT_TRUE(shows(kButtons, 1, 297 + 200 - 21, 210));
    g.XPBUTTONCLOSE = 0;
    g.cv.clear(kDesktop);
    JNT4WCI(g, 1, 297, 205, 200, 120, "Select Card Back");
    EXPECT_FALSE(shows(kButtons, 0, 297 + 200 - 21, 210));
    EXPECT_FALSE(shows(kButtons, 1, 297 + 200 - 21, 210));
}

TEST_F(FrameNt4, AWindowSmallerThanItsTitleBarIsDrawnWithoutHarm) {
    g.W31PX[kSetupWindowNt4] = 0, g.W31PY[kSetupWindowNt4] = 0, g.W31SX[kSetupWindowNt4] = 4, g.W31SY[kSetupWindowNt4] = 4;
    g.global._fileloader = 36;
    JNT4WC(g, kSetupWindowNt4);
    EXPECT_EQ(g.window, kSetupWindowNt4);
}

}  // namespace
}  // namespace rd::test
