// The Vista descriptor table: every frame family with its switches and
// buttons, the dialog host by its variant, the user's folder by the user's
// name, and what a number without a row leaves.
#include "vista/shell/descriptor.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"

namespace rd {
namespace {

// Expected result of one JVIEXT call for window n. The look values are used twice: as the switches
// in g, and, through entries 1 to 4, as the button codes copied for that window.
struct Row {
    int n;
    int variant;  // MULTIP[n] before the call, -1 none
    const char* title;
    std::vector<int> look;  // icon, close, min, max, help, taskbar, WEXP, VIBCK, VIABAR, XPNav, IEMODE, XPFULLSCREEN
};

// Reads the descriptor JVIEXT leaves in g, in the order Row::look lists it, so the two orders must
// change together. It shows the most recent call, whichever window that was for.
std::vector<int> look(const Game& g) {
    return {g.XPICOP, g.XPBUTTONCLOSE, g.XPBUTTONMIN, g.XPBUTTONMAX, g.XPBUTTONHELP, g.XPTOBAR,
            g.WEXP,   g.VIBCK,         g.VIABAR,      g.XPNav,       g.IEMODE,       g.XPFULLSCREEN};
}

// clang-format off
const Row kRows[] = {
    {0,  -1, "Computer",                       {0,  1, 1, 1,  0, 1, 1, 2, 1, 1, 0, 0}},
    {15, -1, "Sample Music",                   {6,  1, 1, 1,  0, 1, 1, 2, 1, 1, 0, 0}},
    {32, -1, "Sample Music",                   {6,  1, 1, 1,  0, 1, 1, 2, 1, 1, 0, 0}},
    {57, -1, "Network",                        {10, 1, 1, 1,  0, 1, 1, 2, 1, 1, 0, 0}},
    {1,  -1, "Welcome Center",                 {13, 1, 1, 1,  0, 1, 1, 2, 1, 0, 0, 0}},
    {50, -1, "Manage Accounts",                {19, 1, 1, 1,  0, 1, 1, 2, 1, 0, 0, 0}},
    {55, -1, "Games",                          {55, 1, 1, 1,  0, 1, 1, 2, 1, 2, 0, 0}},
    {54, -1, "Windows Internet Explorer",      {53, 1, 1, 1,  0, 1, 1, 2, 1, 0, 1, 0}},
    {8,  -1, "Connect to the Internet",        {28, 1, 1, -1, 0, 0, 1, 1, 0, 0, 0, 0}},
    {7,  -1, "Calculator",                     {25, 1, 1, -1, 0, 1, 0, 0, 0, 0, 0, 0}},
    {53, -1, "Untitled - Paint",               {52, 1, 1, 1,  0, 1, 0, 0, 0, 0, 0, 0}},
    {3,  -1, "User Account Control",           {-1, 1, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0}},
    {6,  -1, "Run",                            {24, 1, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0}},
    {46, -1, "Local Disk (C:) Properties",     {47, 1, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0}},
    {4,  1,  "Windows Help and Support",       {-1, 1, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0}},
    {4,  2,  "Insert disk",                    {-1, 1, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0}},
    {4,  3,  "Insert disk",                    {-1, 1, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0}},
    {4,  5,  "The game is running in software rendering mode", {27, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {4,  7,  "Game Won",                       {-1, 1, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0}},
    {5,  -1, "",                               {-1, 1, 0, 0,  0, 0, 0, 0, 0, 0, 0, 1}},
    {34, -1, "Windows Media Center",           {19, 1, 1, 1,  0, 0, 0, 0, 0, 0, 0, 1}},
};
// clang-format on

TEST(VistaDescriptor, FamiliesGiveTheirSwitchesButtonsAndTitles) {
    for (const Row& r : kRows) {
        // A fresh Game for each row keeps a switch that JVIEXT fails to set from passing on the
        // value of the row before.
        Game g(1);
        // The variant has to be stored before the call, because window 4 picks its title and icon
        // by it: 1 gives "Windows Help and Support", 5 the software rendering message with icon
        // 27.
        if (r.variant >= 0) g.MULTIP[r.n].set(r.variant);
        JVIEXT(g, r.n);
        EXPECT_EQ(g.XPWNAME, r.title) << r.n << "/" << r.variant;
        EXPECT_EQ(look(g), r.look) << r.n << "/" << r.variant;
        // The close, minimise, maximise and help codes are also kept per window. For the
        // Calculator, entries 1 to 4 are 1, 1, -1, 0.
        EXPECT_EQ((std::vector<int>{g.W31BTC[r.n], g.W31BTMI[r.n], g.W31BTMA[r.n], g.W31BTAY[r.n]}),
                  (std::vector<int>{r.look[1], r.look[2], r.look[3], r.look[4]}))
            << r.n;
    }
}

// Describing the browser first leaves values that differ from the defaults, such as icon 53 and
// IEMODE 1, so a switch that is not reset shows up.
TEST(VistaDescriptor, ANumberWithoutARowResetsEverySwitchAndKeepsThePreviousTitle) {
    const std::vector<int> reset = {-1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Windows 9, 59 and 70 have no row at all; window 4 has rows, but none for variants 0 and 8.
    for (const auto& [n, variant] : std::vector<std::pair<int, int>>{{9, -1}, {59, -1}, {70, -1}, {4, 0}, {4, 8}}) {
        Game g(1);
        JVIEXT(g, 54);  // every switch of the browser set before
        // A value the reset never gives, so the 0 expected below proves that the call wrote this
        // window's entry.
        g.W31BTMI[n] = 7;
        if (variant >= 0) g.MULTIP[4].set(variant);
        JVIEXT(g, n);
        EXPECT_EQ(g.XPWNAME, "Windows Internet Explorer") << n << "/" << variant;
        EXPECT_EQ(look(g), reset) << n << "/" << variant;
        EXPECT_EQ((std::vector<int>{g.W31BTC[n], g.W31BTMI[n], g.W31BTMA[n], g.W31BTAY[n]}),
                  (std::vector<int>{1, 0, 0, 0}))
            << n;
    }
    Game g(1);
    JVIEXT(g, -1);  // outside the window table: described, nothing copied
    EXPECT_EQ(g.XPBUTTONCLOSE, 1);
}

// Both calls share one Game and only the user name changes between them, so a title remembered
// from the first call would fail the second check.
TEST(VistaDescriptor, TheUserFolderIsNamedAfterTheUserAtEachCall) {
    Game g(1);
    g.global._username = "Ada";
    JVIEXT(g, kUserFolderVista);
    EXPECT_EQ(g.XPWNAME, "Ada");
    g.global._username = "Grace";
    JVIEXT(g, kUserFolderVista);
    EXPECT_EQ(g.XPWNAME, "Grace");
    EXPECT_EQ(g.XPICOP, 5);
    EXPECT_EQ(g.XPNav, 1);
}

TEST(VistaDescriptor, OnlyTheCalculatorAndTheConnectionWizardGreyTheirMaximiseBox) {
    Game g(1);
    for (int w = 0; w <= kLastWindowVista; ++w) {
        // The dialog host is tried with variants 0 to 7, every other window with 0 alone.
        for (int variant = 0; variant <= (w == kDialogHostVista ? 7 : 0); ++variant) {
            g.MULTIP[w].set(variant);
            JVIEXT(g, w);
            EXPECT_EQ(g.XPBUTTONCLOSE, 1) << w;
            EXPECT_EQ(g.XPBUTTONHELP, 0) << w;
            EXPECT_GE(g.XPBUTTONMIN, 0) << w;
            // Compares two truth values, so it fails both when another window gets -1 and when
            // window 7 or 8 loses it.
            EXPECT_EQ(g.XPBUTTONMAX == -1, w == 7 || w == 8) << w;
        }
    }
}

}  // namespace
}  // namespace rd
