// The end of the NT 4.0 setup: the timed pages, the cancel question over the
// copy, the repair disk that is asked for only when wanted, and the restart
// that marks NT 4.0 installed.
#include "nt4/setup/bindings_domain.h"
#include "nt4/setup/final_pages.h"

#include <gtest/gtest.h>

#include "core/editions.h"
#include "core/reset.h"
#include "core/screens/boot_record.h"
#include "core/screens/machine.h"
#include "core/screens/machine_table.h"
#include "nt4/desktop/desktop.h"
#include "support/harness.h"
#include "support/nt4_setup.h"

namespace rd::test {
namespace {

struct FinalPages : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void at(double step, int clock = 0) {
        nt4_setup_at(h, step);
        g.global._bios_time = clock;
        h.frame();
    }
    bool nt4_installed() {
        read_boot_record(g);
        return edition_installed(g, edition_index(g.catalogue, "nt4"));
    }
};

// Each timed page moves on once its clock passes its wait, and not before.
struct TimedPage {
    double step;
    int wait;
    double next;
};
constexpr TimedPage kTimedPages[] = {
    {.step = 37, .wait = 150, .next = 38}, {.step = 38, .wait = 900, .next = 39}, {.step = 40, .wait = 150, .next = 41},
    {.step = 41, .wait = 150, .next = 42}, {.step = 42, .wait = 500, .next = 43}, {.step = 47, .wait = 200, .next = 48},
};

TEST_F(FinalPages, TimedPagesMoveOnAfterTheirWait) {
    for (const TimedPage& t : kTimedPages) {
        at(t.step, t.wait - 1);  // the frame drawn sees the wait itself
        EXPECT_EQ(g.global._fileloader, t.step) << t.step;
        h.frame();
        // The controller's own steps (39, 43) are left in the same frame.
        EXPECT_GE(g.global._fileloader, t.next) << t.step;
        EXPECT_LE(g.global._bios_time, 1) << t.step;
    }
}

// A press with the pointer's tip on each drawn button, as the page shows it.
struct ButtonPress {
    double step;
    int x, y;  // the drawn control's middle
    double next;
};
constexpr ButtonPress kButtons[] = {
    {.step = 44, .x = 375, .y = 350, .next = 45},  // OK
    {.step = 44, .x = 423, .y = 350, .next = 47},  // Cancel
    {.step = 44, .x = 596, .y = 240, .next = 47},  // close
    {.step = 45, .x = 399, .y = 333, .next = 46},  // OK, once the clock is past 100
    {.step = 45, .x = 588, .y = 247, .next = 46},  // close
    {.step = 46, .x = 375, .y = 350, .next = 45},  // Retry
    {.step = 46, .x = 423, .y = 350, .next = 47},  // Cancel
    {.step = 46, .x = 596, .y = 240, .next = 47},  // close
    {.step = 48, .x = 399, .y = 340, .next = 49},  // Restart Computer
};

TEST_F(FinalPages, EachButtonLeadsOn) {
    for (const ButtonPress& b : kButtons) {
        at(b.step, 101);
        h.click(b.x, b.y);
        EXPECT_EQ(g.global._fileloader, b.next) << b.step << " " << b.x << "," << b.y;
    }
}

TEST_F(FinalPages, TheFloppyErrorIgnoresPressesForItsFirstHundredFrames) {
    at(45);
    h.frames(98);
    h.click(399, 333);  // pressed at clock 100
    EXPECT_EQ(g.global._fileloader, 45);
    h.frame();
    h.click(399, 333);
    EXPECT_EQ(g.global._fileloader, 46);
}

TEST_F(FinalPages, APressBesideTheRestartButtonDoesNothing) {
    at(48);
    h.click(360, 340);
    h.click(399, 380);
    EXPECT_EQ(g.global._fileloader, 48);
}

// Cancel on the copy asks first, "No" being the default; the copy goes on
// under the question, and "No" lets it end as it would have.
TEST_F(FinalPages, TheCopysCancelQuestion) {
    at(38, 890);
    h.click(400, 383);  // Cancel
    h.frame();
    EXPECT_EQ(g.JXPWactive, 1);
    EXPECT_EQ(g.MULTIP[1].num(), kCancelCopyBox);
    EXPECT_EQ(g.tabChoise, 1);
    h.frames(20);
    EXPECT_EQ(g.global._fileloader, 38);  // past 900, but waiting for the answer
    h.click(425, 332);  // No
    h.frames(2);
    EXPECT_EQ(g.global._fileloader, 40);  // the copy ended; the controller moved on
}

TEST_F(FinalPages, YesEndsTheCopyAtOnce) {
    at(38, 10);
    h.click(400, 383);
    h.frame();
    h.click(377, 332);  // Yes
    EXPECT_EQ(g.global._fileloader, 39);
    EXPECT_EQ(g.JXPWactive, 0);
}

TEST_F(FinalPages, NoGivesCancelTheFocusAgain) {
    at(38, 10);
    h.click(400, 383);
    h.frames(2);
    h.click(425, 332);
    h.frames(2);
    EXPECT_EQ(g.global._fileloader, 38);
    EXPECT_EQ(g.multipurposes, 0);
    EXPECT_EQ(g.tabIndex, 0);
    EXPECT_EQ(g.tabChoise, 0);
}

// The repair disk is asked for only when the player said yes to one.
TEST_F(FinalPages, TheRepairDiskOnlyWhenWanted) {
    for (int answer : {0, 1}) {
        at(42, 500);
        g.JNT4ED = answer;
        h.frames(2);
        EXPECT_EQ(g.global._fileloader, answer == 0 ? kRepairDiskStepNt4 : kRemovingFilesStepNt4) << answer;
    }
}

// With DHCP the dialog comes 16 frames into the page, once; either answer
// closes it and leaves the page's focus as the dialog left it.
TEST_F(FinalPages, TheDhcpDialogOverTheRepairDisk) {
    for (int answer_x : {377, 424}) {
        at(44);
        g.JNT4INET = 1;
        h.frames(15);
        EXPECT_EQ(g.JXPWactive, 3);
        EXPECT_EQ(g.MULTIP[3].num(), kDhcpClientDialog);
        EXPECT_EQ(g.tabChoise, 1);
        h.click(answer_x, 347);  // over the page's OK and Cancel
        EXPECT_EQ(g.global._fileloader, 44);
        EXPECT_EQ(g.JXPWactive, 0);
        h.frames(30);
        EXPECT_EQ(g.JXPWactive, 0) << answer_x;
        h.click(375, 350);
        EXPECT_EQ(g.global._fileloader, 45);
    }
}

TEST_F(FinalPages, NoDhcpDialogWithoutDhcp) {
    for (int network : {0, 2}) {
        at(44);
        g.JNT4INET = network;
        h.frames(40);
        EXPECT_EQ(g.JXPWactive, 0) << network;
    }
}

// Restart Computer marks NT 4.0 installed and restarts the machine; a restart
// before it leaves NT 4.0 uninstalled.
TEST_F(FinalPages, CompletionWritesTheSlotAndRestarts) {
    at(48);
    EXPECT_FALSE(nt4_installed());
    h.click(399, 340);
    h.frame();
    EXPECT_TRUE(nt4_installed());
    EXPECT_EQ(g.global.level, -7);
}

// The machine comes back to the boot manager, which offers NT 4.0 and starts
// it as installed.
TEST_F(FinalPages, AfterTheRestartNt4StartsAsInstalled) {
    at(48);
    h.click(399, 340);
    for (int f = 0; f < 3000 && g.global.level != kLevelBootManager; ++f) h.frame();
    ASSERT_EQ(g.global.level, kLevelBootManager);
    EXPECT_TRUE(boot_manager_has_systems(g));
    h.key(Key::Enter);
    for (int f = 0; f < 3000 && g.global.level != kDesktopLevelNt4; ++f) h.frame();
    EXPECT_EQ(g.global.level, kDesktopLevelNt4);
}

TEST_F(FinalPages, ARestartBeforeCompletionWritesNothing) {
    at(47, 150);
    reiniciar(g);
    h.frames(2);
    EXPECT_FALSE(nt4_installed());
}

}  // namespace
}  // namespace rd::test
