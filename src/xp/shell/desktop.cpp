/*
 * Paints the backdrop of the XP screen and the taskbar band over its foot. desktop_phase_xp picks
 * the backdrop: the desktop picture when both level and _fileloader hold the desktop's values,
 * black otherwise. enter_xp_desktop sets _fileloader alone, so the desktop shows only once level
 * is kDesktopLevelXp too. Pictures go down from back to front, since later ones cover earlier
 * ones.
 */
#include "xp/shell/desktop.h"

#include <string>

#include "core/clock_text.h"
#include "core/game.h"
#include "xp/look/look_xp.h"
#include "xp/shell/lifecycle.h"

namespace rd {

namespace {

// clang-format off
constexpr int kStartX       = 0;
constexpr int kStartW       = 60;
// 404 + 76 = 480, so the tray ends at the right end of the 480 wide taskbar.
constexpr int kTrayX        = 404, kTrayW = 76;
constexpr int kBinX         = 436, kBinY = 280;  // the Recycle Bin's picture, its label under it
// clang-format on
constexpr int kBandH = 24;

void paint_desktop(Game& g) {
    g.cv.sprite("JXPdesktop1", 0, 0, 0);
    // Only the Recycle Bin stands on the first start's desktop.
    g.cv.sprite("JXPrecycle1", 0, kBinX, kBinY);
    g.cv.set_font(look_xp::kDesktopLook.body_font);
    const std::string_view label = "Recycle Bin";
    // Centres the label 16 right of kBinX: a label 60 wide starts at 436 + 16 - 30 = 422. The font
    // has to be set before, as text_width measures with it.
    const int lx = kBinX + 16 - g.cv.text_width(label) / 2;
    g.cv.set_colour(look_xp::kBlack);
    g.cv.text(lx + 1, kBinY + 34, label);  // the label's drop shadow
    g.cv.set_colour(look_xp::kWhite);
    g.cv.text(lx, kBinY + 33, label);
}

void start_button(Game& g) {
    const int frame = g.global._program == 1 ? 1 : 0;
    g.cv.sprite("JXPstart1", frame, kStartX, kTaskbarTopXp);
    g.cv.set_font("sans8b");
    g.cv.set_colour(look_xp::kBlack);
    g.cv.text(kStartX + 25, kTaskbarTopXp + 6, "start");  // its shadow
    g.cv.set_colour(look_xp::kWhite);
    g.cv.text(kStartX + 24, kTaskbarTopXp + 5, "start");
}

// The tray: a lighter blue with the time in white.
void clock_tray(Game& g) {
    g.cv.rect_colour(kTrayX, kTaskbarTopXp + 1, kTrayX + kTrayW - 1, kTaskbarTopXp + kBandH - 1, look_xp::kTray);
    g.cv.rect_colour(kTrayX, kTaskbarTopXp + 1, kTrayX, kTaskbarTopXp + kBandH - 1, look_xp::kTrayEdge);
    gethora(g);
    const std::string time = std::to_string(g.hr) + ":" + g.mi + " " + g.am;
    g.cv.set_font("sans7");
    g.cv.set_colour(look_xp::kWhite);
    // A time 40 wide starts at 404 + (76 - 40) / 2 = 422.
    g.cv.text(kTrayX + (kTrayW - g.cv.text_width(time)) / 2, kTaskbarTopXp + 7, time);
}

}  // namespace

bool desktop_phase_xp(const Game& g) {
    return g.global.level == kDesktopLevelXp && g.global._fileloader == kDesktopStepXp;
}

void paint_xp_screen(Game& g) {
    if (desktop_phase_xp(g)) paint_desktop(g);
    else g.cv.clear(look_xp::kBlack);
}

void paint_xp_taskbar(Game& g) {
    g.cv.sprite_stretched("JXPtaskbar1", 0, 0, kTaskbarTopXp, 480, kBandH);
    start_button(g);
    clock_tray(g);
}

void enter_xp_desktop(Game& g) { g.global._fileloader = kDesktopStepXp; }

}  // namespace rd
