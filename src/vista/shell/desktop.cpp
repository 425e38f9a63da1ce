/*
 * Paints the Vista desktop and its taskbar from fixed positions on a 480 px wide screen.
 * paint_vista_screen shows the desktop or plain black, as desktop_phase_vista decides from the
 * level and step. paint_vista_taskbar is a separate call that does not test the phase, so its
 * caller chooses when the band shows. enter_vista_desktop sets the step the phase test looks for.
 */
#include "vista/shell/desktop.h"

#include <string>

#include "core/clock_text.h"
#include "core/game.h"
#include "vista/shell/sidebar.h"

namespace rd {

namespace {

// clang-format off
constexpr int kBackgrounds = 6;
constexpr int kBinX = 22, kBinY = 8;              // the Recycle Bin's picture, its label under it
constexpr int kBinLabelY = kBinY + 34;
constexpr int kOrbX = 10, kOrbY = kTaskbarTopVista - 3;
constexpr int kTrayX = 392, kTrayW = 88;
constexpr int kTrayIconY = kTaskbarTopVista + 6;
constexpr int kNetworkIcon = 10, kVolumeIcon = 46;  // frames of the small icon sheet
constexpr double kTrayIconScale = 0.75;
constexpr int kBandH = 24;
constexpr const char* kLabelFont = "segoeui8";
constexpr const char* kClockFont = "sans7";
constexpr int kWhite = 16777215, kBlack = 0, kTrayEdge = 5263440;
// clang-format on

void paint_desktop(Game& g) {
    Canvas& c = g.cv;
    c.sprite("JVIdesktopbg1", vista_background(g.vistabg), 0, 0);
    c.sprite("JVIdesktopbin1", 0, kBinX, kBinY);
    c.set_font(kLabelFont);
    c.set_halign(HAlign::Left);
    const std::string_view label = "Recycle Bin";
    // Centred on x 38, the bin's x plus 16: a label 60 px wide starts at 8. The font is set before
    // this, as the width depends on it.
    const int lx = kBinX + 16 - c.text_width(label) / 2;
    c.text_colour(lx + 1, kBinLabelY + 1, label, kBlack);  // the label's drop shadow
    c.text_colour(lx, kBinLabelY, label, kWhite);
    paint_vista_sidebar(g);
}

void tray(Game& g) {
    Canvas& c = g.cv;
    c.rect_colour(kTrayX, kTaskbarTopVista + 3, kTrayX, kTaskbarTopVista + kBandH - 3, kTrayEdge);
    for (const auto& [frame, x] : {std::pair{kNetworkIcon, kTrayX + 6}, std::pair{kVolumeIcon, kTrayX + 22}})
        c.sprite_ext("JVIwindow_baricon1", frame, x, kTrayIconY, kTrayIconScale, kTrayIconScale, 0, kWhite, 1.0);
    gethora(g);
    const std::string time = std::to_string(g.hr) + ":" + g.mi + " " + g.am;
    c.set_font(kClockFont);
    c.set_halign(HAlign::Left);
    const int room_x = kTrayX + 38, room_w = kTrayW - 38;
    // The room right of the icons runs from 430 to 480: a time 40 px wide starts at 430 + (50 -
    // 40) / 2 = 435.
    c.text_colour(room_x + (room_w - c.text_width(time)) / 2, kTaskbarTopVista + 7, time, kWhite);
}

}  // namespace

bool desktop_phase_vista(const Game& g) {
    // Both must hold, as level 10 also has steps for the Welcome, boot and shut-down screens.
    return g.global.level == kDesktopLevelVista && g.global._fileloader == kDesktopStepVista;
}

int vista_background(int chosen) { return chosen >= 0 && chosen < kBackgrounds ? chosen : 0; }

void paint_vista_screen(Game& g) {
    if (desktop_phase_vista(g)) paint_desktop(g);
    else g.cv.clear(kBlack);
}

void paint_vista_taskbar(Game& g) {
    g.cv.sprite_stretched("JVItaskbar1", 0, 0, kTaskbarTopVista, 480, kBandH);
    // The Start button stands out of the band, lit while its menu is open.
    g.cv.sprite("JVIstartorb1", g.global._program == 1 ? 1 : 0, kOrbX, kOrbY);
    tray(g);
}

// Sets the step alone; the level must be 10 as well for the desktop to show.
void enter_vista_desktop(Game& g) { g.global._fileloader = kDesktopStepVista; }

}  // namespace rd
