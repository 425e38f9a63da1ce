/*
 * Fills the shared descriptor in Game, the XP fields for title, icon, caption buttons and taskbar
 * flag, for one window at a time. J95WEXT is the way in: it resets the descriptor, picks a source
 * by window number and passes the caption buttons on at the end. A window with one fixed look
 * takes a table row, the dialog host takes a row by its variant, and four windows with changing
 * views have a function that assigns the fields from the sub-state in MULTIP. Because the
 * descriptor is shared, each call replaces the description of the window before it.
 */
#include "ed95/shell/descriptor.h"

#include <iterator>

#include "core/descriptor_table.h"
#include "core/game.h"

namespace rd {

namespace {

// clang-format off
constexpr DescriptorRow kFixedRows[] = {
    {.w = 0,  .title = "Welcome",                                                                                   .taskbar = 1},
    {.w = 1,  .title = "System Properties",                                                             .help = 1},
    {.w = 2,  .title = "My Computer",                           .icon = 0,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 4,  .title = "Printers",                              .icon = 1,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 5,  .title = "Control Panel",                         .icon = 2,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 6,  .title = "(C:)",                                  .icon = 3,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 7,  .title = "ScanDisk - (C:)",                       .icon = 4,               .min = 1,  .max = -1, .taskbar = 1},
    {.w = 9,  .title = "Run",                                                                           .help = 1},
    {.w = 10, .title = "Display Properties",                                                            .help = 1},
    {.w = 11, .title = "HyperTerminal",                         .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 12, .title = "Imaging",                               .icon = 8,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 13, .title = "New Connection - HyperTerminal",        .icon = 15,              .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 14, .title = "Calculator",                            .icon = 9,               .min = 1,  .max = -1, .taskbar = 1},
    {.w = 15, .title = "MS-DOS Prompt",                         .icon = 10,              .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 16, .title = "Phone Dialer",                          .icon = 11,              .min = 1,  .max = -1, .taskbar = 1},
    {.w = 17, .title = "untitled - Paint",                      .icon = 12,              .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 18, .title = "Untitled - Notepad",                    .icon = 13,              .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 19, .title = "Document - Wordpad",                    .icon = 14,              .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 20, .title = "Add Printer Wizard"},
    {.w = 21, .title = "Copying Files...",                                  .close = -1},
    {.w = 22, .title = "Shut Down Windows"},
    {.w = 23, .title = "Exploring - (C:)",                      .icon = 16,              .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 25, .title = "Online Services",                       .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 26, .title = "Recycle Bin",                           .icon = 42,              .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 27, .title = "Inbox Setup Wizard",                                .close = -1,                        .taskbar = 1},
    {.w = 28, .title = "The Microsoft Network"},
    {.w = 29, .title = "Program Files",                         .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 30, .title = "Windows",                               .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 32, .title = "Solitaire",                             .icon = 30,              .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 33, .title = "Minesweeper",                           .icon = 29,              .min = 1,  .max = -1, .taskbar = 1},
    {.w = 35, .title = "Internet Mail",                         .icon = 19,              .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 36, .title = "Internet News",                         .icon = 18,              .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 37, .title = "Microsoft NetMeeting - No Connections", .icon = 17,              .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 39, .title = "Install New Modem",                                 .close = -1},
    {.w = 41, .title = "Accessories",                           .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 42, .title = "Internet Explorer",                     .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 43, .title = "Received Files",                        .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 44, .title = "Online Services",                       .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 45, .title = "Aol",                                   .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 46, .title = "CompuServe",                            .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 47, .title = "The Microsoft Network",                 .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 48, .title = "Temp",                                  .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 49, .title = "Mos",                                   .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 50, .title = "MosBin",                                .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 51, .title = "Win",                                   .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 52, .title = "WinHelp",                               .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 53, .title = "WinSys",                                .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 54, .title = "Windows Messaging",                     .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 55, .title = "ICW-Internet Connection Wizard",        .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 56, .title = "NetMeeting",                            .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 57, .title = "At&t",                                  .icon = 7,               .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 58, .title = "Media Player",                          .icon = 34,              .min = 1,  .max = -1, .taskbar = 1},
    {.w = 59, .title = "CD Player",                             .icon = 33,              .min = 1,  .max = -1, .taskbar = 1},
    {.w = 60, .title = "ActiveMovie Settings",                                                                     .taskbar = 1},
    {.w = 61, .title = "Find: All files",                       .icon = 40,              .min = 1,  .max = 1,  .taskbar = 1},
    {.w = 62, .title = "Taskbar Properties",                                                            .help = 1},
    {.w = 63, .title = " ",                                     .icon = 58,              .min = 1,  .max = -1, .taskbar = 1},
    {.w = 64, .title = "Newsgroups",                            .icon = 18,              .min = -1, .max = 1,  .taskbar = 1},
};

// Window 3, the dialog host: one row per variant MULTIP[3] (w holds the variant).
constexpr DescriptorRow kDialogHostRows[] = {
    {.w = 0,  .title = "3 1/2 Floppy (A:)"},
    {.w = 1,  .title = "(D:)"},
    {.w = 2,  .title = "(C:) Properties",                   .help = 1},
    {.w = 3,  .title = "(C:) Properties",                   .help = 1},
    {.w = 4,  .title = "ScanDisk Results - (C:)"},
    {.w = 5,  .title = "Defrag Legend"},
    {.w = 6,  .title = "Location Information"},
    {.w = 7,  .title = "Insert Disk",                       .close = 0},
    {.w = 8,  .title = "Copying Files...",                  .close = -1},
    {.w = 9,  .title = "Printer Name",                      .close = 0},
    {.w = 10, .title = "HyperTerminal",                     .close = 0},
    {.w = 11, .title = "Connection Description",            .help = 1},
    {.w = 12, .title = "Phone Number",                      .help = 1},
    {.w = 13, .title = "COM1 Properties",                   .help = 1},
    {.w = 14, .title = "HyperTerminal",                     .close = 0},
    {.w = 15, .title = "HyperTerminal"},
    {.w = 16, .title = "Microsoft Internet Explorer",       .close = 0},
    {.w = 18, .title = "Disk Defragmenter",                 .close = 0},
    {.w = 19, .title = "Select Drive",                      .help = 1},
    {.w = 20, .title = "Are you sure?",                     .help = 1},
    {.w = 21, .title = "The Microsoft Network",             .close = 0},
    {.w = 22, .title = "Internet Connection Wizard",        .close = 0},
    {.w = 23, .title = "Internet Setup Wizard",             .close = 0},
    {.w = 24, .title = "Internet Mail Configuration",       .close = -1},
    {.w = 25, .title = "Internet Mail Configuration",       .close = 0},
    {.w = 26, .title = "Internet Mail Configuration",       .close = 0},
    {.w = 27, .title = "Internet Mail Configuration",       .close = 0},
    {.w = 28, .title = "Internet Mail Configuration",       .close = 0},
    {.w = 29, .title = "Internet Mail Configuration",       .close = 0},
    {.w = 30, .title = "Internet News Configuration",       .close = 0},
    {.w = 31, .title = "Internet News Configuration",       .close = 0},
    {.w = 32, .title = "Internet News Configuration",       .close = 0},
    {.w = 33, .title = "Internet News Configuration",       .close = 0},
    {.w = 36, .title = "The Microsoft Network"},
    {.w = 37, .title = "The Microsoft Network"},
    {.w = 38, .title = "Connection Settings",               .help = 1},
    {.w = 39, .title = "The Microsoft Network"},
    {.w = 40, .title = "Microsoft NetMeeting",              .close = 0},
    {.w = 41, .title = "Internet News",                     .close = 0},
    {.w = 42, .title = "Internet News",                     .close = 0},
    {.w = 43, .title = "Open",                              .help = 1},
};
// clang-format on
static_assert(std::size(kFixedRows) == 58);

// Window 8, the defragmenter: its buttons follow its view.
void describe_defragmenter(Game& g, double state) {
    // Icon and taskbar flag hold for every view, so they are set before the view is tested. A view
    // that matches no branch below still gets these two, while its title and buttons stay as
    // reset_descriptor left them.
    g.XPICOP = 6;
    g.XPTOBAR = 1;
    // Views 0 and 2 share one look. The tests compare doubles for equality, which is exact for
    // whole numbers; a value such as 0.5 would match no branch.
    if (state == 0 || state == 2) {
        g.XPWNAME = "Defragmenting Drive C";
        g.XPBUTTONMIN = 1;
        g.XPBUTTONMAX = -1;
    } else if (state == 1) {
        // The one view with another title. It sets the help button and leaves minimise and
        // maximise at their reset values.
        g.XPWNAME = "Disk Defragmenter";
        g.XPBUTTONHELP = 1;
    } else if (state == 3) {
        g.XPWNAME = "Defragmenting Drive C";
        g.XPBUTTONMIN = 1;
        // View 3 differs from views 0 and 2 only here: maximise is 1 instead of -1.
        g.XPBUTTONMAX = 1;
    } else if (state == -1) {
        // -1 is the value start_defragmenter in the command bank stores while the drive choice is
        // open. Only the title is added, so no caption button is assigned until the view changes.
        g.XPWNAME = "Defragmenting Drive C";
    }
}

// Window 24, the browser: the title names the page once it is shown.
void describe_browser(Game& g, double state) {
    // Icon, buttons and taskbar flag do not depend on the page, so they are set for any state.
    g.XPICOP = 41;
    g.XPBUTTONMIN = 1;
    g.XPBUTTONMAX = 1;
    g.XPTOBAR = 1;
    // At most one of these two tests can hold. Any other state keeps the title that the reset
    // left.
    if (state == 0) g.XPWNAME = "Microsoft Internet Explorer";
    if (state == 1) g.XPWNAME = "Microsoft Internet Explorer - Microsoft Internet Explorer";
}

// Window 31, the connection wizard: its installing pages grey the close box.
void describe_connection_wizard(Game& g, double state) {
    g.XPTOBAR = 1;
    // Takes pages 0 to 2, and any negative value as well. The titles change at pages 3 and 5, the
    // same limits at which open_connection_wizard changes the rectangle: page 4 gets the prompt's
    // rectangle there and "Installing Files" here. Keep the two in step when pages are added.
    if (state <= 2) {
        g.XPWNAME = "Internet Connection Wizard";
    } else if (state == 3) {
        g.XPWNAME = "Installing Files";
    } else if (state == 4) {
        g.XPWNAME = "Installing Files";
        // Pages 3 and 4 share a title and differ only in this value; page 3, which command 113
        // opens, keeps the close value from the reset.
        g.XPBUTTONCLOSE = 0;
    } else if (state == 5) {
        // Page 5, the notice that command 112 opens, goes back to the wizard's own title. There is
        // no branch after it, so a page 6 would get the taskbar flag and no title.
        g.XPWNAME = "Internet Connection Wizard";
        g.XPBUTTONCLOSE = 0;
    }
}

// Window 34, the mail, news and conferencing configuration pages.
void describe_configuration(Game& g, double state) {
    // Stays null when no page range matches, which lets the title and the close value be skipped
    // together.
    const char* title = nullptr;
    // The ranges follow one another from 0 to 13, and the commands that open this window store the
    // first page of a range: 0 for mail, 6 for news, 11 for NetMeeting. Command 59 stores 6, for
    // example, and so gets the news title. Moving a limit here means changing the state in
    // kStateCommands too.
    if (state >= 0 && state <= 5) title = "Internet Mail Configuration";
    else if (state >= 6 && state <= 10) title = "Internet News Configuration";
    else if (state == 11) title = "Microsoft NetMeeting";
    else if (state == 12 || state == 13) title = "Microsoft Internet User Location Service";
    // A page outside the ranges, such as 14, leaves the descriptor just as the reset made it.
    if (!title) return;
    g.XPWNAME = title;
    // All the pages share this close value. Unlike the other three describe functions, this one
    // sets neither an icon nor the taskbar flag.
    g.XPBUTTONCLOSE = -1;
}

}  // namespace

// Describes window w in the shared descriptor. The sub-state is read at the moment of the call, so
// MULTIP has to be set beforehand, as open_in_state does before it opens a window. Example:
// command 143 stores 19 in MULTIP[3]; a call with w = 3 then finds row 19, "Select Drive" with a
// help button.
void J95WEXT(Game& g, int w) {
    // Has to come first, because the describe functions assign only the fields they need. Without
    // it, the browser's icon 41 would still be there when window 34, which sets no icon, is
    // described next.
    reset_descriptor(g);

    // A window whose look follows its sub-state reads it as a number (a text reads as 0).
    switch (w) {
        case 3:
            // The w column of this table is a variant, not a window: its row 8 is the copying box,
            // while window 8 is the defragmenter. Variants 17, 34 and 35 have no row, and for them
            // the reset descriptor stands.
            if (const DescriptorRow* r = find_descriptor_row(kDialogHostRows, g.MULTIP[3].num()))
                apply_descriptor_row(g, *r);
            break;
        // Windows 8, 24, 31 and 34 have no row in kFixedRows. Without its case here, each would
        // fall to the default branch, find nothing and stay without a title.
        case 8: describe_defragmenter(g, g.MULTIP[8].num()); break;
        case 24: describe_browser(g, g.MULTIP[24].num()); break;
        case 31: describe_connection_wizard(g, g.MULTIP[31].num()); break;
        case 34: describe_configuration(g, g.MULTIP[34].num()); break;
        default:
            // The fixed rows cover windows 0 to 64 except the five handled above and 38 and 40: 65
            // - 7 = 58, the count asserted below the tables. For a number without a row nothing is
            // applied. A new row needs the asserted count raised with it.
            if (const DescriptorRow* r = find_descriptor_row(kFixedRows, w)) apply_descriptor_row(g, *r);
            break;
    }
    // Stays after the switch so that it runs on the finished descriptor, whichever branch filled
    // it. It also runs when no row was found, and then works from the reset values.
    copy_caption_buttons(g, w);
}

}  // namespace rd
