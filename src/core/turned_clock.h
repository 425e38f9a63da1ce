// The analog clock whose hands turn about the dial's centre (J31reloj): the
// dial, then the second hand (when shown), the minute hand and the hour hand
// on top, each turned clockwise from 12 by six degrees a step. The 3.1 Clock
// draws it at two sizes and NT 4.0's maximised Clock at the larger one.
#pragma once

namespace rd {

struct Game;
struct DateTime;

void draw_turned_clock(Game& g, int cx, int cy, double scale, const DateTime& t, bool seconds);

}  // namespace rd
