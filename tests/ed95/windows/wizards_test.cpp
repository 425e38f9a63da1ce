// The configuration wizards of the Internet programs (window 34) and Install
// New Modem (39) played through the frame function: which buttons are live
// on which page, where they lead, how each wizard ends and is left, the
// modal NetMeeting pages, and the modem detection's texts by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family/classic/classic.h"
#include "ed95/shell/command_bank.h"
#include "support/pixels.h"
#include "../shell/desktop95.h"

namespace rd::test {
namespace {

constexpr int kMyComputer = 2, kConfiguration = 34, kMail = 35, kNews = 36, kNetMeeting = 37, kModem = 39;

struct Wizards : Desktop95 {
    void click_at(int w, int dx, int dy) { h.click(g.W31PX[w] + dx, g.W31PY[w] + dy); }
    // Opens w on a page, the pointer out of the way of what is drawn.
    void open_on(int w, int page) {
        h.move(479, 330);
        g.MULTIP[w].set(static_cast<double>(page));
        open(w);
    }
    int page(int w) const { return g.MULTIP[w].inum(); }
    // The modem wizard's "Checking:" pane as drawn.
    std::vector<int> pane_pixels() const {
        std::vector<int> out;
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 164; ++x)
                out.push_back(colour_at(g.cv.screen(), g.W31PX[kModem] + 200 + x, g.W31PY[kModem] + 67 + y));
        return out;
    }
    bool is_listed(int w) const {
        for (int v : listed())
            if (v == w) return true;
        return false;
    }
    // Black inside a box drawn at (dx, dy) from w's corner, w x h: a live
    // caption is black, a greyed one only grey and white.
    int black_in(int w, int dx, int dy, int bw, int bh) const {
        const int x = g.W31PX[w] + dx, y = g.W31PY[w] + dy;
        return count_colour_in(g.cv.screen(), look95::kBlack, x + 2, y + 2, x + bw - 3, y + bh - 3);
    }
};

// ---------------------------------------------------------------- configuration wizards

constexpr int kBackX = 156, kNextX = 211, kCancelX = 272, kButtonsY = 210, kButtonW = 55;
constexpr int kFirstPages[] = {0, 6, 11};
constexpr int kLastPages[] = {5, 10, 13};

bool one_of(const int (&pages)[3], int p) { return p == pages[0] || p == pages[1] || p == pages[2]; }

void click_button(Wizards& t, int x) { t.click_at(kConfiguration, x + kButtonW / 2, kButtonsY + 8); }

TEST_F(Wizards, BackIsGreyedOnlyOnEachGroupsFirstPage) {
    for (int p = 0; p <= 13; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        open_on(kConfiguration, p);
        EXPECT_EQ(black_in(kConfiguration, kBackX, kButtonsY, kButtonW, 17) > 0, !one_of(kFirstPages, p));
        EXPECT_GT(black_in(kConfiguration, kNextX, kButtonsY, kButtonW, 17), 0);
        EXPECT_GT(black_in(kConfiguration, kCancelX, kButtonsY, kButtonW, 17), 0);
    }
}

// Next and Back step inside a group; Back on a first page stays.
TEST_F(Wizards, NextAndBackStepThroughEachGroup) {
    for (int p = 0; p <= 13; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        open_on(kConfiguration, p);
        click_button(*this, kBackX);
        EXPECT_EQ(page(kConfiguration), one_of(kFirstPages, p) ? p : p - 1);
        g.MULTIP[kConfiguration].set(static_cast<double>(p));
        if (one_of(kLastPages, p)) continue;
        click_button(*this, kNextX);
        EXPECT_EQ(page(kConfiguration), p + 1);
    }
}

// Finish closes the wizard and tells its program it is set up.
TEST_F(Wizards, FinishEndsEachWizardAndSetsUpItsProgram) {
    open_on(kConfiguration, 5);
    click_button(*this, kNextX);
    EXPECT_FALSE(is_listed(kConfiguration));
    EXPECT_TRUE(g.MULTIP[kMail].equals(1));  // the welcome message, unread
    EXPECT_TRUE(g.MULTIP2[kMail].equals(0));
    EXPECT_EQ(g.JXPWactive, kMail);

    open_on(kConfiguration, 10);
    click_button(*this, kNextX);
    EXPECT_FALSE(is_listed(kConfiguration));
    EXPECT_TRUE(g.MULTIP[kNews].equals(1));
    EXPECT_EQ(g.JXPWactive, kNews);

    J95MCBANK(g, 55);  // NetMeeting's splash
    J95MCBANK(g, kCommandNetMeetingSetup);
    h.frame();
    for (int p = 11; p < 13; ++p) click_button(*this, kNextX);
    ASSERT_EQ(page(kConfiguration), 13);
    click_button(*this, kNextX);
    EXPECT_FALSE(is_listed(kConfiguration));
    EXPECT_TRUE(g.MULTIP[kNetMeeting].equals(1));  // the splash gave way to the main window
    EXPECT_TRUE(is_listed(kNetMeeting));
}

// Cancel leaves from every page; leaving NetMeeting's setup ends NetMeeting.
TEST_F(Wizards, CancelLeavesFromEveryPage) {
    for (int p = 0; p <= 13; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        J95MCBANK(g, 55);
        open_on(kConfiguration, p);
        click_button(*this, kCancelX);
        EXPECT_FALSE(is_listed(kConfiguration));
        EXPECT_EQ(is_listed(kNetMeeting), p < 11);
        J95PROGCLOSER(g, kNetMeeting, kClose);
        h.frame();
    }
}

// On NetMeeting's pages the wizard keeps every press to itself; on the mail
// and news pages another window can be brought forward.
TEST_F(Wizards, OnlyTheNetMeetingPagesAreModal) {
    open_at(kMyComputer, 0, 250, 200, 80);
    for (int p : {3, 8, 11, 12, 13}) {
        SCOPED_TRACE("page " + std::to_string(p));
        open_on(kConfiguration, p);
        ASSERT_EQ(g.JXPWactive, kConfiguration);
        h.click(100, 290);  // My Computer, below the wizard
        EXPECT_EQ(g.JXPWactive, p >= 11 ? kConfiguration : kMyComputer);
        // A press on the page itself, away from the buttons, changes nothing.
        open_on(kConfiguration, p);
        click_at(kConfiguration, 200, 60);
        EXPECT_EQ(page(kConfiguration), p);
    }
}

// The window holds its widest page: nothing is drawn past its right edge.
TEST_F(Wizards, EveryPageFitsTheWindow) {
    for (int p = 0; p <= 13; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        open_on(kConfiguration, p);
        const int right = g.W31PX[kConfiguration] + g.W31SX[kConfiguration];
        const int top = g.W31PY[kConfiguration];
        const int beside = count_colour_in(g.cv.screen(), look95::kTeal, right, top, right + 20, top + 230);
        EXPECT_EQ(beside, 21 * 231);
    }
}

// ---------------------------------------------------------------- Install New Modem

constexpr int kModemBackX = 143, kModemNextX = 218, kModemCancelX = 303, kModemButtonsY = 273, kModemButtonW = 75;

void click_modem_button(Wizards& t, int x) { t.click_at(kModem, x + kModemButtonW / 2, kModemButtonsY + 8); }

struct ModemButtons {
    int page;
    bool back, next, cancel;
};

// clang-format off
constexpr ModemButtons kModemButtons[] = {
    {.page = 0, .back = false, .next = true,  .cancel = true},
    {.page = 1, .back = false, .next = false, .cancel = true},
    {.page = 2, .back = true,  .next = true,  .cancel = true},
    {.page = 3, .back = true,  .next = true,  .cancel = true},
    {.page = 4, .back = true,  .next = false, .cancel = true},
    {.page = 5, .back = false, .next = false, .cancel = false},
    {.page = 6, .back = false, .next = true,  .cancel = false},
};
// clang-format on

TEST_F(Wizards, ModemButtonsAreLiveAsEachPageAllows) {
    for (const ModemButtons& c : kModemButtons) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        open_on(kModem, c.page);
        EXPECT_EQ(black_in(kModem, kModemBackX, kModemButtonsY, kModemButtonW, 17) > 0, c.back);
        EXPECT_EQ(black_in(kModem, kModemNextX, kModemButtonsY, kModemButtonW, 17) > 0, c.next);
        EXPECT_EQ(black_in(kModem, kModemCancelX, kModemButtonsY, kModemButtonW, 17) > 0, c.cancel);
        // A greyed button does nothing when pressed.
        const int before = page(kModem);
        if (!c.back) click_modem_button(*this, kModemBackX);
        if (!c.next) click_modem_button(*this, kModemNextX);
        if (!c.cancel) click_modem_button(*this, kModemCancelX);
        if (c.page != 1 && c.page != 5) {  // the two counting pages move on their own
            EXPECT_EQ(page(kModem), before);
        }
        EXPECT_TRUE(is_listed(kModem));
        J95PROGCLOSER(g, kModem, kClose);
    }
}

