/*
 * Fills the one window descriptor in Game from constant tables. JVIEXT resets it, finds the row by
 * window number, or by variant for the dialog host, applies the row, and last copies the caption
 * button codes to the window's own entries. As all windows share this descriptor, a caller must
 * run JVIEXT for its window before it reads fields such as XPNav. window_title_vista reads the
 * same rows without touching that state.
 */
#include "vista/shell/descriptor.h"

#include <algorithm>
#include <iterator>

#include "core/descriptor_table.h"
#include "core/game.h"

namespace rd {

namespace {

// Which parts of a Vista frame a window shows.
struct FrameSwitches {
    int explorer = 0;    // WEXP
    // 2 on pages, folders, Games and the browser, 1 on the wizard, 0 elsewhere.
    int back = 0;        // VIBCK
    int address = 0;     // VIABAR
    // 1 on folders, 2 on Games; the press code records clicks on the command bar and the
    // navigation pane only for 1.
    int nav = 0;         // XPNav
    int browser = 0;     // IEMODE
    int fullscreen = 0;  // XPFULLSCREEN
};

// A row in two halves: the part the core's apply_descriptor_row takes, and the Vista switches that
// apply writes itself.
struct VistaRow {
    DescriptorRow row;
    FrameSwitches frame;
};

// The frame families: each family's switches and buttons once, its windows
// with their titles and icons.
constexpr FrameSwitches kExplorerPage = {.explorer = 1, .back = 2, .address = 1};
constexpr FrameSwitches kExplorerFolder = {.explorer = 1, .back = 2, .address = 1, .nav = 1};
constexpr FrameSwitches kGamesFolder = {.explorer = 1, .back = 2, .address = 1, .nav = 2};
constexpr FrameSwitches kBrowser = {.explorer = 1, .back = 2, .address = 1, .browser = 1};
constexpr FrameSwitches kWizard = {.explorer = 1, .back = 1};
constexpr FrameSwitches kPlain = {};
constexpr FrameSwitches kFullScreen = {.fullscreen = 1};

// Fixes min, max and taskbar at 1; a window that differs, such as the connection wizard with max
// -1 and no taskbar value, is written out in the table.
constexpr VistaRow explorer(int w, const char* title, int icon, FrameSwitches frame) {
    return {{.w = w, .title = title, .icon = icon, .min = 1, .max = 1, .taskbar = 1}, frame};
}
constexpr VistaRow folder(int w, const char* title, int icon) { return explorer(w, title, icon, kExplorerFolder); }
constexpr VistaRow page(int w, const char* title, int icon) { return explorer(w, title, icon, kExplorerPage); }
constexpr VistaRow program(int w, const char* title, int icon, int max = 1) {
    return {{.w = w, .title = title, .icon = icon, .min = 1, .max = max, .taskbar = 1}, kPlain};
}
// Leaves min, max and taskbar at DescriptorRow's defaults; the icon is -1 for a dialog that names
// none.
constexpr VistaRow dialog(int w, const char* title, int icon = -1) { return {{.w = w, .title = title, .icon = icon}, kPlain}; }

// Window 32 is a second number for the Sample Music folder and shares its row.
constexpr int kSampleMusic = 15;
constexpr int kSampleMusicAgain = 32;

// clang-format off
constexpr VistaRow kRows[] = {
    folder(0,  "Computer",                   0),
    folder(10, "Local Disk (C:)",            8),
    folder(11, "Documents",                  1),
    folder(12, "Pictures",                   2),
    folder(13, "Sample Pictures",            6),
    folder(14, "Music",                      3),
    folder(kSampleMusic, "Sample Music",     6),
    folder(16, "Recently Changed",           31),
    folder(17, "Searches",                   32),
    folder(18, "Recent Documents",           31),
    folder(19, "Recent E-mail",              31),
    folder(20, "Recent Music",               31),
    folder(21, "Recent Pictures and Videos", 31),
    folder(22, "Shared By Me",               31),
    folder(23, "Public",                     6),
    folder(24, "Public Documents",           20),
    folder(25, "Public Downloads",           6),
    folder(26, "Public Music",               33),
    folder(27, "Public Pictures",            34),
    folder(28, "Public Videos",              34),
    folder(29, "Sample Videos",              6),
    folder(30, "Recorded TV",                6),
    folder(31, "Sample Media",               6),
    folder(56, "Recycle Bin",                12),
    folder(57, "Network",                    10),
    folder(kUserFolderVista, nullptr,        5),   // titled by the user's name

    page(1,  "Welcome Center",                  13),
    page(2,  "System",                          15),
    page(33, "User Accounts and Family Safety", 19),
    page(35, "Windows Update",                  36),
    page(36, "Control Panel",                   11),
    page(37, "Additional Options",              39),
    page(38, "Ease of Access",                  40),
    page(39, "Programs",                        41),
    page(40, "Clock, Language, and Region",     42),
    page(41, "System and Maintenance",          43),
    page(42, "Security",                        14),
    page(43, "Network and Internet",            44),
    page(44, "Appearance and Personalization",  45),
    page(45, "Hardware and Sound",              46),
    page(50, "Manage Accounts",                 19),

    explorer(55, "Games",                     55, kGamesFolder),
    explorer(54, "Windows Internet Explorer", 53, kBrowser),
    {{.w = kConnectWizardVista, .title = "Connect to the Internet", .icon = 28, .min = 1, .max = -1}, kWizard},

    program(kCalculatorVista, "Calculator", 25, -1),
    program(47, "Purble Place",             48),
    program(48, "InkBall",                  49),
    program(49, "Untitled - Notepad",       50),
    program(51, "Windows Help and Support", 38),
    program(52, "Document - Wordpad",       51),
    program(53, "Untitled - Paint",         52),

    dialog(kUserAccountControlVista, "User Account Control"),
    dialog(kRunBoxVista, "Run",             24),
    dialog(kDiskPropertiesVista, "Local Disk (C:) Properties", 47),

    {{.w = kFullScreenVista,  .title = "",                                         }, kFullScreen},
    {{.w = kMediaCenterVista, .title = "Windows Media Center", .icon = 19, .min = 1, .max = 1}, kFullScreen},
};

// The dialog host by MULTIP[4] (w holds the variant).
constexpr VistaRow kDialogHostRows[] = {
    dialog(1, "Windows Help and Support"),
    dialog(2, "Insert disk"),
    dialog(3, "Insert disk"),
    dialog(4, "Windows Movie Maker", 26),
    dialog(5, "The game is running in software rendering mode", 27),
    dialog(6, "Select Difficulty"),
    dialog(7, "Game Won"),
};
// clang-format on

const VistaRow* find_row(const VistaRow* first, const VistaRow* last, double key) {
    // The first match wins, and no match gives null. The key is a double, so a MULTIP value can be
    // passed as it is; as w is whole, a fractional key matches nothing.
    const VistaRow* it = std::find_if(first, last, [key](const VistaRow& r) { return r.row.w == key; });
    return it == last ? nullptr : it;
}

void apply(Game& g, const VistaRow& r) {
    apply_descriptor_row(g, r.row);
    g.WEXP = r.frame.explorer;
    g.VIBCK = r.frame.back;
    g.VIABAR = r.frame.address;
    g.XPNav = r.frame.nav;
    g.IEMODE = r.frame.browser;
    g.XPFULLSCREEN = r.frame.fullscreen;
}

}  // namespace

void JVIEXT(Game& g, int n) {
    // Comes before the lookup, so that a number without a row does not keep the switches of the
    // window loaded before.
    reset_descriptor(g);
    const int key = n == kSampleMusicAgain ? kSampleMusic : n;
    // With MULTIP[4] at 6 this finds "Select Difficulty", the variant that command 102 sets; at 0
    // it finds no row and the reset values stand.
    const VistaRow* r = n == kDialogHostVista
                            ? find_row(std::begin(kDialogHostRows), std::end(kDialogHostRows), g.MULTIP[n].num())
                            : find_row(std::begin(kRows), std::end(kRows), key);
    if (r) apply(g, *r);
    // The row's title is null, so the name comes from here, and after apply so that the row cannot
    // overwrite it.
    if (n == kUserFolderVista) g.XPWNAME = g.global._username;
    // Takes n and not key: window 32 borrows the row of 15 but must get the button codes in its
    // own entries.
    copy_caption_buttons(g, n);
}

std::string_view window_title_vista(int w) {
    const int key = w == kSampleMusicAgain ? kSampleMusic : w;
    // The dialog host is left out, as its title depends on MULTIP, which this function does not
    // receive.
    const VistaRow* r = w == kDialogHostVista ? nullptr : find_row(std::begin(kRows), std::end(kRows), key);
    // A string_view must not be built from a null pointer, so the user folder's null title is
    // tested first. The views point at string literals and stay valid for the whole run.
    return r && r->row.title ? std::string_view(r->row.title) : std::string_view();
}

}  // namespace rd
