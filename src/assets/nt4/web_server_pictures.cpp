// The pictures of the web server's own setup inside the NT 4.0 setup: its list
// of options with their check boxes and sizes (JNT4miis1), the question about
// the program directory (JNT4miisd1), the Publishing Directories dialog's
// groups (JNT4miisd2), the question about the three publishing directories
// (JNT4miisd3) and the empty frame of its copy bar (JNT4barnew0). The
// directories and fields are written over them by the pages.
#include <string_view>

#include "assets/families.h"
#include "assets/nt4/dialog_art.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kOptionsW  = 311, kOptionsH  = 150;
constexpr int kAskOneW   = 363, kAskOneH   = 66;
constexpr int kDirsW     = 394, kDirsH     = 292;
constexpr int kAskThreeW = 338, kAskThreeH = 92;
constexpr int kBarW      = 369, kBarH      = 23;
constexpr int kRowH      = 18;
constexpr int kBlue      = 8388608;

struct OptionRow {
    std::string_view name, size;
};
constexpr OptionRow kOptions[] = {
    {.name = "Internet Service Manager",         .size = "(409 K)"},
    {.name = "World Wide Web Service",           .size = "(1343 K)"},
    {.name = "WWW Service Samples",              .size = "(679 K)"},
    {.name = "Internet Service Manager (HTML)",  .size = "(234 K)"},
    {.name = "Gopher Service",                   .size = "(265 K)"},
    {.name = "FTP Service",                      .size = "(232 K)"},
    {.name = "ODBC Drivers & Administration",    .size = "(0 K)"},
};
// clang-format on

void question_mark(Canvas& c, int x, int y) {
    disc(c, x + 16, y + 15, 14, kBlack);
    disc(c, x + 16, y + 15, 13, kWhite);
    c.set_font("msans10b");
    dialog_text(c, x + 12, y + 6, "?", kBlue);
}

// Every option ticked, the first one chosen.
void paint_options(Canvas& c, int) {
    box(c, 0, 0, kOptionsW, kOptionsH, kWhite);
    for (int i = 0; i < static_cast<int>(std::size(kOptions)); ++i) {
        const int y = 2 + i * kRowH;
        sunken_box(c, 4, y + 2, 13, 13, kWhite);
        glyph(c, 7, y + 5, kCheckMark, kBlack);
        const bool chosen = i == 0;
        c.set_font("msans7");
        const int w = c.text_width(kOptions[i].name) + 4;
        if (chosen) box(c, 22, y, w, kRowH - 1, kBlue);
        dialog_text(c, 24, y + 2, kOptions[i].name, chosen ? kWhite : kBlack);
        c.set_halign(HAlign::Left);
        dialog_text(c, kOptionsW - 8 - c.text_width(kOptions[i].size), y + 2, kOptions[i].size);
    }
}

void paint_ask_one(Canvas& c, int) {
    box(c, 0, 0, kAskOneW, kAskOneH, kFace);
    dialog_text(c, 13, 14, "The directory below does not exist:");
    dialog_text(c, 160, 36, "Do you want to create it?");
}

void paint_directories(Canvas& c, int) {
    box(c, 0, 0, kDirsW, kDirsH, kFace);
    group_box(c, 12, 28, 382, 95, "WWW Publishing Directory");
    group_box(c, 12, 119, 382, 186, "FTP Publishing Directory");
    group_box(c, 12, 210, 382, 277, "Gopher Publishing Directory");
    for (int y : {36, 127, 218}) dialog_text(c, 25, y, "Directory:");
}

void paint_ask_three(Canvas& c, int) {
    box(c, 0, 0, kAskThreeW, kAskThreeH, kFace);
    dialog_text(c, 13, 14, "The following directories do not exist:");
    question_mark(c, 150, 40);
    dialog_text(c, 190, 48, "Create them?");
}

void paint_bar_frame(Canvas& c, int) { sunken_box(c, 0, 0, kBarW, kBarH, kFace); }

}  // namespace

void register_nt4_web_server_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JNT4miis1",   .frames = 1, .w = kOptionsW,  .h = kOptionsH,  .paint = paint_options});
    bank.add({.name = "JNT4miisd1",  .frames = 1, .w = kAskOneW,   .h = kAskOneH,   .paint = paint_ask_one});
    bank.add({.name = "JNT4miisd2",  .frames = 1, .w = kDirsW,     .h = kDirsH,     .paint = paint_directories});
    bank.add({.name = "JNT4miisd3",  .frames = 1, .w = kAskThreeW, .h = kAskThreeH, .paint = paint_ask_three});
    bank.add({.name = "JNT4barnew0", .frames = 1, .w = kBarW,      .h = kBarH,      .paint = paint_bar_frame});
    // clang-format on
}

}  // namespace rd
