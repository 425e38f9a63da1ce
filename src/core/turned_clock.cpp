/*
 * Draws the clock as up to four frames of one sprite, all placed at the same centre and scale and
 * differing only in frame and angle.
 */
#include "core/turned_clock.h"

#include "core/clock_text.h"
#include "core/game.h"
#include "platform/services.h"

namespace rd {

namespace {

constexpr int kUntinted = 16777215;
// For example, 15 minutes is 15 steps, or -90 degrees, which points the hand at 3.
constexpr double kDegreesPerStep = -6;  // counterclockwise angles: the hands turn clockwise
constexpr int kHourHand = 0, kMinuteHand = 1, kSecondHand = 2, kDial = 3;

}  // namespace

void draw_turned_clock(Game& g, int cx, int cy, double scale, const DateTime& t, bool seconds) {
    const auto part = [&](int frame, double steps) {
        g.cv.sprite_ext("J31reloj", frame, cx, cy, scale, scale, kDegreesPerStep * steps, kUntinted, 1.0);
    };
    part(kDial, 0);
    if (seconds) part(kSecondHand, t.second);
    part(kMinuteHand, t.minute);
    part(kHourHand, hour_hand_position(t.hour, t.minute));
}

}  // namespace rd
