// The buttons, tabs and pages of the XP dialogs and of Messenger and the
// media player, each pressed with the pointer's tip on its box.
#include "xp/shell/dialog_clicks.h"

#include "xp/shell/command_bank.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

using DialogsXp = DesktopXp;

// Window numbers: each is the index of its window in W31PX, W31PY, W31MZ and MULTIP.
constexpr int kProperties = 10, kConfig = 20;

// The tip on x, y of window w.
void click_in(Harness& h, int w, int x, int y) { h.click(h.g.W31PX[w] + x, h.g.W31PY[w] + y); }

// Each case checks two results: whether the press hid window 14, and what it left in MULTIP3[13].
// The points fall in or beside the handler's boxes: Insert disk's OK spans x 194 to 249, so 220
// presses it and 180 stops 14 px short.
TEST_F(DialogsXp, TheSharedDialogsButtonsByVariant) {
    struct Case {
        const char* what;
        int variant;
        int x, y;
        bool closes;
        int signed_in;  // MULTIP3[13] afterwards
    };
    // clang-format off
    const Case cases[] = {
        {"sign-in Cancel",               0,  190, 158, true,  0},
        {"sign-in OK with no name",      0,  130, 158, false, 0},
        {"Messenger notice, right",      1,  200, 81,  true,  0},
        {"Messenger notice, left",       1,  140, 81,  true,  2},
        {"About Windows Messenger",      2,  140, 81,  false, 0},
        {"Internet Properties OK",       4,  160, 324, true,  0},
        {"Internet Properties Cancel",   10, 220, 324, true,  0},
        {"Insert disk OK",               13, 220, 87,  true,  0},
        {"Insert disk OK, second drive", 14, 220, 87,  true,  0},
        {"Insert disk beside OK",        13, 180, 87,  false, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A boot per case keeps the cases apart: the left button of the Messenger notice leaves 2
        // in MULTIP3[13], and the next case expects 0 there.
        Harness fresh;
        ASSERT_TRUE(reach_xp_desktop(fresh));
        // The variant goes in before the opener runs, so the frame and the press both meet the
        // dialog in that sub-state.
        fresh.g.MULTIP[14].set(static_cast<double>(c.variant));
        JXPPROGOPENER(fresh.g, 14);
        fresh.frame();
        click_in(fresh, 14, c.x, c.y);
        // W31MZ is 1 for a window that is not shown and 0 for one that is, hence the 1 for a case
        // that closes.
        EXPECT_EQ(fresh.g.W31MZ[14], c.closes ? 1 : 0) << c.what;
        EXPECT_TRUE(fresh.g.MULTIP3[13].equals(c.signed_in)) << c.what;
    }
}

// MULTIP3[13] is followed through the whole sign-in: 1 once the password field is pressed, 2 once
// OK has taken both the name and the password.
TEST_F(DialogsXp, SigningInTakesANameAndAPassword) {
    open(kMessengerXp);
    // With a known corner and size the band's point is fixed too: 100, 115 in the window is 120,
    // 155 on the screen.
    g.W31PX[13] = 20, g.W31PY[13] = 40, g.W31SX[13] = 200, g.W31SY[13] = 250;
    click_in(h, 13, 100, 115);  // the sign-in band
    ASSERT_EQ(g.JXPWactive, kSharedDialogXp);
    ASSERT_TRUE(g.MULTIP[14].equals(0));
    // The name field is pressed before typing, and the password field likewise below, so each text
    // goes to the field it is meant for.
    click_in(h, 14, 150, 99);
    h.type("ann");
    click_in(h, 14, 130, 158);
    EXPECT_EQ(g.W31MZ[14], 0) << "no password yet";
    click_in(h, 14, 150, 119);
    EXPECT_TRUE(g.MULTIP3[13].equals(1));
    h.type("secret");
    click_in(h, 14, 130, 158);
    EXPECT_EQ(g.W31MZ[14], 1);
    EXPECT_TRUE(g.MULTIP3[13].equals(2));
    // Messenger is made active by hand, so the press that follows tests the band alone and not
    // which window the closing dialog left active.
    g.JXPWactive = 13;
    click_in(h, 13, 100, 115);
    EXPECT_EQ(g.W31MZ[14], 1) << "signed in, the band opens nothing";
}

TEST_F(DialogsXp, SystemPropertiesTabsSwapTheirRows) {
    open(kProperties);
    // The press swaps the rows: tab 5's row comes to the front at y 39 to 55, and the other takes
    // its place at y 24 to 40. The same y of 32 therefore reaches different tabs before and after.
    click_in(h, kProperties, 150, 32);  // tab 5 on the upper row
    EXPECT_TRUE(g.MULTIP[kProperties].equals(5));
    click_in(h, kProperties, 73, 32);   // now tabs 0 to 3 stand there: x 73 is tab 1
    EXPECT_TRUE(g.MULTIP[kProperties].equals(1));
    click_in(h, kProperties, 160, 324);
    EXPECT_EQ(g.W31MZ[kProperties], 1);
}

TEST_F(DialogsXp, TheDirectXToolAsksThenPages) {
    open(kDirectXXp);
    // The answer also gives the window a new rectangle. click_in reads W31PX and W31PY at each
    // press, so the later points count from the new corner.
    click_in(h, kDirectXXp, 130, 112);
    EXPECT_TRUE(g.MULTIP[kDirectXXp].equals(1));
    EXPECT_EQ((Rect::sized(g.W31PX[19], g.W31PY[19], g.W31SX[19], g.W31SY[19])), Rect::sized(11, 7, 459, 329));
    // Seven steps lead from page 1 to page 8; the two presses left over must not go past it.
    for (int k = 0; k < 9; ++k) click_in(h, kDirectXXp, 200, 310);
    EXPECT_TRUE(g.MULTIP[kDirectXXp].equals(8));
    // A tab goes straight to its page, here from 8 back to 3.
    click_in(h, kDirectXXp, 140, 30);
    EXPECT_TRUE(g.MULTIP[kDirectXXp].equals(3));
    click_in(h, kDirectXXp, 400, 310);
    EXPECT_EQ(g.W31MZ[kDirectXXp], 1);
}

// The outer tabs are pressed, 6 at the right and 0 at the left, and the value in MULTIP is the
// tab's index counted from 0.
TEST_F(DialogsXp, TheConfigurationUtilitysTabsAndButtons) {
    open(kConfig);
    click_in(h, kConfig, 330, 30);
    EXPECT_TRUE(g.MULTIP[kConfig].equals(6));
    click_in(h, kConfig, 20, 30);
    EXPECT_TRUE(g.MULTIP[kConfig].equals(0));
    click_in(h, kConfig, 270, 269);
    EXPECT_EQ(g.W31MZ[kConfig], 1);
}

// MULTIP holds the wizard's place: 0 is the first page, 1 and 2 are the two choices of the next, 3
// is the page after it, and 7 is where Finish leads.
TEST_F(DialogsXp, TheMediaPlayerWizardRunsToThePlayer) {
    open(kMediaPlayerXp);
    click_in(h, kMediaPlayerXp, 390, 319);  // Finish on the first page
    EXPECT_TRUE(g.MULTIP[kMediaPlayerXp].equals(0));
    click_in(h, kMediaPlayerXp, 330, 319);  // Next
    EXPECT_TRUE(g.MULTIP[kMediaPlayerXp].equals(1));
    click_in(h, kMediaPlayerXp, 350, 79);   // the second choice
    EXPECT_TRUE(g.MULTIP[kMediaPlayerXp].equals(2));
    click_in(h, kMediaPlayerXp, 330, 319);
    EXPECT_TRUE(g.MULTIP[kMediaPlayerXp].equals(3));
    // Back arrives at 1 although the wizard came from 2, so the second choice is not kept.
    click_in(h, kMediaPlayerXp, 280, 319);  // Back
    EXPECT_TRUE(g.MULTIP[kMediaPlayerXp].equals(1));
    click_in(h, kMediaPlayerXp, 330, 319);
    click_in(h, kMediaPlayerXp, 390, 319);
    EXPECT_TRUE(g.MULTIP[kMediaPlayerXp].equals(7));
    EXPECT_TRUE(g.MULTIP2[kMediaPlayerXp].equals(1));
}

TEST_F(DialogsXp, TheOkOfTheAboutBoxCloses) {
    // The reset leaves 2 in this cell, so the state wanted here has to be set before the box
    // opens.
    g.MULTIP[kAboutBoxXp].set(1.0);
    open(kAboutBoxXp);
    click_in(h, kAboutBoxXp, 280, 249);
    EXPECT_EQ(g.W31MZ[kAboutBoxXp], 1);
}

}  // namespace
}  // namespace rd::test
