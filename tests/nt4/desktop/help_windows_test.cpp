// The windows of pictures: Welcome, Windows NT Help with each of its pop-ups
// and their shadow, Help Topics and Books Online, each picture at (2, 21)
// of its window.
#include "nt4/desktop/help_windows.h"

#include <gtest/gtest.h>

#include <string>

#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop_nt4.h"

namespace rd::test {
namespace {

using HelpWindowsNt4 = DesktopNt4;

TEST_F(HelpWindowsNt4, EachWindowShowsItsPicture) {
    struct Case {
        int w;
        const char* sprite;
    };
    for (const Case c : {Case{kWelcomeWindowNt4, "JNT4wscr1"}, Case{kNtHelpWindowNt4, "JNT4shutdownhelp1"},
                         Case{kHelpTopicsNt4, "JNT4helpt1"}, Case{kBooksOnlineNt4, "JNT4onlineb1"}}) {
        open(c.w);
        h.move(795, 565);
        EXPECT_TRUE(shows(c.sprite, 0, g.W31PX[c.w] + 2, g.W31PY[c.w] + 21)) << c.w;
        JNT4PROGCLOSER(g, c.w, kClose);
    }
}

TEST_F(HelpWindowsNt4, TheHelpPopUpsStandOverThePageWithTheirShadow) {
    open(kNtHelpWindowNt4);
    const int x = g.W31PX[kNtHelpWindowNt4] + 10, y = g.W31PY[kNtHelpWindowNt4] + 231;
    for (int shown : {1, 2, 3}) {
        g.MULTIP[kNtHelpWindowNt4].set(static_cast<double>(shown));
        h.move(10, 560);
        EXPECT_TRUE(shows("JNT4shtdwnh" + std::to_string(shown), 0, x, y)) << shown;
        // The shadow's dots show below the pop-up's bottom edge.
        const int below = y + g.sprites.frame("JNT4shtdwnh" + std::to_string(shown), 0, g.fonts)->height() + 1;
        EXPECT_TRUE(colour(x + 8, below) == 0 || colour(x + 9, below) == 0) << shown;
    }
    g.MULTIP[kNtHelpWindowNt4].set(0.0);
    h.move(10, 560);
    EXPECT_FALSE(shows("JNT4shtdwnh1", 0, x, y));
}

}  // namespace
}  // namespace rd::test
