// What the explorer-style Vista windows share below and above their items:
// the details pane along the foot with its thumbnail and item count, and the
// column headers' labels with the rules between them.
#pragma once
#include <span>
#include <string_view>

namespace rd {

struct Game;

// The details pane of the window being drawn, with thumbnail frame
// `thumbnail` of the pane pictures and `count` ("3 items").
void draw_details_pane(Game& g, int thumbnail, std::string_view count);

struct ColumnHeader {
    std::string_view label;
    int x;  // the label's left edge
};
// The labels at y 78, a 1-px rule at each of `rules` and a rule with a
// white line on each side at each of `edged`.
void draw_column_headers(Game& g, std::span<const ColumnHeader> headers, std::span<const int> rules,
                         std::span<const int> edged);

}  // namespace rd
