#include "ed95/windows/content_press.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "ed95/windows/calculator.h"
#include "ed95/windows/dialogs/dialogs.h"
#include "ed95/windows/flows/flows.h"
#include "ed95/windows/folders/folder_windows.h"
#include "ed95/windows/minesweeper.h"
#include "ed95/windows/paint.h"
#include "ed95/windows/program_windows.h"
#include "ed95/windows/solitaire.h"

namespace rd {

namespace {

using PressBranch = void (*)(Game& g, int w);

struct PressRow {
    int w;
    PressBranch run;
};

// clang-format off
constexpr PressRow kPressBranches[] = {
    {.w = 1,  .run = press_system_properties},  // System Properties: its tab strip
    {.w = 2,  .run = press_folder_window},  // My Computer
    {.w = 3,  .run = press_dialog_host},    // the dialog host: its box's buttons
    {.w = 4,  .run = press_folder_window},  // Printers
    {.w = 5,  .run = press_folder_window},  // Control Panel
    {.w = 6,  .run = press_folder_window},  // (C:)
    {.w = 7,  .run = press_scandisk},       // ScanDisk: Start, Close, Cancel
    {.w = 8,  .run = press_defragmenter},   // Disk Defragmenter
    {.w = 10, .run = press_display_properties},  // Display Properties: its tab strip
    {.w = 11, .run = press_folder_window},  // HyperTerminal folder
    {.w = 14, .run = press_calculator},     // Calculator: its keys
    {.w = 20, .run = press_printer_wizard}, // Add Printer Wizard
    {.w = 22, .run = press_shut_down},      // Shut Down Windows: Yes and No
    {.w = 25, .run = press_folder_window},  // Online Services
    {.w = 27, .run = press_inbox_setup},    // Inbox Setup Wizard
    {.w = 28, .run = press_network_setup},  // The Microsoft Network setup
    {.w = 29, .run = press_folder_window},  // Program Files
    {.w = 31, .run = press_internet_wizard}, // Internet Connection Wizard
    {.w = 32, .run = press_solitaire},      // Solitaire: menu bar, cards, dialogs
    {.w = 33, .run = press_minesweeper},    // Minesweeper: every press to the field
    {.w = 34, .run = press_configuration_wizard},  // the configuration wizards' buttons
    {.w = 35, .run = press_internet_mail},  // Internet Mail: its message and live buttons
    {.w = 36, .run = press_internet_news},  // Internet News: its setup and its newsgroups
    {.w = 37, .run = press_netmeeting},     // NetMeeting's splash asks for its setup
    {.w = 39, .run = press_modem_wizard},   // Install New Modem's buttons and ports
    {.w = 44, .run = press_folder_window},  // Online Services under Program Files
    {.w = 47, .run = press_folder_window},  // The Microsoft Network
    {.w = 48, .run = press_folder_window},  // its Temp folder
    {.w = 56, .run = press_folder_window},  // NetMeeting
    {.w = 64, .run = press_newsgroups},     // Newsgroups: its tabs, OK and Cancel
};

constexpr PressRow kRightPressBranches[] = {
    {.w = 17, .run = right_press_paint},    // Paint: its colour box
};
// clang-format on

template <size_t N>
void run_row(const PressRow (&table)[N], Game& g, int w) {
    const auto it = std::find_if(std::begin(table), std::end(table), [w](const PressRow& r) { return r.w == w; });
    if (it != std::end(table)) it->run(g, w);
}

}  // namespace

void run_content_press(Game& g, int w) { run_row(kPressBranches, g, w); }

void run_content_right_press(Game& g, int w) { run_row(kRightPressBranches, g, w); }

}  // namespace rd
