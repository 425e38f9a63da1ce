// The details box of a component group over the components page (window 1,
// code MULTIP[1] 2 to 8): the group's components with their check boxes,
// sizes and descriptions, the space totals, OK and Cancel, and the scroll
// arrows of the two groups longer than the list.
#pragma once

namespace rd {

struct Game;

// Opens the details box of a page row (1 to 5); row 0 has none.
void open_component_details(Game& g, int row);

// OK, Cancel and the close button: the box closes, the page's first row selected.
void close_component_details(Game& g);
// The open box's last row and the component its first row shows (-1 with no box open).
int component_details_last_row(const Game& g);
int component_details_first(const Game& g);

// The box's contents, drawn after its frame (JNT4COMP).
void JNT4COMP(Game& g);

// A press while the box is open; every press is the box's.
void component_details_click(Game& g);

}  // namespace rd
