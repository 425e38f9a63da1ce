// The NT 4.0 reset: default rectangles, which windows stand open, and the
// optional components back at their factory values.
#include "nt4/desktop/geometry.h"

#include "core/reset.h"
#include "nt4/desktop/desktop_nt4.h"
#include "nt4/setup/components.h"

namespace rd::test {
namespace {

using GeometryNt4 = DesktopNt4;

TEST_F(GeometryNt4, ARestartBringsDraggedAndMaximisedWindowsBackToTheirRectangles) {
    JNT4PROGOPENER(g, 20);
    g.W31PX[20] = 3;  // dragged
    JNT4PROGCLOSER(g, 20, kMaximise);
    // Window 14 is moved without ever being opened, so the reset has to cover closed windows too.
    g.W31PX[14] = 300;
    reiniciar(g);
    struct Case {
        int w, x, y, sx, sy;
    };
    // Window 20 must return to x 100, not to the dragged 3 it had before it was maximised. Windows
    // 0, 4, 10 and 31 were not touched and simply show their default rectangles.
    for (const Case& c : {Case{0, 209, 240, 382, 119}, Case{4, 235, 159, 330, 123}, Case{10, 5, 390, 348, 179},
                          Case{14, 5, 5, 276, 272}, Case{20, 100, 95, 600, 411}, Case{31, 150, 240, 500, 119}}) {
        EXPECT_EQ(g.W31PX[c.w], c.x) << c.w;
        EXPECT_EQ(g.W31PY[c.w], c.y) << c.w;
        EXPECT_EQ(g.W31SX[c.w], c.sx) << c.w;
        EXPECT_EQ(g.W31SY[c.w], c.sy) << c.w;
        EXPECT_EQ(g.W31MX[c.w], 0) << c.w;
    }
}

TEST_F(GeometryNt4, OnlyTheSetupAndLogonWindowsStandOpenAndNoneIsListed) {
    // Windows 0 to 4 stand open after booting and the rest are shut. Standing open does not put a
    // window on the activity list.
    for (int w = 0; w < kWindows; ++w) EXPECT_EQ(g.W31MZ[w], w <= 4 ? 0 : 1) << w;
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(g.JXPWactive, -1);
}

// The factory table, whole: every component's selection, size and text, the
// groups' texts, and nothing else.
void expect_factory_components(const Game& g) {
    const auto components = optional_components();
    int selected = 0;
    for (int i = 0; i < kWindows; ++i) {
        if (i < kComponentCount) {
            const OptionalComponent& c = components[static_cast<size_t>(i)];
            EXPECT_EQ(g.APPWNT[i], c.selected) << i;
            EXPECT_DOUBLE_EQ(g.APPWNTSZ[i], c.size_mb) << i;
            EXPECT_EQ(g.APPWNTD[i], c.description) << i;
            selected += c.selected;
        } else {
            EXPECT_EQ(g.APPWNT[i], 0) << i;
            EXPECT_EQ(g.APPWNTSZ[i], 0) << i;
            // Entries 40 to 44 hold the groups' texts, so they are left out here; two of them are
            // checked word for word below.
            if (i < 40 || i > 44) {
                EXPECT_EQ(g.APPWNTD[i], "") << i;
            }
        }
    }
    // The loop compares the game with the same table it is filled from, so a changed table would
    // still pass it. This fixed count and the two texts below do not depend on that table.
    EXPECT_EQ(selected, 20);
    EXPECT_EQ(g.APPWNTD[42], "Includes Freecell, Minesweeper,#Pinball, and Solitaire games.");
    EXPECT_EQ(g.APPWNTD[44], "Electronic mail and messages#utilities");
}

TEST_F(GeometryNt4, TheComponentsComeBackAtTheirFactoryValuesAfterAnyChange) {
    expect_factory_components(g);
    g.APPWNT[0] = 0;
    g.APPWNT[19] = 1;
    g.APPWNTSZ[3] = 9;
    g.APPWNTD[41] = "x";
    // An entry past the group texts, so the reset must clear the whole array and not just rewrite
    // the entries it has values for.
    g.APPWNTD[60] = "stray";
    JNT4INAPP(g);  // the page's Reset
    expect_factory_components(g);
    // Changed again after the page's Reset, so that the restart has something of its own to undo.
    g.APPWNT[5] = 1;
    reiniciar(g);  // a restart of the game
    expect_factory_components(g);
}

}  // namespace
}  // namespace rd::test
