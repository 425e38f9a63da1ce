#include "vista/shell/menu_bar.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "core/game.h"

namespace rd {

namespace {

constexpr int kMostLabels = 8;

// A window's titles, left to right, ending at the first empty one.
struct MenuBarRow {
    int window;
    std::array<std::string_view, kMostLabels> labels;
};

// clang-format off
constexpr MenuBarRow kMenuBars[] = {
    {.window = 7,  .labels = {"Edit", "View", "Help"}},
    {.window = 47, .labels = {"Game", "Help"}},
    {.window = 48, .labels = {"Game", "Difficulty", "Help"}},
    {.window = 49, .labels = {"File", "Edit", "Format", "View", "Help"}},
    {.window = 52, .labels = {"File", "Edit", "View", "Insert", "Format", "Help"}},
    {.window = 53, .labels = {"File", "Edit", "View", "Image", "Colors", "Help"}},
};
// clang-format on

// Under the plain frame's 22-pixel title bar, 4 pixels in from each border.
constexpr int kBandX = 4, kBandY = 22, kBandH = 18;
// The edge is one pixel high along the band's bottom row, from 3 to SX-4 exclusive.
constexpr int kEdgeY = 39, kEdgeColour = 13417654;
constexpr int kFirstLabelX = 10, kLabelY = 27, kLabelGap = 9;
constexpr int kLabelColour = 0;
constexpr const char* kLabelFont = "sans7";

}  // namespace

void JVIWM(Game& g) {
    const int w = g.window;
    const auto row = std::find_if(std::begin(kMenuBars), std::end(kMenuBars), [w](const MenuBarRow& r) { return r.window == w; });
    if (row == std::end(kMenuBars)) return;
    Canvas& c = g.cv;
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w];
    c.sprite_stretched("JVIwindow_menubck1", 0, px + kBandX, py + kBandY, sx - 2 * kBandX, kBandH);
    c.set_colour(kEdgeColour);
    c.rect(px + 3, py + kEdgeY, px + sx - 5, py + kEdgeY);
    c.set_font(kLabelFont);
    c.set_halign(HAlign::Left);
    c.set_colour(kLabelColour);
    int x = px + kFirstLabelX;
    for (std::string_view label : row->labels) {
        if (label.empty()) break;
        c.text(x, py + kLabelY, label);
        x += c.text_width(label) + kLabelGap;
    }
}

}  // namespace rd
