// The 3.1 input played through the frame as a player plays it: presses with
// the pointer's tip on what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/hit_test.h"
#include "support/harness.h"
#include "support/start31.h"
#include "support/window_invariants.h"
#include "win31/shell/control_menu.h"
#include "win31/shell/exit_box.h"
#include "win31/shell/phase.h"
#include "win31/shell/stacking.h"
#include "win31/shell/window_actions.h"
#include "win31/windows/desktop_icons.h"
#include "win31/windows/group_icons.h"
#include "win31/windows/window_frame.h"
#include "win31/windows/window_table.h"

namespace rd {
namespace {

// These are window numbers, the index into the W31 arrays; Program Manager is window 0. The icon
// numbers below count within a group, and the places count Program Manager's group icons from 1.
// Accessories is thus window 2 at place 1, and StartUp window 4 at place 3.
constexpr int kMain = 1, kAccessories = 2, kStartUp = 4;
constexpr int kCalculator = 7, kClock = 8;
constexpr int kCalculatorIcon = 8, kClockIcon = 9, kFileManagerIcon = 1;
constexpr int kAccessoriesPlace = 1, kStartUpPlace = 3;
// Control-menu rows, separators not counted.
constexpr int kRestoreRow = 0, kMinimiseRow = 3, kMaximiseRow = 4, kCloseRow = 5;

int middle(int a, int b) { return (a + b) / 2; }

// Each test starts from a newly booted desktop. The helpers work out a control's box from the
// window's present position and size, so they must be called again after a window has moved.
struct Win31Input : ::testing::Test {
    test::Harness h;
    Game& g = h.g;
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(test::boot_31_desktop(h)); }

    void click_box(const Rect& r) { h.click(middle(r.x1, r.x2), middle(r.y1, r.y2)); }
    // Frame boxes are measured from the window's own corner; this shifts them to screen
    // coordinates.
    Rect on(int w, const Rect& r) const { return r.moved(g.W31PX[w], g.W31PY[w]); }
    const FrameGeometry31& frame_of(int w) const { return frame_geometry(kWindows31[static_cast<size_t>(w)].frame); }

    // Places count from 1 and the table from 0. The row of icons hangs from the window's bottom
    // edge: at the start its top is 34 + 256 - 70 = 220.
    Rect group_place(int place) const {
        const GroupPlace31& p = kGroupPlaces31[static_cast<size_t>(place - 1)];
        return Rect::sized(g.W31PX[0] + p.icon_x, g.W31PY[0] + g.W31SY[0] - 70, kIconPicture31, kIconPicture31);
    }
    Rect group_icon(int group, int k) const {
        return Rect::sized(g.W31PX[group] + icon_picture_x(k), g.W31PY[group] + icon_picture_y(k), kIconPicture31, kIconPicture31);
    }
    // The table's box is moved down by kRawControlDrop to get the place where the tip has to
    // press.
    Rect desktop_icon(int slot) const { return desktop_icon_box31(slot).moved(0, kRawControlDrop); }
    Rect minimise_button(int w) const { return on(w, minimise_box(frame_of(w), g.W31SX[w])); }
    Rect maximise_button(int w) const { return on(w, maximise_box(frame_of(w), g.W31SX[w])); }
    Rect title_bar(int w) const { return on(w, title_bar_box(frame_of(w), g.W31SX[w])); }

    // The first press selects and the second opens. Both fall on the box as it was before the
    // first.
    void twice(const Rect& r) {
        click_box(r);
        click_box(r);
    }
    void restore_group(int place) { twice(group_place(place)); }
    void open(int group, int k) { twice(group_icon(group, k)); }
    // Accessories starts as an icon, so it has to be restored before its own icons can be pressed.
    void open_calculator() {
        restore_group(kAccessoriesPlace);
        open(kAccessories, kCalculatorIcon);
    }

