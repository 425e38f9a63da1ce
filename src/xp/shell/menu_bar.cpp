#include "xp/shell/menu_bar.h"

#include <array>
#include <string_view>

#include "core/game.h"
#include "xp/look/look_xp.h"
#include "xp/shell/descriptor.h"

namespace rd {

namespace {

constexpr int kMostLabels = 7;

struct Label {
    std::string_view text;
    int dx = 0;
};

// The windows that share a row of labels (-1 none), each label at its x from
// PX; the rows end at the first empty label.
struct MenuBarRow {
    std::array<int, 2> windows;
    std::array<Label, kMostLabels> labels;
};

// clang-format off
// Every explorer window but Network Connections (28), which has a row of its own.
constexpr MenuBarRow kExplorerMenuBar = {
     .windows = {-1, -1},
     .labels  = {{{"File", 13}, {"Edit", 37}, {"View", 62}, {"Favorites", 91}, {"Tools", 137}, {"Help", 168}}}};
constexpr MenuBarRow kMenuBars[] = {
    {.windows = {28, -1},
     .labels  = {{{"File", 13}, {"Edit", 37}, {"View", 62}, {"Favorites", 91}, {"Tools", 137}, {"Advanced", 168}, {"Help", 217}}}},
    {.windows = {7, 11},
     .labels  = {{{"Game", 11}, {"Help", 44}}}},
    {.windows = {9, -1},
     .labels  = {{{"File", 13}, {"View", 37}, {"Help", 62}}}},
    {.windows = {12, -1},
     .labels  = {{{"File", 13}, {"Edit", 37}, {"Format", 62}, {"View", 101}, {"Help", 130}}}},
    {.windows = {13, -1},
     .labels  = {{{"File", 13}, {"Actions", 37}, {"Tools", 74}, {"Help", 104}}}},
    {.windows = {17, -1},
     .labels  = {{{"File", 13}, {"Edit", 37}, {"View", 62}, {"Image", 91}, {"Colors", 127}, {"Help", 158}}}},
    {.windows = {21, -1},
     .labels  = {{{"File", 13}, {"Edit", 37}, {"View", 62}, {"Favorites", 91}, {"Help", 137}}}},
    {.windows = {29, -1},
     .labels  = {{{"File", 13}, {"Edit", 37}, {"View", 62}, {"Insert", 91}, {"Format", 124}, {"Help", 163}}}},
};
// The full media player, from its page 7 on.
constexpr MenuBarRow kPlayerMenuBar = {
     .windows = {kMediaPlayerXp, -1},
     .labels  = {{{"File", 13}, {"View", 37}, {"Play", 66}, {"Tools", 93}, {"Help", 124}}}};

// The games' titles that light up while their menu is open, whichever game shows them.
struct Highlight {
    int label;  // its place in the row
    int menu;
    int dx, w;  // the box, from PX; PY + 23, 14 high
};
constexpr Highlight kHighlights[] = {
    {.label = 0, .menu = kGameMenuXp, .dx = 6,  .w = 34},
    {.label = 1, .menu = kHelpMenuXp, .dx = 40, .w = 26},
};
// clang-format on
constexpr int kGamesRow = 1;
constexpr int kLabelDy = 26;
constexpr int kHighlightDy = 23, kHighlightH = 14;
constexpr int kHighlightSwatch = 0;  // JXPwindow_body1: behind an open title

const MenuBarRow* labels_of(const Game& g, int w) {
    if (w == kMediaPlayerXp) return g.MULTIP[w].num() >= kFullPlayerPageXp ? &kPlayerMenuBar : nullptr;
    for (const MenuBarRow& r : kMenuBars)
        for (int held : r.windows)
            if (held == w) return &r;
    return explorer_window_xp(w) ? &kExplorerMenuBar : nullptr;
}

bool highlighted(Game& g, const MenuBarRow* row, int label, int px, int py) {
    if (row != &kMenuBars[kGamesRow]) return false;
    for (const Highlight& h : kHighlights) {
        if (h.label != label || g.JXPOPENMENU != h.menu) continue;
        g.cv.sprite_stretched("JXPwindow_body1", kHighlightSwatch, px + h.dx, py + kHighlightDy, h.w, kHighlightH);
        return true;
    }
    return false;
}

}  // namespace

void JXPWM(Game& g) {
    const int w = g.window;
    const MenuBarRow* row = labels_of(g, w);
    if (!row) return;
    Canvas& c = g.cv;
    const int px = g.W31PX[w], py = g.W31PY[w];
    c.set_font(look_xp::kDesktopLook.body_font);
    c.set_halign(HAlign::Left);
    for (int k = 0; k < kMostLabels; ++k) {
        const Label& label = row->labels[static_cast<size_t>(k)];
        if (label.text.empty()) break;
        const bool lit = highlighted(g, row, k, px, py);
        c.set_colour(lit ? look_xp::kWhite : look_xp::kBlack);
        c.text(px + label.dx, py + kLabelDy, label.text);
    }
}

}  // namespace rd
