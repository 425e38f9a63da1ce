// The server's left press as one table: the caption cells of the active
// window with the focus each hands on, Connect with and without a name, the
// message box's buttons by variant, and a press with no active window.
#include "server/desktop_click.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game.h"
#include "server/geometry.h"
#include "server/lifecycle.h"
#include "support/screen_checks.h"

namespace rd::test {
namespace {

// Where a press lands, from the active window's corners, as the player aims
// at what is drawn (the scripts see the pointer 9 px above the tip).
enum class At { Close, Minimise, Maximise, Connect, MessageButtons, Title };

struct Press {
    const char* what;
    std::vector<int> opened;   // opened in this order; the last is active
    int previous;              // JXPWprevious before the press
    std::string name;          // the Remote Desktop computer name
    int variant;               // MULTIP[7] before the press
    At at;
    int active, then_previous; // after the press
    std::vector<int> hidden;   // windows hidden after it
    int message_variant = -1;  // MULTIP[7] after it, -1 not checked
};

// clang-format off
const Press kPresses[] = {
    {"close, no window to return to",    {2},       -1, "",    0, At::Close,          -1, -1, {2}},
    {"close returns to previous",        {2, 5},    2,  "",    0, At::Close,          2,  -1, {5}},
    {"close of the window held",         {2, 5},    5,  "",    0, At::Close,          -1, -1, {5}},
    {"minimise leaves none active",      {2, 1},    2,  "",    0, At::Minimise,       -1, 2,  {1}},
    {"greyed maximise does nothing",     {2},       -1, "",    0, At::Maximise,       2,  -1, {}},
    {"title strip does nothing",         {2},       -1, "",    0, At::Title,          2,  -1, {}},
    {"connect without a name",           {6},       -1, "",    0, At::Connect,        7,  6,  {}, 0},
    {"connect with a name",              {6},       -1, "pc1", 0, At::Connect,        7,  6,  {}, 1},
    {"message box of no name, its OK",   {6, 7},    6,  "",    0, At::MessageButtons, 6,  -1, {7}},
    {"message box of a name, its OK",    {6, 7},    6,  "pc1", 1, At::MessageButtons, 6,  -1, {7}},
    {"message box closed by its cell",   {6, 7},    6,  "pc1", 1, At::Close,          6,  -1, {7}},
    {"message box's empty maximise",     {6, 7},    6,  "",    0, At::Maximise,       7,  6,  {}},
};
// clang-format on

// A fresh machine with the server's default rectangles, every window closed.
struct Desk {
    Game g;
    Desk() {
        J19PROGRAMS(g);
        for (int w = 0; w <= 8; ++w) g.W31MZ[w] = 1;
    }

    // The pointer as the scripts see it for a press at the drawn point (x, y).
    void aim(int x, int y) {
        g.global._posX = x;
        g.global._posY = y - 9;
    }

