/*
 * Paints the NT 4.0 screen behind the windows, and the taskbar. The level and the setup step in
 * g.global choose the picture: the desktop with its icons, the logon or shut-down window alone on
 * the desktop colour, or the setup wizard on black. The taskbar is a separate call that draws its
 * frame first, then the Start button and the clock on top of it.
 */
#include "nt4/desktop/desktop.h"

#include <algorithm>
#include <string>

#include "core/clock_text.h"
#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/icon_label.h"
#include "family/classic/widgets.h"
#include "look/bevels.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop_icons.h"
#include "nt4/desktop/logon.h"
#include "nt4/desktop/shut_down.h"
#include "nt4/desktop/window_frame.h"
#include "nt4/look/look_nt4.h"

namespace rd {

namespace {

using namespace look_nt4;

constexpr const char* kIconSprite = "JNT4desktopicon1";
constexpr const char* kStartSprite = "J95startflag1";
constexpr int kIconSize = 32;
constexpr int kLabelGap = 2;
constexpr IconLabelStyle kLabelStyle = {.font = "msans7", .line_height = 12, .text_colour = kWhite};
constexpr double kSelectedTint = 0.5;  // a selected icon is half the selection blue

// The picture stands at the top of its box as drawn, under the pointer's tip
// that hits it.
void desktop_icon(Game& g, int i) {
    const DesktopIconNt4& icon = kDesktopIconsNt4[static_cast<size_t>(i)];
    const Rect box = drawn_place({.x1 = icon.x1, .y1 = icon.y1, .x2 = icon.x2, .y2 = icon.y2});
    const bool selected = g.JXPDESKSEL == i;
    const int centre_x = (box.x1 + box.x2) / 2;
    // Keeps the picture at least 2 px below the top of the screen. With top at 2, the label starts
    // at 2 + 32 + 2 = 36.
    const int top = std::max(box.y1, 2);
    g.cv.sprite(kIconSprite, i, centre_x - kIconSize / 2, top);
    // A second copy in the selection colour goes over the plain one, which shows through at half
    // strength.
    if (selected) g.cv.sprite_ext(kIconSprite, i, centre_x - kIconSize / 2, top, 1.0, 1.0, 0.0, kDesktopLook.selection, kSelectedTint);
    // The label is drawn at full opacity, whatever alpha was in force.
    g.cv.set_alpha(1.0);
    draw_icon_label(g.cv, kLabelStyle, centre_x, top + kIconSize + kLabelGap, icon.label, selected, kDesktopLook.selection);
}

void start_button(Game& g) {
    // JNT4MCBANK sets _program back to 0 when it closes the menus, which brings the J95BT face
    // back.
    const Rect& b = kStartButtonNt4;
    if (g.global._program == 1) J95BT2(g, b.x1, b.y1, 1, b.w(), b.h(), "", 0, 0, kBlack);
    else J95BT(g, b.x1, b.y1, 1, b.w(), b.h(), "", 0, 0, kBlack);
    g.cv.sprite(kStartSprite, 0, b.x1 + 4, b.y1 + 3);
    g.cv.set_font("msans7b");
    g.cv.set_colour(kBlack);
    g.cv.text(b.x1 + 23, b.y1 + 5, "Start");
}

void clock_tray(Game& g) {
    const Rect& t = kClockTrayNt4;
    draw_bevel(g.cv, t, bevels::shallow_well(kRoles));
    // Runs before the text is put together from hr, mi and am.
    gethora(g);
    const std::string time = std::to_string(g.hr) + ":" + g.mi + " " + g.am;
    // Set before text_width, which measures in the font in force.
    g.cv.set_font("msans7");
    g.cv.set_colour(kBlack);
    g.cv.text(t.x1 + (t.w() - g.cv.text_width(time)) / 2, t.y1 + 5, time);
}

}  // namespace

// Both must match, since the logon and the shut-down share the desktop's level and differ only in
// the step.
bool desktop_phase_nt4(const Game& g) {
    return g.global.level == kDesktopLevelNt4 && g.global._fileloader == kDesktopStepNt4;
}

void paint_nt4_screen(Game& g) {
    if (desktop_phase_nt4(g)) {
        g.cv.clear(kDesktop);
        for (int i = 0; i < static_cast<int>(kDesktopIconsNt4.size()); ++i) desktop_icon(g, i);
        return;
    }
    if (g.global.level == kDesktopLevelNt4) {
        // The logon and the shut-down stand alone on the teal.
        g.cv.clear(kDesktop);
        // Any other step on this level leaves the bare desktop colour.
        if (g.global._fileloader == kLogonStepNt4) JNT4WC(g, kLogonWindowNt4);
        else if (g.global._fileloader == kShutDownStepNt4) JNT4WC(g, kDialogNt4);
        return;
    }
    // On levels other than setup the screen stays black.
    g.cv.clear(kBlack);
    if (g.global.level == kSetupLevelNt4) JNT4WC(g, kSetupWindowNt4);
}

void paint_nt4_taskbar(Game& g) {
    // A dialog's frame with its left, right and bottom edges off the screen.
    g.cv.push_clip(Rect{0, 0, 800, 600});
    draw_bevel(g.cv, Rect{-2, kTaskbarTopNt4, 802, 602}, bevels::dialog_frame(kRoles));
    // Lifted before the button and the clock, so the clip covers the frame alone.
    g.cv.pop_clip();
    start_button(g);
    clock_tray(g);
}


}  // namespace rd
