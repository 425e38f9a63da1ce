// The help viewer's face (window 51): its toolbar and bottom bands with their
// buttons, the search box, and one article on the system's new features in
// a white pane with a scroll bar whose thumb stays at the top. Only the
// scroll bar answers the pointer, with its hover looks; nothing acts.
#pragma once

namespace rd {

struct Game;

void draw_help_viewer_vista(Game& g);

}  // namespace rd
