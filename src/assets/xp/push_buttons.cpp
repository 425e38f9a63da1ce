// The XP push button's pictures, stretched to each button: the wide one
// (JXPbutton1: greyed, normal, under the pointer, with the orange glow along
// its inner edge) and the narrow one (JXPbutton2: greyed, normal, a spare
// normal, under the pointer) with tighter corners for small boxes.
#include <array>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

struct ButtonShape {
    int w, h;
};
constexpr ButtonShape kWide = {.w = 75, .h = 23};
constexpr ButtonShape kNarrow = {.w = 21, .h = 21};

enum class State { Greyed, Normal, Lit };

void paint_button(Canvas& c, ButtonShape s, State state) {
    const int edge = state == State::Greyed ? make_colour(201, 199, 186) : make_colour(0, 60, 116);
    // The face: white at the top shading to the beige at the bottom.
    for (int y = 0; y < s.h; ++y) {
        const int inset = (y == 0 || y == s.h - 1) ? 2 : (y == 1 || y == s.h - 2) ? 1 : 0;
        box(c, inset, y, s.w - 2 * inset, 1, edge);
        if (y == 0 || y == s.h - 1) continue;
        const int k = y * 40 / s.h;
        const int face = state == State::Greyed ? make_colour(245, 244, 234)
                                                : make_colour(255 - k / 2, 255 - k / 2, 250 - k);
        box(c, inset + 1, y, s.w - 2 * inset - 2, 1, face);
    }
    if (state != State::Lit) {
        box(c, 2, s.h - 3, s.w - 4, 1, make_colour(214, 208, 197));  // the soft shadow along the bottom
        return;
    }
    // Under the pointer: the orange glow inside the edge.
    box(c, 2, 1, s.w - 4, 1, make_colour(255, 240, 207));
    box(c, 1, 2, s.w - 2, 1, make_colour(253, 216, 137));
    box(c, 1, s.h - 3, s.w - 2, 1, make_colour(248, 179, 48));
    box(c, 2, s.h - 2, s.w - 4, 1, make_colour(229, 151, 0));
    box(c, 1, 3, 1, s.h - 6, make_colour(250, 200, 100));
    box(c, s.w - 2, 3, 1, s.h - 6, make_colour(250, 200, 100));
}

// clang-format off
constexpr std::array<State, 3> kWideFrames   = {State::Greyed, State::Normal, State::Lit};
constexpr std::array<State, 4> kNarrowFrames = {State::Greyed, State::Normal, State::Normal, State::Lit};
// clang-format on

void paint_wide(Canvas& c, int frame) { paint_button(c, kWide, kWideFrames[static_cast<size_t>(frame)]); }
void paint_narrow(Canvas& c, int frame) { paint_button(c, kNarrow, kNarrowFrames[static_cast<size_t>(frame)]); }

}  // namespace

void register_xp_push_button_sprites(SpriteBank& bank) {
    bank.add({.name = "JXPbutton1", .frames = static_cast<int>(kWideFrames.size()), .w = kWide.w, .h = kWide.h,
              .paint = paint_wide});
    bank.add({.name = "JXPbutton2", .frames = static_cast<int>(kNarrowFrames.size()), .w = kNarrow.w,
              .h = kNarrow.h, .paint = paint_narrow});
}

}  // namespace rd
