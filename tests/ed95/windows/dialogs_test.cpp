// The system's fixed dialogs played through the frame function: Shut Down's
// answers and where Yes leads, System Properties' tab strip, and the dialogs
// whose controls are only pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pointer.h"
#include "core/screens/machine_table.h"
#include "family/classic/classic.h"
#include "ed95/setup/timing.h"
#include "ed95/shell/roles.h"
#include "ed95/shell/command_bank.h"
#include "support/pixels.h"
#include "../shell/desktop95.h"

namespace rd::test {
namespace {

constexpr int kWelcome = 0, kSystemProperties = 1, kMyComputer = 2, kControlPanel = 5, kRunBox = 9,
              kShutDown = 22, kTaskbarProperties = 62;
constexpr int kDesktopStep = 3;
constexpr int kClickMarkFrames = 12;

struct Dialogs : Desktop95 {
    // A press with the pointer's tip at (dx, dy) from w's corner.
    void click_at(int w, int dx, int dy) { h.click(g.W31PX[w] + dx, g.W31PY[w] + dy); }
    void click_close_box(int w) { h.click(right(w) - 11, top(w) + 12); }
    int tab(int w) const { return g.MULTIP[w].inum(); }
    bool listed_window(int w) const {
        for (int v : listed())
            if (v == w) return true;
        return false;
    }
    int pixel(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
};

// ---------------------------------------------------------------- Shut Down Windows

// The Start menu's Shut Down row, Yes, the shut-down screen, and the press that
// switches the machine off once it is safe.
TEST_F(Dialogs, ShutDownFromTheStartMenuLeadsThroughTheShutDownScreenToPowerOff) {
    h.press(28, 340);  // the Start button
    ASSERT_EQ(g.global._program, 1);
    h.press(80, 315);  // its Shut Down row
    ASSERT_EQ(g.JXPWactive, kShutDown);
    EXPECT_EQ(g.global._program, 0);

    click_at(kShutDown, 91, 129);  // Yes
    EXPECT_EQ(g.global.level, kDesktopLevel95);
    EXPECT_EQ(g.global._fileloader, kShutDownStep95);
    EXPECT_EQ(g.global._bios_time, 0);
    EXPECT_TRUE(listed_window(kShutDown));  // the box is not closed by it

    h.frames(kShutDownWaitFrames);
    EXPECT_EQ(g.global._fileloader, kShutDownStep95);
    h.press(200, 200);  // "It's now safe to turn off your computer."
    EXPECT_EQ(g.global.level, kLevelPowerOff);
}

// Yes and No are hit inside their drawn boxes only, bounds excluded.
TEST_F(Dialogs, ShutDownButtonsAreHitInsideTheirDrawnBoxes) {
    struct Case {
        int dx, dy;
        bool yes, no;
    };
    // clang-format off
    const Case cases[] = {
        {.dx = 65,  .dy = 129, .yes = true,  .no = false},
        {.dx = 118, .dy = 129, .yes = true,  .no = false},
        {.dx = 91,  .dy = 122, .yes = true,  .no = false},
        {.dx = 91,  .dy = 137, .yes = true,  .no = false},
        {.dx = 64,  .dy = 129, .yes = false, .no = false},
        {.dx = 119, .dy = 129, .yes = false, .no = false},
        {.dx = 91,  .dy = 121, .yes = false, .no = false},
        {.dx = 91,  .dy = 138, .yes = false, .no = false},
        {.dx = 129, .dy = 129, .yes = false, .no = true},
        {.dx = 182, .dy = 137, .yes = false, .no = true},
        {.dx = 128, .dy = 129, .yes = false, .no = false},
        {.dx = 183, .dy = 129, .yes = false, .no = false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
        g.global._fileloader = kDesktopStep;
        open(kShutDown);
        click_at(kShutDown, c.dx, c.dy);
        EXPECT_EQ(g.global._fileloader == kShutDownStep95, c.yes);
        EXPECT_EQ(!listed_window(kShutDown), c.no);
        if (listed_window(kShutDown)) J95PROGCLOSER(g, kShutDown, kClose);
    }
}

TEST_F(Dialogs, NoClosesOnlyTheShutDownBox) {
    open_at(kMyComputer, 50, 50, 150, 120);
    open_at(kControlPanel, 200, 40, 200, 150);
    J95PROGCLOSER(g, kControlPanel, kMinimise);
    open(kShutDown);
    const std::vector<int> before = slots();

    click_at(kShutDown, 150, 129);  // No
    EXPECT_FALSE(listed_window(kShutDown));
    EXPECT_TRUE(listed_window(kMyComputer));
    EXPECT_TRUE(listed_window(kControlPanel));
    EXPECT_EQ(g.W31MZ[kMyComputer], 0);
    EXPECT_EQ(g.W31MZ[kControlPanel], 1);  // still minimised
    EXPECT_EQ(slots(), before);
    EXPECT_EQ(g.global._fileloader, kDesktopStep);
}

// The first choice is always the one taken; Help and the other choices answer nothing.
TEST_F(Dialogs, ShutDownChoicesAndHelpChangeNothing) {
    open(kShutDown);
    click_at(kShutDown, 51, 78);    // "Restart the computer?"
    click_at(kShutDown, 51, 94);    // "Restart the computer in MS-DOS mode?"
    click_at(kShutDown, 219, 129);  // Help
    EXPECT_EQ(g.JXPWactive, kShutDown);
    EXPECT_EQ(g.global._fileloader, kDesktopStep);
    h.frames(kClickMarkFrames);  // the marks of the presses fade first
    EXPECT_TRUE(shows("J95chkbox1", 1, g.W31PX[kShutDown] + 45, g.W31PY[kShutDown] + 56));
    EXPECT_TRUE(shows("J95chkbox1", 0, g.W31PX[kShutDown] + 45, g.W31PY[kShutDown] + 72));
    EXPECT_TRUE(shows("J95chkbox1", 0, g.W31PX[kShutDown] + 45, g.W31PY[kShutDown] + 88));
}

// Modal: a press on another window leaves the box active, and its buttons
// still answer after it.
TEST_F(Dialogs, TheShutDownBoxAnswersAfterAPressElsewhere) {
    open_at(kMyComputer, 10, 10, 150, 120);
    open(kShutDown);
    h.click(60, 80);
    ASSERT_EQ(g.JXPWactive, kShutDown);
    click_at(kShutDown, 91, 129);
    EXPECT_EQ(g.global._fileloader, kShutDownStep95);
}

// ---------------------------------------------------------------- System Properties

TEST_F(Dialogs, SystemPropertiesTabStripSelectsByWholePixel) {
    open(kSystemProperties);
    const auto expected = [](int x) {
        if (x >= 8 && x <= 48) return 0;
        if (x >= 49 && x <= 119) return 1;
        if (x >= 120 && x <= 198) return 2;
        if (x >= 199 && x <= 257) return 3;
        return -1;  // beside the strip: the tab stays
    };
    for (int x = 6; x <= 259; ++x) {
        SCOPED_TRACE("x " + std::to_string(x));
        g.MULTIP[kSystemProperties].set(x % 2 == 0 ? 0.0 : 3.0);
        const int before = tab(kSystemProperties);
        click_at(kSystemProperties, x, 30);
        EXPECT_EQ(tab(kSystemProperties), expected(x) >= 0 ? expected(x) : before);
    }
    // Above and below the strip, bounds excluded.
    for (int y : {22, 37, 45}) {
        SCOPED_TRACE("y " + std::to_string(y));
        g.MULTIP[kSystemProperties].set(0.0);
        click_at(kSystemProperties, 150, y);
        EXPECT_EQ(tab(kSystemProperties), 0);
    }
    click_at(kSystemProperties, 150, 23);
    EXPECT_EQ(tab(kSystemProperties), 2);
}

// Each tab shows its own page and only that one.
TEST_F(Dialogs, SystemPropertiesShowsThePageOfTheSelectedTab) {
    struct Page {
        const char* sprite;
        int x, y;
    };
    const Page pages[] = {{"J95pcp", 18, 45}, {"J95pcd1", 20, 67}, {"J95pcf2", 20, 136}};
    open(kSystemProperties);
    const int px = g.W31PX[kSystemProperties], py = g.W31PY[kSystemProperties];
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE("tab " + std::to_string(t));
        g.MULTIP[kSystemProperties].set(static_cast<double>(t));
        h.frame();
        for (int p = 0; p < 3; ++p) EXPECT_EQ(shows(pages[p].sprite, 0, px + pages[p].x, py + pages[p].y), p == t);
        // Performance's group box: its grey edge with the white one inside.
        EXPECT_EQ(pixel(px + 17, py + 150) == look95::kGrey && pixel(px + 18, py + 150) == look95::kWhite, t == 3);
    }
}

// The selected tab opens onto the panel: its face covers the panel's top
// edge, which shows under the tabs behind it.
TEST_F(Dialogs, TheSelectedTabCoversThePanelsTopEdge) {
    open(kSystemProperties);
    const int px = g.W31PX[kSystemProperties], py = g.W31PY[kSystemProperties];
    const int face = pixel(px + 290, py + 300);
    const int light = pixel(px + 150, py + 37);  // under Hardware Profiles, behind
    EXPECT_NE(light, face);
    EXPECT_EQ(pixel(px + 25, py + 37), face);  // under General, selected
    EXPECT_EQ(pixel(px + 25, py + 38), face);
}

// Every tab caption shows whole inside its tab, in the dialog face or the
// narrow one: each ink pixel of the caption drawn alone is black on the screen.
TEST_F(Dialogs, SystemPropertiesTabCaptionsShowWholeInsideTheirTabs) {
    struct Caption {
        const char* text;
        int tab_x, tab_w;  // the tab behind, with General chosen
    };
    const Caption captions[] = {{"Device Manager", 48, 72}, {"Hardware Profiles", 120, 79}, {"Performance", 199, 59}};
    open(kSystemProperties);
    h.frame();
    const int px = g.W31PX[kSystemProperties], py = g.W31PY[kSystemProperties];
    const auto shows_whole = [&](const Caption& c, const char* font) {
        Canvas alone(g.sprites, g.fonts, 100, 20);
        alone.clear(look95::kWhite);
        alone.set_colour(look95::kBlack);
        alone.set_font(font);
        const int w = alone.text_width(c.text);
        alone.text(0, 0, c.text);
        for (int x = px + c.tab_x + 2; x + w <= px + c.tab_x + c.tab_w - 2; ++x)
            for (int y = py + 23; y <= py + 30; ++y) {
                bool all = true;
                for (int ay = 0; ay < 20 && all; ++ay)
                    for (int ax = 0; ax < w && all; ++ax)
                        if (colour_at(alone.screen(), ax, ay) == look95::kBlack) all = pixel(x + ax, y + ay) == look95::kBlack;
                if (all) return true;
            }
        return false;
    };
    for (const Caption& c : captions) EXPECT_TRUE(shows_whole(c, "msans7") || shows_whole(c, "sans7")) << c.text;
}

TEST_F(Dialogs, ATabPressActivatesSystemPropertiesAndSwitchesInTheSamePress) {
    open_at(kSystemProperties, 16, 1, 310, 337);
    open_at(kMyComputer, 250, 150, 150, 120);
    ASSERT_EQ(g.JXPWactive, kMyComputer);
    click_at(kSystemProperties, 230, 30);
    EXPECT_EQ(g.JXPWactive, kSystemProperties);
    EXPECT_EQ(tab(kSystemProperties), 3);
}

// Closing keeps the tab; reopening by its command finds it again.
TEST_F(Dialogs, SystemPropertiesKeepsItsTabAcrossCloseAndReopen) {
    J95MCBANK(g, 38);
    h.frame();
    click_at(kSystemProperties, 150, 30);
    ASSERT_EQ(tab(kSystemProperties), 2);
    click_close_box(kSystemProperties);
    ASSERT_FALSE(listed_window(kSystemProperties));
    J95MCBANK(g, 38);
    h.frame();
    EXPECT_EQ(tab(kSystemProperties), 2);
    EXPECT_TRUE(shows("J95pcf2", 0, g.W31PX[kSystemProperties] + 20, g.W31PY[kSystemProperties] + 136));
}

// The sheet's buttons are pictures: OK and Cancel close nothing.
TEST_F(Dialogs, SystemPropertiesButtonsDoNothing) {
    open(kSystemProperties);
    click_at(kSystemProperties, 210, 320);  // OK
    click_at(kSystemProperties, 271, 320);  // Cancel
    EXPECT_TRUE(listed_window(kSystemProperties));
    EXPECT_EQ(g.JXPWactive, kSystemProperties);
    EXPECT_EQ(tab(kSystemProperties), 0);
}

// ---------------------------------------------------------------- the picture dialogs

// Welcome, Run and Taskbar Properties answer no press in their client area;
// each closes with its close box.
TEST_F(Dialogs, PictureDialogsAnswerNoPressAndCloseWithTheirCloseBox) {
    struct Place {
        int dx, dy;
    };
    struct Case {
        int w;
        std::vector<Place> presses;
    };
    const Case cases[] = {
        {.w = kWelcome, .presses = {{300, 58}, {300, 79}, {300, 140}, {100, 120}}},       // its buttons, the tip
        {.w = kRunBox, .presses = {{99, 101}, {159, 101}, {219, 101}, {100, 70}, {241, 70}}},  // buttons, field
        {.w = kTaskbarProperties, .presses = {{130, 30}, {100, 283}, {161, 283}, {31, 176}}},  // tab, buttons, box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("window " + std::to_string(c.w));
        open(c.w);
        const int tab_before = tab(c.w);
        for (const Place& p : c.presses) click_at(c.w, p.dx, p.dy);
        EXPECT_EQ(listed(), std::vector<int>{c.w});
        EXPECT_EQ(g.JXPWactive, c.w);
        EXPECT_EQ(tab(c.w), tab_before);
        click_close_box(c.w);
        EXPECT_TRUE(listed().empty());
    }
}

// The Run box's field takes no typing, and Enter runs nothing.
TEST_F(Dialogs, TheRunBoxTakesNoTyping) {
    h.press(28, 340);
    h.press(80, 240);  // the Start menu's Run row
    ASSERT_EQ(g.JXPWactive, kRunBox);
    h.type("calc");
    h.key(Key::Enter);
    EXPECT_TRUE(g.MULTIP[kRunBox].equals(0));
    EXPECT_EQ(listed(), std::vector<int>{kRunBox});
}

// A press that activates the MS-DOS Prompt and the command typed in the same
// frame: the press comes first, so the prompt takes the command.
TEST_F(Dialogs, TextTypedInThePressesFrameGoesToTheWindowPressed) {
    constexpr int kPrompt = 15;
    open_at(kPrompt, 20, 20, 300, 200);
    open_at(kSystemProperties, 340, 20, 130, 200);
    ASSERT_EQ(g.JXPWactive, kSystemProperties);
    h.queue(pointer_event(InputKind::Press, 150, 120 - kWindowDrop));
    h.queue(text_event("ver"));
    h.frames(2);
    EXPECT_EQ(g.JXPWactive, kPrompt);
    EXPECT_EQ(g.dost, "ver");
}

TEST_F(Dialogs, TaskbarPropertiesDrawsThePageOfItsTab) {
    J95MCBANK(g, kCommandTaskbarProperties);
    h.frame();
    const int px = g.W31PX[kTaskbarProperties], py = g.W31PY[kTaskbarProperties];
    EXPECT_TRUE(shows("J95chkbox2", 1, px + 25, py + 170));  // "Always on top"
    EXPECT_TRUE(shows("J95chkbox2", 0, px + 25, py + 190));  // "Auto hide"
    EXPECT_FALSE(shows("J95newicon1", 71, px + 22, py + 65));

    g.MULTIP[kTaskbarProperties].set(1.0);
    h.frame();
    EXPECT_FALSE(shows("J95chkbox2", 1, px + 25, py + 170));
    EXPECT_TRUE(shows("J95newicon1", 71, px + 22, py + 65));
    EXPECT_TRUE(shows("J95newicon1", 72, px + 22, py + 174));
    // The Documents Menu has a picture of its own, not the first one wrapped round.
    EXPECT_FALSE(shows("J95newicon1", 0, px + 22, py + 174));
}

}  // namespace
}  // namespace rd::test
