// The raised panel in each edition's face: the edges are the family's, the
// face the edition's own.
#include "family/classic/panel.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "nt4/look/panel.h"
#include "support/pixels.h"
#include "w2k/look/panel.h"

namespace rd {
namespace {

using test::colour_at;

constexpr int kX = 10, kY = 10, kW = 50, kH = 30;
constexpr int kWhite = 16777215, kBlack = 0, kShadow = 8421504, kBackdrop = 8421376;

struct PanelCase {
    const char* edition;
    // One shared signature lets a single loop put both editions through the same checks.
    void (*panel)(Game& g, int x, int y, int w, int h);
    int face;
};

// clang-format off
constexpr PanelCase kPanels[] = {
    {"NT 4.0", JNT4FORM1, 13026246},
    {"2000",   J2KFORM1,  13554646},
};
// clang-format on

TEST(ClassicPanel, EachEditionsFaceInsideTheSameEdges) {
    Game g{1};
    g.cv.resize_screen(80, 60);
    for (const PanelCase& c : kPanels) {
        // Wipes the previous edition's panel, so a drawing function that paints nothing cannot
        // pass on leftover pixels.
        g.cv.clear(kBackdrop);
        c.panel(g, kX, kY, kW, kH);
        const Bitmap& s = g.cv.screen();
        // EXPECT lets the loop go on after a mismatch, so the edition is printed to tell which row
        // failed.
        EXPECT_EQ(colour_at(s, kX + 10, kY + 10), c.face) << c.edition;
        EXPECT_EQ(colour_at(s, kX + 1, kY + 1), kWhite) << c.edition;
        EXPECT_EQ(colour_at(s, kX + kW - 2, kY + 10), kShadow) << c.edition;
        // The black edge reaches one pixel outside the rectangle passed in: x = 9 here, and y = 9
        // in the next check.
        EXPECT_EQ(colour_at(s, kX - 1, kY + kH - 1), kBlack) << c.edition;
        EXPECT_EQ(colour_at(s, kX + kW - 1, kY - 1), kBlack) << c.edition;
    }
}

}  // namespace
}  // namespace rd
