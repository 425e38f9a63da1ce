// The Vista command bar: its button sets by window and selection, the light
// under the pointer, the two buttons that act, and a recorded press used up
// by the active window's bar.
#include "vista/shell/command_bar.h"

#include "vista/shell/vista_desktop.h"

namespace rd::test {
namespace {

struct VistaCommandBar : VistaDesktop {
    // The bar of window w drawn with the pointer on the point x, y of it.
    void draw_bar(int w, int x, int y) {
        point_in(w, x, y);
        g.window = w;
        JVITOOL(g);
    }
};
using List = std::vector<int>;

const char* first_caption(const Game& g, int w) {
    const ButtonSet* s = button_set(g, w);
    return s ? s->buttons[0].caption : "";
}

TEST_F(VistaCommandBar, TheSetFollowsTheWindowAndItsSelection) {
    struct Case {
        int w;
        double selected;
        std::string_view first;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, "System Properties"}, {0, 1, "Properties"}, {0, 3, "Properties"},
        {12, 0, "Slide Show"}, {12, 1, "Open"}, {25, 0, "Sharing Settings"}, {15, 0, "Play all"},
        {21, 0, "Save Search"}, {32, 0, "Play all"}, {31, 0, "Slide Show"},
        {55, 0, "Options"}, {55, 2, "Play"}, {56, 0, "Empty the Recycle Bin"}, {57, 0, "Network and Sharing Center"},
        {58, 0, ""}, {58, 4, "Explore"}, {10, 0, ""}, {11, 0, ""}, {17, 0, ""}, {22, 0, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        g.MULTIP[c.w].set(c.selected);
        EXPECT_EQ(first_caption(g, c.w), c.first) << c.w << " " << c.selected;
    }
}

TEST_F(VistaCommandBar, TheButtonUnderThePointerLightsUp) {
    open(54);  // Games, a game selected
    g.MULTIP[55].set(1);
    for (const auto& [x, lit] : {std::pair{400, 4}, std::pair{150, 1}, std::pair{177, 0}, std::pair{60, 1}}) {
        draw_bar(55, x, 60);
        EXPECT_EQ(g.clkopt, x == 60 ? 0 : lit) << x;
    }
    draw_bar(55, 400, 71);  // below the buttons
    EXPECT_EQ(g.clkopt, 0);
    open(55);  // the Recycle Bin's greyed buttons never light
    draw_bar(56, 150, 60);
    EXPECT_EQ(g.clkopt, 0);
}

TEST_F(VistaCommandBar, ComputersTwoButtonsAct) {
    open(1);
    g.JXPClicknavb = 1;
    draw_bar(0, 180, 60);  // "System Properties" with no drive selected
    EXPECT_EQ(g.JXPWactive, 2);
    EXPECT_EQ(g.JXPClicknavb, 0);
    for (int drive : {1, 2, 3}) {
        SetUp();
        open(1);
        g.MULTIP[0].set(drive);
        g.JXPClicknavb = 1;
        draw_bar(0, 160, 60);  // "Properties"
        EXPECT_EQ(g.JXPWactive, 46) << drive;
    }
}

TEST_F(VistaCommandBar, APressOnAButtonWithoutActionIsUsedUpAndOpensNothing) {
    open(1);
    for (int x : {40, 100, 280, 400, 470}) {  // Organize, Views, Uninstall, Map network drive, beside them
        g.JXPClicknavb = 1;
        draw_bar(0, x, 60);
        EXPECT_EQ(listed(), (List{0})) << x;
        EXPECT_EQ(g.JXPClicknavb, 0) << x;
    }
}

TEST_F(VistaCommandBar, ARecordedPressWaitsForTheActiveWindowsBar) {
    open(10);  // Pictures
    open(1);   // Computer, active
    g.JXPClicknavb = 1;
    draw_bar(12, 180, 60);
    EXPECT_EQ(g.JXPClicknavb, 1) << "an inactive window's bar leaves it";
    draw_bar(0, 180, 60);
    EXPECT_EQ(g.JXPWactive, 2);
    EXPECT_EQ(g.JXPClicknavb, 0);
}

}  // namespace
}  // namespace rd::test
