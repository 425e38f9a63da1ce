/*
 * Builds a window's look in shared Game fields: reset first, then find and apply a row, then copy
 * the button codes, since the copy takes whatever those fields hold at that moment.
 */
#include "core/descriptor_table.h"

#include <algorithm>

#include "core/game.h"

namespace rd {

void reset_descriptor(Game& g) {
    g.XPICOP = -1;
    g.XPBUTTONCLOSE = 1;
    g.XPBUTTONMIN = 0;
    g.XPBUTTONMAX = 0;
    g.XPBUTTONHELP = 0;
    g.XPTOBAR = 0;
    g.WEXP = 0;
    g.VIBCK = 0;
    g.VIABAR = 0;
    g.XPNav = 0;
    g.IEMODE = 0;
    g.XPFULLSCREEN = 0;
}

const DescriptorRow* find_descriptor_row(std::span<const DescriptorRow> rows, double key) {
    const auto it = std::find_if(rows.begin(), rows.end(), [key](const DescriptorRow& r) { return r.w == key; });
    // The pointer leads into the caller's rows and lasts only as long as they do.
    return it == rows.end() ? nullptr : &*it;
}

// WEXP, VIBCK, VIABAR, XPNav, IEMODE and XPFULLSCREEN have no column in a row, so they keep what
// was set since the reset.
void apply_descriptor_row(Game& g, const DescriptorRow& r) {
    if (r.title) g.XPWNAME = r.title;
    g.XPICOP = r.icon;
    g.XPBUTTONCLOSE = r.close;
    g.XPBUTTONMIN = r.min;
    g.XPBUTTONMAX = r.max;
    g.XPBUTTONHELP = r.help;
    g.XPTOBAR = r.taskbar;
}

void copy_caption_buttons(Game& g, int w) {
    if (w < 0 || w >= kWindows) return;
    g.W31BTC[w] = g.XPBUTTONCLOSE;
    g.W31BTMI[w] = g.XPBUTTONMIN;
    g.W31BTMA[w] = g.XPBUTTONMAX;
    g.W31BTAY[w] = g.XPBUTTONHELP;
}

void keep_child_dialog(Game& g, int kind, int x, int y, int w, int h, std::string_view title) {
    g.winchild = kind;
    g.winchildX = x;
    g.winchildY = y;
    g.winchildSX = w;
    g.winchildSY = h;
    g.winchildNAME = title;
}

}  // namespace rd
