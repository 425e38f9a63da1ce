// The Internet programs played through the frame function: the browser's
// connection by painted frames, the readers' toolbar lights and presses, the
// Newsgroups dialog's tabs and buttons, and NetMeeting's splash.
#include <gtest/gtest.h>

#include <string>

#include "family/classic/classic.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/descriptor.h"
#include "support/pixels.h"
#include "../shell/desktop95.h"

namespace rd::test {
namespace {

constexpr int kDialogHost = 3, kBrowser = 24, kConfiguration = 34, kMail = 35, kNews = 36, kNetMeeting = 37,
              kNewsgroups = 64;

struct InternetPrograms : Desktop95 {
    int pixel(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
    int at(int w, int dx, int dy) const { return pixel(g.W31PX[w] + dx, g.W31PY[w] + dy); }
    bool is_listed(int w) const {
        for (int v : listed())
            if (v == w) return true;
        return false;
    }
    std::string title(int w) {
        J95WEXT(g, w);
        return g.XPWNAME;
    }
};

// ---------------------------------------------------------------- Internet Explorer

constexpr int kPageDx = 20, kPageDy = 250;  // a point of the page the message box leaves clear

TEST_F(InternetPrograms, TheBrowserConnectsForFiftyOnePaintedFramesThenShowsItsPage) {
    J95MCBANK(g, 21);
    h.frames(50);
    EXPECT_TRUE(g.MULTIP[kBrowser].equals(0));
    EXPECT_EQ(title(kBrowser), "Microsoft Internet Explorer");
    EXPECT_EQ(at(kBrowser, kPageDx, kPageDy), look95::kGrey);  // the dark page
    EXPECT_FALSE(is_listed(kDialogHost));

    h.frame();  // the 51st: still drawn connecting, and the message comes
    EXPECT_TRUE(g.MULTIP[kBrowser].equals(1));
    EXPECT_TRUE(g.MULTIP2[kBrowser].equals(0));
    EXPECT_TRUE(is_listed(kDialogHost));
    EXPECT_TRUE(g.MULTIP[kDialogHost].equals(16));
    EXPECT_EQ(at(kBrowser, kPageDx, kPageDy), look95::kGrey);

    h.frame();
    EXPECT_EQ(title(kBrowser), "Microsoft Internet Explorer - Microsoft Internet Explorer");
    EXPECT_EQ(at(kBrowser, kPageDx, kPageDy), look95::kLightGrey);  // the blank page
}

TEST_F(InternetPrograms, AMinimisedBrowserWaitsWhereItsCountStood) {
    J95MCBANK(g, 21);
    h.frames(20);
    J95PROGCLOSER(g, kBrowser, kMinimise);
    h.frames(100);
    EXPECT_TRUE(g.MULTIP2[kBrowser].equals(20));
    EXPECT_TRUE(g.MULTIP[kBrowser].equals(0));
    J95PROGCLOSER(g, kBrowser, kRestore);
    h.frames(30);
    EXPECT_TRUE(g.MULTIP[kBrowser].equals(0));
    h.frame();
    EXPECT_TRUE(g.MULTIP[kBrowser].equals(1));
}

// Moved or maximised, the band and the status bar follow the window.
TEST_F(InternetPrograms, TheBrowsersBandFollowsTheWindow) {
    g.MULTIP[kBrowser].set(1.0);
    for (const Rect& r : {Rect::sized(6, 20, 470, 300), Rect::sized(-5, -3, 488, 349)}) {
        SCOPED_TRACE("at " + std::to_string(r.x1) + ", " + std::to_string(r.y1));
        open_at(kBrowser, r.x1, r.y1, r.w(), r.h());
        h.move(470, 5);
        EXPECT_TRUE(shows("J95ielog1", 0, r.x2 - 46, r.y1 + 38));
        EXPECT_EQ(at(kBrowser, 8, r.h() - 16 + 4), look95::kBlack) << "\"Done.\" in the first pane";
    }
}

// ---------------------------------------------------------------- Internet Mail and News

// The columns the pointer lights a reader's buttons in (strictly inside).
struct ColumnCase {
    int lo, hi;
};
constexpr ColumnCase kColumns[] = {{17, 70}, {70, 123}, {123, 176}, {176, 229}, {229, 282}, {282, 335}};

struct Lights : InternetPrograms {
    // Whether the button of column c is drawn lit: its raised outline's left edge.
    bool lit(int w, int c) { return at(w, kColumns[c].lo - 1, 50) == look95::kWhite; }
    void point(int w, int dx, int dy) { h.move(g.W31PX[w] + dx, g.W31PY[w] + dy); }
};

TEST_F(Lights, OnlyLiveMailButtonsLightUnderThePointer) {
    struct Case {
        double state;
        bool live[6];
    };
    const Case cases[] = {
        {.state = 0, .live = {true, false, false, false, true, false}},
        {.state = 1, .live = {true, true, true, true, true, true}},
        {.state = 2, .live = {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        g.MULTIP[kMail].set(c.state);
        open(kMail);
        for (int b = 0; b < 6; ++b) {
            SCOPED_TRACE("state " + std::to_string(c.state) + " button " + std::to_string(b));
            point(kMail, (kColumns[b].lo + kColumns[b].hi) / 2, 50);
            for (int other = 0; other < 6; ++other) EXPECT_EQ(lit(kMail, other), other == b && c.live[b]);
        }
    }
}

// On the border between two columns, and above or below the row, nothing lights.
TEST_F(Lights, BordersAndTheRowsEdgesLightNothing) {
    g.MULTIP[kMail].set(1.0);
    open(kMail);
    struct Point {
        int dx, dy;
    };
    for (const Point& p : {Point{70, 50}, Point{123, 50}, Point{40, 30}, Point{40, 71}}) {
        SCOPED_TRACE("pointer at +" + std::to_string(p.dx) + ", +" + std::to_string(p.dy));
        point(kMail, p.dx, p.dy);
        for (int b = 0; b < 6; ++b) EXPECT_FALSE(lit(kMail, b));
    }
    point(kMail, 40, 31);
    EXPECT_TRUE(lit(kMail, 0));
}

// The unread message's bold subject ends at its column: the Received
// column holds nothing of it before its own date.
TEST_F(InternetPrograms, TheMailListsSubjectStaysInItsColumn) {
    for (double read : {0.0, 1.0}) {
        g.MULTIP[kMail].set(1.0);  // the welcome message listed, not selected
        g.MULTIP2[kMail].set(read);
        open(kMail);
        h.frame();
        const int white = at(kMail, 294, 128);
        for (int dx = 292; dx < 297; ++dx)
            for (int dy = 130; dy < 143; ++dy) EXPECT_EQ(at(kMail, dx, dy), white) << read << " +" << dx << ", +" << dy;
    }
}

TEST_F(Lights, OnlyTheSetUpNewsReaderLightsItsNewsgroupButton) {
    for (const double state : {0.0, 1.0}) {
        g.MULTIP[kNews].set(state);
        open(kNews);
        for (int b = 0; b < 6; ++b) {
            SCOPED_TRACE("state " + std::to_string(state) + " button " + std::to_string(b));
            point(kNews, (kColumns[b].lo + kColumns[b].hi) / 2, 50);
            EXPECT_EQ(lit(kNews, b), state == 1 && b == 4);
        }
    }
}

// Send and Receive with no account sets one up; the wizard's Finish brings
// the welcome message, which a press on its row selects and reads.
TEST_F(InternetPrograms, MailIsSetUpAndItsMessageRead) {
    J95MCBANK(g, 53);
    h.frame();
    h.click(g.W31PX[kMail] + 255, g.W31PY[kMail] + 55);  // Send and Receive
    ASSERT_EQ(g.JXPWactive, kConfiguration);
    EXPECT_TRUE(g.MULTIP[kConfiguration].equals(0));
    g.MULTIP[kConfiguration].set(5.0);
    h.click(g.W31PX[kConfiguration] + 238, g.W31PY[kConfiguration] + 218);  // Finish
    EXPECT_EQ(g.JXPWactive, kMail);
    EXPECT_TRUE(g.MULTIP[kMail].equals(1));
    EXPECT_TRUE(g.MULTIP2[kMail].equals(0));

    h.click(g.W31PX[kMail] + 150, g.W31PY[kMail] + 136);  // the message
    EXPECT_TRUE(g.MULTIP[kMail].equals(2));
    EXPECT_TRUE(g.MULTIP2[kMail].equals(1));
    h.click(g.W31PX[kMail] + 150, g.W31PY[kMail] + 165);  // the list below it
    EXPECT_TRUE(g.MULTIP[kMail].equals(1));
    EXPECT_TRUE(g.MULTIP2[kMail].equals(1));
}

// The unread message is drawn bold and the status says so; read, neither.
TEST_F(InternetPrograms, AnUnreadMessageLooksUnread) {
    g.MULTIP[kMail].set(1.0);
    open(kMail);
    h.move(470, 5);
    const int unread_status = count_colour_in(g.cv.screen(), look95::kBlack, g.W31PX[kMail] + 8,
                                              g.W31PY[kMail] + g.W31SY[kMail] - 16, g.W31PX[kMail] + 300,
                                              g.W31PY[kMail] + g.W31SY[kMail] - 6);
    const int unread_row = count_colour_in(g.cv.screen(), look95::kBlack, g.W31PX[kMail] + 27, g.W31PY[kMail] + 132,
                                           g.W31PX[kMail] + 400, g.W31PY[kMail] + 142);
    g.MULTIP2[kMail].set(1.0);
    h.frame();
    const int read_status = count_colour_in(g.cv.screen(), look95::kBlack, g.W31PX[kMail] + 8,
                                            g.W31PY[kMail] + g.W31SY[kMail] - 16, g.W31PX[kMail] + 300,
                                            g.W31PY[kMail] + g.W31SY[kMail] - 6);
    const int read_row = count_colour_in(g.cv.screen(), look95::kBlack, g.W31PX[kMail] + 27, g.W31PY[kMail] + 132,
                                         g.W31PX[kMail] + 400, g.W31PY[kMail] + 142);
    EXPECT_GT(unread_status, read_status);  // ", 1 unread "
    EXPECT_GT(unread_row, read_row);        // bold
}

// With no server the newsgroup row sets one up; once there is one, the
// Newsgroup button opens the list.
TEST_F(InternetPrograms, NewsIsSetUpAndListsItsNewsgroups) {
    J95MCBANK(g, 54);
    h.frame();
    h.click(g.W31PX[kNews] + 200, g.W31PY[kNews] + 94);
    ASSERT_EQ(g.JXPWactive, kConfiguration);
    EXPECT_TRUE(g.MULTIP[kConfiguration].equals(6));
    g.MULTIP[kConfiguration].set(10.0);
    h.click(g.W31PX[kConfiguration] + 238, g.W31PY[kConfiguration] + 218);  // Finish
    EXPECT_EQ(g.JXPWactive, kNews);
    EXPECT_TRUE(g.MULTIP[kNews].equals(1));
    h.click(g.W31PX[kNews] + 255, g.W31PY[kNews] + 55);  // Newsgroup
    EXPECT_EQ(g.JXPWactive, kNewsgroups);
}

// ---------------------------------------------------------------- Newsgroups

TEST_F(InternetPrograms, NewsgroupsTabsSwitchAndItsButtonsClose) {
    open(kNewsgroups);
    struct Tab {
        int dx;
        int shown;
    };
    for (const Tab& t : {Tab{60, 1}, Tab{120, 2}, Tab{25, 0}}) {
        h.click(g.W31PX[kNewsgroups] + t.dx, g.W31PY[kNewsgroups] + 70);
        EXPECT_TRUE(g.MULTIP2[kNewsgroups].equals(t.shown));
    }
    // Searching the descriptions greys OK: it does not close the dialog.
    g.MULTIP2[kNewsgroups].set(4.0);
    h.click(g.W31PX[kNewsgroups] + 286, g.W31PY[kNewsgroups] + 270);
    EXPECT_TRUE(is_listed(kNewsgroups));
    h.click(g.W31PX[kNewsgroups] + 347, g.W31PY[kNewsgroups] + 270);  // Cancel
    EXPECT_FALSE(is_listed(kNewsgroups));
    g.MULTIP2[kNewsgroups].set(0.0);
    open(kNewsgroups);
    h.click(g.W31PX[kNewsgroups] + 286, g.W31PY[kNewsgroups] + 270);  // OK
    EXPECT_FALSE(is_listed(kNewsgroups));
}

// ---------------------------------------------------------------- NetMeeting

TEST_F(InternetPrograms, NetMeetingsSplashStandsUntilReleased) {
    J95MCBANK(g, 55);
    h.move(470, 5);
    h.frames(300);
    EXPECT_TRUE(g.MULTIP[kNetMeeting].equals(0));
    EXPECT_EQ(at(kNetMeeting, 0, 0), look95::kWhite);  // the splash's own edge, no frame
    // Released while hidden, it is shown at its main rectangle.
    J95PROGCLOSER(g, kNetMeeting, kMinimise);
    g.MULTIP2[kNetMeeting].set(1.0);
    h.frame();
    EXPECT_TRUE(g.MULTIP[kNetMeeting].equals(1));
    EXPECT_TRUE(g.MULTIP2[kNetMeeting].equals(0));
    EXPECT_EQ(g.W31MZ[kNetMeeting], 0);
    EXPECT_EQ(Rect::sized(g.W31PX[kNetMeeting], g.W31PY[kNetMeeting], g.W31SX[kNetMeeting], g.W31SY[kNetMeeting]),
              Rect::sized(20, 20, 340, 300));
}

TEST_F(InternetPrograms, APressOnTheSplashOpensTheSetupWhoseFinishEndsIt) {
    J95MCBANK(g, 55);
    h.frame();
    h.click(200, 200);
    ASSERT_EQ(g.JXPWactive, kConfiguration);
    EXPECT_TRUE(g.MULTIP[kConfiguration].equals(11));
    for (int i = 0; i < 3; ++i) h.click(g.W31PX[kConfiguration] + 238, g.W31PY[kConfiguration] + 218);
    EXPECT_FALSE(is_listed(kConfiguration));
    h.frame();
    EXPECT_TRUE(g.MULTIP[kNetMeeting].equals(1));
    EXPECT_TRUE(is_listed(kNetMeeting));
}

}  // namespace
}  // namespace rd::test
