/*
 * Draws the background, then one picture chosen by the window's MULTIP value. A value that matches
 * none of the three screens leaves the bare background. Only the error screen with the clock
 * refreshes the time and writes it.
 */
#include "vista/windows/media_center.h"

#include "core/clock_text.h"
#include "core/game.h"
#include "vista/shell/panel_clicks.h"

namespace rd {

namespace {

constexpr int kWhite = 16777215;
constexpr int kVideoErrorNoClock = 1;
// The time stands at this place on the screen wherever the window lies.
constexpr int kClockScreenX = 374, kClockScreenY = 14;

}  // namespace

std::string media_center_time(const Game& g) { return std::to_string(g.hr) + ":" + g.mi + g.am; }

void draw_media_center_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w];
    c.sprite("bckgndjc", 0, px + 4, py + 20);
    const int screen = g.MULTIP[w].inum();
    if (screen == kMediaCenterWelcome) {
        c.sprite("JVIwmcwelc0", 0, px + 57, py + 51);
    } else if (screen == kVideoErrorNoClock) {
        c.sprite("JVIwmcvideoerror1", 0, px + 4, py + 20);
    } else if (screen == kMediaCenterError) {
        c.sprite("JVIwmcvideoerror1", 1, px + 4, py + 20);
        // Must come before media_center_time, which only joins the hour, minutes and AM or PM text
        // already held in the game.
        gethora(g);
        c.set_font("nsans8");
        c.set_halign(HAlign::Left);
        c.text_colour(kClockScreenX, kClockScreenY, media_center_time(g), kWhite);
    }
}

}  // namespace rd
