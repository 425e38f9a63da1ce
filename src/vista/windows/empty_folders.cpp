/*
 * Fills a folder window that has no items: the details pane with a count of zero, the folder's
 * column headers, and a grey note whose wording depends on whether the window is a saved search.
 */
#include "vista/windows/empty_folders.h"

#include "core/game.h"
#include "vista/windows/explorer_layout.h"
#include "vista/windows/folder_looks.h"

namespace rd {

namespace {

constexpr int kGrey = 8421504;
constexpr int kNoteY = 100;
constexpr int kItemsLeft = 107, kItemsRight = 4;  // the item area, right of the pane

// The saved searches find nothing; the folders are empty.
constexpr int kSavedSearches[] = {16, 18, 19, 20, 21, 22};

bool saved_search(int w) {
    for (int s : kSavedSearches)
        if (s == w) return true;
    return false;
}

}  // namespace

void draw_empty_folder_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window, px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w];
    draw_details_pane(g, folder_thumbnail(w), item_count_text(0));
    draw_folder_columns(g);
    c.set_font("sans7");
    c.set_halign(HAlign::Centre);
    // The middle of the item area: a window 507 wide gives (107 + 507 - 4) / 2 = 305.
    c.text_colour(px + (kItemsLeft + sx - kItemsRight) / 2, py + kNoteY,
                  saved_search(w) ? "No items match your search." : "This folder is empty.", kGrey);
    // Puts back left alignment for text drawn later.
    c.set_halign(HAlign::Left);
}

}  // namespace rd