// The two panes by the detection count: the frame of page 1 that is n.
TEST_F(Wizards, ModemDetectionShowsItsTextsAtTheirFrames) {
    struct Step {
        int n;
        bool checking, status;
    };
    // clang-format off
    const Step steps[] = {
        {1, false, false},   {69, false, false},  {70, true, false},  {199, true, false},
        {200, false, false}, {299, false, false}, {300, true, true},  {599, true, true},
        {600, false, false}, {714, false, false}, {715, true, true},  {899, true, true},
    };
    // clang-format on
    open_on(kModem, 0);
    click_modem_button(*this, kModemNextX);  // the first frame of page 1
    ASSERT_EQ(page(kModem), 1);
    int n = 1;
    std::vector<int> com1, com2;
    for (const Step& s : steps) {
        SCOPED_TRACE("frame " + std::to_string(s.n));
        h.frames(s.n - n);
        n = s.n;
        EXPECT_EQ(black_in(kModem, 200, 67, 164, 17) > 0, s.checking);
        EXPECT_EQ(black_in(kModem, 200, 107, 164, 17) > 0, s.status);
        if (s.n == 300) com1 = pane_pixels();
        if (s.n == 715) com2 = pane_pixels();
    }
    EXPECT_EQ(page(kModem), 1);
    EXPECT_NE(com1, com2);  // "Communications Port (COM1)", then "(COM2)"
    // Having found nothing the wizard says so on the next page.
    h.frames(1);
    EXPECT_EQ(page(kModem), 2);
}

