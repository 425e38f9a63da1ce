// The face of Windows Media Player (window 24): the first-start wizard's
// three pages, then the player with its features, a moving picture and its
// transport buttons. The wizard's buttons and choices and the settings
// button stand on the boxes the press handler tests.
#pragma once
#include <span>

#include "xp/programs/face_parts.h"

namespace rd {

struct Game;

// The wizard's buttons (Back, Next, Finish), its two choices, the settings
// button that every page and the player show.
std::span<const FaceControlXp> media_wizard_buttons_xp();
std::span<const FaceControlXp> media_wizard_choices_xp();
inline constexpr Rect kMediaSettingsButtonXp = {.x1 = 384, .y1 = 210, .x2 = 443, .y2 = 227};

void paint_media_player_xp(Game& g);

}  // namespace rd
