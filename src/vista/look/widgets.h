// The Vista widgets: the soft-cornered text box, the push button and the
// scroll parts with their blue glow under the pointer, and the highlight box
// of hovered, selected and command-bar items. They only draw: callers make
// their own hit tests. Each leaves the colour (the button and the scroll part
// also the font) set, and the window contents draw the text that follows in
// that state.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// The face of the buttons, which the pages beside them write in too.
inline constexpr const char* kVistaDialogFont = "segoeui9vista";

// Text-box styles.
inline constexpr int kTextBoxPaleBlue = 1, kTextBoxWhite = 2, kTextBoxGreyGreen = 3;
// Push-button states: greyed, normal, normal with the shield before the caption.
inline constexpr int kButtonGreyed = 0, kButtonNormal = 1, kButtonShielded = 2;

// The text box x..x+w-1, y..y+h-1 in a style's colour with its softened
// corners; another style draws nothing. Leaves the colour 14207677.
void JVITXTAREA(Game& g, int x, int y, int w, int h, int style);

// A push button with its caption centred as a block ("#" breaks the line);
// the two caption offsets are taken and ignored. Leaves the font kVistaDialogFont
// and the colour of the caption.
void JVIBT(Game& g, int x, int y, int state, int w, int h, std::string_view caption, int caption_dx, int caption_dy,
           int caption_colour);

// Scroll-part kinds.
inline constexpr int kScrollVerticalThumb = 1, kScrollHorizontalThumb = 2, kScrollArrowFace = 3;
// Highlight styles: under the pointer, selected, the command bar's glass.
inline constexpr int kHighlightHover = 0, kHighlightSelected = 1, kHighlightGlass = 2;

// A thumb with its grip in the middle, or an arrow button's face without the
// arrow (its caller draws it); another kind draws nothing. Leaves the font
// sans7 and the colour of the grip's back (of the corner dots for a face).
void JVISCRL(Game& g, int x, int y, int kind, int w, int h);

// The highlight box; another style draws nothing. Leaves the colour of the
// inner corner dots (white for the glass).
void JVISEL1(Game& g, int x, int y, int style, int w, int h);

// Half of n to the nearest whole pixel, a half pixel up: the one rounding of
// every centred part of the widgets.
constexpr int half_rounded(int n) { return n >= 0 ? (n + 1) / 2 : -((-n) / 2); }

}  // namespace rd
