/*
 * Turns a press in the active window into an action if it is a folder window. Local Disk (C:) in
 * its hidden state answers its link alone; otherwise My Computer's scroll boxes are tested first,
 * then the icons showing, and a hit goes to JXPICM to select or open.
 */
#include "xp/shell/folder_clicks.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "core/sounds.h"
#include "xp/shell/folder_icons.h"
#include "xp/shell/icon_selection.h"

namespace rd {

namespace {

constexpr int kClickSound = 2;

// The icon boxes take their left edge: pointer x from x1 on.
bool on_icon(const Game& g, const Rect& box) {
    return hit_drawn(g, box.x1 - 1, box.y1, box.x2, box.y2);
}

void scroll_my_computer(Game& g, int px, int py) {
    if (on_icon(g, kScrollDownBoxXp.moved(px, py)) && g.MULTIP[kMyComputerXp].equals(0)) g.MULTIP[kMyComputerXp].set(1.0);
    if (on_icon(g, kScrollUpBoxXp.moved(px, py)) && g.MULTIP[kMyComputerXp].equals(1)) g.MULTIP[kMyComputerXp].set(0.0);
}

}  // namespace

void press_folder_window_xp(Game& g) {
    const int w = g.JXPWactive;
    if (!folder_window_xp(w)) return;
    const int px = g.W31PX[w], py = g.W31PY[w];
    if (w == kLocalDiskXp && g.MULTIP[kLocalDiskXp].equals(0)) {
        if (hit_drawn(g, kShowDriveLinkXp.moved(px, py))) {
            g.MULTIP[kLocalDiskXp].set(1.0);
            JPCsnd(g, kClickSound);
        }
        return;
    }
    // The icon test still runs after a scroll; narrow icons end at x 311, left of the bar's 433.
    if (w == kMyComputerXp) scroll_my_computer(g, px, py);
    for (const FolderIconXp& icon : folder_icons_xp(w))
        if (folder_icon_shown_xp(g, icon) && on_icon(g, folder_icon_box_xp(g, icon))) JXPICM(g, w, icon.icon);
}

}  // namespace rd
