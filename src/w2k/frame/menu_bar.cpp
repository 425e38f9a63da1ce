#include "w2k/frame/menu_bar.h"

#include "core/game.h"
#include "w2k/frame/descriptor.h"

namespace rd {

namespace {

struct MenuLabel {
    int dx;
    const char* text;
};

// clang-format off
constexpr MenuLabel kWizardLabels[] = {
    {.dx = 10, .text = "File"},
    {.dx = 34, .text = "Edit"},
    {.dx = 59, .text = "View"},
    {.dx = 88, .text = "Help"},
};
// clang-format on
constexpr int kLabelDy = 23;
constexpr int kBlack = 0;

}  // namespace

void J2KWM(Game& g) {
    const int w = g.window;
    if (w != kNetworkWizard2000) return;
    g.cv.set_colour(kBlack);
    for (const MenuLabel& l : kWizardLabels) g.cv.text(g.W31PX[w] + l.dx, g.W31PY[w] + kLabelDy, l.text);
}

}  // namespace rd
