#include "win31/shell/desktop.h"

#include <array>
#include <span>

#include "core/frame.h"
#include "core/game.h"
#include "look/scheme31.h"
#include "win31/programs/applet_dialogs.h"
#include "win31/shell/control_menu.h"
#include "win31/shell/exit_box.h"
#include "win31/shell/stacking.h"
#include "win31/windows/window_painter.h"
#include "win31/windows/window_table.h"

namespace rd {

namespace {

constexpr int kScreenW = 480, kScreenH = 360;

void paint_open_menu(Game& g) {
    if (const auto menu = open_control_menu31(g)) paint_menu31(g, *menu);
    else if (const auto drop_down = open_drop_down31(g)) paint_menu31(g, *drop_down);
}

// Program Manager, then the stacked windows bottom first, each a layer of the
// canvas that skips what the windows still to come covered the last time: a
// window dragged over the others leaves them as they were, but where it was
// and is. The open menu and the boxes lie over the last window. The stack is
// read as it stands when each window's turn comes.
void paint_windows_31(Game& g) {
    const auto layer = [&](int w) { return window_layer(g, w, g.J31winac); };
    std::array<LayerName, kWindows> later{};
    for (int place = -1; place < stacked_31(g); ++place) {
        size_t n = 0;
        for (int above = place + 1; above < stacked_31(g); ++above) later[n++] = layer(g.J31stack[above]);
        const int w = place < 0 ? kProgramManager31 : g.J31stack[place];
        g.cv.begin_layer(layer(w), std::span(later.data(), n));
        J311WC(g, w);
    }
}

}  // namespace

void paint_desktop_31(Game& g) {
    g.cv.set_colour(look31::kDesktop);
    g.cv.fill_box(0, 0, kScreenW, kScreenH);
    paint_windows_31(g);
    paint_open_menu(g);
    if (exit_box_up_31(g)) paint_exit_box_31(g);
    paint_applet_dialog31(g);
}

}  // namespace rd
