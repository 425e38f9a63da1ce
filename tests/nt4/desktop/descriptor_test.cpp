/*
 * Checks how JNT4WEXT turns a window number, together with that window's current variant, into the
 * title, icon, caption buttons and taskbar flag that the frame is drawn from. The results land in
 * shared XP fields, which hold only the window described last, while the button states are also
 * copied into arrays indexed by window. The tables run one window per row on a new game, and the
 * separate tests cover titles built at run time and how long the copies last.
 */
#include "nt4/desktop/descriptor.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"

namespace rd {
namespace {

// Set as the title before each row's call, so a row that expects it back says the descriptor must
// leave XPWNAME untouched for that window and variant.
constexpr const char* kKept = "(kept)";  // the title of the window described before

struct DescriptorCase {
    int w;
    // A double because setup steps can be fractional: 2.5 and 9.1 are steps of their own in the
    // rows below.
    double variant;  // MULTIP[w] (window 0: the setup step); ignored elsewhere
    const char* title;
    // For close, 1 is a working box, 0 a greyed one and -1 none at all.
    int icon, close, min, max, help, taskbar;
};

class Descriptor : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(Descriptor, RowGivesTheWindowsLook) {
    const DescriptorCase& c = GetParam();
    // A new game for each row, so no title, flag or per-window copy can carry over from the row
    // before.
    Game g(1);
    g.XPWNAME = kKept;
    // Window 0 is chosen by the setup step in _fileloader, the other windows by their own MULTIP
    // entry, so the variant has to go to the right place before the call.
    if (c.w == kSetupWindowNt4) g.global._fileloader = c.variant;
    else g.MULTIP[c.w].set(c.variant);
    JNT4WEXT(g, c.w);
    EXPECT_EQ(g.XPWNAME, c.title);
    EXPECT_EQ(g.XPICOP, c.icon);
    EXPECT_EQ(g.XPBUTTONCLOSE, c.close);
    EXPECT_EQ(g.XPBUTTONMIN, c.min);
    EXPECT_EQ(g.XPBUTTONMAX, c.max);
    EXPECT_EQ(g.XPBUTTONHELP, c.help);
    EXPECT_EQ(g.XPTOBAR, c.taskbar);
    // The copies kept per window.
    EXPECT_EQ(g.W31BTC[c.w], c.close);
    EXPECT_EQ(g.W31BTMI[c.w], c.min);
    EXPECT_EQ(g.W31BTMA[c.w], c.max);
    EXPECT_EQ(g.W31BTAY[c.w], c.help);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Windows, Descriptor, ::testing::Values(
    DescriptorCase{2,  0, "Windows NT Setup",                     36, 1,  1, 1,  0, 0},
    DescriptorCase{4,  0, "Begin Logon",                          -1, -1, 0, 0,  0, 0},
    DescriptorCase{4,  1, "Logon Information",                    -1, -1, 0, 0,  0, 0},
    DescriptorCase{4,  2, kKept,                                  -1, -1, 0, 0,  0, 0},
    DescriptorCase{6,  0, "Windows NT Help",                      38, 1,  1, 1,  0, 1},
    DescriptorCase{7,  0, "Mineswe...",                           23, 1,  1, -1, 0, 1},
    DescriptorCase{8,  0, "Help Topics: Windows NT Help",         -1, 1,  0, 0,  1, 0},
    DescriptorCase{10, 0, "Run",                                  -1, 1,  0, 0,  1, 0},
    DescriptorCase{11, 0, "Solitaire",                            22, 1,  1, 1,  0, 1},
    DescriptorCase{13, 1, "3D Pinball for Windows - Space Cadet", 24, 1,  1, -1, 0, 1},
    DescriptorCase{17, 0, "Dial-Up Networking",                   -1, 1,  0, 0,  0, 1},
    DescriptorCase{20, 0, "Untitled - Notepad",                   71, 1,  1, 1,  0, 1},
    DescriptorCase{24, 0, "Telnet - (None)",                      46, 1,  1, -1, 0, 1},
    DescriptorCase{30, 0, "Volume Control",                       -1, 1,  0, 0,  0, 1},
    DescriptorCase{40, 0, kKept,                                  -1, 1,  0, 0,  0, 0}));

// Titles do not follow one rising range of steps: 29 and 34 belong to the Internet Information
// Server setup, yet 31 between them is back to the server title. Going from 2 to 2.5 changes the
// title and also brings in a close box. Steps 39 and 49 set no title, so the one before stays.
INSTANTIATE_TEST_SUITE_P(SetupSteps, Descriptor, ::testing::Values(
    DescriptorCase{0, 0,    "Windows NT Setup",                                -1, -1, 0, 0, 0, 0},
    DescriptorCase{0, 2,    "Windows NT Setup",                                -1, -1, 0, 0, 0, 0},
    DescriptorCase{0, 2.5,  "Windows NT Setup -- Copying Files",               -1, 1,  0, 0, 0, 0},
    DescriptorCase{0, 3,    "Windows NT Server Setup",                         -1, -1, 0, 0, 0, 0},
    DescriptorCase{0, 9.1,  "Windows NT Server Setup",                         -1, -1, 0, 0, 0, 0},
    DescriptorCase{0, 29,   "Microsoft Internet Information Server 2.0 Setup", -1, 1,  0, 0, 0, 0},
    DescriptorCase{0, 31,   "Windows NT Server Setup",                         -1, -1, 0, 0, 0, 0},
    DescriptorCase{0, 34,   "Microsoft Internet Information Server 2.0 Setup", -1, 1,  0, 0, 0, 0},
    DescriptorCase{0, 36,   "Display Properties",                              -1, 1,  0, 0, 1, 0},
    DescriptorCase{0, 39,   kKept,                                             -1, -1, 0, 0, 0, 0},
    DescriptorCase{0, 40,   "Start Menu Shortcuts",                            -1, 0,  0, 0, 0, 0},
    DescriptorCase{0, 42,   "Saving configuration",                            -1, -1, 0, 0, 0, 0},
    DescriptorCase{0, 45,   "Setup",                                           -1, 1,  0, 0, 0, 0},
    DescriptorCase{0, 48,   "Windows NT Setup",                                -1, -1, 0, 0, 0, 0},
    DescriptorCase{0, 49,   kKept,                                             -1, -1, 0, 0, 0, 0}));

// The close box varies by message: variant 11 greys it, 12 has none, and 15 and 24 have a working
// one although they leave the title alone.
INSTANTIATE_TEST_SUITE_P(MessageBoxes, Descriptor, ::testing::Values(
    DescriptorCase{1, 0,  "Error",                                 -1, 1,  0, 0, 0, 0},
    DescriptorCase{1, 4,  "Communication",                         -1, 1,  0, 0, 0, 0},
    DescriptorCase{1, 11, "DEC DECchip 21140 Based Adapter Setup", -1, 0,  0, 0, 0, 0},
    DescriptorCase{1, 12, "Windows NT Setup",                      -1, -1, 0, 0, 0, 0},
    DescriptorCase{1, 15, kKept,                                   -1, 1,  0, 0, 0, 0},
    DescriptorCase{1, 24, kKept,                                   -1, 1,  0, 0, 0, 0},
    DescriptorCase{1, 25, "Testing Mode",                          -1, 0,  0, 0, 0, 0},
    DescriptorCase{1, 32, "",                                      -1, 0,  0, 0, 0, 0},
    DescriptorCase{1, 33, "Display Type",                          -1, 1,  0, 0, 1, 0},
    DescriptorCase{1, 37, "Microsoft TCP/IP Properties",           -1, 1,  0, 0, 1, 0},
    DescriptorCase{1, 38, "Sound Recorder",                        -1, 1,  0, 0, 0, 0}));

// Variant 3 is the one row here with an icon, 37, the same as the clock's. Variant 7 has no close
// box, 11 and 17 grey it, and 21 keeps the previous title but can be closed.
INSTANTIATE_TEST_SUITE_P(Dialogs, Descriptor, ::testing::Values(
    DescriptorCase{3, 0,  "Windows Help",         -1, 1,  0, 0, 0, 0},
    DescriptorCase{3, 3,  "DHCP Client",          37, 1,  0, 0, 0, 0},
    DescriptorCase{3, 7,  "Please wait...",       -1, -1, 0, 0, 0, 0},
    DescriptorCase{3, 11, "Shutdown Computer",    -1, 0,  0, 0, 0, 0},
    DescriptorCase{3, 15, "Shut Down Windows",    -1, 1,  0, 0, 0, 0},
    DescriptorCase{3, 17, "Microsoft TCP/IP",     -1, 0,  0, 0, 0, 0},
    DescriptorCase{3, 20, "Error",                -1, 1,  0, 0, 0, 0},
    DescriptorCase{3, 21, kKept,                  -1, 1,  0, 0, 0, 0}));
// clang-format on

TEST(DescriptorNt4, TheClockTitleFollowsItsOptionsAndTheDate) {
    struct Case {
        int analog, date_shown, maximised, year, month, day;
        const char* title;
    };
    // The date appears only when the clock is analog, has its date option on and is maximised; not
    // maximised, it gives way to dots. The year is cut to its last two digits as a number, so 2005
    // gives 5 and not 05.
    const Case cases[] = {
        {1, 1, 1, 2026, 12, 21, "Clock - 12/21/26"},
        {1, 1, 1, 2005, 1, 5, "Clock - 1/5/5"},  // no leading zeros anywhere
        {1, 1, 0, 2026, 12, 21, "Clock - ..."},
        {0, 1, 1, 2026, 12, 21, "Clock"},        // digital, whatever the date option
        {1, 0, 1, 2026, 12, 21, "Clock"},
    };
    for (const Case& c : cases) {
        Game g(1);
        // Pins the game's clock, so the expected title does not depend on the day the test runs.
        g.clock.set_fixed(make_date(c.year, c.month, c.day));
        g.J31clockm = c.analog;
        g.J31clocksd = c.date_shown;
        g.W31MX[kClockWindowNt4] = c.maximised;
        JNT4WEXT(g, kClockWindowNt4);
        EXPECT_EQ(g.XPWNAME, c.title);
        EXPECT_EQ(g.XPICOP, 37);
        EXPECT_EQ(g.XPTOBAR, 1);
    }
}

TEST(DescriptorNt4, TheRunErrorBoxIsTitledWithTheRunTextAsTyped) {
    for (const char* typed : {"notepad.exe", "", "a#b"}) {
        Game g(1);
        // The title the Run window would have left behind. It differs from every typed text, so a
        // descriptor that merely kept the old title would fail.
        g.XPWNAME = "Run";
        g.JNT4run = typed;
        JNT4WEXT(g, kRunErrorBoxNt4);
        // The text is taken as it stands: the # in a#b comes through unchanged.
        EXPECT_EQ(g.XPWNAME, typed);
        EXPECT_EQ(g.XPTOBAR, 0);
    }
}

TEST(DescriptorNt4, TheCopiesStayWithTheWindowNumberUntilItIsDescribedAgain) {
    Game g(1);
    g.MULTIP[kMessageBoxNt4].set(11.0);  // a greyed close box
    JNT4WEXT(g, kMessageBoxNt4);
    g.MULTIP[kDialogNt4].set(7.0);  // no close box
    // Describing the dialog overwrites the shared button fields, but the message box's own copy
    // must still read 0 afterwards.
    JNT4WEXT(g, kDialogNt4);
    EXPECT_EQ(g.W31BTC[kMessageBoxNt4], 0);
    EXPECT_EQ(g.W31BTC[kDialogNt4], -1);
    // The same window number with another variant: its copy goes from 0 to 1 when it is described
    // again, while the dialog's stays at -1.
    g.MULTIP[kMessageBoxNt4].set(0.0);
    JNT4WEXT(g, kMessageBoxNt4);
    EXPECT_EQ(g.W31BTC[kMessageBoxNt4], 1);
    EXPECT_EQ(g.W31BTC[kDialogNt4], -1);
}

}  // namespace
}  // namespace rd
