// The details box of a component group over the components page (window 1,
// code MULTIP[1] 2 to 8): the group's components with their check boxes,
// sizes and descriptions, the space totals, OK and Cancel, and the scroll
// arrows of the two groups longer than the list.
#pragma once

namespace rd {

struct Game;

// Opens the details box of a page row (1 to 5); row 0 has none.
void open_component_details(Game& g, int row);

// The box's contents, drawn after its frame (JNT4COMP).
void JNT4COMP(Game& g);

// A press while the box is open; every press is the box's.
void component_details_click(Game& g);

}  // namespace rd
