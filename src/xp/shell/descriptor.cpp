/*
 * Describes a window, with its title, icon, caption buttons and taskbar slot, by copying constant
 * rows into the descriptor fields of Game. JXPWEXT resets those fields, applies the row found by
 * window number, then lets the window's page or variant in MULTIP refine it, and copies the
 * caption buttons last. The explorer rows are a table of their own because explorer_window_xp also
 * uses it to tell folder windows from the rest.
 */
#include "xp/shell/descriptor.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/descriptor_table.h"
#include "core/game.h"

namespace rd {

namespace {

// Every explorer window has minimise, maximise, close and a taskbar slot.
// clang-format off
constexpr DescriptorRow kExplorerRows[] = {
    {.w = 0,  .title = "My Computer",          .icon = 0,  .min = 1, .max = 1, .taskbar = 1},
    {.w = 1,  .title = "My Documents",         .icon = 1,  .min = 1, .max = 1, .taskbar = 1},
    {.w = 2,  .title = "My Music",             .icon = 3,  .min = 1, .max = 1, .taskbar = 1},
    {.w = 3,  .title = "My Pictures",          .icon = 4,  .min = 1, .max = 1, .taskbar = 1},
    {.w = 4,  .title = "My Sample Pictures",   .icon = 5,  .min = 1, .max = 1, .taskbar = 1},
    {.w = 5,  .title = "Recycle Bin",          .icon = 6,  .min = 1, .max = 1, .taskbar = 1},
    {.w = 6,  .title = "Control Panel",        .icon = 8,  .min = 1, .max = 1, .taskbar = 1},
    {.w = 15, .title = "Search Results",       .icon = 23, .min = 1, .max = 1, .taskbar = 1},
    {.w = 16, .title = "Local Disk (C:)",      .icon = 25, .min = 1, .max = 1, .taskbar = 1},
    {.w = 25, .title = "Printers and Faxes",   .icon = 20, .min = 1, .max = 1, .taskbar = 1},
    {.w = 26, .title = "Scanners and Cameras", .icon = 19, .min = 1, .max = 1, .taskbar = 1},
    {.w = 28, .title = "Network Connections",  .icon = 22, .min = 1, .max = 1, .taskbar = 1},
    {.w = 30, .title = "My Network Places",    .icon = 42, .min = 1, .max = 1, .taskbar = 1},
    {.w = 31, .title = "Desktop",              .icon = 7,  .min = 1, .max = 1, .taskbar = 1},
    {.w = 33, .title = "Shared Documents",     .icon = 5,  .min = 1, .max = 1, .taskbar = 1},
};

// Windows 8 and 14 have just their number here because their titles come from the variant tables
// below. Windows 19 and 24 are left out, since their whole row depends on the page.
constexpr DescriptorRow kOtherRows[] = {
    {.w = 7,  .title = "Minesweeper",                  .icon = 9,  .min = 1, .max = -1,            .taskbar = 1},
    {.w = 8},
    {.w = 9,  .title = "Calculator",                   .icon = 2,  .min = 1, .max = -1,            .taskbar = 1},
    {.w = 10, .title = "System Properties",                                              .help = 1},
    {.w = 11, .title = "Solitaire",                    .icon = 10, .min = 1, .max = 1,             .taskbar = 1},
    {.w = 12, .title = "Untitled - Notepad",           .icon = 11, .min = 1, .max = 1,             .taskbar = 1},
    {.w = 13, .title = "Windows Messenger",            .icon = 12, .min = 1, .max = 1,             .taskbar = 1},
    {.w = 14},
    {.w = 17, .title = "Untitled - Paint",             .icon = 13, .min = 1, .max = 1,             .taskbar = 1},
    {.w = 18, .title = "Run",                                                            .help = 1},
    {.w = 20, .title = "System Configuration Utility", .icon = 15,                                 .taskbar = 1},
    {.w = 21, .title = "Registry Editor",              .icon = 16, .min = 1, .max = 1,             .taskbar = 1},
    {.w = 22, .title = "C:\\WINDOWS\\system32\\cmd.exe", .icon = 17, .min = 1, .max = 1,           .taskbar = 1},
    {.w = 23, .title = "Local Disk (C:) Properties",                                     .help = 1},
    {.w = 27, .title = "Windows XP Tour",              .icon = 21},
    {.w = 29, .title = "Document - Wordpad",           .icon = 24, .min = 1, .max = 1,             .taskbar = 1},
    {.w = 32},
};

// The DirectX tool greys its close box on its first page.
constexpr DescriptorRow kDirectXFirstPage = {.w = 19, .title = "DirectX Diagnostic Tool",            .close = 0,                     .taskbar = 1};
// Applied when MULTIP[19] is above 0; page 0 takes the row before it.
constexpr DescriptorRow kDirectXLater     = {.w = 19, .title = "DirectX Diagnostic Tool", .icon = 14, .min = 1, .max = -1,           .taskbar = 1};
// The media player's first pages have a fixed frame; from page 7 it is the full player.
constexpr DescriptorRow kPlayerFirstPages = {.w = 24, .title = "Windows Media Player 9 Series", .icon = 18,                       .taskbar = 1};
constexpr DescriptorRow kPlayerFull       = {.w = 24, .title = "Windows Media Player",          .icon = 18, .min = 1, .max = 1,  .taskbar = 1};

// Window 8, the About box, by MULTIP[8] (w holds the variant).
constexpr DescriptorRow kAboutRows[] = {
    {.w = 0, .title = "About Calculator"},
    {.w = 1, .title = "About Windows"},
    {.w = 2, .title = "About Notepad"},
    {.w = 3, .title = "About Solitaire"},
};

// Window 14, the dialog that several programs share, by MULTIP[14].
constexpr DescriptorRow kSharedDialogRows[] = {
    {.w = 0,  .title = ".NET Messenger Service"},
    {.w = 1,  .title = "Windows Messenger"},
    {.w = 2,  .title = "About Windows Messenger"},
    {.w = 3,  .title = "Windows Media Configuration Manager"},
    {.w = 4,  .title = "Internet Properties",                 .help = 1},
    {.w = 5,  .title = "Internet Properties",                 .help = 1},
    {.w = 6,  .title = "Internet Properties",                 .help = 1},
    {.w = 7,  .title = "Internet Properties",                 .help = 1},
    {.w = 8,  .title = "Internet Properties",                 .help = 1},
    {.w = 9,  .title = "Internet Properties",                 .help = 1},
    {.w = 10, .title = "Internet Properties",                 .help = 1},
    {.w = 11, .title = "Select Card Back",                    .help = 1},
    {.w = 12, .title = "Options",                             .help = 1},
    {.w = 13, .title = "Insert disk"},
    {.w = 14, .title = "Insert disk"},
};
// clang-format on
static_assert(std::size(kExplorerRows) + std::size(kOtherRows) + 2 == kLastWindowXp + 1, "windows 0 to 33, with 19 and 24 by their page");
// Checks the count alone. Rows are found by their w, which holds the variant here, so a variant
// the command bank passes, such as 13 for "Insert disk", needs a row with that number.
static_assert(std::size(kSharedDialogRows) == 15, "variants 0 to 14");

// With no matching row the descriptor stays as the steps before left it, so an unknown variant
// keeps the blank title of the base row.
void apply_variant(Game& g, std::span<const DescriptorRow> rows, double variant) {
    if (const DescriptorRow* r = find_descriptor_row(rows, variant)) apply_descriptor_row(g, *r);
}

}  // namespace

// Being listed in kExplorerRows is what makes a window an explorer window; adding a row there
// changes this answer as well.
bool explorer_window_xp(int w) {
    return std::any_of(std::begin(kExplorerRows), std::end(kExplorerRows), [w](const DescriptorRow& r) { return r.w == w; });
}

// The order matters: each step may overwrite what the one before it wrote, from the general row to
// the special case.
void JXPWEXT(Game& g, double n) {
    // Comes first so that a number without a row ends with the reset values and not with those of
    // the window described before.
    reset_descriptor(g);
    const int w = static_cast<int>(n);
    // Lets through whole numbers from 0 to 33, which also keeps w a valid index for MULTIP below.
    // A code with a fraction such as 14.11 is cut to 14, differs from n and skips the rows, but
    // its whole part still reaches copy_caption_buttons.
    if (w == n && w >= 0 && w <= kLastWindowXp) {
        if (const DescriptorRow* r = find_descriptor_row(kExplorerRows, n)) {
            apply_descriptor_row(g, *r);
            // Pane 2 is the folder tree, which command 90 sets before it opens My Documents. The
            // icon must be replaced after the row is applied, or the row's own icon would win.
            if (g.MULTIPSRCH[w].equals(2)) g.XPICOP = kFolderTreeIconXp;
        }
        // No window stands in both tables, so for an explorer window this finds nothing and
        // changes nothing.
        apply_variant(g, kOtherRows, n);
        switch (w) {
            // The variant's row goes on top of the nearly blank one just applied: MULTIP[8] at 2
            // gives "About Notepad".
            case kAboutBoxXp: apply_variant(g, kAboutRows, g.MULTIP[w].num()); break;
            case kSharedDialogXp: apply_variant(g, kSharedDialogRows, g.MULTIP[w].num()); break;
            // These two windows have no base row, so one of their two rows is applied whatever the
            // page.
            case kDirectXXp: apply_descriptor_row(g, g.MULTIP[w].num() > 0 ? kDirectXLater : kDirectXFirstPage); break;
            case kMediaPlayerXp:
                apply_descriptor_row(g, g.MULTIP[w].num() >= kFullPlayerPageXp ? kPlayerFull : kPlayerFirstPages);
                break;
            // The error box takes its title from the text kept for the Run box, not from its own
            // entry, so that text must still be there when the box is described.
            case kRunErrorBoxXp: g.XPWNAME = g.MULTIP[kRunBoxXp].str(); break;
            default: break;
        }
    }
    // The shared dialog's close codes carry its variant in hundredths.
    copy_caption_buttons(g, static_cast<int>(std::floor(n)));
}

}  // namespace rd
