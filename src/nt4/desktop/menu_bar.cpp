#include "nt4/desktop/menu_bar.h"

#include <array>
#include <string_view>

#include "core/game.h"
#include "family/classic/classic.h"
#include "nt4/look/look_nt4.h"

namespace rd {

namespace {

constexpr int kMostLabels = 7;

// Up to two windows share a row; the labels end at the first empty one. The
// games and the clock draw their line a pixel higher than the others.
struct MenuBarRow {
    std::array<int, 2> windows;
    int dy;  // the line, from PY
    std::array<std::string_view, kMostLabels> labels;
};

// clang-format off
constexpr MenuBarRow kMenuBars[] = {
    {.windows = {2, -1},   .dy = 23, .labels = {"File", "Edit", "Bookmark", "Options", "Help"}},
    {.windows = {7, 11},   .dy = 22, .labels = {"Game", "Help"}},
    {.windows = {12, -1},  .dy = 22, .labels = {"Settings"}},
    {.windows = {13, 26},  .dy = 23, .labels = {"Game", "Options", "Help"}},
    {.windows = {14, -1},  .dy = 23, .labels = {"Edit", "View", "Help"}},
    {.windows = {15, -1},  .dy = 23, .labels = {"Conversation", "Edit", "Options", "Help"}},
    {.windows = {18, -1},  .dy = 23, .labels = {"File", "Edit", "Security", "View", "Windows", "Help"}},
    {.windows = {19, -1},  .dy = 23, .labels = {"File", "Edit", "View", "Page", "Zoom", "Annotation", "Help"}},
    {.windows = {20, -1},  .dy = 23, .labels = {"File", "Edit", "Search", "Help"}},
    {.windows = {21, -1},  .dy = 23, .labels = {"File", "Edit", "Help"}},
    {.windows = {22, -1},  .dy = 23, .labels = {"File", "Edit", "View", "Image", "Options", "Help"}},
    {.windows = {23, -1},  .dy = 23, .labels = {"File", "Edit", "Tools", "Help"}},
    {.windows = {24, -1},  .dy = 23, .labels = {"Connect", "Edit", "Terminal", "Help"}},
    {.windows = {25, -1},  .dy = 23, .labels = {"File", "Edit", "View", "Insert", "Format", "Help"}},
    {.windows = {27, -1},  .dy = 23, .labels = {"Disc", "View", "Options", "Help"}},
    {.windows = {28, -1},  .dy = 23, .labels = {"File", "Edit", "Device", "Scale", "Help"}},
    {.windows = {29, -1},  .dy = 23, .labels = {"File", "Edit", "Effects", "Help"}},
};

// The labels that open a menu: highlighted by the open menu's id alone.
struct Highlight {
    std::array<int, 2> windows;
    int label;      // its place in the window's labels
    int menu;
    int dx, w;      // the box, from PX; PY + 22, 19 high
};
constexpr Highlight kHighlights[] = {
    {.windows = {7, 11},  .label = 0, .menu = kGameMenuNt4,          .dx = 4,  .w = 45},
    {.windows = {7, 11},  .label = 1, .menu = kHelpMenuNt4,          .dx = 51, .w = 37},
    {.windows = {12, -1}, .label = 0, .menu = kClockSettingsMenuNt4, .dx = 4,  .w = 55},
};
// clang-format on

constexpr int kFirstLabelDx = 10;
constexpr int kLabelGap = 13;
constexpr int kHighlightDy = 22, kHighlightH = 19;
constexpr int kHighlightSwatch = 9;  // J31windows_1: the active title bar's navy

bool holds(const std::array<int, 2>& windows, int w) { return windows[0] == w || windows[1] == w; }

const MenuBarRow* labels_of(int w) {
    for (const MenuBarRow& r : kMenuBars)
        if (holds(r.windows, w)) return &r;
    return nullptr;
}

// The label drawn white on the highlight, when its menu is open.
bool highlighted(Game& g, int w, int label, int px, int py) {
    for (const Highlight& h : kHighlights) {
        if (!holds(h.windows, w) || h.label != label || g.JXPOPENMENU != h.menu) continue;
        look95::swatch(g, kHighlightSwatch, px + h.dx, py + kHighlightDy, h.w, kHighlightH);
        return true;
    }
    return false;
}

}  // namespace

void JNT4WM(Game& g) {
    const int w = g.window;
    const MenuBarRow* row = labels_of(w);
    if (!row) return;
    Canvas& c = g.cv;
    const int px = g.W31PX[w], py = g.W31PY[w];
    const int y = py + row->dy;
    c.set_font(look_nt4::kDesktopLook.body_font);
    c.set_halign(HAlign::Left);
    int x = px + kFirstLabelDx, k = 0;
    for (std::string_view label : row->labels) {
        if (label.empty()) break;
        const bool lit = highlighted(g, w, k++, px, py);
        c.set_colour(lit ? look_nt4::kWhite : look_nt4::kBlack);
        c.text(x, y, label);
        x += c.text_width(label) + kLabelGap;
    }
}

}  // namespace rd