    // Gives an empty text when the window lists are in order, otherwise a text saying what is
    // broken.
    std::string lists_broken() const { return test::broken_window_lists(g); }
    // J31pmain lists the windows lying as desktop icons, one to a slot, with -1 in an empty slot.
    bool in_slots(int w) const { return std::find(g.J31pmain.begin(), g.J31pmain.end(), w) != g.J31pmain.end(); }
};

// What a press may change, to tell a press that changed nothing.
std::vector<int> shell_state(const Game& g) {
    // The order matters: tests change element 2, J31menuv1, by its index. A new field belongs
    // after these, or those tests would alter the wrong one.
    std::vector<int> v{g.J31winac, g.J31mactive, g.J31menuv1, g.J31selicon, g.J31seldesk, g.J31MOV};
    for (int w = 0; w <= kLastProgram31; ++w)
        for (int x : {g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w], g.W31MZ[w], g.W31MX[w], g.J31seliconw[w],
                      g.J31pmain[w], g.J31stack[w]})
            v.push_back(x);
    return v;
}

TEST_F(Win31Input, TheStartShowsProgramManagerWithMainOpenAndActive) {
    EXPECT_EQ(Rect::sized(g.W31PX[0], g.W31PY[0], g.W31SX[0], g.W31SY[0]), Rect::sized(49, 34, 388, 256));
    EXPECT_EQ(g.W31MZ[0], 0);
    EXPECT_EQ(g.J31winac, kMain);
    EXPECT_EQ(g.W31MZ[kMain], 0);
    EXPECT_EQ(g.W31PX[kMain], 49 + 5 + 5);  // the group layout rule's place
    // The other groups start as icons inside Program Manager.
    for (int w = 2; w <= kLastGroup31; ++w) EXPECT_EQ(g.W31MZ[w], 1) << w;
}

TEST_F(Win31Input, TheFirstPressSelectsAndTheSecondOpens) {
    click_box(group_place(kAccessoriesPlace));
    EXPECT_EQ(g.J31selicon, kAccessoriesPlace);
    EXPECT_EQ(g.W31MZ[kAccessories], 1);
    click_box(group_place(kAccessoriesPlace));
    EXPECT_EQ(g.W31MZ[kAccessories], 0);
    EXPECT_EQ(g.J31winac, kAccessories);
    // Opening the group clears the selection, so the next press on a group icon would select
    // again.
    EXPECT_EQ(g.J31selicon, -1);

    click_box(group_icon(kAccessories, kCalculatorIcon));
    // Each group remembers its own selected icon, apart from the one selected in Program Manager.
    EXPECT_EQ(g.J31seliconw[kAccessories], kCalculatorIcon);
    EXPECT_EQ(g.W31MZ[kCalculator], 1);
    click_box(group_icon(kAccessories, kCalculatorIcon));
    EXPECT_EQ(g.W31MZ[kCalculator], 0);
    EXPECT_EQ(g.J31winac, kCalculator);
    EXPECT_EQ(topmost_program_31(g), kCalculator);
}

TEST_F(Win31Input, PressesOnNothingToOpenChangeNothing) {
    const struct {
        const char* what;
        std::function<void(Win31Input&)> set_up;
        std::function<Rect(const Win31Input&)> pressed;
    } cases[] = {
        {"a selected icon without a program",
         [](Win31Input& t) { t.click_box(t.group_icon(kMain, kFileManagerIcon)); },
         [](const Win31Input& t) { return t.group_icon(kMain, kFileManagerIcon); }},
        {"inside the active, empty StartUp group",
         [](Win31Input& t) { t.restore_group(kStartUpPlace); },
         [](const Win31Input& t) { return Rect::sized(t.g.W31PX[kStartUp] + 40, t.g.W31PY[kStartUp] + 40, 20, 20); }},
        {"the bare desktop", [](Win31Input&) {}, [](const Win31Input&) { return Rect::sized(5, 310, 4, 4); }},
    };
    // The cases share one desktop and run in order, so StartUp is still open when the bare desktop
    // is pressed. That last spot is left of Program Manager's edge at 49 and below its bottom at
    // 290.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set_up(*this);
        // Taken after set_up, so only the press under test can make a difference. In the first
        // case set_up has already selected the icon, which makes this press the second one, the
        // one that would open a program.
        const std::vector<int> before = shell_state(g);
        click_box(c.pressed(*this));
        EXPECT_EQ(shell_state(g), before);
    }
}

