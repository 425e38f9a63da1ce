// The XP explorer's left pane, 148 pixels down the left of a window wider
// than 368: the task pane's collapsible sections of links, the Search
// Companion with its animated dog, or the folder tree. It carries out the
// pane presses that the desktop dispatcher left pending: links run through
// the command bank, headers collapse and expand their section, and the "X"
// closes the Search Companion and the folder tree.
#pragma once

namespace rd {

struct Game;

// MULTIPSRCH of an explorer window.
inline constexpr int kTaskPaneXp = 0, kSearchPaneXp = 1, kFolderPaneXp = 2;

// An explorer window this wide or narrower shows no pane, and its contents
// move left by kNoPaneShiftXp.
inline constexpr int kNoPaneWidthXp = 368;
inline constexpr int kNoPaneShiftXp = 149;

// The task pane's pieces as drawn, relative to the window.
inline constexpr int kPaneHeaderXp = 9, kPaneHeaderRightXp = 148, kPaneHeaderHXp = 20;
inline constexpr int kFirstHeaderYXp = 91;
inline constexpr int kLinkXp = 14, kLinkRightXp = 137, kLinkHXp = 14;
inline constexpr int kFirstLinkRowXp = 114, kLinkStepXp = 15;
inline constexpr int kPaneCloseXp = 133, kPaneCloseRightXp = 147, kPaneCloseYXp = 89, kPaneCloseBottomXp = 102;

// Whether explorer window w has room for its pane, and the shift of its
// contents and icon boxes that follows: both read w's own width.
bool pane_shown_xp(const Game& g, int w);
int contents_shift_xp(const Game& g, int w);

// The pane of the window in `window`, by its MULTIPSRCH, when it is shown.
void draw_left_pane_xp(Game& g);

}  // namespace rd
