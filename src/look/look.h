// What a family of editions draws its controls with: the colour roles of its
// bevels and lines, its fonts, and the sizes of its title bars. The shapes
// (bevels.h) and the pieces every family shares (pieces.h) take a Look, so a
// family is one table of these (the 95 family's: look/scheme95.h) plus the
// widgets of its own, drawn on the same primitives.
//
// What the classic editions (95, NT 4.0, 2000) share of their widgets and
// frames stands in family/classic/; NT 4.0's own (the push button with its
// pressed look, the default button's black frame and focus dots, the field
// with focus) in its look folder (nt4/look/), built from draw_bevel and these
// pieces with NT 4.0's Looks.
#pragma once
#include <string_view>

namespace rd {

// The band behind a selected icon, row or list item: one blue in every
// family's scheme, and the selection colour a reset gives the machine.
inline constexpr int kSelectionBlue = 8060928;

// The colours a bevel is drawn from, named by the part each plays in a raised box.
struct ColourRoles {
    int highlight;    // outer top and left
    int light;        // inner top and left
    int face;
    int shadow;       // inner bottom and right
    int dark_shadow;  // outer bottom and right
};

struct TitleBarLook {
    std::string_view sprite;  // stretched over the bar
    int active_frame = 0, inactive_frame = 1;
    std::string_view font;
    int inset;                // of the bar from the frame's top, left and right edges
    int height;
    int text_dx, text_dy;     // the title from the frame's top left corner
    int icon_text_dx;         // the title's dx when the window's icon stands before it
    int active_text, inactive_text;
};

struct Look {
    ColourRoles roles;
    int text;       // labels and captions
    int selection;  // the band behind a selected item or row
    std::string_view body_font;
    TitleBarLook title;
};

}  // namespace rd
