/*
 * Lays each sprite's frames in a row on a two-teal checker and saves the row as a PNG named after
 * the sprite.
 */
#include "assets/sprite_sheet.h"

#include <filesystem>
#include <system_error>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/png.h"

namespace rd {

namespace {

constexpr int kGap = 2;
constexpr int kCheckerSize = 4;
// Two teals, like the 95 desktop: the pictures' blacks, whites, greys and navies
// all stand out from them, where a grey-and-white checker would hide white marks.
constexpr int kCheckerDark = make_colour(0, 112, 112);
constexpr int kCheckerLight = make_colour(0, 144, 144);

void paint_checker(Canvas& c) {
    c.clear(kCheckerLight);
    c.set_colour(kCheckerDark);
    // Every other row starts one square in: x = 0 at y = 0, x = 4 at y = 4.
    for (int y = 0; y < c.height(); y += kCheckerSize)
        for (int x = (y / kCheckerSize % 2) * kCheckerSize; x < c.width(); x += 2 * kCheckerSize)
            c.fill_box(x, y, kCheckerSize, kCheckerSize);
}

}  // namespace

bool dump_sprite_sheets(SpriteBank& bank, FontTable& fonts, const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Tests the directory itself, since create_directories also returns false when it already
    // exists.
    if (!std::filesystem::is_directory(dir, ec)) return false;
    bool all_written = true;
    for (const std::string& name : bank.names()) {
        const SpriteDef& def = *bank.find(name);
        // A gap before, between and after the frames: three frames 10 wide need 3 * 12 + 2 = 38.
        Canvas sheet(bank, fonts, def.frames * (def.w + kGap) + kGap, def.h + 2 * kGap);
        paint_checker(sheet);
        for (int f = 0; f < def.frames; ++f)
            sheet.sprite(name, f, kGap + f * (def.w + kGap) + def.xorig, kGap + def.yorig);
        const std::filesystem::path file = std::filesystem::path(dir) / (name + ".png");
        // write_png stands first so that one failure does not stop the later sheets from being
        // written.
        all_written = write_png(file.string(), sheet.screen()) && all_written;
    }
    return all_written;
}

}  // namespace rd
