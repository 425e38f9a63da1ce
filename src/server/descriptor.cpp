#include "server/descriptor.h"

#include <iterator>

#include "core/descriptor_table.h"
#include "core/game.h"
#include "server/windows.h"

namespace rd {

namespace {

// Every tool has a greyed maximise box: the tools keep the size they open
// with. The Remote Desktop message box has only its close box.
// clang-format off
constexpr DescriptorRow kServerRows[] = {
    {.w = kFileExplorerServer,  .title = "File Explorer",                          .icon = 3,  .min = 1, .max = -1},
    {.w = kPowerShellServer,    .title = "Windows PowerShell",                     .icon = 4,  .min = 1, .max = -1},
    {.w = kTaskManagerServer,   .title = "Task Manager",                           .icon = 5,  .min = 1, .max = -1},
    {.w = kPowerShellIseServer, .title = "Administrator: Windows PowerShell ISE",  .icon = 9,  .min = 1, .max = -1},
    {.w = kAdminToolsServer,    .title = "Administrative Tools",                   .icon = 10, .min = 1, .max = -1},
    {.w = kControlPanelServer,  .title = "Control Panel",                          .icon = 11, .min = 1, .max = -1},
    {.w = kRemoteDesktopServer, .title = "Remote Desktop Connection",              .icon = 12, .min = 1, .max = -1},
    {.w = kRemoteMessageServer, .title = "Remote Desktop Connection"},
    {.w = kEventViewerServer,   .title = "Event Viewer",                           .icon = 13, .min = 1, .max = -1},
};
// clang-format on
static_assert(std::size(kServerRows) == kLastWindowServer + 1, "windows 0 to 8");

// Only File Explorer has the quick-access toolbar before its title.
constexpr int kQuickAccessWindow = kFileExplorerServer;

}  // namespace

void J19WEXT(Game& g, int w) {
    reset_descriptor(g);
    g.XPTOOLS = 0;
    if (const DescriptorRow* r = find_descriptor_row(kServerRows, w)) apply_descriptor_row(g, *r);
    if (w == kQuickAccessWindow) g.XPTOOLS = 1;
    copy_caption_buttons(g, w);
}

int server_title_icon(int w) {
    const DescriptorRow* r = find_descriptor_row(kServerRows, w);
    return r ? r->icon : -1;
}

}  // namespace rd
