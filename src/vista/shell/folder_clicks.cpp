/*
 * Handles a press inside a folder window, working from the tables of rows, items and arrows. A
 * window with a row list is settled by that list alone; any other tries its items and then its
 * scroll arrows. The selection is kept in MULTIP[w] and the scroll position in MULTIP2[w], which
 * also shifts the boxes tested for scrolled items.
 */
#include "vista/shell/folder_clicks.h"

#include "core/game.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/window_press_rules.h"

namespace rd {

namespace {

const RowList* row_list(int w) {
    for (const RowList& l : kRowLists)
        if (l.w == w) return &l;
    return nullptr;
}

// The first row hit decides; a press on no row clears the selection.
void press_row_list(Game& g, int w, const RowList& l) {
    for (int c = 1; c <= l.rows; ++c) {
        if (!on_window_box(g, w, row_list_box(l, c))) continue;
        // Rows count from 1 and commands from 0: in window 17, row 5 spans y 155 to 171 and runs
        // entry 4, command 14. A list with commands needs one for each row.
        if (select_or_act(g, w, c) && !l.commands.empty()) run_item_command(g, l.commands[static_cast<size_t>(c - 1)]);
        return;
    }
    g.MULTIP[w].set(0.0);
}

void act(Game& g, const FolderItem& i) {
    if (i.command == 0) return;
    run_item_command(g, i.command);
    // Stored after the command has run, so the game number replaces whatever the command left
    // there.
    if (i.game != 0) g.MULTIP2[kDialogHostVista].set(i.game);
}

// Computer's drives and its clearing box form one chain; every other
// window tries all its items.
void press_items(Game& g, int w) {
    // Negative because items rise at the bottom position: item 6 of window 58 is then tested at y
    // 255 to 296 instead of 298 to 339.
    const int dy = -folder_scroll_offset(g, w);
    for (const FolderItem& i : kFolderItems) {
        if (i.w != w || !on_window_box(g, w, i.box, i.scrolled ? dy : 0)) continue;
        if (select_or_act(g, w, i.item)) act(g, i);
        // The clearing box covers the drives too, so going on would wipe the selection just made.
        if (w == kComputerVista) return;
    }
    if (w == kComputerVista && on_window_box(g, w, kComputerClearing)) g.MULTIP[w].set(0.0);
}

void press_arrows(Game& g, int w) {
    for (const ScrollArrows& a : kFolderScrollArrows) {
        if (a.w != w || (a.dead_while_maximised && g.W31MX[w] == 1)) continue;
        if (on_window_box(g, w, a.up)) g.MULTIP2[w].set(0.0);
        else if (on_window_box(g, w, a.down)) g.MULTIP2[w].set(1.0);
    }
}

}  // namespace

int folder_scroll_offset(const Game& g, int w) {
    const bool bottom = g.MULTIP2[w].equals(1);
    if (w == kSamplePicturesVista) return bottom ? kSamplePicturesBottomOffset : 0;
    if (w == kUserFolderVista) return bottom ? kUserFolderBottomOffset : 0;
    return 0;
}

void press_folder_window_vista(Game& g, int w) {
    if (const RowList* l = row_list(w)) {
        press_row_list(g, w, *l);
        return;
    }
    // Items go first so that they are tested at the offset in force before an arrow changes it.
    press_items(g, w);
    press_arrows(g, w);
}

}  // namespace rd
