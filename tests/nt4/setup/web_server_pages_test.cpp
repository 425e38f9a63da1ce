// The web server's setup inside the NT 4.0 setup: skipped when not wanted,
// its questions and directories, the copy chain by the clock, the question
// that holds the copy's clock, and the ways out to the date and time.
#include "nt4/setup/web_server_pages.h"

#include <gtest/gtest.h>

#include "core/hit_test.h"
#include "nt4/setup/date_time_page.h"
#include "platform/rect.h"
#include "support/harness.h"
#include "support/nt4_setup.h"

namespace rd::test {
namespace {

constexpr Rect kOptionsOk{284, 458, 360, 481}, kOptionsCancel{384, 458, 460, 481}, kOptionsClose{657, 79, 673, 93};
constexpr Rect kAskYes{335, 317, 377, 341}, kAskNo{382, 317, 426, 341};
constexpr Rect kDirsOk{263, 425, 338, 448}, kDirsCancel{362, 425, 437, 448};
constexpr Rect kCreateYes{355, 330, 397, 353}, kCreateNo{402, 330, 445, 353};
constexpr Rect kCopyCancel{557, 516, 631, 539}, kCopyClose{779, 364, 795, 378};
constexpr Rect kExitYes{545, 470, 587, 493}, kExitNo{593, 470, 635, 493};
constexpr Rect kDomainOk{381, 323, 422, 346};
constexpr Rect kDriverRow{249, 273, 450, 289}, kOdbcOk{478, 202, 561, 225}, kOdbcCancel{478, 230, 561, 253};

struct WebServer : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void at(double step, int clock = 0) {
        nt4_setup_at(h, step);
        g.W31PX[0] = 121, g.W31PY[0] = 83, g.W31SX[0] = 557, g.W31SY[0] = 433;
        g.JNT4UDir = "C:\\InetPub\\wwwroot";
        g.JNT4FDir = "C:\\InetPub\\ftproot";
        g.JNT4GDir = "C:\\InetPub\\gophroot";
        g.global._bios_time = clock;
        h.frame();
    }
    // The pointer's tip on the middle of the control a raw box answers for.
    void press(const Rect& box) {
        h.click((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2 + kRawControlDrop);
        h.frame();
    }
    int box() const { return static_cast<int>(g.MULTIP[1].num()); }
    void expect_left() {
        EXPECT_EQ(g.global._fileloader, kDateTimeStepNt4);
        EXPECT_EQ(g.global._bios_time, 51);  // entered at 50, one frame drawn since
        EXPECT_EQ(g.global._bios_paused, 0);
    }
};

TEST_F(WebServer, RunsOnlyWhenThePlayerChoseIt) {
    for (int choice : {0, 1}) {
        nt4_setup_at(h, 28);
        g.JNT4II = choice;
        h.frame();
        EXPECT_EQ(g.global._fileloader, choice == 0 ? kWebStartStepNt4 : kDateTimeStepNt4) << choice;
    }
}

TEST_F(WebServer, TheStartingNoticeLeadsToTheOptions) {
    at(kWebStartStepNt4);
    h.frames(29);
    EXPECT_EQ(g.global._fileloader, kWebStartStepNt4);
    h.frame();
    EXPECT_EQ(g.global._fileloader, kWebOptionsStepNt4);
}

// OK, Yes, the directories' OK, Yes: the copy begins with its first box.
TEST_F(WebServer, TheQuestionsLeadToTheCopy) {
    at(kWebOptionsStepNt4);
    EXPECT_EQ(g.tabChoise, 2);  // OK is the default
    press(kOptionsOk);
    EXPECT_EQ(g.JXPWactive, 3);
    EXPECT_EQ(g.MULTIP[3].num(), kAskDirectoryDialog);
    press(kAskYes);
    EXPECT_EQ(g.MULTIP[3].num(), kDirectoriesDialog);
    EXPECT_EQ(g.tabChoise, 6);
    press(kDirsOk);
    EXPECT_EQ(g.JXPWactive, 1);
    EXPECT_EQ(box(), kAskDirectoriesBox);
    press(kCreateNo);  // back to the directories as typed
    EXPECT_EQ(g.MULTIP[3].num(), kDirectoriesDialog);
    EXPECT_EQ(g.JNT4UDir, "C:\\InetPub\\wwwroot");
    press(kDirsOk);
    press(kCreateYes);
    EXPECT_EQ(g.global._fileloader, kWebCopyStepNt4);
    EXPECT_EQ(box(), kFirstWebCopyBox);
    EXPECT_EQ(g.JXPWactive, 1);
}

TEST_F(WebServer, ShortDirectoriesAreRefusedSilently) {
    at(kWebOptionsStepNt4);
    press(kOptionsOk);
    press(kAskYes);
    g.JNT4FDir = "C:";
    press(kDirsOk);
    EXPECT_EQ(g.JXPWactive, 3);
    EXPECT_EQ(g.MULTIP[3].num(), kDirectoriesDialog);
    press(kDirsCancel);  // the options again; the next OK asks again
    EXPECT_EQ(g.JXPWactive, 0);
    press(kOptionsOk);
    EXPECT_EQ(g.MULTIP[3].num(), kAskDirectoryDialog);
    press(kAskNo);
    EXPECT_EQ(g.JXPWactive, 0);
}

TEST_F(WebServer, CancelOnTheOptionsLeaves) {
    for (const Rect& cancel : {kOptionsCancel, kOptionsClose}) {
        at(kWebOptionsStepNt4);
        press(cancel);
        expect_left();
    }
}

// The space left on the partition once the system is on it, in K of 1024.
TEST_F(WebServer, TheSpaceAvailableIsThePartitionLessTheSystem) {
    at(kWebOptionsStepNt4);
    EXPECT_EQ(web_server_space_text(g), "935936 K");  // the text mode's first partition, 1028 MB
    g.JNT4hddps = "115";
    EXPECT_EQ(web_server_space_text(g), "1024 K");
}

// Each box of the chain ends by the clock and starts the next at 15.
struct ChainStep {
    int box;
    int last_clock;  // the last clock the box is still shown at
    int next;
};
constexpr ChainStep kChain[] = {
    {.box = 14, .last_clock = 300, .next = 15}, {.box = 15, .last_clock = 300, .next = 16},
    {.box = 16, .last_clock = 484, .next = 17}, {.box = 17, .last_clock = 170, .next = 18},
    {.box = 18, .last_clock = 484, .next = 19},
};

TEST_F(WebServer, TheCopyChainByTheClock) {
    for (const ChainStep& c : kChain) {
        at(kWebCopyStepNt4);
        g.MULTIP[1].set(static_cast<double>(c.box));
        g.global._bios_time = c.last_clock - 1;
        h.frame();
        EXPECT_EQ(box(), c.box);
        h.frame();
        EXPECT_EQ(box(), c.next) << c.box;
        EXPECT_EQ(g.global._bios_time, 15) << c.box;
    }
}

// Cancel in box 16 at clock 200 holds the clock under the question; "No"
// gives it back, and the box still ends at 485.
TEST_F(WebServer, TheExitQuestionHoldsTheCopysClock) {
    at(kWebCopyStepNt4);
    g.MULTIP[1].set(16.0);
    g.global._bios_time = 199;
    h.frame();
    h.click((kCopyCancel.x1 + kCopyCancel.x2) / 2, (kCopyCancel.y1 + kCopyCancel.y2) / 2 + kRawControlDrop);
    ASSERT_EQ(g.global._bios_paused, 201);
    h.frames(60);
    EXPECT_EQ(g.global._bios_time, 201);
    EXPECT_EQ(g.JXPWactive, 3);
    EXPECT_EQ(g.tabChoise, 1);  // "No" is the default
    EXPECT_EQ(g.tabIndex, 1);
    press(kExitNo);
    EXPECT_EQ(g.global._bios_paused, 0);
    EXPECT_EQ(g.JXPWactive, 1);
    EXPECT_EQ(g.global._bios_time, 202);
    h.frames(282);
    EXPECT_EQ(box(), 16);
    h.frame();
    EXPECT_EQ(box(), 17);
}

TEST_F(WebServer, YesToTheExitQuestionLeaves) {
    for (const Rect& cancel : {kCopyCancel, kCopyClose}) {
        at(kWebCopyStepNt4, 100);
        press(cancel);
        press(kExitYes);
        expect_left();
    }
}

// The copy's clock cannot be held at 0, where no pause would show: a Cancel
// before the clock has run is held at its first tick and stays answerable.
TEST_F(WebServer, ACancelAtTheFirstTickIsStillAQuestion) {
    at(kWebCopyStepNt4);
    g.global._bios_time = -1;  // the press comes in the frame the clock shows 0
    h.click((kCopyCancel.x1 + kCopyCancel.x2) / 2, (kCopyCancel.y1 + kCopyCancel.y2) / 2 + kRawControlDrop);
    EXPECT_GT(g.global._bios_paused, 0);
    h.frames(5);
    EXPECT_EQ(g.JXPWactive, 3);
    press(kExitNo);
    EXPECT_EQ(g.JXPWactive, 1);
    EXPECT_EQ(g.global._bios_paused, 0);
}

TEST_F(WebServer, NoticesTakeNoCancel) {
    at(kWebCopyStepNt4);
    g.MULTIP[1].set(15.0);
    h.frame();
    press(kCopyClose);
    EXPECT_EQ(g.global._bios_paused, 0);
    EXPECT_EQ(g.JXPWactive, 1);
}

// Box 19's domain-name dialog, then box 20 with the busy pointer, then the
// ODBC drivers with the normal pointer.
TEST_F(WebServer, TheServicesStartAndTheDriversFollow) {
    at(kWebCopyStepNt4);
    g.MULTIP[1].set(19.0);
    g.global._bios_time = 170;
    h.frame();
    EXPECT_EQ(g.JXPWactive, 3);
    EXPECT_EQ(g.MULTIP[3].num(), kDomainNameDialog);
    press(kDomainOk);
    EXPECT_EQ(box(), kLastWebNoticeBox);
    EXPECT_EQ(g.global._busy, 2);
    h.frames(171);
    EXPECT_EQ(g.global._fileloader, kOdbcStepNt4);
    EXPECT_EQ(g.global._busy, 0);
}

TEST_F(WebServer, TheDriversThenTheLastCopies) {
    for (const Rect& ok : {kOdbcOk, kOdbcCancel}) {
        at(kOdbcStepNt4);
        h.frame();
        EXPECT_EQ(g.tabChoise, 1);
        press(kDriverRow);
        press(kDriverRow);  // a second press keeps it chosen
        EXPECT_EQ(g.multipurposes, 1);
        press(ok);
        EXPECT_EQ(g.global._fileloader, kOdbcCopyStepNt4);
    }
    h.frames(290);
    EXPECT_EQ(g.global._fileloader, kLastFileStepNt4);
    h.frames(50);
    EXPECT_EQ(g.global._fileloader, kDateTimeStepNt4);
}

}  // namespace
}  // namespace rd::test
