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

// The page's buttons and check boxes, for a press and for a key alike:
// "Next >", "< Back", "Details..." (the selected row's box), and a row's
// check box, which sets its whole group (all off when all or some are on).
void components_next(Game& g);
void components_back(Game& g);
void components_details(Game& g);
void toggle_component_row(Game& g, int row);
bool components_page_click(Game& g);

}  // namespace rd
