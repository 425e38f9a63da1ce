// The Control Panel's faces: every category page in one layout (the left
// pane with its labels and the marker at the page's own, the task rows in
// 56-px slots that light under the pointer, and on the long pages the scroll
// bar and the page of the list shown), and the home page with its ten
// category blocks. They draw from the handlers' boxes, so each block and
// arrow lies where its press lands.
#pragma once
#include <span>
#include <string_view>

namespace rd {

struct Game;

// A label of the left pane.
struct PaneText {
    int y;
    std::string_view text;
};

// The left pane's glass and the marker at `marker_y`, for the window in
// `window`.
void draw_panel_pane_vista(Game& g, int marker_y);
// Its labels in white: label `own` in `own_font`, the others in sans7.
void draw_panel_labels_vista(Game& g, std::span<const PaneText> labels, int own, std::string_view own_font);

// The category page of the window in `window` (33 and 37 to 45).
void draw_category_page_vista(Game& g);

// The home page (window 36).
void draw_control_panel_home_vista(Game& g);

}  // namespace rd
