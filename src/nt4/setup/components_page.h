// The components page of the NT 4.0 setup wizard (step 12): Accessibility
// Options and the five groups of optional components with their check boxes
// and sizes, the selected row's description, the space needed and available,
// Reset, and Back and Next; and its pointer boxes.
#pragma once

namespace rd {

struct Game;

inline constexpr int kComponentRows = 6;

// A row's check state: 0 clear, 1 all selected, 2 partly (shaded).
int component_row_state(const Game& g, int row);

void paint_components_page(Game& g);
bool components_page_click(Game& g);

}  // namespace rd