TEST_F(Win31Input, AMinimisedWindowComesBackFromItsDesktopIconAndGivesItsSlotBack) {
    open_calculator();
    click_box(minimise_button(kCalculator));  // its only caption button
    EXPECT_EQ(g.J31pmain[0], kCalculator);
    EXPECT_EQ(g.W31MZ[kCalculator], 1);
    EXPECT_EQ(g.J31winac, 0);
    // The caption answers as the picture does.
    const Rect picture = desktop_icon(0);
    // Six pixels under the picture lies the caption. This press selects, and the next one, on the
    // picture, counts as the second press on the same icon.
    h.click(middle(picture.x1, picture.x2), picture.y2 + 6);
    EXPECT_EQ(g.J31seldesk, 0);
    EXPECT_EQ(g.W31MZ[kCalculator], 1);
    click_box(desktop_icon(0));
    EXPECT_EQ(g.W31MZ[kCalculator], 0);
    // The slot is freed as the window returns; a number left behind would show an icon for a
    // window already open.
    EXPECT_EQ(g.J31pmain[0], -1);
    EXPECT_EQ(g.J31winac, kCalculator);
}

TEST_F(Win31Input, EveryWindowWithADesktopIconMinimisedAndRestoredInTurnKeepsTheSlotsPacked) {
    // Every program with a desktop icon opened, then each minimised from the top.
    for (const Opening31& o : kOpenings31) {
        // Several icons can lead to one window, so a window already shown is passed over, as is
        // one that has no desktop icon.
        if (!kWindows31[static_cast<size_t>(o.window)].desktop_icon || g.W31MZ[o.window] == 0) continue;
        open_icon_31(g, o.group, o.icon);
    }
    int minimised = 0;
    while (topmost_program_31(g) != -1) {
        // The topmost window is taken because nothing can cover its minimise button.
        const int w = topmost_program_31(g);
        click_box(minimise_button(w));
        // Also ends the loop on a failure: a window whose button was missed would stay topmost for
        // ever.
        ASSERT_EQ(g.W31MZ[w], 1) << w;
        ++minimised;
    }
    click_box(minimise_button(0));
    // Twelve programs and Program Manager itself.
    EXPECT_EQ(minimised + 1, 13);
    EXPECT_EQ(g.J31winac, -1);
    // Back in a mixed order: the middle, the first, the last, ...
    for (int left = 13; left > 0; --left) {
        // Picks a slot among those still filled: with 13 left slot 0, with 12 slot 5, with 11 slot
        // 10, with 10 slot 5 again. The remainder is always below left, so it never names an empty
        // slot as long as the filled ones stay packed at the front.
        const int slot = (13 - left) * 5 % left;
        // Read before the presses, because restoring the window takes it out of its slot and the
        // others move up.
        const int w = g.J31pmain[slot];
        twice(desktop_icon(slot));
        ASSERT_EQ(g.W31MZ[w], 0) << w;
        EXPECT_FALSE(in_slots(w)) << w;
        ASSERT_EQ(lists_broken(), "");
    }
    EXPECT_EQ(g.J31pmain[0], -1);
}

TEST_F(Win31Input, MinimisingActivatesProgramManagerAndClosingTheNextWindow) {
    // Clock is opened last and so lies above Calculator, which makes Calculator the next in line
    // when Clock closes.
    open_icon_31(g, kAccessories, kCalculatorIcon);
    open_icon_31(g, kAccessories, kClockIcon);
    ASSERT_EQ(g.J31winac, kClock);
    test::click_control_box_31(h, kClock);
    test::click_control_row_31(h, kClock, kCloseRow);
    EXPECT_EQ(g.W31MZ[kClock], 1);
    EXPECT_EQ(g.J31winac, kCalculator);  // next in the stacking order
    click_box(minimise_button(kCalculator));
    EXPECT_EQ(g.J31winac, 0);
    // Program Manager minimised: the topmost program, or none.
    twice(desktop_icon(0));
    // Calculator was the only window minimised, so it lay in slot 0.
    ASSERT_EQ(g.W31MZ[kCalculator], 0);
    click_box(minimise_button(0));
    EXPECT_EQ(g.J31winac, kCalculator);
    test::click_control_box_31(h, kCalculator);
    test::click_control_row_31(h, kCalculator, kCloseRow);
    // Program Manager is still an icon and no program is left, so no window is active.
    EXPECT_EQ(g.J31winac, -1);
    EXPECT_EQ(lists_broken(), "");
}

