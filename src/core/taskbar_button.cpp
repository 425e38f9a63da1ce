/*
 * Handles the parts of a taskbar button that all editions share, called while the buttons are
 * drawn. Captions are cut by a character limit and then, if still too wide, by measured pixels. A
 * press waits in JXPClicktskb until a button's turn comes, and whichever button answers it resets
 * the field, so the buttons after it find nothing pending.
 */
#include "core/taskbar_button.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "core/text_helpers.h"
#include "core/window_lifecycle.h"
#include "core/window_menu.h"

namespace rd {

namespace {

void toggle_level_one(Game& g, int id) { g.JXPOPENMENU = g.JXPOPENMENU == id ? 0 : id; }

}  // namespace

std::string taskbar_caption(std::string_view title, int width) {
    const auto cut = std::find_if(std::begin(kCaptionCuts), std::end(kCaptionCuts),
                                  [width](const CaptionCut& c) { return c.width == width; });
    const size_t limit = static_cast<size_t>(cut != std::end(kCaptionCuts) ? cut->limit : kNarrowCaptionLimit);
    if (title.size() <= limit) return std::string(title);
    // The dots replace the last fitting character: at width 101 the limit is 14, so a 20-character
    // title gives 13 characters plus "...".
    return std::string(title.substr(0, limit - 1)) + "...";
}

std::string fitted_taskbar_caption(Canvas& cv, std::string_view title, int width, int room) {
    std::string shown = taskbar_caption(title, width);
    // Starts again from the full title, since cutting the shortened caption could put dots after
    // dots.
    if (cv.text_width(shown) > room) shown = cut_to_fit(cv, title, room);
    return shown;
}

void arm_tooltip(Game& g, std::string_view text, int dx, int dy) {
    g.nvdrwttvar = 1;
    // The pointer is read only where a new tooltip is put: one already shown stays put.
    if (g.nvdrwttxt != text) {
        g.nvdrwttpx = g.global._posX + dx;
        g.nvdrwttpy = g.global._posY + dy;
    }
    g.nvdrwttxt = std::string(text);
}

void place_menu_as_asked(Game& g, int, int x, int y) {
    g.JXPMWinX = x;
    g.JXPMWinY = y;
}

// The bound is tested first, so slot 19 answers true without reading entry 20.
bool last_taskbar_slot(const Game& g, int slot) { return slot + 1 >= kListCapacity || g.J31pmain[slot + 1] == -1; }

void resolve_taskbar_press(Game& g, const TaskbarPress& press, int w, bool on_button, int slot) {
    const bool last = last_taskbar_slot(g, slot);
    if (g.JXPClicktskb == kLeftTaskbarPress) {
        if (on_button) {
            // Cleared before the closer runs, so the press is already spent whatever the closer
            // does.
            g.JXPClicktskb = kNoTaskbarPress;
            press.closer(g, w, g.JXPWactive == w ? kMinimise : kRestore);
        } else if (last) {
            g.JXPClicktskb = kNoTaskbarPress;  // between or beside the buttons
        }
    } else if (g.JXPClicktskb == kRightTaskbarPress && (on_button || last)) {
        const int menu = on_button ? kWindowMenu : kTaskbarMenu;
        toggle_level_one(g, menu);
        if (on_button) g.JXPMWin = w;
        const int rise = on_button ? press.window_menu_rise : press.taskbar_menu_rise;
        press.place_menu(g, menu, g.global._posX, g.global._posY - rise);
        g.JXPClicktskb = kNoTaskbarPress;
    }
}

}  // namespace rd
