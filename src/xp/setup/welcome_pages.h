// The welcome pages of the XP first start (level 9), as the controller draws
// them: the logo coming up out of black, the blue pages with their title,
// text, choices and the account names, and the round Back, Skip and Next
// buttons in the band along the bottom.
#pragma once

namespace rd {

struct Game;

void paint_xp_welcome_pages(Game& g);

}  // namespace rd
