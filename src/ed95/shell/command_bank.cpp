#include "ed95/shell/command_bank.h"

#include <algorithm>
#include <iterator>

#include "core/default_geometry.h"
#include "core/editions.h"
#include "core/engines/card_window.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "core/menu_layout.h"
#include "core/window_menu.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/shell/menus.h"
#include "ed95/windows/content.h"
#include "ed95/windows/flows/waiting_variants.h"
#include "platform/rect.h"

namespace rd {

namespace {

// Commands that open one window where and as it was left.
struct OpenCommand {
    int n;
    int w;
};

// Commands that give a window its sub-state (MULTIP) and rectangle, then open
// it: the dialog host's variants and the pages the wizards open on.
struct StateCommand {
    int n;
    int w;
    int state;
    Rect rect;
};

// clang-format off
constexpr OpenCommand kOpenCommands[] = {
    {.n = 21, .w = 24},  // Programs, Internet Tools: "Internet Explorer"; desktop: The Internet
    {.n = 22, .w = 15},  // Programs: "MS-DOS Prompt"
    {.n = 23, .w = 23},  // Programs: "Windows Explorer"
    {.n = 24, .w = 14},  // Accessories: "Calculator"
    {.n = 25, .w = 11},  // Accessories: "HyperTerminal"
    {.n = 26, .w = 12},  // Accessories: "Imaging"
    {.n = 27, .w = 18},  // Accessories: "Notepad"
    {.n = 28, .w = 17},  // Accessories: "Paint"
    {.n = 29, .w = 16},  // Accessories: "Phone Dialer"
    {.n = 30, .w = 19},  // Accessories: "WordPad"
    {.n = 31, .w = 7},   // System Tools: "ScanDisk"
    {.n = 33, .w = 22},  // Start menu: Shut Down
    {.n = 34, .w = 5},   // Settings, My Computer: "Control Panel"
    {.n = 35, .w = 4},   // Settings, My Computer, Control Panel: "Printers"
    {.n = 36, .w = 2},   // desktop: My Computer
    {.n = 37, .w = 6},   // My Computer: "(C:)"
    {.n = 38, .w = 1},   // Control Panel: "System"
    {.n = 39, .w = 10},  // Control Panel: "Display"; desktop menu: "Properties"
    {.n = 40, .w = 9},   // Start menu: Run
    {.n = 43, .w = 25},  // desktop: the Online Services folder
    {.n = 44, .w = 26},  // desktop: Recycle Bin
    {.n = 45, .w = 27},  // desktop: Inbox, and the Inbox copy when it is skipped
    {.n = 46, .w = 28},  // desktop: The Microsoft Network
    {.n = 47, .w = 29},  // (C:): "Program Files"
    {.n = 48, .w = 30},  // (C:): "Windows"
    {.n = 50, .w = 15},  // (C:): "Command", the command prompt
    {.n = 51, .w = 32},  // Games: "Solitaire"
    {.n = 52, .w = 33},  // Games: "Minesweeper"
    {.n = 53, .w = 35},  // Programs: "Internet Mail"
    {.n = 54, .w = 36},  // Programs: "Internet News"
    {.n = 55, .w = 37},  // Programs: "Microsoft NetMeeting"
    {.n = 86, .w = 58},  // Multimedia: "Media Player"
    {.n = 87, .w = 59},  // Multimedia: "CD Player"
    // The windows the fixed rows do not open, for the places named in the header.
    {.n = kCommandWelcome,                .w = 0},
    {.n = kCommandNewConnection,          .w = 13},
    {.n = kCommandAccessoriesFolder,      .w = 41},
    {.n = kCommandIcwFolder,              .w = 55},
    {.n = kCommandInternetExplorerFolder, .w = 42},
    {.n = kCommandNetMeetingFolder,       .w = 56},
    {.n = kCommandOnlineServicesFolder,   .w = 44},
    {.n = kCommandMsnFolder,              .w = 47},
    {.n = kCommandMessagingFolder,        .w = 54},
    {.n = kCommandReceivedFilesFolder,    .w = 43},
    {.n = kCommandAolFolder,              .w = 45},
    {.n = kCommandAttFolder,              .w = 57},
    {.n = kCommandCompuServeFolder,       .w = 46},
    {.n = kCommandTempFolder,             .w = 48},
    {.n = kCommandMosFolder,              .w = 49},
    {.n = kCommandMosBinFolder,           .w = 50},
    {.n = kCommandWinFolder,              .w = 51},
    {.n = kCommandWinHelpFolder,          .w = 52},
    {.n = kCommandWinSysFolder,           .w = 53},
    {.n = kCommandActiveMovieSettings,    .w = 60},
    {.n = kCommandFindFiles,              .w = 61},
    {.n = kCommandTaskbarProperties,      .w = 62},
    {.n = kCommandActiveMovieControl,     .w = 63},
    {.n = kCommandNewsgroups,             .w = 64},
};

// The rectangles hold each variant's buttons; the message boxes sit about the
// middle of the desktop.
constexpr Rect kDriveMessage     = Rect::sized(228, 186, 156, 107);
constexpr Rect kHyperTerminalBox = Rect::sized(50, 79, 285, 89);
constexpr Rect kWizardMessage    = Rect::sized(97, 120, 285, 105);
constexpr Rect kMsnMessage       = Rect::sized(90, 110, 300, 120);

// The configuration wizards' pages reach x + 336 and their buttons y + 227.
constexpr int kConfigurationWizard = 34;
constexpr Rect kConfigurationPages = Rect::sized(67, 50, 346, 236);

// The Internet Connection Wizard: pages 0-2 reach x + 356 and y + 269, the
// installing prompt (3, 4) x + 180 and y + 107, the notice (5) x + 201 and y + 114.
constexpr int kConnectionWizard = 31;
constexpr Rect kConnectionPages  = Rect::sized(58, 28, 364, 277);
constexpr Rect kConnectionPrompt = Rect::sized(123, 109, 234, 117);
constexpr Rect kConnectionNotice = Rect::sized(66, 107, 347, 122);

constexpr StateCommand kStateCommands[] = {
    {.n = kCommandMailConfiguration, .w = kConfigurationWizard, .state = 0,  .rect = kConfigurationPages},
    {.n = kCommandNewsConfiguration, .w = kConfigurationWizard, .state = 6,  .rect = kConfigurationPages},
    {.n = kCommandNetMeetingSetup,   .w = kConfigurationWizard, .state = 11, .rect = kConfigurationPages},
    {.n = 100, .w = kDialogHost, .state = 0,  .rect = kDriveMessage},                    // "3 1/2 Floppy (A:)"
    {.n = 101, .w = kDialogHost, .state = 1,  .rect = kDriveMessage},                    // "(D:)"
    {.n = 102, .w = kDialogHost, .state = 16, .rect = Rect::sized(90,  110, 300, 111)},  // the browser's message
    {.n = 103, .w = kDialogHost, .state = 7,  .rect = Rect::sized(125, 120, 230, 108)},  // "Insert Disk"
    {.n = 104, .w = kDialogHost, .state = 8,  .rect = Rect::sized(67,  110, 345, 110)},  // "Copying Files..."
    {.n = 105, .w = kDialogHost, .state = 9,  .rect = Rect::sized(130, 120, 216,  99)},  // "Printer Name"
    {.n = 106, .w = kDialogHost, .state = 18, .rect = Rect::sized(120, 130, 240,  89)},  // defragmenting done
    {.n = 108, .w = kDialogHost, .state = 20, .rect = Rect::sized(131, 130, 218,  83)},  // "Are you sure?"
    {.n = 109, .w = kDialogHost, .state = 21, .rect = Rect::sized(121, 130, 238,  89)},  // not installing the online network
    {.n = 110, .w = kDialogHost, .state = 22, .rect = Rect::sized(121, 130, 238,  89)},  // leaving the Connection Wizard
    {.n = 111, .w = kDialogHost, .state = 23, .rect = Rect::sized(91,  110, 298, 122)},  // "Internet Setup Wizard"
    {.n = 112, .w = kConnectionWizard, .state = 5, .rect = kConnectionNotice},           // the wizard's failure notice
    {.n = 113, .w = kConnectionWizard, .state = 3, .rect = kConnectionPrompt},           // "Installing Files"
    // The variants of the flows that lead to them (their windows' own presses).
    {.n = 114, .w = kDialogHost, .state = 2,  .rect = Rect::sized(0,   0,   276, 315)},  // (C:) Properties, General
    {.n = 115, .w = kDialogHost, .state = 3,  .rect = Rect::sized(0,   0,   276, 315)},  // (C:) Properties, Tools
    {.n = 116, .w = kDialogHost, .state = 4,  .rect = Rect::sized(74,  60,  221, 252)},  // ScanDisk's results
    {.n = 117, .w = kDialogHost, .state = 5,  .rect = Rect::sized(161, 79,  172, 203)},  // the defragmenter's legend
    {.n = 118, .w = kDialogHost, .state = 6,  .rect = Rect::sized(89,  75,  349, 261)},  // the dialer's first start
    {.n = 119, .w = kDialogHost, .state = 10, .rect = kHyperTerminalBox},                // HyperTerminal without a modem
    {.n = 120, .w = kDialogHost, .state = 11, .rect = Rect::sized(50,  79,  249, 220)},  // New Connection's name
    {.n = 121, .w = kDialogHost, .state = 12, .rect = Rect::sized(50,  79,  221, 220)},  // its phone number
    {.n = 122, .w = kDialogHost, .state = 13, .rect = Rect::sized(50,  20,  258, 300)},  // its port
    {.n = 123, .w = kDialogHost, .state = 14, .rect = kHyperTerminalBox},
    {.n = 124, .w = kDialogHost, .state = 15, .rect = kHyperTerminalBox},
    {.n = 125, .w = kDialogHost, .state = 24, .rect = kWizardMessage},                   // the mail configuration's boxes
    {.n = 126, .w = kDialogHost, .state = 25, .rect = kWizardMessage},
    {.n = 127, .w = kDialogHost, .state = 26, .rect = kWizardMessage},
    {.n = 128, .w = kDialogHost, .state = 27, .rect = kWizardMessage},
    {.n = 129, .w = kDialogHost, .state = 28, .rect = kWizardMessage},
    {.n = 130, .w = kDialogHost, .state = 29, .rect = kWizardMessage},
    {.n = 131, .w = kDialogHost, .state = 30, .rect = kWizardMessage},                   // the news configuration's boxes
    {.n = 132, .w = kDialogHost, .state = 31, .rect = kWizardMessage},
    {.n = 133, .w = kDialogHost, .state = 32, .rect = kWizardMessage},
    {.n = 134, .w = kDialogHost, .state = 33, .rect = kWizardMessage},
    {.n = 135, .w = kDialogHost, .state = 36, .rect = kMsnMessage},                      // the online network's setup
    {.n = 136, .w = kDialogHost, .state = 37, .rect = kMsnMessage},
    {.n = 137, .w = kDialogHost, .state = 38, .rect = Rect::sized(115, 70,  250, 220)},  // its connection settings
    {.n = 138, .w = kDialogHost, .state = 39, .rect = kMsnMessage},
    {.n = 139, .w = kDialogHost, .state = 40, .rect = kWizardMessage},                   // NetMeeting's setup
    {.n = 140, .w = kDialogHost, .state = 41, .rect = kWizardMessage},                   // Internet News
    {.n = 141, .w = kDialogHost, .state = 42, .rect = kWizardMessage},
    {.n = 142, .w = kDialogHost, .state = 43, .rect = Rect::sized(90,  60,  300, 130)},  // the browser's "Open"
    // The defragmenter's drive choice on its own: command 32 shows it, and
    // shows it through this row when it had to wait behind another question.
    {.n = kCommandSelectDrive, .w = kDialogHost, .state = 19, .rect = Rect::sized(129, 100, 222, 139)},
};
// clang-format on

// The defragmenter's start: its window at 0 % behind the drive choice.
constexpr int kDefragmenter = 8;
constexpr Rect kDefragmenterStart = Rect::sized(52, 117, 283, 117);
constexpr int kDefragmenterWaiting = -1;

constexpr int kCopyingFiles = 21;
constexpr int kAddPrinterWizard = 20;
constexpr int kInstallNewModem = 39;
constexpr int kCardGame = 32;

// The card game's child dialogs: buttons end 182 and 150 px below their tops.
constexpr int kCardBacks = 1, kCardOptions = 2;
constexpr int kCardBacksW = 263, kCardBacksH = 190;
constexpr int kCardOptionsW = 256, kCardOptionsH = 158;

void close_menus(Game& g) {
    close_menu_levels(g);
    g.global._program = 0;
}

template <class Row, size_t N>
const Row* find_command(const Row (&table)[N], int n) {
    const auto it = std::find_if(std::begin(table), std::end(table), [n](const Row& r) { return r.n == n; });
    return it == std::end(table) ? nullptr : &*it;
}

void open_in_state(Game& g, const StateCommand& c) {
    if (c.w == kDialogHost && request_must_wait(g, c.state)) {
        wait_for_host(g, c.n);
        return;
    }
    set_window_rect(g, c.w, c.rect);
    g.MULTIP[c.w].set(static_cast<double>(c.state));
    J95PROGOPENER(g, c.w);
}

// A wizard opened from closed starts at its first page; an open one is only
// brought forward.
void open_wizard(Game& g, int w) {
    if (!is_listed(g, w)) g.MULTIP[w].set(0.0);
    J95PROGOPENER(g, w);
}

// Command 2: a dialog opened afresh shows the back in use, not one chosen
// earlier and cancelled.
void card_backs(Game& g) {
    g.JXPSOLTMPBCK = 0;
    open_card_dialog(g, kCardGame, kCardBacks, kCardBacksW, kCardBacksH, "Select Card Back");
}

// Command 3: likewise the options in force.
void card_options(Game& g) {
    g.JXPSOLTMPDCKMO = -1;
    g.JXPSOLTMPSCOREMO = -1;
    g.JXPSOLTMPTIMEMO = -1;
    g.JXPSOLTMPSTATUSB = -1;
    g.JXPSOLTMPOUTDRAG = -1;
    open_card_dialog(g, kCardGame, kCardOptions, kCardOptionsW, kCardOptionsH, "Options");
}

// Command 32: the defragmenter waits at 0 % while the drive is chosen.
void start_defragmenter(Game& g) {
    set_window_rect(g, kDefragmenter, kDefragmenterStart);
    g.MULTIP[kDefragmenter].set(static_cast<double>(kDefragmenterWaiting));
    g.MULTIP2[kDefragmenter].set(0.0);
    g.J95Pause = 0;
    J95PROGOPENER(g, kDefragmenter);
    open_in_state(g, *find_command(kStateCommands, kCommandSelectDrive));
}

// Command 42: the copy counts its 50 frames again.
void start_copying(Game& g) {
    g.MULTIP[kCopyingFiles].set(0.0);
    g.MULTIP2[kCopyingFiles].set(0.0);
    J95PROGOPENER(g, kCopyingFiles);
}

// Command 49: the wizard opens at the page it was left on, in the rectangle
// that holds that page.
void open_connection_wizard(Game& g) {
    const double p = g.MULTIP[kConnectionWizard].num();
    if (p >= 5) set_window_rect(g, kConnectionWizard, kConnectionNotice);
    else if (p >= 3) set_window_rect(g, kConnectionWizard, kConnectionPrompt);
    else set_window_rect(g, kConnectionWizard, kConnectionPages);
    J95PROGOPENER(g, kConnectionWizard);
}

bool run_special(Game& g, int n) {
    switch (n) {
        case 1: JXPNGSOL(g); return true;
        case 2: card_backs(g); return true;
        case 3: card_options(g); return true;
        case 4: J95PROGCLOSER(g, kCardGame, kClose); return true;
        case 32: start_defragmenter(g); return true;
        case 41: open_wizard(g, kAddPrinterWizard); return true;
        case 42: start_copying(g); return true;
        case 49: open_connection_wizard(g); return true;
        case kCommandInstallNewModem: open_wizard(g, kInstallNewModem); return true;
        // The Vista desktop's windows act through its own closer, with its
        // own numbers; with no edition started the 95 closer stands in.
        default: return run_window_menu_command(g, n, J95PROGCLOSER);
    }
}

}  // namespace

void J95MCBANK(Game& g, int n) {
    if (n <= 0) return;
    if (open_start_cascade(g, n)) return;
    if (!run_special(g, n)) {
        if (const OpenCommand* c = find_command(kOpenCommands, n)) J95PROGOPENER(g, c->w);
        else if (const StateCommand* s = find_command(kStateCommands, n)) open_in_state(g, *s);
    }
    close_menus(g);
}

void set_window_rect(Game& g, int w, const Rect& r) {
    place_window(g, w, r);
    g.W31MX[w] = 0;
}

void show_waiting_variant(Game& g) {
    if (is_listed(g, kDialogHost)) return;
    if (const StateCommand* c = find_command(kStateCommands, take_waiting_request(g))) open_in_state(g, *c);
}

int variant_command(int variant) {
    for (const StateCommand& c : kStateCommands)
        if (c.w == kDialogHost && c.state == variant) return c.n;
    return 0;
}

}  // namespace rd
