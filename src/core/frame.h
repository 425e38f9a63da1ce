// The frame function that both front ends call once per frame: update, input,
// draw. After it, g.cv.screen() holds the picture to show.
#pragma once
#include <string_view>

#include "core/game.h"
#include "platform/input.h"

namespace rd {

constexpr int kFramesPerSecond = 30;
// The caret blinks on this many frames: shown while _gif is at most 10.
constexpr int kCaretCycle = 20;
constexpr int kCaretShownUpTo = 10;

// What a frame cost, for the headless runner's --bench.
struct FrameCost {
    double draw_us = 0;    // the painters and the pointer, overlay and prompt over them
    bool changed = false;  // the frame put pixels on the view that differ from the last frame's
};

void game_frame(Game& g, const InputFrame& in, FrameCost* cost = nullptr);

// Window w as a layer of the canvas, with `active` the active window: its
// number, where it stands, and a key of what decides how much of the screen
// it paints over (its size and state).
LayerName window_layer(const Game& g, int w, int active);

// ---------------------------------------------------------------- the view
//
// The running screen is the room the game plays in: the controller's own
// screens and the 3.1, 95, XP and Vista desktops are 480x360, NT 4.0, 2000
// and the server edition 800x600. The view is what the canvas (g.cv.screen())
// holds and the window shows: the room in its top rows and, below it, a band
// a sixth of the room's height (60 rows under 480x360, 100 under 800x600)
// that lies outside the room and stays black. The input overlay, laid out for
// 800x600, is fitted onto the whole view, so its settings button sits in that
// band. The pointer may be anywhere in the view.

struct ScreenSize {
    int w = 0, h = 0;
};

constexpr ScreenSize kControllerScreen{.w = 480, .h = 360};
constexpr int kViewBandShare = 6;  // the band is this share of the room's height

// The one place that decides the view for a room.
constexpr ScreenSize view_for_room(ScreenSize room) { return {.w = room.w, .h = room.h + room.h / kViewBandShare}; }
static_assert(view_for_room({.w = 800, .h = 600}).h == 700);

// The view the game starts in; the window opens at a multiple of it.
constexpr ScreenSize kStartView = view_for_room(kControllerScreen);
static_assert(kStartView.w == 480 && kStartView.h == 420);

// The room of the screen running now: the controller's own, or the edition's.
ScreenSize room_size(const Game& g);
// Makes the canvas the view of the running screen (a resize clears it).
void fit_view(Game& g);

// The shared tooltip: a black-edged box filled 14024703 at x, y, 5 px per
// character plus 7 wide and 13 high, the text in sans7 at x+2, y+2.
void JXPDRWTT(Game& g, int x, int y, std::string_view text);

}  // namespace rd
