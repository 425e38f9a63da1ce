// The first networking pages of the NT 4.0 setup wizard, steps 13 to 16: the
// introduction with its "preparing" box (box 10), the short wait, how the
// computer takes part in a network (a domain controller's form and a
// stand-alone server's) and whether the web server is installed; and their
// pointer boxes.
#pragma once
#include <span>

#include "core/fixed_screen.h"

namespace rd {

struct Game;

inline constexpr int kPreparingNetworkBox = 10;

// Whether step 15 shows the domain controller's form (server types 0 and 1).
bool network_controller_form(const Game& g);

void paint_network_intro_page(Game& g);

// The moves of the pages' buttons beyond a plain move to a step.
enum NetworkIntroMove : int {
    kIntroNext = 1,
    kIntroBack,
    kTakePartNext,
    kTakePartBack,
    kWiredRow,
    kTakePartRow,
    kNoNetworkRow,
    kRemoteRow,
    kWebServerNext,
    kWebServerBack,
    kWebServerCheck,
};

// The pages' buttons, and the move of one of them as a press on it makes it
// (the keys press the same buttons).
std::span<const FixedButton> network_intro_buttons();
void network_intro_move(Game& g, const FixedButton& b);

bool network_intro_click(Game& g);

}  // namespace rd
