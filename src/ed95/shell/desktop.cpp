#include "ed95/shell/desktop.h"

#include <string>

#include "core/clock_text.h"
#include "core/game.h"
#include "core/icon_label.h"
#include "core/pointer.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "ed95/shell/desktop_icons.h"
#include "ed95/shell/roles.h"
#include "look/bevels.h"

namespace rd {

namespace {

using namespace look95;

constexpr const char* kDesktopIconSprite = "J95desktopicon1";  // frames 0-5, selected 6-11
constexpr int kSelectedFrames = 6;
constexpr const char* kStartSprite = "J95startflag1";
constexpr int kIconSize = 32;
constexpr int kLabelGap = 1;
constexpr IconLabelStyle kLabelStyle = {.font = "sans7", .line_height = 10, .text_colour = kWhite};

// Start button and clock tray, left and right of the buttons' band.
constexpr int kStartX = 2, kStartW = 54;
constexpr int kTrayX = 420, kTrayW = 57;
constexpr int kTrayY = kTaskbar95.y, kTrayH = kTaskbar95.height;

void desktop_icon(Game& g, int i) {
    const DesktopIcon& icon = kDesktopIcons[static_cast<size_t>(i)];
    const bool selected = g.JXPDESKSEL == i;
    const int centre_x = (icon.x1 + icon.x2) / 2;
    const int top = desktop_icon_top(i);
    g.cv.sprite(kDesktopIconSprite, selected ? i + kSelectedFrames : i, centre_x - kIconSize / 2, top);
    draw_icon_label(g.cv, kLabelStyle, centre_x, top + kIconSize + kLabelGap, icon.label, selected, g.JXPColoricon);
}

void start_button(Game& g) {
    const bool open = g.global._program == 1;
    if (open) J95BT2(g, kStartX, kTaskbar95.y, 1, kStartW, kTaskbar95.height, "", 0, 0, kBlack);
    else J95BT(g, kStartX, kTaskbar95.y, 1, kStartW, kTaskbar95.height, "", 0, 0, kBlack);
    g.cv.sprite(kStartSprite, 0, kStartX + 4, kTaskbar95.y + 2);
    g.cv.set_font("sans7b");
    g.cv.set_colour(kBlack);
    g.cv.text(kStartX + 23, kTaskbar95.y + 4, "Start");
}

// The tray: a shallow sunken box with the time in it.
void clock_tray(Game& g) {
    draw_bevel(g.cv, Rect::sized(kTrayX, kTrayY, kTrayW, kTrayH), bevels::shallow_well(kLook95.roles));
    gethora(g);
    const std::string time = std::to_string(g.hr) + ":" + g.mi + " " + g.am;
    g.cv.set_font("sans7");
    g.cv.set_colour(kBlack);
    g.cv.text(kTrayX + (kTrayW - g.cv.text_width(time)) / 2, kTrayY + 4, time);
}

}  // namespace

int desktop_icon_top(int icon) {
    // The pointer's tip is drawn 7 px below the pressed position, so the box
    // that a press tests shows 7 px lower; the picture sits at its top.
    return kDesktopIcons[static_cast<size_t>(icon)].y1 + kPointerTipDrop;
}

void paint_95_desktop(Game& g) {
    g.cv.set_alpha(1.0);
    g.cv.clear(kTeal);
    for (int i = 0; i < static_cast<int>(kDesktopIcons.size()); ++i)
        if (desktop_icon_shown(g, i)) desktop_icon(g, i);
}

void paint_95_taskbar(Game& g) {
    // The band runs to the bottom of the 95 screen, never into the view's band below.
    // Its frame is a dialog's with the left, right and bottom edges off the screen.
    const int w = kWin95Roles.screen_w, h = kWin95Roles.screen_h;
    g.cv.push_clip(Rect{0, 0, w, h});
    draw_bevel(g.cv, Rect{-2, kTaskbarTop, w + 2, h + 2}, bevels::dialog_frame(kLook95.roles));
    g.cv.pop_clip();
    start_button(g);
    clock_tray(g);
}

}  // namespace rd
