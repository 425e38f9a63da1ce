// The picture on the 95 Start button: the four-pane window flag.
#include "assets/classic/icon_palette.h"
#include "assets/ed95/window_flag.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

// The flag stands one row down in the button's 16 x 16 picture.
constexpr int kFlagTop = 1;

void paint_start_flag(Canvas& c, int) { picture(c, 0, kFlagTop, kWindowFlag, kIcon95Inks); }

}  // namespace

void register_win95_taskbar_sprites(SpriteBank& bank) {
    bank.add({.name = "J95startflag1", .frames = 1, .w = 16, .h = 16, .paint = paint_start_flag});
}

}  // namespace rd
