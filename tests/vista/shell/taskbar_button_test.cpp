// The Vista taskbar buttons drawn by hand after the reset: the captions cut
// by width, the icon small and faded, the tooltip over an inactive window's
// button only, and a pending press resolved in the same draw pass.
#include "vista/shell/taskbar_button.h"

#include "core/taskbar_button.h"
#include "support/pixels.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/vista_reset.h"

namespace rd::test {
namespace {

using VistaTaskbar = VistaReset;
using List = std::vector<int>;

constexpr int kComputer = 0, kNotepad = 49;
constexpr int kY = kTaskbarVista.y, kH = kTaskbarVista.height;

TEST_F(VistaTaskbar, ButtonsOfUpToTwentyWindowsFitTheBand) {
    for (int count = 1; count <= 20; ++count) {
        const int width = taskbar_button_width(kTaskbarVista, count);
        EXPECT_GT(kTaskbarVista.x, 58) << count;
        EXPECT_LT(kTaskbarVista.x + count * width + (count - 1) * kTaskbarVista.gap, 390) << count;
    }
    EXPECT_EQ(taskbar_button_width(kTaskbarVista, 2), 121);
}

TEST_F(VistaTaskbar, CaptionsAreCutByTheButtonsWidth) {
    struct Case { int width; const char* caption; };
    for (const Case& c : {Case{121, "Recent Pictures a..."}, Case{101, "Recent Pictur..."}, Case{50, "Re..."}})
        EXPECT_EQ(taskbar_caption("Recent Pictures and Videos", c.width), c.caption) << c.width;
}

TEST_F(VistaTaskbar, APendingLeftPressMinimisesTheActiveWindowAndRestoresAnother) {
    for (int w : {kComputer, kNotepad}) JVIPROGOPENER(g, w);
    struct Step { int x; int active; int notepad_hidden; };
    const Step steps[] = {
        {200, kComputer, 1},  // Notepad's button, Notepad active: minimised
        {200, kNotepad, 0},   // again: restored and active
        {100, kComputer, 0},  // Computer's button: activated
    };
    for (const Step& s : steps) {
        g.global._posX = s.x, g.global._posY = kY + 3;
        g.JXPClicktskb = kLeftTaskbarPress;
        JVIDRWBAR1(g, kComputer, 60, kY, 121, kH, 0);
        JVIDRWBAR1(g, kNotepad, 183, kY, 121, kH, 1);
        EXPECT_EQ(g.JXPClicktskb, kNoTaskbarPress);
        EXPECT_EQ(g.JXPWactive, s.active) << s.x;
        EXPECT_EQ(g.W31MZ[kNotepad], s.notepad_hidden) << s.x;
    }
    EXPECT_EQ(slots(), (List{kComputer, kNotepad}));
}

TEST_F(VistaTaskbar, APendingRightPressOpensTheWindowMenuForTheButton) {
    JVIPROGOPENER(g, kNotepad);
    g.global._posX = 100, g.global._posY = kY + 3;
    g.JXPClicktskb = kRightTaskbarPress;
    JVIDRWBAR1(g, kNotepad, 60, kY, 121, kH, 0);
    EXPECT_EQ(g.JXPOPENMENU, 1000);
    EXPECT_EQ(g.JXPMWin, kNotepad);
    EXPECT_EQ(g.JXPMWinY, kY + 3 - 80);
}

TEST_F(VistaTaskbar, TheTooltipIsArmedOverAnInactiveWindowsButtonOnly) {
    for (int w : {kComputer, kNotepad}) JVIPROGOPENER(g, w);
    g.global._posX = 100, g.global._posY = kY + 3;
    JVIDRWBAR1(g, kNotepad, 60, kY, 121, kH, 0);  // the active window's
    EXPECT_EQ(g.nvdrwttvar, 0);
    JVIDRWBAR1(g, kComputer, 60, kY, 121, kH, 0);
    EXPECT_EQ(g.nvdrwttvar, 1);
    EXPECT_EQ(g.nvdrwttxt, "Computer");
    EXPECT_EQ(g.nvdrwttpy, kY + 3 - 15);
}

TEST_F(VistaTaskbar, TheIconIsScaledToTwelvePixelsAndFaded) {
    // A stand-in icon sheet: one opaque 32x32 white frame per icon.
    g.sprites.add({.name = "JVIwindow_baricon1", .frames = 60, .w = 32, .h = 32,
                   .paint = [](Canvas& c, int) { c.clear(16777215); }});
    JVIPROGOPENER(g, kComputer);
    g.global._posX = 0, g.global._posY = 0;
    g.cv.clear(0);
    JVIDRWBAR1(g, kComputer, 60, kY, 121, kH, 0);
    // The icon covers 65..76 across and kY+2..kY+13 down, no further.
    const int icon = colour_at(g.cv.screen(), 70, kY + 13);
    EXPECT_NE(icon, 16777215) << "faded, not the sheet's own white";
    EXPECT_NE(icon, colour_at(g.cv.screen(), 70, kY + 14));
    EXPECT_EQ(colour_at(g.cv.screen(), 64, kY + 8), colour_at(g.cv.screen(), 63, kY + 8));
    EXPECT_NE(colour_at(g.cv.screen(), 65, kY + 8), colour_at(g.cv.screen(), 64, kY + 8));
    EXPECT_EQ(colour_at(g.cv.screen(), 77, kY + 2), colour_at(g.cv.screen(), 78, kY + 2));
}

}  // namespace
}  // namespace rd::test
