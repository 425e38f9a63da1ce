// 2000's widgets for the controller's own screens: the status pane by its
// grip and raised codes, the raised panel's face by ops, and the sunken field
// in the selection colour.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/ops.h"
#include "family/classic/widgets.h"
#include "support/pixels.h"
#include "support/screen_checks.h"
#include "w2k/look/panel.h"
#include "w2k/look/status_pane.h"

namespace rd::test {
namespace {

constexpr int kX = 20, kY = 20, kW = 60, kH = 30;
constexpr int kBackdrop = 3840;
constexpr int kWhite = 16777215, kGrey = 8421504;

struct Widgets2000 : ::testing::Test {
    Game g{1};
    void SetUp() override {
        g.cv.resize_screen(120, 90);
        g.cv.clear(kBackdrop);
    }
    int colour(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
};

TEST_F(Widgets2000, TheStatusPaneIsLitByItsRaisedCodeAndShowsTheGripOnlyWhenSunken) {
    struct Case {
        int grip, raised;
        bool sunken, shows_grip;
    };
    for (const Case& c : {Case{0, 0, true, false}, Case{1, 0, true, true}, Case{1, 1, false, false},
                          Case{0, 1, false, false}, Case{1, 2, false, false}, Case{2, 0, true, false}}) {
        g.cv.clear(kBackdrop);
        J2KTBAR(g, kX, kY, kW, kH, c.grip, c.raised);
        const std::string what = std::to_string(c.grip) + "/" + std::to_string(c.raised);
        const int lit = c.sunken ? kWhite : kGrey, dim = c.sunken ? kGrey : kWhite;
        EXPECT_EQ(colour(kX, kY + 10), dim) << what;                // left
        EXPECT_EQ(colour(kX + 10, kY), dim) << what;                // top
        EXPECT_EQ(colour(kX + kW - 1, kY + 10), lit) << what;       // right
        EXPECT_EQ(colour(kX + 10, kY + kH - 1), lit) << what;       // bottom
        // Where the two meet, the grey or the highlight runs the whole length.
        EXPECT_EQ(colour(kX + kW - 1, kY), c.sunken ? kWhite : kGrey) << what;
        EXPECT_EQ(colour(kX, kY + kH - 1), c.sunken ? kWhite : kGrey) << what;
        EXPECT_EQ(sprite_shows(g, "J95statusend1", 0, kX + kW - 13, kY + 2), c.shows_grip) << what;
        // The inside is left alone.
        EXPECT_EQ(colour(kX + 20, kY + 15), kBackdrop) << what;
    }
}

TEST_F(Widgets2000, ThePanelTakesNtFoursFaceUnderNtFoursOpsAndTwoThousandsElse) {
    for (int ops : {kOpsNt4, kOpsMeSounds, kOpsNone, kOps95}) {
        g.ops = ops;
        J2KFORM1(g, kX, kY, kW, kH);
        EXPECT_EQ(colour(kX + 20, kY + 15), ops == kOpsNt4 ? 13026246 : 13554646) << ops;
    }
}

TEST_F(Widgets2000, TheFieldInStyleFourTakesTheSelectionColourInForce) {
    for (int selection : {8060928, 255}) {
        g.JXPColoricon = selection;
        J2KTXTAREA(g, kX, kY, kW, kH, 4);
        EXPECT_EQ(colour(kX + 20, kY + 15), selection);
        EXPECT_EQ(colour(kX, kY), kGrey);
        EXPECT_EQ(colour(kX + 1, kY + 1), 0);
        EXPECT_EQ(colour(kX + kW - 1, kY + kH - 1), kWhite);
    }
}

}  // namespace
}  // namespace rd::test
