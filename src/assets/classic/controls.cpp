// The small classic controls drawn as pictures, 95's and NT 4.0's alike:
// option buttons, check boxes, the drop-down, spin and scroll-bar arrow
// buttons, and the status bar's size grip.
#include <array>
#include <iterator>
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kMarkSize = 13;    // option buttons and check boxes
constexpr int kArrowSize = 12;   // arrow buttons: the width of a scroll bar
constexpr int kGripSize = 12;

// clang-format off

// ---------------------------------------------------------------- option buttons

// 'o' outer ring, 'i' inner ring, 'w' the well; each ring is dark on its upper
// left half and light on its lower right half, so the button looks sunken.
constexpr std::string_view kOptionRings[] = {
    "....oooo....",
    "..ooiiiioo..",
    ".oiiwwwwiio.",
    ".oiwwwwwwio.",
    "oiwwwwwwwwio",
    "oiwwwwwwwwio",
    "oiwwwwwwwwio",
    "oiwwwwwwwwio",
    ".oiwwwwwwio.",
    ".oiiwwwwiio.",
    "..ooiiiioo..",
    "....oooo....",
};
constexpr std::string_view kOptionDot[] = {
    ".KK.",
    "KKKK",
    "KKKK",
    ".KK.",
};

struct OptionLook {
    bool selected;
    bool greyed;
};

constexpr std::array<OptionLook, 4> kOptionButtons = {{
    {.selected = false, .greyed = false},  // 0 clear
    {.selected = true,  .greyed = false},  // 1 selected
    {.selected = false, .greyed = true},   // 2 clear, greyed
    {.selected = true,  .greyed = true},   // 3 selected, greyed
}};

// ---------------------------------------------------------------- check boxes

struct CheckLook {
    bool checked;
    bool greyed;
};

constexpr std::array<CheckLook, 4> kCheckBoxes = {{
    {.checked = false, .greyed = false},  // 0 clear
    {.checked = true,  .greyed = false},  // 1 checked
    {.checked = false, .greyed = true},   // 2 clear, greyed
    {.checked = true,  .greyed = true},   // 3 checked, greyed
}};

// ---------------------------------------------------------------- arrow buttons

struct ArrowButton {
    Rows arrow;
    int x, y;  // the arrow's top left in the button
    bool greyed;
};

// Drop-down and vertical scroll-bar arrows.
constexpr std::array<ArrowButton, 4> kVerticalArrows = {{
    {.arrow = kDownArrow, .x = 2, .y = 4, .greyed = false},  // 0 down
    {.arrow = kUpArrow,   .x = 2, .y = 3, .greyed = false},  // 1 up
    {.arrow = kDownArrow, .x = 2, .y = 4, .greyed = true},   // 2 down, greyed
    {.arrow = kUpArrow,   .x = 2, .y = 3, .greyed = true},   // 3 up, greyed
}};

// Horizontal scroll-bar arrows.
constexpr std::array<ArrowButton, 4> kHorizontalArrows = {{
    {.arrow = kLeftArrow,  .x = 3, .y = 2, .greyed = false},  // 0 left
    {.arrow = kLeftArrow,  .x = 3, .y = 2, .greyed = true},   // 1 left, greyed
    {.arrow = kRightArrow, .x = 4, .y = 2, .greyed = false},  // 2 right
    {.arrow = kRightArrow, .x = 4, .y = 2, .greyed = true},   // 3 right, greyed
}};

// The spin button: two half-height buttons, up over down.
constexpr std::string_view kSpinUp[] = {
    ".K.",
    "KKK",
};
constexpr std::string_view kSpinDown[] = {
    "KKK",
    ".K.",
};
constexpr std::array<bool, 2> kSpinGreyed = {
    false,  // 0 live
    true,   // 1 greyed
};

// clang-format on

void mark(Canvas& c, int x, int y, Rows rows, bool greyed) {
    if (greyed)
        embossed_glyph(c, x, y, rows);
    else
        glyph(c, x, y, rows, kBlack);
}

