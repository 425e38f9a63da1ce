/*
 * Runs the log-off and turn-off dialogs as steps of the desktop level, where the current step
 * alone tells which dialog shows and what lies greyed behind it. The open functions move from the
 * desktop to a dialog step; painting and pressing read that step, and a press leaves it for the
 * desktop, the logon screen, logging off or shutting down. Both take their boxes from the same
 * place functions, which keeps the drawn and the pressed buttons matched.
 */
#include "xp/logon/power_dialogs.h"

#include <string_view>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "xp/look/look_xp.h"
#include "xp/look/push_button.h"
#include "xp/logon/logon_screens.h"
#include "xp/setup/steps.h"
#include "xp/shell/desktop.h"
#include "xp/shell/window_frame.h"

namespace rd {

namespace {

// clang-format off
constexpr int kWhite     = look_xp::kWhite;
constexpr int kBandBlue  = make_colour(0, 48, 156);
constexpr int kBodyBlue  = make_colour(90, 126, 220);
constexpr int kGreyLabel = make_colour(170, 185, 220);
constexpr int kBandH     = 30;
constexpr int kButtonSize = 24;
constexpr int kCancelW = 48, kCancelH = 16;

// What each big button is: its picture, its caption, whether it answers.
struct PowerButton {
    int picture;
    std::string_view caption;
    bool enabled;
};
// The index picks both the place on the screen and the action in press_xp_power_dialog, so the
// order matters; power_button_place holds their count as a plain 2.
constexpr PowerButton kLogOffButtons[] = {
    {.picture = 2, .caption = "Switch User", .enabled = true},
    {.picture = 3, .caption = "Log Off",     .enabled = true},
};
// A press takes index 2 as the restart, and the number of entries must equal kPowerButtonsXp,
// which spaces them.
constexpr PowerButton kTurnOffButtons[] = {
    {.picture = 4, .caption = "Stand By",    .enabled = false},
    {.picture = 0, .caption = "Turn Off",    .enabled = true},
    {.picture = 1, .caption = "Restart",     .enabled = true},
};
// clang-format on

bool at(const Game& g, double step) { return g.global.level == kDesktopLevelXp && g.global._fileloader == step; }

bool log_off_dialog(const Game& g) { return at(g, kLogOffDialogXp); }

std::span<const PowerButton> buttons_of(bool log_off) {
    return log_off ? std::span<const PowerButton>(kLogOffButtons) : std::span<const PowerButton>(kTurnOffButtons);
}

void open_from_desktop(Game& g, double step) {
    if (!desktop_phase_xp(g)) return;
    // Over the greyed screen nothing of the desktop stays open or in hand.
    g.global._program = 0;
    g.JXPOPENMENU = g.JXPOPENMENU2 = g.JXPOPENMENU3 = 0;
    g.J31MOV = -1;
    go_to_step(g, step);
}

// What the dialog lies over: the desktop with its windows, or the logon screen, greyed.
void paint_greyed_screen(Game& g) {
    if (at(g, kLogonTurnOffXp)) {
        paint_xp_logon_screens(g);
    } else {
        g.cv.sprite("JXPdesktop1", 0, 0, 0);
        for (int i = 0; i < g.JXProgactmax && i < kListCapacity; ++i)
            if (g.PROGACTIVITY[i] >= 0) JXPWC(g, g.PROGACTIVITY[i]);
        paint_xp_taskbar(g);
    }
    g.cv.set_alpha(0.5);
    g.cv.rect_colour(0, 0, g.cv.width() - 1, g.cv.height() - 1, make_colour(128, 128, 128));
    // Back to opaque, or the dialog painted next would be half see-through.
    g.cv.set_alpha(1.0);
}

// multipurposes2 carries the choice into the shutting-down step: 1 to restart, 0 to turn off.
void shut_down(Game& g, bool restart) {
    g.global.level = kDesktopLevelXp;
    go_to_step(g, kShuttingDownXp);
    g.multipurposes2 = restart ? 1 : 0;
}

}  // namespace

void open_log_off_xp(Game& g) { open_from_desktop(g, kLogOffDialogXp); }
void open_turn_off_xp(Game& g) { open_from_desktop(g, kTurnOffDialogXp); }

// The turn-off dialog has two steps, one over the desktop and one over the logon screen, so that
// Cancel can tell where to return.
bool power_dialog_showing(const Game& g) { return at(g, kLogOffDialogXp) || at(g, kTurnOffDialogXp) || at(g, kLogonTurnOffXp); }

// Spaces the centres evenly across the dialog. Turn Off is i = 1 of 3: the slot is 200 / 4 = 50,
// the centre 140 + 2 * 50 = 240, and the box runs from 214 to 266. With two buttons the slot is
// 200 / 3, cut to 66, and the centres are 206 and 272.
Rect power_button_place(bool log_off, int i) {
    const int count = log_off ? 2 : kPowerButtonsXp;
    const int slot = kPowerDialogXp.w() / (count + 1);
    const int cx = kPowerDialogXp.x1 + slot * (i + 1);
    return Rect::sized(cx - 26, kPowerDialogXp.y1 + kBandH + 8, 52, 44);
}

Rect power_cancel_place() {
    return Rect::sized(kPowerDialogXp.x2 - kCancelW - 10, kPowerDialogXp.y2 - kBandH + 7, kCancelW, kCancelH);
}

void paint_xp_power_dialog(Game& g) {
    paint_greyed_screen(g);
    const Rect d = kPowerDialogXp;
    const bool log_off = log_off_dialog(g);
    g.cv.rect_colour(d.x1, d.y1, d.x2 - 1, d.y2 - 1, kBodyBlue);
    g.cv.rect_colour(d.x1, d.y1, d.x2 - 1, d.y1 + kBandH - 1, kBandBlue);
    g.cv.rect_colour(d.x1, d.y2 - kBandH, d.x2 - 1, d.y2 - 1, kBandBlue);
    g.cv.set_font("sans10");
    g.cv.text_colour(d.x1 + 10, d.y1 + 8, log_off ? "Log Off Windows" : "Turn off computer", kWhite);
    g.cv.sprite("JXPlogo1", 1, d.x2 - 30, d.y1 + 5);
    const std::span<const PowerButton> buttons = buttons_of(log_off);
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const PowerButton& b = buttons[static_cast<size_t>(i)];
        const Rect r = power_button_place(log_off, i);
        g.cv.sprite("JXPpowerbtn1", b.picture, (r.x1 + r.x2 - kButtonSize) / 2, r.y1 + 2);
        g.cv.set_font("sans7");
        // Measured after the font is set, since the width that centres the caption depends on it.
        const int tx = (r.x1 + r.x2 - g.cv.text_width(b.caption)) / 2;
        g.cv.text_colour(tx, r.y1 + kButtonSize + 6, b.caption, b.enabled ? kWhite : kGreyLabel);
    }
    const Rect c = power_cancel_place();
    g.cv.set_font("sans7");
    JXPBT(g, c.x1, c.y1, 1, c.w(), c.h(), "Cancel", 10, 3, look_xp::kBlack);
}

void press_xp_power_dialog(Game& g) {
    const bool log_off = log_off_dialog(g);
    const bool from_logon = at(g, kLogonTurnOffXp);
    if (hit_drawn(g, power_cancel_place())) {
        go_to_step(g, from_logon ? kLogonXp : kDesktopStepXp);
        return;
    }
    const std::span<const PowerButton> buttons = buttons_of(log_off);
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        // A greyed button is passed over, so a press on Stand By leaves the dialog open.
        if (!buttons[static_cast<size_t>(i)].enabled || !hit_drawn(g, power_button_place(log_off, i))) continue;
        // Switch User goes straight to the logon screen, while Log Off passes through the
        // logging-off step.
        if (log_off) go_to_step(g, i == 0 ? kLogonXp : kLoggingOffXp);
        else shut_down(g, i == 2);
        return;
    }
}

}  // namespace rd
