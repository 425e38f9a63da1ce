// The bevels of a setup page as the player sees them, edge pixel by edge
// pixel: the wizard's Next button standing out of the page inside the black
// rim of the default button, and the name field sunk into it.
#include <gtest/gtest.h>

#include <vector>

#include "../setup/setup95.h"
#include "ed95/setup/fixed_click.h"
#include "support/pixels.h"

namespace rd {
namespace {

using namespace box95;
using test::Setup95;

constexpr int kHighlight = 16777215, kLight = 14671839, kFace = 12632256, kShadow = 8421504, kDark = 0;
constexpr int kFieldFill = 16777215;

// The name page's field: 12 px narrower than the page, 70 px below its top,
// the whole dialog drawn 7 px below the boxes it answers at.
constexpr int kFieldX = 182, kFieldY = 145, kFieldW = 228, kFieldH = 18;

struct SetupBevels : Setup95 {
    void SetUp() override {
        Setup95::SetUp();
        h.move(470, 2);  // the pointer out of the way
        go(kSetupLevel95, kNameStep95, 10);
        h.frame();
    }
    int at(int x, int y) const { return test::colour_at(g.cv.screen(), x, y); }
    // The first row at or below the box's top, within the pointer's drop,
    // where the default rim, the button's outer light and its inner light
    // meet at its left edge.
    int drawn_top(const Rect& b) const {
        for (int y = b.y1; y <= b.y1 + 7; ++y)
            if (at(b.x1, y) == kDark && at(b.x1 + 1, y + 1) == kHighlight && at(b.x1 + 2, y + 2) == kLight) return y;
        return -1;
    }
};

TEST_F(SetupBevels, TheNextButtonStandsOutEdgeByEdgeInsideItsDefaultRim) {
    const Rect& b = kWizardNext;
    const int top = drawn_top(b);
    ASSERT_GE(top, 0) << "no ringed raised corner below the Next box's top";
    // the rim: black along all four edges of the drawn place
    EXPECT_EQ(std::vector<int>(
                  {at(b.x1 + 5, top), at(b.x1, top + 5), at(b.x2 - 1, top + 5), at(b.x1 + 5, top + b.h() - 1)}),
              std::vector<int>({kDark, kDark, kDark, kDark}));
    // the button's bevel, one pixel inside the rim
    const int x = b.x1 + 1, y = top + 1, r = b.x2 - 2;
    const int bottom = top + b.h() - 2;
    // outer top, the dark corner at its right; inner top, the shadow corner at its right
    EXPECT_EQ(std::vector<int>({at(x + 5, y), at(r, y), at(x + 5, y + 1), at(r - 1, y + 1)}),
              std::vector<int>({kHighlight, kDark, kLight, kShadow}));
    // outer left, the dark corner at its foot; inner left, the shadow corner at its foot
    EXPECT_EQ(std::vector<int>({at(x, y + 5), at(x, bottom), at(x + 1, y + 5), at(x + 1, bottom - 1)}),
              std::vector<int>({kHighlight, kDark, kLight, kShadow}));
    // bottom and right: shadow inside dark; the face within
    EXPECT_EQ(std::vector<int>({at(x + 5, bottom - 1), at(x + 5, bottom), at(r - 1, y + 5), at(r, y + 5),
                                at(x + 2, y + 2)}),
              std::vector<int>({kShadow, kDark, kShadow, kDark, kFace}));
}

TEST_F(SetupBevels, TheNameFieldSinksEdgeByEdge) {
    const int x = kFieldX, y = kFieldY, r = kFieldX + kFieldW - 1, bottom = kFieldY + kFieldH - 1;
    // outer top and left in shadow, the light owning the far corners
    EXPECT_EQ(std::vector<int>({at(x + 5, y), at(r, y), at(x, y + 5), at(x, bottom)}),
              std::vector<int>({kShadow, kHighlight, kShadow, kHighlight}));
    // inner top and left dark, the face owning the far corners
    EXPECT_EQ(std::vector<int>({at(x + 5, y + 1), at(r - 1, y + 1), at(x + 1, y + 5), at(x + 1, bottom - 1)}),
              std::vector<int>({kDark, kFace, kDark, kFace}));
    // bottom and right: face inside light; white within
    EXPECT_EQ(std::vector<int>({at(x + 5, bottom - 1), at(x + 5, bottom), at(r - 1, y + 5), at(r, y + 5),
                                at(r - 3, y + 3)}),
              std::vector<int>({kFace, kHighlight, kFace, kHighlight, kFieldFill}));
}

}  // namespace
}  // namespace rd
