/*
 * Draws the current time into the clock window, as turned hands on a face or as lines of text, and
 * opens the settings menu from its label. The painter takes one reading per paint and hands it,
 * with the window's corner, to the analog or the digital routine. Both switch to a second set of
 * sizes and places when the window's W31MX entry is 1. The choice of face, seconds and date is
 * read from globals on every paint, so a changed setting shows at the next one.
 */
#include "nt4/programs/clock.h"

#include <utility>

#include "core/clock_text.h"
#include "core/game.h"
#include "core/menu_layout.h"
#include "core/turned_clock.h"
#include "core/hit_test.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/look/look_nt4.h"
#include "platform/services.h"

namespace rd {

namespace {

using namespace look_nt4;

constexpr int kTeal = 8684032;
constexpr int kSettingsMenu = 10;
constexpr double kDegreesPerStep = -6;  // counterclockwise angles: the hands turn clockwise
constexpr int kHourHand = 0, kMinuteHand = 1, kSecondHand = 2;

// Offsets from the window's corner.
constexpr int kFaceX = 3, kFaceY = 41;
constexpr double kHandScale = 0.6242;
// Each hand three times: a highlight up and left, a shadow down and right,
// the teal body between them.
struct HandCopy {
    int x, y, tint;
};
constexpr HandCopy kHandCopies[] = {{.x = 70, .y = 98, .tint = kWhite}, {.x = 74, .y = 102, .tint = kDarkGrey},
                                    {.x = 72, .y = 100, .tint = kTeal}};
constexpr int kPivotX = 72, kPivotY = 100;
constexpr int kBigX = 243, kBigY = 200;
constexpr double kBigScale = 1.5;

struct TextPlace {
    const char* font;
    int x, y;
};
constexpr TextPlace kTime = {.font = "msans12", .x = 24, .y = 79}, kDate = {.font = "msans9", .x = 48, .y = 102};
constexpr TextPlace kBigTime = {.font = "sans25", .x = 87, .y = 139}, kBigDate = {.font = "sans20", .x = 164, .y = 193};

constexpr Rect kSettingsLabel = {.x1 = 4, .y1 = 22, .x2 = 59, .y2 = 38};

void hand(Game& g, int frame, int x, int y, double scale, double steps, int tint) {
    // Minute and second steps are sixtieths of a turn: 15 gives -6 * 15 = -90 degrees, a quarter
    // turn clockwise.
    g.cv.sprite_ext("JNT4reloj", frame, x, y, scale, scale, kDegreesPerStep * steps, tint, 1.0);
}

void analog(Game& g, const DateTime& t, int x, int y) {
    const int hour = hour_hand_position(t.hour, t.minute);
    const bool seconds = g.J31clockss == 1;
    if (g.W31MX[kClockWindowNt4] == 1) {
        // The big face draws its second hand under the others.
        draw_turned_clock(g, x + kBigX, y + kBigY, kBigScale, t, seconds);
        return;
    }
    g.cv.sprite("JNT4clockbckgnd1", 0, x + kFaceX, y + kFaceY);
    // The hour hand's three copies go down before the minute hand's, so the minute hand lies on
    // top where they cross.
    for (const auto& [frame, steps] : {std::pair{kHourHand, hour}, std::pair{kMinuteHand, t.minute}})
        for (const HandCopy& c : kHandCopies) hand(g, frame, x + c.x, y + c.y, kHandScale, steps, c.tint);
    // A single black copy, drawn last to lie over the other hands, at the same point as their teal
    // bodies.
    if (seconds) hand(g, kSecondHand, x + kPivotX, y + kPivotY, kHandScale, t.second, kBlack);
}

void digital(Game& g, const DateTime& t, int x, int y) {
    const bool big = g.W31MX[kClockWindowNt4] == 1;
    const TextPlace& time = big ? kBigTime : kTime;
    const TextPlace& date = big ? kBigDate : kDate;
    g.cv.set_colour(kBlack);
    g.cv.set_font(time.font);
    g.cv.text(x + time.x, y + time.y, clock_time_text(t, g.J31clockss == 1));
    if (g.J31clocksd != 1) return;
    g.cv.set_font(date.font);
    g.cv.text(x + date.x, y + date.y, clock_date_text(t));
}

}  // namespace

void paint_clock_nt4(Game& g) {
    const int w = kClockWindowNt4;
    if (g.W31MZ[w] != 0) return;
    // One reading serves the whole paint, so hour, minute and second cannot come from different
    // moments.
    const DateTime t = g.clock.now();
    g.cv.set_halign(HAlign::Left);
    if (g.J31clockm == 1) analog(g, t, g.W31PX[w], g.W31PY[w]);
    else digital(g, t, g.W31PX[w], g.W31PY[w]);
}

void press_clock_nt4(Game& g) {
    const int w = kClockWindowNt4;
    // The label's box is kept relative to the window and has to be moved to its corner before the
    // test.
    if (hit_drawn(g, kSettingsLabel.moved(g.W31PX[w], g.W31PY[w]))) press_menu_label(g, kSettingsMenu);
}

}  // namespace rd