TEST_F(Win31Input, TheControlMenuOpensLightsTheRowUnderThePointerAndActs) {
    test::click_control_box_31(h, kMain);
    ASSERT_EQ(g.J31menuv1, kControlMenu31);
    // The row under the pointer is lit as it is drawn.
    const Rect box = control_menu_box(frame_of(kMain)).moved(g.W31PX[kMain], g.W31PY[kMain]);
    // The rows start one pixel under the control box and are 15 high, and 7 more reaches a row's
    // middle. For row 3 that is 1 + 45 + 7 = 53 below the box. A move takes the position less
    // kRawControlDrop, unlike a click, which takes the tip's place.
    h.move(box.x1 + 40, box.y2 + 1 + 15 * kMinimiseRow + 7 - kRawControlDrop);
    EXPECT_EQ(g.J31menuv2, kMinimiseRow);
    // Restore is greyed while Main is not maximised: a press on it only closes the menu.
    test::click_control_row_31(h, kMain, kRestoreRow);
    EXPECT_EQ(g.J31menuv1, 0);
    EXPECT_EQ(g.W31MX[kMain], 0);
    test::click_control_box_31(h, kMain);
    test::click_control_row_31(h, kMain, kMaximiseRow);
    EXPECT_EQ(g.W31MX[kMain], 1);
    EXPECT_EQ(g.J31menuv1, 0);
    test::click_control_box_31(h, kMain);
    test::click_control_row_31(h, kMain, kRestoreRow);
    EXPECT_EQ(g.W31MX[kMain], 0);
    // A press beside the menu only closes it.
    test::click_control_box_31(h, kMain);
    const std::vector<int> open = shell_state(g);
    // A point outside Program Manager, whose right edge is at 437 and bottom at 290.
    h.click(470, 340);
    EXPECT_EQ(g.J31menuv1, 0);
    std::vector<int> closed = shell_state(g);
    // Puts the one expected change back, so that the comparison fails if anything besides the menu
    // changed.
    closed[2] = kControlMenu31;
    EXPECT_EQ(closed, open);
    // Close sends a group to its icon.
    test::click_control_box_31(h, kMain);
    test::click_control_row_31(h, kMain, kCloseRow);
    EXPECT_EQ(g.W31MZ[kMain], 1);
    EXPECT_EQ(g.J31winac, 0);
}

TEST_F(Win31Input, ProgramManagerDraggedCarriesItsGroupsAlong) {
    // The distances are taken before the drag; equal ones afterwards show that the groups moved by
    // the same amount.
    const int main_dx = g.W31PX[kMain] - g.W31PX[0], games_dx = g.W31PX[3] - g.W31PX[0];
    const Rect title = title_bar(0);
    click_box(title);
    // The first press on the title picks the window up, and J31MOV holds its number until a second
    // press sets it down. At rest it is -1.
    ASSERT_EQ(g.J31MOV, 0);
    h.move(middle(title.x1, title.x2) + 30, middle(title.y1, title.y2) + 20 - kRawControlDrop);
    // Set down at a different point from the last move, so the final place has to follow this
    // press: 40 and 25, not 30 and 20.
    h.click(middle(title.x1, title.x2) + 40, middle(title.y1, title.y2) + 25);
    EXPECT_EQ(g.J31MOV, -1);
    EXPECT_EQ(g.W31PX[0], 49 + 40);
    EXPECT_EQ(g.W31PY[0], 34 + 25);
    EXPECT_EQ(g.W31PX[kMain] - g.W31PX[0], main_dx);
    EXPECT_EQ(g.W31PX[3] - g.W31PX[0], games_dx);  // a group lying as an icon too
    EXPECT_EQ(g.W31PY[kMain] - g.W31PY[0], 34);
}

