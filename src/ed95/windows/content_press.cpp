#include "ed95/windows/content_press.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "ed95/windows/dialogs/dialogs.h"
#include "ed95/windows/folders/folder_windows.h"
#include "ed95/windows/program_windows.h"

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
    {.w = 4,  .run = press_folder_window},  // Printers
    {.w = 5,  .run = press_folder_window},  // Control Panel
    {.w = 6,  .run = press_folder_window},  // (C:)
    {.w = 10, .run = press_display_properties},  // Display Properties: its tab strip
    {.w = 11, .run = press_folder_window},  // HyperTerminal folder
    {.w = 22, .run = press_shut_down},      // Shut Down Windows: Yes and No
    {.w = 34, .run = press_configuration_wizard},  // the configuration wizards' buttons
    {.w = 35, .run = press_internet_mail},  // Internet Mail: its message and live buttons
    {.w = 36, .run = press_internet_news},  // Internet News: its setup and its newsgroups
    {.w = 37, .run = press_netmeeting},     // NetMeeting's splash asks for its setup
    {.w = 39, .run = press_modem_wizard},   // Install New Modem's buttons and ports
    {.w = 25, .run = press_folder_window},  // Online Services
    {.w = 29, .run = press_folder_window},  // Program Files
    {.w = 44, .run = press_folder_window},  // Online Services under Program Files
    {.w = 47, .run = press_folder_window},  // The Microsoft Network
    {.w = 48, .run = press_folder_window},  // its Temp folder
    {.w = 56, .run = press_folder_window},  // NetMeeting
    {.w = 64, .run = press_newsgroups},     // Newsgroups: its tabs, OK and Cancel
};
// clang-format on

}  // namespace

void run_content_press(Game& g, int w) {
    const auto it = std::find_if(std::begin(kPressBranches), std::end(kPressBranches),
                                 [w](const PressRow& r) { return r.w == w; });
    if (it != std::end(kPressBranches)) it->run(g, w);
}

}  // namespace rd
