// One link of an edition's content chain: a table of the client-area painter
// of each window number it draws.
#pragma once
#include <span>

namespace rd {

struct Game;

using ContentBranch = void (*)(Game& g);

struct ContentRow {
    int w;
    ContentBranch paint;
};

// Draws the branch of the row for g.window; false when the link has none.
bool paint_content_row(std::span<const ContentRow> link, Game& g);

}  // namespace rd
