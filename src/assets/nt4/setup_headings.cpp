// The headings of the NT 4.0 setup wizard's pages (JNT4setuptxt1 to 10): each
// page's name in the large bold dialog face, black on the page's grey, as the
// wizard writes it above the page's text. Step 6 of the setup is never shown,
// so its heading (4) is not drawn.
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "assets/families.h"
#include "platform/canvas.h"

namespace rd {

namespace {

// clang-format off
constexpr int kW = 340, kH = 20;   // room for the longest heading, on one line
constexpr int kBlack = 0;

struct Heading {
    std::string_view name;
    std::string_view text;
};
constexpr Heading kHeadings[] = {
    {.name = "JNT4setuptxt1",  .text = "Windows NT Setup"},
    {.name = "JNT4setuptxt2",  .text = "Preparing Directory"},
    {.name = "JNT4setuptxt3",  .text = "Name and Organization"},
    {.name = "JNT4setuptxt5",  .text = "Licensing Modes"},
    {.name = "JNT4setuptxt6",  .text = "Computer Name"},
    {.name = "JNT4setuptxt7",  .text = "Server Type"},
    {.name = "JNT4setuptxt8",  .text = "Administrator Account"},
    {.name = "JNT4setuptxt9",  .text = "Emergency Repair Disk"},
    {.name = "JNT4setuptxt10", .text = "Select Components"},
};
// clang-format on

template <int I>
void paint_heading(Canvas& c, int) {
    c.set_font("msans10b");
    c.set_halign(HAlign::Left);
    c.text_colour(0, 1, kHeadings[I].text, kBlack);
}

template <int... I>
void add_headings(SpriteBank& bank, std::integer_sequence<int, I...>) {
    (bank.add({.name = std::string(kHeadings[I].name), .frames = 1, .w = kW, .h = kH, .paint = paint_heading<I>}), ...);
}

}  // namespace

void register_nt4_setup_heading_sprites(SpriteBank& bank) {
    add_headings(bank, std::make_integer_sequence<int, static_cast<int>(std::size(kHeadings))>{});
}

}  // namespace rd