    void aim_at(At at, int a) {
        const int x = g.W31PX[a], y = g.W31PY[a], right = x + g.W31SX[a];
        switch (at) {
            case At::Close: aim(right - 25, y + 11); break;
            case At::Minimise: aim(right - 115, y + 11); break;
            case At::Maximise: aim(right - 70, y + 11); break;
            case At::Connect: aim(x + 280, y + 226); break;
            case At::MessageButtons: aim(x + (g.MULTIP[7].equals(1) ? 320 : 330), y + 125); break;
            case At::Title: aim(x + 60, y + 11); break;
        }
    }
};

struct ServerClick : ::testing::Test, Desk {};

TEST_F(ServerClick, PressesAsOneTable) {
    for (const Press& p : kPresses) {
        SCOPED_TRACE(p.what);
        Desk d;
        Game& g = d.g;
        for (int w : p.opened) J19PROGOPENER(g, w);
        g.JXPWprevious = p.previous;
        g.MULTIP[6].set(p.name);
        g.MULTIP[7].set(static_cast<double>(p.variant));
        const std::vector<int> listed = listed_windows(g.PROGACTIVITY);
        d.aim_at(p.at, g.JXPWactive);
        J19GLOBALCLK(g);
        EXPECT_EQ(g.JXPWactive, p.active);
        EXPECT_EQ(g.JXPWprevious, p.then_previous);
        for (int w = 0; w <= 8; ++w) {
            const bool hidden = std::count(p.hidden.begin(), p.hidden.end(), w) > 0;
            const bool opened = std::count(p.opened.begin(), p.opened.end(), w) > 0 || (p.at == At::Connect && w == 7);
            if (opened) {
                EXPECT_EQ(g.W31MZ[w], hidden ? 1 : 0) << w;
            }
        }
        EXPECT_EQ(g.W31MX[g.JXPWactive < 0 ? 0 : g.JXPWactive], 0);
        // A hidden window stays listed; Connect lists the message box once.
        std::vector<int> expected = listed;
        if (p.at == At::Connect) expected.push_back(7);
        EXPECT_EQ(listed_windows(g.PROGACTIVITY), expected);
        if (p.message_variant >= 0) {
            EXPECT_TRUE(g.MULTIP[7].equals(p.message_variant));
        }
        EXPECT_EQ(g.JXPIGNORE, 0);
    }
}

TEST_F(ServerClick, ConnectDoesNotPressTheMessageBoxItOpens) {
    // The message box placed with its buttons under Connect: the press that
    // opens it must not also press them.
    J19PROGOPENER(g, 6);
    g.MULTIP[6].set("pc1");
    g.MULTIP[7].set(1.0);
    g.W31PX[7] = g.W31PX[6] + 280 - 320, g.W31PY[7] = g.W31PY[6] + 226 - 125;  // its buttons under Connect
    aim(g.W31PX[6] + 280, g.W31PY[6] + 226);
    J19GLOBALCLK(g);
    EXPECT_EQ(g.JXPWactive, 7);
    EXPECT_EQ(g.W31MZ[7], 0);
}

TEST_F(ServerClick, NoActiveWindowChangesNothing) {
    J19PROGOPENER(g, 2);
    g.JXPWactive = -1;
    aim(g.W31PX[2] + g.W31SX[2] - 25, g.W31PY[2] + 11);
    g.JXPWprevious = 2;
    J19GLOBALCLK(g);
    EXPECT_EQ(g.W31MZ[2], 0);
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_EQ(g.JXPWprevious, 2);
}

TEST_F(ServerClick, CaptionCellEdgesAtTheNinePixelDrop) {
    struct Case {
        int dx, dy;   // from (right, top), the pointer as the scripts see it
        bool closes;
    };
    const Case cases[] = {{-48, 0, false}, {-47, 0, true}, {-3, 0, false}, {-4, 0, true},
                          {-20, -8, false}, {-20, -7, true}, {-20, 13, false}, {-20, 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        Desk d;
        Game& g = d.g;
        J19PROGOPENER(g, 2);
        g.global._posX = g.W31PX[2] + g.W31SX[2] + c.dx;
        g.global._posY = g.W31PY[2] + c.dy;
        J19GLOBALCLK(g);
        EXPECT_EQ(g.W31MZ[2], c.closes ? 1 : 0);
    }
}

TEST_F(ServerClick, OpeningAgainKeepsTheEntryRectangleAndSubState) {
    J19PROGOPENER(g, 1);
    g.W31PX[1] = 40;
    g.MULTIP[1].set(100.0);
    g.W31MZ[1] = 1;
    g.JXPWactive = -1;
    J19PROGOPENER(g, 1);
    EXPECT_EQ(listed_windows(g.PROGACTIVITY), std::vector<int>{1});
    EXPECT_EQ(g.W31MZ[1], 0);
    EXPECT_EQ(g.JXPWactive, 1);
    EXPECT_EQ(g.W31PX[1], 40);
    EXPECT_TRUE(g.MULTIP[1].equals(100));
    EXPECT_EQ(g.workingdeg, 1);
    EXPECT_EQ(listed_windows(g.J31pmain), std::vector<int>{});
}

}  // namespace
}  // namespace rd::test
