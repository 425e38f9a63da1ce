/*
 * Reads the time once per paint and draws it inside the window frame as a turned dial or as text.
 * W31MX picks the layout and J31clockm the face at each paint, so a changed setting shows at the
 * next one with nothing to reset. The title and the face share the one reading and so agree even
 * if a second passes meanwhile.
 */
#include "win31/programs/clock.h"

#include <string>

#include "core/clock_text.h"
#include "core/game.h"
#include "core/turned_clock.h"
#include "look/scheme31.h"
#include "platform/services.h"
#include "win31/programs/program_parts.h"
#include "win31/windows/drop_down.h"
#include "win31/windows/window_frame.h"

namespace rd {

namespace {

// Both layouts, by W31MX: where the title, the dial and the texts stand.
struct ClockLayout31 {
    int title_k;
    int pivot_x, pivot_y;
    double scale;
    const char* time_font;
    int time_x, time_y;
    const char* date_font;
    int date_x, date_y;
};

// clang-format off
constexpr ClockLayout31 kNormal = {.title_k = 30, .pivot_x = 103, .pivot_y = 125, .scale = 1.0,
                                   .time_font = "sans12", .time_x = 37, .time_y = 99, .date_font = "sans10", .date_x = 58,  .date_y = 127};
// Only the dial follows the scale; the other places are listed outright: pivot_x goes from 103 to
// 243, not to 154.5.
constexpr ClockLayout31 kMaximised = {.title_k = 10, .pivot_x = 243, .pivot_y = 200, .scale = 1.5,
                                      .time_font = "sans25", .time_x = 87, .time_y = 139, .date_font = "sans20", .date_x = 164, .date_y = 193};
// clang-format on

// The client area below the menu bar takes the border's grey.
constexpr int kFaceTop = 33;

// The date joins the title only with the analog face, as the digital face writes it below the
// time.
std::string title(const Game& g, const DateTime& t) {
    std::string s = "Clock ";
    if (g.J31clockm == 1 && g.J31clocksd == 1) s += "- " + clock_date_text(t);
    return s;
}

void digital(Game& g, const ClockLayout31& l, const DateTime& t, int x, int y) {
    g.cv.set_halign(HAlign::Left);
    g.cv.set_font(l.time_font);
    g.cv.text_colour(x + l.time_x, y + l.time_y, clock_time_text(t, g.J31clockss == 1), look31::kBlack);
    if (g.J31clocksd != 1) return;
    g.cv.set_font(l.date_font);
    g.cv.text_colour(x + l.date_x, y + l.date_y, clock_date_text(t), look31::kBlack);
}

}  // namespace

void paint_clock31(Game& g) {
    const int w = kClock31;
    g.window = w;
    if (g.W31MZ[w] != 0) return;
    const int x = g.W31PX[w], y = g.W31PY[w];
    const ClockLayout31& l = g.W31MX[w] == 1 ? kMaximised : kNormal;
    const DateTime t = g.clock.now();
    paint_frame_body31(g, w);
    // Leaves 5 pixels at the left, right and bottom: the height loses 38, which is 33 above the
    // face and 5 below.
    swatch31(g, kBorderSwatch31, x + 5, y + kFaceTop, g.W31SX[w] - 10, g.W31SY[w] - 38);
    paint_frame_caption31(g, w);
    paint_window_title31(g, w, title(g, t), l.title_k);
    if (g.J31clockm == 1) draw_turned_clock(g, x + l.pivot_x, y + l.pivot_y, l.scale, t, g.J31clockss == 1);
    else digital(g, l, t, x, y);
    paint_menu_labels31(g, w);
}

}  // namespace rd
