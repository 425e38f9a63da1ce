// Review sheets of the generated pictures: one PNG per sprite, its frames side
// by side on a checkerboard so transparent parts show.
#pragma once
#include <string>

#include "platform/fonts.h"
#include "platform/sprites.h"

namespace rd {

// Writes DIR/<sprite name>.png for every sprite of the bank, creating DIR when
// needed. False when the directory or any sheet could not be written.
bool dump_sprite_sheets(SpriteBank& bank, FontTable& fonts, const std::string& dir);

}  // namespace rd
