#include "xp/look/push_button.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "xp/look/look_xp.h"

namespace rd {

namespace {

// A button up to this wide takes the narrow picture, whose corners suit a small box.
constexpr int kNarrowMost = 30;

struct ButtonPicture {
    const char* sprite;
    int greyed, normal, lit;
};
// clang-format off
constexpr ButtonPicture kWide   = {.sprite = "JXPbutton1", .greyed = 0, .normal = 1, .lit = 2};
constexpr ButtonPicture kNarrow = {.sprite = "JXPbutton2", .greyed = 0, .normal = 1, .lit = 3};
// clang-format on

}  // namespace

void JXPBT(Game& g, int x, int y, int state, int width, int height, std::string_view caption, int dx, int dy,
           int colour) {
    const ButtonPicture& p = width > kNarrowMost ? kWide : kNarrow;
    const bool enabled = state == 1;
    const int frame = !enabled ? p.greyed : hit_drawn_box(g, x, y, width, height) ? p.lit : p.normal;
    g.cv.sprite_stretched(p.sprite, frame, x, y, width, height);
    g.cv.set_colour(enabled ? colour : look_xp::kGreyText);
    g.cv.text(x + dx, y + dy, caption);
}

}  // namespace rd
