/*
 * Loads the descriptor of one window per call: its title, icon, caption buttons and taskbar flag.
 * Constant tables hold the rows, keyed by window number for the fixed windows, by variant for
 * windows 1 and 3 and by setup step for window 0. JNT4WEXT resets the outputs, applies at most one
 * row, lets the logon, the clock and the run-error box write their own title over it, and last
 * copies the button codes for that window. The outputs are single fields of Game, so they describe
 * only the window loaded last.
 */
#include "nt4/desktop/descriptor.h"

#include <iterator>
#include <string>

#include "core/descriptor_table.h"
#include "core/game.h"

namespace rd {

namespace {

// clang-format off
constexpr DescriptorRow kFixedRows[] = {
    {.w = 2,  .title = "Windows NT Setup",                      .icon = 36,             .min = 1,  .max = 1},
    {.w = 4,                                                                .close = -1},
    {.w = 5,  .title = "Welcome"},
    {.w = 6,  .title = "Windows NT Help",                       .icon = 38,             .min = 1,  .max = 1,             .taskbar = 1},
    {.w = 7,  .title = "Mineswe...",                            .icon = 23,             .min = 1,  .max = -1,            .taskbar = 1},
    {.w = 8,  .title = "Help Topics: Windows NT Help",                                                         .help = 1},
    {.w = 9,  .title = "Books Online"},
    {.w = 10, .title = "Run",                                                                                  .help = 1},
    {.w = 11, .title = "Solitaire",                             .icon = 22,             .min = 1,  .max = 1,             .taskbar = 1},
    {.w = 12,                                                   .icon = 37,             .min = 1,  .max = 1,             .taskbar = 1},
    {.w = 13, .title = "3D Pinball for Windows - Space Cadet",  .icon = 24,             .min = 1,  .max = -1,            .taskbar = 1},
    {.w = 14, .title = "Calculator",                            .icon = 6,              .min = 1,  .max = -1,            .taskbar = 1},
    {.w = 15, .title = "Chat",                                  .icon = 2,              .min = 1,  .max = 1,             .taskbar = 1},
    {.w = 16, .title = "Unicode Character Map",                 .icon = 7,              .min = 1,  .max = -1,            .taskbar = 1},
    {.w = 17, .title = "Dial-Up Networking",                                                                               .taskbar = 1},
    {.w = 18, .title = "ClipBook Viewer",                       .icon = 8,              .min = 1,  .max = 1,             .taskbar = 1},
    {.w = 19, .title = "Imaging",                               .icon = 12,             .min = 1,  .max = 1,             .taskbar = 1},
    {.w = 20, .title = "Untitled - Notepad",                    .icon = 71,             .min = 1,  .max = 1,             .taskbar = 1},
    {.w = 21, .title = "Object Packager - Package",             .icon = 14,             .min = 1,  .max = 1,             .taskbar = 1},
    {.w = 22, .title = "untitled - Paint",                      .icon = 10,             .min = 1,  .max = 1,             .taskbar = 1},
    {.w = 23, .title = "Phone Dialer",                          .icon = 21,             .min = 1,  .max = -1,            .taskbar = 1},
    {.w = 24, .title = "Telnet - (None)",                       .icon = 46,             .min = 1,  .max = -1,            .taskbar = 1},
    {.w = 25, .title = "Document - WordPad",                    .icon = 72,             .min = 1,  .max = 1,             .taskbar = 1},
    {.w = 26, .title = "FreeCell",                              .icon = 22,             .min = 1,  .max = 1,             .taskbar = 1},
    {.w = 27, .title = "CD Player",                             .icon = 25,             .min = 1,  .max = -1,            .taskbar = 1},
    {.w = 28, .title = "Media Player",                          .icon = 27,             .min = 1,  .max = -1,            .taskbar = 1},
    {.w = 29, .title = "Sound - Sound Recorder",                .icon = 31,             .min = 1,  .max = -1,            .taskbar = 1},
    {.w = 30, .title = "Volume Control",                                                                                   .taskbar = 1},
    {.w = 31},
};

// The setup wizard's steps that name a title of their own (the others:
// setup_wizard below).
constexpr DescriptorRow kWizardRows[] = {
    {.w = 29, .title = "Microsoft Internet Information Server 2.0 Setup"},
    {.w = 30, .title = "Microsoft Internet Information Server 2.0 Setup"},
    {.w = 32, .title = "Install Drivers"},
    {.w = 33, .title = "Copying Files"},
    {.w = 34, .title = "Microsoft Internet Information Server 2.0 Setup"},
    {.w = 35, .title = "Date/Time Properties"},
    {.w = 36, .title = "Display Properties",                                                 .help = 1},
    {.w = 37, .title = "Windows NT Setup",                                  .close = -1},
    {.w = 38, .title = "Windows NT Setup -- Copying Files"},
    {.w = 40, .title = "Start Menu Shortcuts",                              .close = 0},
    {.w = 41, .title = "Windows NT Setup",                                  .close = -1},
    {.w = 42, .title = "Saving configuration",                              .close = -1},
    {.w = 44, .title = "Setup"},
    {.w = 45, .title = "Setup"},
    {.w = 46, .title = "Setup"},
    {.w = 47, .title = "Windows NT Setup",                                  .close = -1},
    {.w = 48, .title = "Windows NT Setup",                                  .close = -1},
};
// setup_wizard picks this row and the next three by its own tests and applies them directly; their
// .w of 0 is the window's number and is not compared with a step.
constexpr DescriptorRow kSetupStarting  = {.w = 0, .title = "Windows NT Setup",                  .close = -1};
// Serves step 2.5 alone; step 38 shows the same title through its own row in kWizardRows.
constexpr DescriptorRow kSetupCopying   = {.w = 0, .title = "Windows NT Setup -- Copying Files"};
// The fallback for steps below 32 that no earlier test takes, such as 12 or 31.
constexpr DescriptorRow kServerSetup    = {.w = 0, .title = "Windows NT Server Setup",           .close = -1};
// The fallback from step 32 on, for steps without a row in kWizardRows, such as 39 or 43. It names
// no title, so XPWNAME keeps what it held before the call.
constexpr DescriptorRow kUntitledStep   = {.w = 0,                                                .close = -1};

// Window 1, the message box, by MULTIP[1] (w holds the variant).
constexpr DescriptorRow kMessageBoxRows[] = {
    {.w = 0,  .title = "Error"},
    {.w = 1,  .title = "Warning"},
    {.w = 2,  .title = "Accessories"},
    {.w = 3,  .title = "Accessories"},
    {.w = 4,  .title = "Communication"},
    {.w = 5,  .title = "Games"},
    {.w = 6,  .title = "Multimedia"},
    {.w = 7,  .title = "Multimedia"},
    {.w = 8,  .title = "Windows Messaging"},
    {.w = 9,  .title = "Error"},
    {.w = 10, .title = "Windows NT Setup",                                  .close = -1},
    {.w = 11, .title = "DEC DECchip 21140 Based Adapter Setup",             .close = 0},
    {.w = 12, .title = "Windows NT Setup",                                  .close = -1},
    {.w = 13, .title = "Microsoft Internet Information Server 2.0 Setup",  .close = 0},
    {.w = 14, .title = "Microsoft Internet Information Server 2.0 Setup"},
    {.w = 21, .title = "Detected Display"},
    {.w = 22, .title = "Display Settings"},
    {.w = 23, .title = "Testing Mode"},
    {.w = 25, .title = "Testing Mode",                                      .close = 0},
    {.w = 26, .title = "Display Settings"},
    {.w = 27, .title = "Insert Disk"},
    {.w = 28, .title = "Files Needed"},
    {.w = 29, .title = "Error"},
    {.w = 30, .title = "Testing Mode"},
    {.w = 31, .title = "Error"},
    {.w = 32, .title = "",                                                  .close = 0},
    {.w = 33, .title = "Display Type",                                                   .help = 1},
    {.w = 34, .title = "Detected Adapter"},
    {.w = 35, .title = "Error"},
    {.w = 36, .title = "Error"},
    {.w = 37, .title = "Microsoft TCP/IP Properties",                                    .help = 1},
    {.w = 38, .title = "Sound Recorder"},
};

// Window 3, the dialog, by MULTIP[3].
constexpr DescriptorRow kDialogRows[] = {
    {.w = 0,  .title = "Windows Help"},
    {.w = 1,  .title = "TCP/IP Setup",                                      .close = 0},
    {.w = 2,  .title = "Windows NT Networking Installation"},
    {.w = 3,  .title = "DHCP Client",                           .icon = 37},
    {.w = 4,  .title = "Microsoft Internet Information Server 2.0 Setup",  .close = 0},
    {.w = 5,  .title = "Publishing Directories"},
    {.w = 6,  .title = "Microsoft Internet Information Server 2.0 Setup"},
    {.w = 7,  .title = "Please wait...",                                    .close = -1},
    {.w = 8,  .title = "Logon Message"},
    {.w = 9,  .title = "Logoff in Progress",                                .close = -1},
    {.w = 10, .title = "Shutdown in Progress",                              .close = -1},
    {.w = 11, .title = "Shutdown Computer",                                 .close = 0},
    {.w = 12, .title = "Microsoft Internet Information Server 2.0 Setup",  .close = 0},
    {.w = 13, .title = "Installing Driver"},
    {.w = 14, .title = "Logon Help"},
    {.w = 15, .title = "Shut Down Windows"},
    {.w = 16, .title = "Microsoft TCP/IP"},
    {.w = 17, .title = "Microsoft TCP/IP",                                  .close = 0},
    {.w = 18, .title = "Error"},
    {.w = 19, .title = "Microsoft TCP/IP"},
    {.w = 20, .title = "Error"},
};

// Window 4, the logon, by MULTIP[4].
constexpr const char* kLogonTitles[] = {"Begin Logon", "Logon Information"};
// clang-format on
static_assert(std::size(kFixedRows) == 29, "windows 2 and 4 to 31");
// 39 numbers less those 7 leave 32 rows. The check only counts: a repeated or mistyped .w would
// still pass, so compare the numbers themselves when adding a row.
static_assert(std::size(kMessageBoxRows) == 32, "message boxes 0 to 38 less 15 to 20 and 24, which set no title");
// The numbers have no gaps here, but a row is still found by its .w and not by its position, as in
// the tables that do have gaps.
static_assert(std::size(kDialogRows) == 21, "dialogs 0 to 20");

// Applies the row whose .w matches the variant. When none matches the lookup gives null and
// nothing is applied, so the descriptor stays as the reset left it; message box 15 is such a case.
// The variant stays a double because setup steps and sub-states are held as numbers that may have
// a fraction.
void apply_variant(Game& g, std::span<const DescriptorRow> rows, double variant) {
    if (const DescriptorRow* r = find_descriptor_row(rows, variant)) apply_descriptor_row(g, *r);
}

// Window 0 by the setup step; the tests run in this order.
void setup_wizard(Game& g, double step) {
    // The order decides the result. The row lookup has to come before the test for steps below 32,
    // or steps 29 and 30 would get the server setup title in place of their own. Step 2 gives
    // kSetupStarting, 2.5 gives kSetupCopying, 12 falls through to kServerSetup, 29 finds its row,
    // and 39 ends at kUntitledStep.
    if (step <= 2) apply_descriptor_row(g, kSetupStarting);
    else if (step == 2.5) apply_descriptor_row(g, kSetupCopying);
    else if (const DescriptorRow* r = find_descriptor_row(kWizardRows, step)) apply_descriptor_row(g, *r);
    else if (step < 32) apply_descriptor_row(g, kServerSetup);
    else apply_descriptor_row(g, kUntitledStep);
}

// Writes only the title; the close button of the logon window comes from its row in kFixedRows.
void logon(Game& g, double stage) {
    const int k = static_cast<int>(stage);
    // Comparing k with the stage turns away fractions: 0.5 is cut to 0, which differs from 0.5, so
    // no title is written. The range test then guards the array index, and a stage of 2 or more
    // leaves the title as it was.
    if (k == stage && k >= 0 && k < static_cast<int>(std::size(kLogonTitles))) g.XPWNAME = kLogonTitles[k];
}

// The clock shows the date in its title only with the date and the analog
// face on, and in full only while maximised.
void clock_title(Game& g) {
    // Both options must be 1 for the date to show. Command 8 of JNT4MCBANK flips J31clocksd, while
    // commands 6 and 9 set J31clockm to 0 and 1, so a change made there reaches the title the next
    // time the descriptor is loaded.
    if (g.J31clocksd != 1 || g.J31clockm != 1) {
        g.XPWNAME = "Clock";
    } else if (g.W31MX[kClockWindowNt4] != 1) {
        // Date and analog face are both on here, but the window is not maximised, so dots stand in
        // for the date.
        g.XPWNAME = "Clock - ...";
    } else {
        // The date is read once, so month, day and year come from the same moment even around
        // midnight.
        const DateTime now = g.clock.now();
        // Month, day and year are written without leading zeros: 7 March 2024 gives "Clock -
        // 3/7/24".
        g.XPWNAME = "Clock - " + std::to_string(now.month) + "/" + std::to_string(now.day) + "/" +
                    std::to_string(now.year - 2000);
    }
}

}  // namespace

// The steps build on each other: reset, row, special title, button copy. Windows 0, 1 and 3 choose
// their row by a sub-state, the others by their own number.
void JNT4WEXT(Game& g, int w) {
    // Comes first so that a window or variant without a row does not take over the buttons and
    // icon of the window loaded before it. The title is the exception and is kept.
    reset_descriptor(g);
    // A variant reads its sub-state as a number (a text reads as 0).
    switch (w) {
        // The setup step may be fractional, so it goes through the tests of setup_wizard and not
        // through a plain table lookup.
        case kSetupWindowNt4: setup_wizard(g, g.global._fileloader); break;
        case kMessageBoxNt4: apply_variant(g, kMessageBoxRows, g.MULTIP[kMessageBoxNt4].num()); break;
        case kDialogNt4: apply_variant(g, kDialogRows, g.MULTIP[kDialogNt4].num()); break;
        default:
            // kFixedRows holds windows 2 and 4 to 31; the three numbers it leaves out have their
            // own cases above. A number outside 0 to 31 gets no row.
            if (w >= 0 && w <= kLastWindowNt4) apply_variant(g, kFixedRows, w);
            break;
    }
    // These three windows have already had their row from kFixedRows in the switch. Their rows
    // carry no title, and the one written here completes them.
    if (w == kLogonWindowNt4) logon(g, g.MULTIP[kLogonWindowNt4].num());
    if (w == kClockWindowNt4) clock_title(g);
    // The title is the text typed in the Run box, taken as it stands at this call.
    if (w == kRunErrorBoxNt4) g.XPWNAME = g.JNT4run;
    // Has to stay last: it stores the codes the chosen row has set, and run earlier it would store
    // those of the reset.
    copy_caption_buttons(g, w);
}

}  // namespace rd
