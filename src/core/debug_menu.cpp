/*
 * Swaps one translucent button for a grid of eight and back, by spawning and destroying objects.
 * ShowWindow asks for a number through the modal prompt, and the Open button that replaces the
 * grid polls for the answer. That answer sets workingdeg, the window whose MULTIP, MULTIP2 and
 * MULTIP3 entries the six step buttons change.
 */
#include "core/debug_menu.h"

#include <array>
#include <optional>

#include "core/game.h"
#include "core/small_objects.h"

namespace rd {

namespace {

// The columns are written out by hand at this spacing, 352 + 64 = 416 and 416 + 64 = 480, so a new
// size needs new coordinates.
constexpr int kButtonSize = 64;
constexpr double kClosedAlpha = 0.5;

struct DebugPlace {
    DebugAction action;
    int frame;
    int x, y;
};

// The grid stands at the right edge of the 480-px screens, whole on them.
// clang-format off
constexpr DebugPlace kOpenButton{.action = DebugAction::Open, .frame = 0, .x = 416, .y = 0};
constexpr std::array<DebugPlace, 8> kMenuButtons{{
    {.action = DebugAction::ShowWindow,  .frame = 1, .x = 352, .y =   0},
    {.action = DebugAction::Multip1Up,   .frame = 2, .x = 352, .y =  64},
    {.action = DebugAction::Multip1Down, .frame = 3, .x = 416, .y =  64},
    {.action = DebugAction::Multip2Up,   .frame = 4, .x = 352, .y = 128},
    {.action = DebugAction::Multip2Down, .frame = 5, .x = 416, .y = 128},
    {.action = DebugAction::Multip3Up,   .frame = 6, .x = 352, .y = 192},
    {.action = DebugAction::Multip3Down, .frame = 7, .x = 416, .y = 192},
    {.action = DebugAction::Quit,        .frame = 8, .x = 416, .y = 256},
}};
// clang-format on

const DebugPlace& place_of(DebugAction a) {
    for (const DebugPlace& p : kMenuButtons)
        if (p.action == a) return p;
    // Open has no row in the grid, so it gets its place here, as would an action added without a
    // row.
    return kOpenButton;
}

// One step of a sub-state entry; an entry that holds a text stays as it is.
void step_value(Value& v, int by) {
    if (v.is_num()) v.set(v.num() + by);
}

// ShowWindow and Quit step nothing here, so Quit only closes the menu.
void step_sub_state(Game& g, DebugAction a) {
    const int w = g.workingdeg;
    if (w < 0 || w >= kWindows) return;
    switch (a) {
        case DebugAction::Multip1Up: step_value(g.MULTIP[w], 1); break;
        case DebugAction::Multip1Down: step_value(g.MULTIP[w], -1); break;
        case DebugAction::Multip2Up: step_value(g.MULTIP2[w], 1); break;
        case DebugAction::Multip2Down: step_value(g.MULTIP2[w], -1); break;
        case DebugAction::Multip3Up: step_value(g.MULTIP3[w], 1); break;
        case DebugAction::Multip3Down: step_value(g.MULTIP3[w], -1); break;
        default: break;
    }
}

}  // namespace

DebugButton::DebugButton(Game& g, DebugAction action, bool awaiting_window)
    : g_(g), action_(action), awaiting_window_(awaiting_window) {
    const DebugPlace& p = place_of(action);
    sprite = "debugbuttons";
    frame = p.frame;
    x = p.x;
    y = p.y;
    alpha = action == DebugAction::Open ? kClosedAlpha : 1.0;
    box_w = box_h = kButtonSize;
    depth = kDebugDepth;
}

void DebugButton::on_step() {
    if (!awaiting_window_) return;
    std::optional<long> answer;
    // Polled each step until the prompt has a result; the flag then drops first, so an empty or
    // out-of-range answer ends the wait as well.
    if (!g_.prompt.take_result(answer)) return;
    awaiting_window_ = false;
    if (!answer || *answer < 0 || *answer >= kWindows) return;
    const int n = static_cast<int>(*answer);
    g_.W31MZ[n] = 0;
    g_.JXPWactive = n;
    g_.workingdeg = n;
}

void DebugButton::on_press(int, int) {
    if (action_ == DebugAction::Open) {
        for (const DebugPlace& p : kMenuButtons) g_.objects.spawn<DebugButton>(g_, p.action);
        destroy();
        return;
    }
    const bool asks = action_ == DebugAction::ShowWindow;
    // Two lines: the prompt's box is narrower than the whole question.
    if (asks) g_.prompt.open("Enter a number ranging from 0 to 49#(all available programs)", "0");
    step_sub_state(g_, action_);
    // Spawned before the grid is cleared, so the loop below has an Open button to stop at; asks
    // makes it the one that waits for the prompt.
    g_.objects.spawn<DebugButton>(g_, DebugAction::Open, asks);
    for (Object* o = g_.objects.first_of<DebugButton>(); o; o = g_.objects.first_of<DebugButton>()) {
        auto* b = static_cast<DebugButton*>(o);
        if (b->action() == DebugAction::Open) break;
        b->destroy();
    }
}

void place_debug_button(Game& g) { g.objects.spawn<DebugButton>(g, DebugAction::Open); }

}  // namespace rd