TEST_F(Wizards, ModemWizardLeadsFromTheListToItsLastPage) {
    open_on(kModem, 2);
    click_modem_button(*this, kModemNextX);
    EXPECT_EQ(page(kModem), 3);
    click_modem_button(*this, kModemNextX);
    EXPECT_EQ(page(kModem), 4);
    click_modem_button(*this, kModemBackX);
    EXPECT_EQ(page(kModem), 3);
    click_modem_button(*this, kModemBackX);
    EXPECT_EQ(page(kModem), 2);
    click_modem_button(*this, kModemBackX);
    EXPECT_EQ(page(kModem), 0);

    g.MULTIP[kModem].set(4.0);
    click_at(kModem, 200, 107);  // "Communications Port (COM2)"
    EXPECT_EQ(page(kModem), 5);
    h.frames(60);
    EXPECT_EQ(page(kModem), 6);
    click_modem_button(*this, kModemNextX);  // Finish
    EXPECT_FALSE(is_listed(kModem));
}

TEST_F(Wizards, ModemCancelLeavesFromTheFirstFivePages) {
    for (int p = 0; p <= 4; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        open_on(kModem, p);
        click_modem_button(*this, kModemCancelX);
        EXPECT_FALSE(is_listed(kModem));
    }
}

// Control Panel's Modems item opens the wizard on its first page.
TEST_F(Wizards, TheModemsItemOpensTheWizardAtItsPrompt) {
    g.MULTIP[kModem].set(3.0);
    J95MCBANK(g, kCommandInstallNewModem);
    h.frame();
    EXPECT_EQ(g.JXPWactive, kModem);
    EXPECT_EQ(page(kModem), 0);
}

}  // namespace
}  // namespace rd::test
