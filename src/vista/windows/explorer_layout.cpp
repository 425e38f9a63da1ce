#include "vista/windows/explorer_layout.h"

#include "core/game.h"

namespace rd {

namespace {

constexpr int kPaneRule = 12960935, kColumnRule = 14802910, kWhite = 16777215, kBlack = 0;
constexpr int kHeaderTextY = 78, kRuleTop = 72, kRuleBottom = 91;

}  // namespace

void draw_details_pane(Game& g, int thumbnail, std::string_view count) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    c.set_colour(kPaneRule);
    c.rect(px + 3, py + sy - 46, px + sx - 4, py + sy - 45);
    c.sprite_stretched("JVIexplorer_bottom1", 0, px + 4, py + sy - 44, sx - 8, 40);
    c.sprite_stretched("JVIpcspecs1", thumbnail, px + 5, py + sy - 44, 41, 39);
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    c.text_colour(px + 59, py + sy - 39, count, kBlack);
}

void draw_column_headers(Game& g, std::span<const ColumnHeader> headers, std::span<const int> rules,
                         std::span<const int> edged) {
    Canvas& c = g.cv;
    const int px = g.W31PX[g.window], py = g.W31PY[g.window];
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    for (const ColumnHeader& h : headers) c.text_colour(px + h.x, py + kHeaderTextY, h.label, kBlack);
    for (int x : edged) {
        c.rect_colour(px + x - 1, py + kRuleTop, px + x - 1, py + kRuleBottom, kWhite);
        c.rect_colour(px + x + 1, py + kRuleTop, px + x + 1, py + kRuleBottom, kWhite);
    }
    for (int x : rules) c.rect_colour(px + x, py + kRuleTop, px + x, py + kRuleBottom, kColumnRule);
    for (int x : edged) c.rect_colour(px + x, py + kRuleTop, px + x, py + kRuleBottom, kColumnRule);
}

}  // namespace rd
