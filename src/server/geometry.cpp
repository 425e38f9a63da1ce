/*
 * Feeds the shared geometry code a table of opening rectangles keyed by ranges of window numbers,
 * then puts the sub-states of two windows back to their start. One row spans two windows, so eight
 * rows serve nine windows, which is why the row count can be checked against the last window's
 * number.
 */
#include "server/geometry.h"

#include <iterator>

#include "core/default_geometry.h"
#include "core/game.h"
#include "server/windows.h"

namespace rd {

namespace {

// clang-format off
constexpr GeometryRow kDefaultGeometry[] = {
    {.first = kFileExplorerServer,  .last = kFileExplorerServer,  .box = Rect::sized(13,  75,  774, 451)},
    {.first = kPowerShellServer,    .last = kPowerShellServer,    .box = Rect::sized(7,   0,   786, 552)},
    {.first = kTaskManagerServer,   .last = kTaskManagerServer,   .box = Rect::sized(218, 118, 365, 365)},
    {.first = kPowerShellIseServer, .last = kPowerShellIseServer, .box = Rect::sized(190, 183, 420, 234)},  // its splash
    {.first = kAdminToolsServer,    .last = kControlPanelServer,  .box = Rect::sized(-1,  -1,  802, 560)},  // the screen above the taskbar
    {.first = kRemoteDesktopServer, .last = kRemoteDesktopServer, .box = Rect::sized(196, 173, 406, 246)},
    {.first = kRemoteMessageServer, .last = kRemoteMessageServer, .box = Rect::sized(152, 226, 496, 137)},
    {.first = kEventViewerServer,   .last = kEventViewerServer,   .box = Rect::sized(7,   2,   786, 551)},
};
// clang-format on
static_assert(std::size(kDefaultGeometry) == kLastWindowServer, "windows 0 to 8, 4 and 5 sharing a row");

}  // namespace

void J19PROGRAMS(Game& g) {
    apply_default_geometry(g, kDefaultGeometry, 0);
    // A string, because the typed field of window 6 edits this same value; the message box's state
    // below is a number.
    g.MULTIP[kRemoteDesktopServer].set(std::string());
    g.MULTIP[kRemoteMessageServer].set(0.0);
}

}  // namespace rd
