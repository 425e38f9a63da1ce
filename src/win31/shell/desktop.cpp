#include "win31/shell/desktop.h"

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

}  // namespace

void paint_desktop_31(Game& g) {
    g.cv.set_colour(look31::kDesktop);
    g.cv.fill_box(0, 0, kScreenW, kScreenH);
    J311WC(g, kProgramManager31);
    for (int i = 0; i < stacked_31(g); ++i) J311WC(g, g.J31stack[i]);
    paint_open_menu(g);
    if (exit_box_up_31(g)) paint_exit_box_31(g);
    paint_applet_dialog31(g);
}

}  // namespace rd
