#include "ed95/windows/content.h"

#include "core/content_rows.h"
#include "core/game.h"
#include "family/classic/classic.h"
#include "ed95/shell/window_frame.h"
#include "ed95/windows/calculator.h"
#include "ed95/windows/dialogs/dialogs.h"
#include "ed95/windows/find_and_movie.h"
#include "ed95/windows/flows/flows.h"
#include "ed95/windows/folders/fixed_folder_windows.h"
#include "ed95/windows/folders/folder_windows.h"
#include "ed95/windows/minesweeper.h"
#include "ed95/windows/ms_dos_prompt.h"
#include "ed95/windows/paint.h"
#include "ed95/windows/program_windows.h"
#include "ed95/windows/solitaire.h"

namespace rd {

namespace {

// clang-format off
constexpr ContentRow kFirstLink[] = {
    {.w = 0,  .paint = paint_welcome},        // Welcome
    {.w = 1,  .paint = paint_system_properties}, // System Properties
    {.w = 2,  .paint = paint_folder_window},  // My Computer
    {.w = 4,  .paint = paint_folder_window},  // Printers
    {.w = 5,  .paint = paint_folder_window},  // Control Panel
    {.w = 6,  .paint = paint_folder_window},  // (C:)
    {.w = 7,  .paint = paint_scandisk},       // ScanDisk
    {.w = 8,  .paint = paint_defragmenter},   // Disk Defragmenter
    {.w = 9,  .paint = paint_run_box},        // Run
    {.w = 10, .paint = paint_display_properties}, // Display Properties
    {.w = 11, .paint = paint_folder_window},  // HyperTerminal folder
    {.w = 12, .paint = paint_accessory},      // Imaging
    {.w = 13, .paint = paint_accessory},      // New Connection - HyperTerminal
    {.w = 14, .paint = paint_calculator},     // Calculator
    {.w = 15, .paint = paint_ms_dos_prompt},  // MS-DOS Prompt
    {.w = 16, .paint = paint_accessory},      // Phone Dialer
    {.w = 17, .paint = paint_paint},          // Paint
    {.w = 18, .paint = paint_accessory},      // Notepad
    {.w = 19, .paint = paint_accessory},      // WordPad
    {.w = 20, .paint = paint_printer_wizard}, // Add Printer Wizard
    {.w = 21, .paint = paint_copying_files},  // Copying Files
    {.w = 22, .paint = paint_shut_down},      // Shut Down Windows
    {.w = 23, .paint = paint_exploring_c},    // Exploring - (C:)
    {.w = 24, .paint = paint_internet_explorer}, // Internet Explorer
    {.w = 25, .paint = paint_folder_window},  // Online Services
    {.w = 34, .paint = paint_configuration_wizard}, // mail, news and conferencing configuration
    {.w = 35, .paint = paint_internet_mail}, // Internet Mail
};

constexpr ContentRow kSecondLink[] = {
    {.w = 26, .paint = paint_recycle_bin},    // Recycle Bin
    {.w = 27, .paint = paint_inbox_setup},    // Inbox Setup Wizard
    {.w = 28, .paint = paint_network_setup},  // The Microsoft Network setup
    {.w = 29, .paint = paint_folder_window},  // Program Files
    {.w = 30, .paint = paint_windows_folder}, // Windows
    {.w = 31, .paint = paint_internet_wizard}, // Internet Connection Wizard
    {.w = 32, .paint = paint_solitaire},      // Solitaire
    {.w = 33, .paint = paint_minesweeper},    // Minesweeper
    {.w = 36, .paint = paint_internet_news}, // Internet News
    {.w = 39, .paint = paint_modem_wizard},   // Install New Modem
    {.w = 41, .paint = paint_folder_window},  // Accessories
    {.w = 42, .paint = paint_folder_window},  // Internet Explorer folder
    {.w = 43, .paint = paint_folder_window},  // Received Files (empty)
    {.w = 44, .paint = paint_folder_window},  // Online Services under Program Files
    {.w = 45, .paint = paint_folder_window},  // Aol
    {.w = 46, .paint = paint_folder_window},  // CompuServe
    {.w = 47, .paint = paint_folder_window},  // The Microsoft Network
    {.w = 48, .paint = paint_folder_window},  // Temp
    {.w = 49, .paint = paint_folder_window},  // Mos (empty)
    {.w = 50, .paint = paint_folder_window},  // MosBin (empty)
    {.w = 51, .paint = paint_folder_window},  // Win (empty)
    {.w = 52, .paint = paint_folder_window},  // WinHelp (empty)
    {.w = 53, .paint = paint_folder_window},  // WinSys (empty)
    {.w = 54, .paint = paint_folder_window},  // Windows Messaging
    {.w = 55, .paint = paint_folder_window},  // ICW-Internet Connection Wizard
    {.w = 56, .paint = paint_folder_window},  // NetMeeting folder
};

constexpr ContentRow kThirdLink[] = {
    {.w = 37, .paint = paint_netmeeting}, // NetMeeting
    {.w = 57, .paint = paint_folder_window},  // At&t
    {.w = 58, .paint = paint_accessory},      // Media Player
    {.w = 59, .paint = paint_accessory},      // CD Player
    {.w = 60, .paint = paint_accessory},      // ActiveMovie Settings
    {.w = 61, .paint = paint_find},           // Find: All files
    {.w = 62, .paint = paint_taskbar_properties}, // Taskbar Properties
    {.w = 63, .paint = paint_activemovie},    // ActiveMovie control
    {.w = 64, .paint = paint_newsgroups}, // Newsgroups
};
// clang-format on

}  // namespace

void J95CON(Game& g, int) {
    if (g.window == kDialogHost) J95CONM3(g);
    else if (!paint_content_row(kFirstLink, g)) J95CON2(g);
}

void J95CON2(Game& g) {
    if (!paint_content_row(kSecondLink, g)) J95CON3(g);
}

void J95CON3(Game& g) { paint_content_row(kThirdLink, g); }

void J95CONM3(Game& g) { paint_dialog_host(g); }

void J95CONC(Game& g, int kind) { paint_card_dialog(g, kind); }

}  // namespace rd
