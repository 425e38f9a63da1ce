/*
 * Window frames are checked by reading the drawn screen: which J95bbar1 picture stands at each
 * caption place, the title's colours, the icon, and the bare desktop where a window is minimised.
 * The caption cases set a window's codes in g, open it and compare pictures measured from its
 * right edge. The last test reads g.window instead, which follows the drawing order.
 */
#include "ed95/shell/window_frame.h"

#include <gtest/gtest.h>

#include "desktop95.h"
#include "family/classic/widgets.h"
#include "support/pixels.h"

namespace rd::test {
namespace {

constexpr const char* kButtons = "J95bbar1";
constexpr int kNone = -1;

// The J95bbar1 frame expected at each caption place, kNone for nothing there.
struct CaptionCase {
    const char* what;
    int w;
    double state;      // MULTIP[w]
    int maximised;     // W31MX[w]
    int close_frame, max_frame, min_frame, help_frame;
    // Also used when no help box is expected: it names the place where frame 2 must then be
    // absent.
    int help_from_right;
};

class CaptionButtons : public Desktop95, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionButtons, CodesChooseThePictures) {
    const CaptionCase& c = GetParam();
    // The codes go in before open_at because no further frame is run here before the screen is
    // read.
    g.MULTIP[c.w].set(c.state);
    g.W31MX[c.w] = c.maximised;
    open_at(c.w, 100, 60, 260, 150);
    const int r = right(c.w), y = top(c.w) + kCaptionButtonTop;
    struct Place {
        const char* name;
        int frame, from_right;
        std::vector<int> pictures;  // what could be drawn there
        int first_column;           // the minimise box, drawn later, covers the maximise box's left edge
    };
    // Columns of the maximise box hidden by its neighbour: the picture's width less the distance
    // between the two places. A 16 wide picture with places 14 apart would leave 2 columns to
    // skip.
    const int covered = g.sprites.find(kButtons)->w - (kMinimiseFromRight - kMaximiseFromRight);
    const std::vector<Place> places = {
        {"close",    c.close_frame, kCloseFromRight,    {0, 1},    0},
        {"maximise", c.max_frame,   kMaximiseFromRight, {3, 4, 6}, covered},
        {"minimise", c.min_frame,   kMinimiseFromRight, {5, 7},    0},
        {"help",     c.help_frame,  c.help_from_right,  {2},       0},
    };
    for (const Place& p : places) {
        if (p.frame != kNone) {
            EXPECT_TRUE(shows(kButtons, p.frame, r - p.from_right, y, p.first_column)) << p.name << " frame " << p.frame;
        } else if (p.from_right > 0) {
            // An empty place is tested against its own pictures, not for blankness, since another
            // box may stand there: window 1 shows help in the maximise place, where 3, 4 and 6
            // must still be missing.
            for (int f : p.pictures) EXPECT_FALSE(shows(kButtons, f, r - p.from_right, y, p.first_column)) << p.name << " " << f;
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Codes, CaptionButtons, ::testing::Values(
    CaptionCase{"all shown",                    2,  0, 0, 1, 3,    5,    kNone, kHelpFromRight},
    CaptionCase{"maximised shows restore",      2,  0, 1, 1, 4,    5,    kNone, kHelpFromRight},
    CaptionCase{"greyed maximise",              7,  0, 0, 1, 6,    5,    kNone, kHelpFromRight},
    CaptionCase{"greyed maximise, maximised",   7,  0, 1, 1, 6,    5,    kNone, kHelpFromRight},
    CaptionCase{"greyed minimise",              64, 0, 0, 1, 3,    7,    kNone, kHelpFromRight},
    CaptionCase{"help beside the close box",    1,  0, 0, 1, kNone, kNone, 2,   kMaximiseFromRight},
    CaptionCase{"greyed close",                 3,  7, 0, 0, kNone, kNone, kNone, kMaximiseFromRight},
    CaptionCase{"no close box",                 21, 0, 0, kNone, kNone, kNone, kNone, kMaximiseFromRight}));
// clang-format on

TEST_F(Desktop95, TitleBarAndTextFollowTheActiveWindow) {
    // The windows do not overlap, so each title strip holds only its own window's pixels; the one
    // opened last is active.
    open_at(2, 20, 20, 200, 120);
    open_at(5, 250, 40, 200, 120);
    const Bitmap& s = g.cv.screen();
    const auto title_has = [&](int w, int colour) {
        // Starts 22 in, past the icon drawn at 5, so the icon's own colours are less likely to be
        // taken for the text's.
        for (int x = g.W31PX[w] + 22; x < g.W31PX[w] + 100; ++x)
            for (int y = g.W31PY[w] + 4; y < g.W31PY[w] + 16; ++y)
                if (colour_at(s, x, y) == colour) return true;
        return false;
    };
    EXPECT_TRUE(title_has(5, 16777215));   // active: white on the active bar
    EXPECT_TRUE(title_has(2, 14408667));   // inactive: light grey
    EXPECT_FALSE(title_has(2, 16777215));
    EXPECT_TRUE(shows("J95window_baricon1", 0, g.W31PX[2] + 5, g.W31PY[2] + 4));
    EXPECT_TRUE(shows("J95window_baricon1", 2, g.W31PX[5] + 5, g.W31PY[5] + 4));
}

TEST_F(Desktop95, AMinimisedWindowIsNotDrawn) {
    open_at(2, 20, 20, 200, 120);
    // This changes the window's state; the frame after it redraws the screen, and 120, 25 then
    // lies where the title bar was.
    J95PROGCLOSER(g, 2, kMinimise);
    h.frame();
    EXPECT_EQ(colour_at(g.cv.screen(), 120, 25), 8421376);  // the desktop's teal
}

TEST_F(Desktop95, WindowIsLeftNamingTheWindowDrawnLast) {
    open_at(2, 20, 20, 200, 120);
    open_at(5, 250, 40, 200, 120);
    EXPECT_EQ(g.window, 5);
    // The point lies inside window 2 (20..220 by 20..140) and left of window 5, so the press can
    // only raise window 2.
    h.click(100, 100);  // activates My Computer, drawn last from now on
    EXPECT_EQ(g.window, 2);
}

}  // namespace
}  // namespace rd::test