void paint_option_button(Canvas& c, int frame) {
    const OptionLook& look = kOptionButtons[static_cast<size_t>(frame)];
    const int well = look.greyed ? kFace : kWhite;
    for (int y = 0; y < static_cast<int>(std::size(kOptionRings)); ++y) {
        const std::string_view row = kOptionRings[static_cast<size_t>(y)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const bool upper_left = x + y <= 10;
            switch (row[static_cast<size_t>(x)]) {
                case 'o': c.set_colour(upper_left ? kShadow : kWhite); break;  // shadow / outer light
                case 'i': c.set_colour(upper_left ? kBlack : kFace); break;    // dark edge / face
                case 'w': c.set_colour(well); break;
                default: continue;
            }
            c.pixel(x, y);
        }
    }
    if (look.selected) glyph(c, 4, 4, kOptionDot, look.greyed ? kShadow : kBlack);
}

void paint_check_box(Canvas& c, int frame) {
    const CheckLook& look = kCheckBoxes[static_cast<size_t>(frame)];
    sunken_box(c, 0, 0, kMarkSize, kMarkSize, look.greyed ? kFace : kWhite);
    if (look.checked) glyph(c, 3, 3, kCheckMark, look.greyed ? kShadow : kBlack);
}

void paint_arrow_button(Canvas& c, const ArrowButton& b) {
    raised_box(c, 0, 0, kArrowSize, kArrowSize);
    mark(c, b.x, b.y, b.arrow, b.greyed);
}

void paint_vertical_arrow(Canvas& c, int frame) { paint_arrow_button(c, kVerticalArrows[static_cast<size_t>(frame)]); }

void paint_horizontal_arrow(Canvas& c, int frame) {
    paint_arrow_button(c, kHorizontalArrows[static_cast<size_t>(frame)]);
}

void paint_spin_button(Canvas& c, int frame) {
    const bool greyed = kSpinGreyed[static_cast<size_t>(frame)];
    constexpr int half = kArrowSize / 2;
    raised_box(c, 0, 0, kArrowSize, half);
    raised_box(c, 0, half, kArrowSize, half);
    mark(c, 4, 2, kSpinUp, greyed);
    mark(c, 4, half + 2, kSpinDown, greyed);
}

// Three ridges across the corner, each a light line and a two-pixel shadow,
// as the 95 status bar draws its grip.
void paint_size_grip(Canvas& c, int) {
    for (int y = 0; y < kGripSize; ++y) {
        for (int x = 0; x < kGripSize; ++x) {
            const int d = x + y - kGripSize;  // 0 on the first diagonal inside the corner
            if (d < 0) continue;
            switch (d % 4) {
                case 0: c.set_colour(kWhite); break;
                case 1:
                case 2: c.set_colour(kShadow); break;
                default: continue;
            }
            c.pixel(x, y);
        }
    }
}

}  // namespace

void register_classic_control_sprites(SpriteBank& bank) {
    constexpr auto count = [](const auto& table) { return static_cast<int>(std::size(table)); };
    // clang-format off
    bank.add({.name = "J95chkbox1",    .frames = count(kOptionButtons),    .w = kMarkSize,  .h = kMarkSize,  .paint = paint_option_button});
    bank.add({.name = "J95chkbox2",    .frames = count(kCheckBoxes),       .w = kMarkSize,  .h = kMarkSize,  .paint = paint_check_box});
    bank.add({.name = "J95ddbutton1",  .frames = count(kVerticalArrows),   .w = kArrowSize, .h = kArrowSize, .paint = paint_vertical_arrow});
    bank.add({.name = "J95ddbutton2",  .frames = count(kSpinGreyed),       .w = kArrowSize, .h = kArrowSize, .paint = paint_spin_button});
    bank.add({.name = "J95ddbutton3",  .frames = count(kHorizontalArrows), .w = kArrowSize, .h = kArrowSize, .paint = paint_horizontal_arrow});
    bank.add({.name = "J95statusend1", .frames = 1,                        .w = kGripSize,  .h = kGripSize,  .paint = paint_size_grip});
    // clang-format on
}

}  // namespace rd