TEST_F(Win31Input, TheExitBoxCancelsOrLeavesAtThePromptWhereCtrlAltDeleteRestarts) {
    // Cancel goes first, because OK leaves the desktop that both passes share.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        test::click_control_box_31(h, 0);
        // Taken with the control menu open, before the exit box is asked for. After Cancel the
        // shell must match it in all but the menu.
        std::vector<int> before = shell_state(g);
        before[2] = 0;  // the menu closes as it is used
        test::click_control_row_31(h, 0, kCloseRow);
        ASSERT_TRUE(exit_box_up_31(g));
        // While the box is up, Main's title is not drawn as active, though Cancel later brings the
        // same state back.
        EXPECT_FALSE(title_bar_active31(g, kMain));
        // The box's corner is (115, 128). OK is pressed at (198, 205) and Cancel 84 pixels to its
        // right, at (282, 205).
        h.click(ok ? 115 + 52 + 31 : 115 + 136 + 31, 128 + 66 + 11);
        if (!ok) {
            EXPECT_EQ(shell_state(g), before);
            continue;
        }
        EXPECT_EQ(g.global.level, kPromptLevel31);
        h.key(Key::CtrlAltDel);
        EXPECT_EQ(g.global.level, -7);
    }
}

// A control hit with the tip on its visible middle, missed on its edge.
TEST(Win31Controls, APressOnAControlsMiddleHitsItAndOneOnItsEdgeMisses) {
    // Takes one of the frame's box functions and places its result on the screen, since those
    // boxes count from the window's corner.
    const auto frame_box = [](const Game& g, int w, Rect (*box)(const FrameGeometry31&, int)) {
        return box(frame_geometry(kWindows31[static_cast<size_t>(w)].frame), g.W31SX[w]).moved(g.W31PX[w], g.W31PY[w]);
    };
    const struct {
        const char* what;
        std::function<Rect(const Game&)> box;
        std::function<bool(const Game&)> hit;
    } controls[] = {
        {"Program Manager's minimise button", [&](const Game& g) { return frame_box(g, 0, minimise_box); },
         [](const Game& g) { return g.W31MZ[0] == 1; }},
        {"Main's maximise button", [&](const Game& g) { return frame_box(g, kMain, maximise_box); },
         [](const Game& g) { return g.W31MX[kMain] == 1; }},
        {"Main's control-menu box",
         [](const Game& g) { return control_menu_box(kSizableFrame31).moved(g.W31PX[kMain], g.W31PY[kMain]); },
         [](const Game& g) { return g.J31menuv1 == kControlMenu31; }},
        {"Accessories' group icon",
         [](const Game& g) { return Rect::sized(g.W31PX[0] + 25, g.W31PY[0] + g.W31SY[0] - 70, kIconPicture31, kIconPicture31); },
         [](const Game& g) { return g.J31selicon == kAccessoriesPlace; }},
        {"Main's Control Panel icon",
         [](const Game& g) { return Rect::sized(g.W31PX[kMain] + icon_picture_x(2), g.W31PY[kMain] + icon_picture_y(2), kIconPicture31, kIconPicture31); },
         [](const Game& g) { return g.J31seliconw[kMain] == 2; }},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.what);
        for (bool middle_of_it : {true, false}) {
            // A new desktop for every press, as a hit changes the state that the next check reads.
            test::Harness h;
            ASSERT_NO_FATAL_FAILURE(test::boot_31_desktop(h));
            const Rect r = c.box(h.g);
            // The miss is on the leftmost column at mid-height, so only the horizontal edge is
            // tried.
            h.click(middle_of_it ? middle(r.x1, r.x2) : r.x1, middle(r.y1, r.y2));
            // One comparison serves both presses: the middle has to hit and the edge has to miss.
            EXPECT_EQ(c.hit(h.g), middle_of_it);
        }
    }
}

}  // namespace
}  // namespace rd
