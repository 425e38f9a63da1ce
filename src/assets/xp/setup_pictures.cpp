// The XP setup's pictures: the waving four-pane flag of the logo, large for
// the boot and logon screens and small for bars and headers (JXPlogo1); the
// setup's blue backdrop with its dark bands and the column of stages
// (JXPsetupbg1) and the marks before the stages, done, now and to come
// (JXPstagemark1); the computer in the wizard's header (JXPwizicon1); the
// yellow warning of the name box (JXPwarning1); and the round option button,
// empty and chosen (JXPoption1).
#include <cmath>

#include "assets/families.h"
#include "assets/flag/waving_flag.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kScreenW = 480, kScreenH = 360;

void paint_logo(Canvas& c, int frame) {
    if (frame == 0) waving_flag(c, 0, 0, 44, 40);
    else waving_flag(c, 0, 0, 22, 20);
}

// The backdrop: a navy band along the top with a light rim under it, the
// blue body lighter in the middle, the darker column of stages on the left
// and the navy band along the bottom.
void paint_setup_backdrop(Canvas& c, int) {
    for (int y = 0; y < kScreenH; ++y)
        box(c, 0, y, kScreenW, 1, blend(60, 100, 210, 90, 130, 225, std::abs(y - 180), 180));
    box(c, 0, 0, kScreenW, 44, make_colour(0, 42, 140));
    for (int x = 0; x < kScreenW; ++x) box(c, x, 44, 1, 2, blend(255, 170, 60, 60, 100, 210, x, kScreenW));
    for (int y = 46; y < 330; ++y) box(c, 0, y, 118, 1, blend(40, 70, 170, 50, 86, 190, y - 46, 284));
    box(c, 118, 46, 1, 284, make_colour(120, 150, 230));
    box(c, 0, 330, kScreenW, 30, make_colour(0, 42, 140));
    for (int x = 0; x < kScreenW; ++x) box(c, x, 329, 1, 1, blend(60, 100, 210, 255, 170, 60, x, kScreenW));
}

// Done: a light dot; now: an orange arrow; to come: a faint dot.
void paint_stage_mark(Canvas& c, int frame) {
    if (frame == 1) {
        for (int k = 0; k < 5; ++k) box(c, 2 + k, 1 + k, 1, 9 - 2 * k, make_colour(255, 180, 60));
        return;
    }
    disc(c, 4.5, 5.5, 3, frame == 0 ? make_colour(158, 190, 245) : make_colour(90, 120, 200));
}

// A grey computer with a blue screen, the flag small on it.
void paint_wizard_icon(Canvas& c, int) {
    box(c, 2, 2, 20, 15, make_colour(120, 120, 120));
    box(c, 4, 4, 16, 11, make_colour(40, 100, 220));
    box(c, 9, 17, 6, 2, make_colour(120, 120, 120));
    box(c, 5, 19, 14, 3, make_colour(170, 170, 170));
    constexpr int kPanes[] = {make_colour(240, 80, 30), make_colour(110, 190, 40), make_colour(30, 120, 235),
                              make_colour(255, 190, 20)};
    for (int k = 0; k < 4; ++k) box(c, 9 + (k % 2) * 4, 6 + (k / 2) * 4, 3, 3, kPanes[k]);
}

// A yellow triangle with a black "!".
void paint_warning(Canvas& c, int) {
    constexpr int kSize = 28;
    for (int y = 2; y < kSize - 2; ++y) {
        const int half = (y - 2) / 2 + 1;
        box(c, kSize / 2 - half, y, 2 * half, 1, make_colour(90, 70, 0));
        if (half > 1) box(c, kSize / 2 - half + 1, y, 2 * half - 2, 1, make_colour(255, 214, 40));
    }
    box(c, kSize / 2 - 1, 9, 2, 9, kBlack);
    box(c, kSize / 2 - 1, 20, 2, 2, kBlack);
}

void paint_option(Canvas& c, int frame) {
    disc(c, 6, 6, 6.5, make_colour(28, 81, 128));
    disc(c, 6, 6, 5.5, make_colour(236, 236, 230));
    disc(c, 6, 6, 4.5, kWhite);
    if (frame == 1) disc(c, 6, 6, 2.6, make_colour(33, 161, 33));
}

}  // namespace

void register_xp_setup_sprites(SpriteBank& bank) {
    bank.add({.name = "JXPlogo1", .frames = 2, .w = 44, .h = 40, .paint = paint_logo});
    bank.add({.name = "JXPsetupbg1", .frames = 1, .w = kScreenW, .h = kScreenH, .paint = paint_setup_backdrop});
    bank.add({.name = "JXPstagemark1", .frames = 3, .w = 10, .h = 11, .paint = paint_stage_mark});
    bank.add({.name = "JXPwizicon1", .frames = 1, .w = 24, .h = 24, .paint = paint_wizard_icon});
    bank.add({.name = "JXPwarning1", .frames = 1, .w = 28, .h = 28, .paint = paint_warning});
    bank.add({.name = "JXPoption1", .frames = 2, .w = 13, .h = 13, .paint = paint_option});
}

}  // namespace rd
