// The XP task pane's words: for the explorer window being drawn, the titles
// of its three sections and the text, icon and command of each link, and the
// cutting of a long link text to the pane's width with its hover underline.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// The link slots of the two link sections, top to bottom, and the details
// section's two lines.
inline constexpr int kTaskSlotsXp[] = {0, 1, 2, 10, 11, 12};
inline constexpr int kPlaceSlotsXp[] = {3, 4, 5, 6, 7};
inline constexpr int kDetailsNameSlotXp = 8, kDetailsKindSlotXp = 9;

// Empties every link slot and fills NVM, NVTXT, NVTXTI and NVGTO for the
// window in `window`; a window without a row keeps its sections empty.
void JXPWNV(Game& g);

// NVTXTNAME and undrl for one link text: a text longer than limitxtnv keeps
// its first limitxtnv - 1 characters and gets "...".
void JXPDRWNVIT(Game& g, std::string_view text);

}  // namespace rd
