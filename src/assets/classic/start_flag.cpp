// The picture on the classic Start button, 95's and NT 4.0's: the four-pane
// window flag.
#include "assets/classic/icon_palette.h"
#include "assets/classic/window_flag.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

// The flag stands one row down in the button's 16 x 16 picture.
constexpr int kFlagTop = 1;

void paint_start_flag(Canvas& c, int) { picture(c, 0, kFlagTop, kWindowFlag, kIcon95Inks); }

}  // namespace

void register_classic_start_flag_sprites(SpriteBank& bank) {
    bank.add({.name = "J95startflag1", .frames = 1, .w = 16, .h = 16, .paint = paint_start_flag});
}

}  // namespace rd
