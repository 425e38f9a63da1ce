/*
 * Paints the explorer command bar and turns a recorded press into a command in the same pass.
 * JVITOOL draws the common buttons, then the window's own set, and each draw_buttons call leaves
 * in clkopt the number of the button under the pointer. The press is therefore read after the own
 * set is drawn, as the number indexes that set.
 */
#include "vista/shell/command_bar.h"

#include <algorithm>

#include "core/game.h"
#include "vista/look/widgets.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/folder_clicks.h"
#include "vista/shell/window_boxes.h"

namespace rd {

namespace {

constexpr const char* kIcons = "JVIwindow_tbaricon1";
constexpr int kCaptionColour = 16777215, kGreyedColour = 13094025;

bool has(std::span<const int> windows, int w) { return std::find(windows.begin(), windows.end(), w) != windows.end(); }

bool lit(const Game& g, int w, const BarButton& b) {
    // The Recycle Bin's buttons have the range 0 to 0 and fail the first test, so they never
    // light.
    return b.x2 > b.x1 && on_window_box(g, w, {b.x1, kBarButtonTop, b.x2, kBarButtonTop + kBarButtonHeight});
}

// Draws the buttons, then the highlight of the one under the pointer; the
// number of that one (from 1) in clkopt, 0 none.
void draw_buttons(Game& g, int w, std::span<const BarButton> buttons, std::span<const BarMark> marks, bool greyed) {
    const int px = g.W31PX[w], py = g.W31PY[w];
    g.clkopt = 0;
    for (const BarMark& m : marks) g.cv.sprite(m.sprite, m.frame, px + m.x, py + m.y);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const BarButton& b = buttons[i];
        g.cv.sprite(kIcons, b.icon, px + b.icon_x, py + kBarIconY);
        g.cv.text_colour(px + b.caption_x, py + kBarCaptionY, b.caption, greyed ? kGreyedColour : kCaptionColour);
        if (!greyed && lit(g, w, b)) g.clkopt = static_cast<int>(i) + 1;
    }
    if (g.clkopt == 0) return;
    const BarButton& b = buttons[static_cast<size_t>(g.clkopt - 1)];
    JVISEL1(g, px + b.x1, py + kBarButtonTop, kHighlightGlass, b.x2 - b.x1, kBarButtonHeight);
}

}  // namespace

const ButtonSet* button_set(const Game& g, int w) {
    const bool selected = g.MULTIP[w].num() >= 1;
    for (const ButtonSet& s : kButtonSets) {
        if (!has(s.windows, w)) continue;
        // None matches when nothing is selected, as false == false; window 58 has only a Selected
        // row and so gets null until an item is picked.
        if (s.selection == BarSelection::Any || (s.selection == BarSelection::Selected) == selected) return &s;
    }
    return nullptr;
}

void JVITOOL(Game& g) {
    const int w = g.window;
    if (w < 0 || w > kUserFolderVista) return;
    g.cv.set_font("sans7");
    g.cv.set_colour(kCaptionColour);
    g.cv.sprite(kIcons, kBarEndIcon, g.W31PX[w] + g.W31SX[w] - kBarEndDx, g.W31PY[w] + kBarIconY);
    draw_buttons(g, w, kCommonButtons, kCommonMarks, false);
    const ButtonSet* own = button_set(g, w);
    if (own) draw_buttons(g, w, own->buttons, own->marks, own->greyed);
    else g.clkopt = 0;
    // A recorded press is the active window's bar's, button or none.
    if (g.JXPClicknavb != 1 || g.JXPWactive != w) return;
    // Cleared before the command runs, and also when no button is lit, so one press acts at most
    // once.
    g.JXPClicknavb = 0;
    // With a drive selected and the pointer on "System Properties" clkopt is 2, so entry 1 hands
    // on 51; a button without a command hands on 0, which the bank ignores.
    if (w == kComputerVista && own && g.clkopt > 0) JVIMCBANK(g, own->buttons[static_cast<size_t>(g.clkopt - 1)].command);
}

}  // namespace rd
