/*
 * Draws classic widgets on a small canvas flooded with red, then reads back single pixels and the
 * pen colour left behind. The fixture owns the game and its canvas, so every test starts from the
 * same red screen, and a sample that still reads red proves the widget left that pixel alone.
 * Tests that draw twice at one spot clear the screen between the draws.
 */
#include "family/classic/widgets.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/pixels.h"

namespace rd {
namespace {

using test::colour_at;

// Colours are packed with red in the low byte: 255 is red and 65280, used below, is green.
constexpr int kWhite = 16777215, kBlack = 0, kGrey = 8421504;
constexpr int kFace = 12632256, kShadow = 8421504, kInnerLight = 14671839;
constexpr int kBackdrop = 255;  // red, to see what a widget leaves alone

struct Widgets95 : ::testing::Test {
    Game g{1};
    void SetUp() override {
        g.cv.resize_screen(40, 30);
        g.cv.clear(kBackdrop);
    }
    int at(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
};

TEST_F(Widgets95, RaisedAndPressedButtonsSwapTheirEdges) {
    J95BT(g, 0, 0, 1, 20, 10, "", 0, 0, 0);
    // Samples go down the button, rows 0 and 1, the face, then rows 8 and 9 of its 10, and end on
    // the right column, 19.
    EXPECT_EQ(std::vector<int>({at(5, 0), at(5, 1), at(10, 5), at(5, 8), at(5, 9), at(19, 5)}),
              std::vector<int>({kWhite, kInnerLight, kFace, kShadow, kBlack, kBlack}));
    J95BT2(g, 20, 0, 1, 20, 10, "", 0, 0, 0);
    EXPECT_EQ(std::vector<int>({at(25, 0), at(25, 1), at(30, 5), at(25, 9), at(39, 5)}),
              std::vector<int>({kBlack, kShadow, kInnerLight, kWhite, kWhite}));
}

TEST_F(Widgets95, AGreyedCaptionIsEmbossedAndTheBoxIsTheSame) {
    J95BT(g, 0, 0, 0, 40, 15, "Cancel", 4, 2, 0);
    EXPECT_GT(test::count_colour(g.cv.screen(), kGrey), 0);
    EXPECT_EQ(g.cv.colour(), kGrey);
    EXPECT_EQ(g.cv.font(), "sans7");
    g.cv.clear(kBackdrop);
    // 16711680 is none of the edge or face colours, so pixels of it can only come from the
    // caption.
    J95BT(g, 0, 0, 1, 40, 15, "Cancel", 4, 2, 16711680);
    EXPECT_GT(test::count_colour(g.cv.screen(), 16711680), 0);
}

TEST_F(Widgets95, ATabOpensOntoThePanelBelow) {
    J95TAB(g, 0, 0, 20, 10);
    EXPECT_EQ(at(5, 9), kFace);    // no bottom edge
    EXPECT_EQ(at(19, 5), kBlack);  // dark right edge
    EXPECT_EQ(at(5, 0), kWhite);
}

struct FillCase {
    int fill;
    int colour;
};

class FieldFill : public Widgets95, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FieldFill, FillCodesAndTheSunkenEdges) {
    g.cv.set_colour(65280);  // in force for codes outside 0..4
    J95TXTAREA(g, 0, 0, 20, 12, GetParam().fill);
    EXPECT_EQ(at(10, 6), GetParam().colour);
    EXPECT_EQ(std::vector<int>({at(5, 0), at(5, 1), at(5, 10), at(5, 11), at(19, 5), at(18, 5)}),
              std::vector<int>({kGrey, kBlack, kFace, kWhite, kWhite, kFace}));
    // The pen ends black whatever the fill code; it does not go back to the 65280 set above.
    EXPECT_EQ(g.cv.colour(), kBlack);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Codes, FieldFill, ::testing::Values(
    FillCase{0, 12435133}, FillCase{1, kWhite}, FillCase{2, kBlack},
    FillCase{3, kGrey},    FillCase{4, 8060928}, FillCase{9, 65280}));
// clang-format on

TEST_F(Widgets95, StatusPaneAndHoverOutlineHaveNoFill) {
    J95TBAR(g, 0, 0, 20, 12, 0);
    EXPECT_EQ(at(10, 6), kBackdrop);
    EXPECT_EQ(std::vector<int>({at(0, 5), at(5, 0), at(19, 5), at(5, 11)}),
              std::vector<int>({kGrey, kGrey, kWhite, kWhite}));
    g.cv.clear(kBackdrop);
    J95BTSEL(g, 0, 0, 20, 12);
    EXPECT_EQ(at(10, 6), kBackdrop);
    // White wins at the top right and bottom left corners.
    EXPECT_EQ(std::vector<int>({at(19, 0), at(0, 11), at(19, 11), at(19, 5), at(5, 11)}),
              std::vector<int>({kWhite, kWhite, kGrey, kGrey, kGrey}));
    EXPECT_EQ(g.cv.colour(), kWhite);
}

TEST_F(Widgets95, TheSelectedItemsLabelIsWhite) {
    g.window = 2;
    // The item whose number equals the current window's MULTIP value counts as selected: 3 gets
    // the white pen, 2 the black one.
    g.MULTIP[2].set(3.0);
    J95WICONSEL(g, 3);
    EXPECT_EQ(g.cv.colour(), kWhite);
    J95WICONSEL(g, 2);
    EXPECT_EQ(g.cv.colour(), kBlack);
}

}  // namespace
}  // namespace rd
