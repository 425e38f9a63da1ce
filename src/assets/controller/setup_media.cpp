// The setup media the chooser offers, one frame per edition in the order of the
// edition names (3.1, 95, NT 4.0, 2000, XP, Vista, server): the two oldest
// came on 3.5-inch floppy disks, the others on printed compact discs. The
// label art is the game's own; each names its edition.
#include <cmath>
#include <iterator>
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace rd {

namespace {

constexpr int kMediaSize = 80;

enum class Medium { Floppy, Disc };

struct MediaLook {
    Medium medium;
    std::string_view word;      // the large word under the small "Windows"
    std::string_view subtitle;  // small line at the bottom of the label
    int top, bottom;            // label art: colours of a vertical sweep
    int accent;                 // a band or swoosh across the art
    int ink;                    // colour of the label's words
};

// clang-format off
constexpr MediaLook kLooks[] = {
    {.medium = Medium::Floppy, .word = "3.1",    .subtitle = "Setup Disk 1",
     .top = make_colour(255, 255, 255), .bottom = make_colour(235, 235, 235), .accent = make_colour(0, 0, 168),     .ink = make_colour(0, 0, 0)},
    {.medium = Medium::Floppy, .word = "95",     .subtitle = "Setup Disk 1",
     .top = make_colour(120, 180, 255), .bottom = make_colour(240, 248, 255), .accent = make_colour(255, 255, 255), .ink = make_colour(0, 0, 96)},
    {.medium = Medium::Disc,   .word = "NT 4.0", .subtitle = "Server",
     .top = make_colour(0, 40, 90),     .bottom = make_colour(0, 110, 140),   .accent = make_colour(255, 200, 0),   .ink = make_colour(255, 255, 255)},
    {.medium = Medium::Disc,   .word = "2000",   .subtitle = "Professional",
     .top = make_colour(60, 90, 160),   .bottom = make_colour(190, 205, 230), .accent = make_colour(255, 140, 0),   .ink = make_colour(255, 255, 255)},
    {.medium = Medium::Disc,   .word = "XP",     .subtitle = "Setup CD",
     .top = make_colour(40, 110, 230),  .bottom = make_colour(150, 200, 255), .accent = make_colour(60, 170, 40),   .ink = make_colour(255, 255, 255)},
    {.medium = Medium::Disc,   .word = "Vista",  .subtitle = "Home Premium",
     .top = make_colour(0, 0, 0),       .bottom = make_colour(20, 40, 60),    .accent = make_colour(60, 220, 120),  .ink = make_colour(255, 255, 255)},
    {.medium = Medium::Disc,   .word = "Server", .subtitle = "Setup DVD",
     .top = make_colour(0, 30, 60),     .bottom = make_colour(0, 70, 120),    .accent = make_colour(0, 180, 255),   .ink = make_colour(255, 255, 255)},
};
// clang-format on

int mix(int a, int b, double t) {
    const auto ch = [&](int shift) {
        const int ca = (a >> shift) & 255, cb = (b >> shift) & 255;
        return static_cast<int>(std::lround(ca + (cb - ca) * t));
    };
    return make_colour(ch(0), ch(8), ch(16));
}

void centred_text(Canvas& c, int y, std::string_view font, std::string_view s, int colour) {
    c.set_font(font);
    c.set_halign(HAlign::Centre);
    c.text_colour(kMediaSize / 2, y, s, colour);
    c.set_halign(HAlign::Left);
}

// ---------------------------------------------------------------- floppy disk

// clang-format off
constexpr int kBody       = make_colour(40, 40, 44);
constexpr int kBodyLight  = make_colour(90, 90, 96);
constexpr int kBodyDark   = make_colour(10, 10, 12);
constexpr int kShutter    = make_colour(176, 180, 186);
constexpr int kShutterLit = make_colour(225, 228, 232);
constexpr int kShutterDim = make_colour(110, 114, 120);
// clang-format on

void paint_floppy(Canvas& c, const MediaLook& look) {
    const int x = 4, y = 2, w = 72, h = 76;
    // Body with its cut corner at the top right, lit from the top left.
    for (int row = 0; row < h; ++row) {
        const int cut = row < 4 ? 4 - row : 0;
        art::box(c, x, y + row, w - cut, 1, kBody);
    }
    c.set_colour(kBodyLight);
    c.line(x, y, x + w - 5, y);
    c.line(x, y, x, y + h - 1);
    c.set_colour(kBodyDark);
    c.line(x + w - 1, y + 4, x + w - 1, y + h - 1);
    c.line(x, y + h - 1, x + w - 1, y + h - 1);

    // Metal shutter with its window onto the disk inside.
    const int sx = x + 18, sw = 38, sh = 24;
    art::box(c, sx, y, sw, sh, kShutter);
    c.set_colour(kShutterLit);
    c.line(sx, y, sx, y + sh - 1);
    c.set_colour(kShutterDim);
    c.line(sx + sw - 1, y, sx + sw - 1, y + sh - 1);
    c.line(sx, y + sh - 1, sx + sw - 1, y + sh - 1);
    art::box(c, sx + 22, y + 4, 8, 16, kBodyDark);

    // Write-protect hole and the hub notch.
    art::box(c, x + w - 9, y + h - 9, 5, 5, kBodyDark);
    art::box(c, x + 4, y + h - 9, 5, 5, kBodyDark);

    // The label: art sweep, accent band, the edition's words.
    const int lx = x + 6, ly = y + 30, lw = w - 12, lh = 38;
    for (int row = 0; row < lh; ++row) art::box(c, lx, ly + row, lw, 1, mix(look.top, look.bottom, row / double(lh - 1)));
    art::box(c, lx, ly + 2, lw, 3, look.accent);
    centred_text(c, ly + 6, "msans5", "Windows", look.ink);
    centred_text(c, ly + 14, "sans10b", look.word, look.ink);
    centred_text(c, ly + 27, "msans5", look.subtitle, look.ink);
}

// ---------------------------------------------------------------- compact disc

constexpr double kDiscR = 38.5;
constexpr double kArtR = 36.5;   // printed area; a silver rim lies outside it
constexpr double kHubR = 10.5;   // clear hub inside the print
constexpr double kHoleR = 6.5;

int silver(double angle) {
    // A faint rainbow that turns with the angle, over silver.
    const double r = 0.5 + 0.5 * std::sin(angle * 2);
    const double g = 0.5 + 0.5 * std::sin(angle * 2 + 2.1);
    const double b = 0.5 + 0.5 * std::sin(angle * 2 + 4.2);
    return make_colour(static_cast<int>(170 + 60 * r), static_cast<int>(170 + 60 * g),
                       static_cast<int>(175 + 60 * b));
}

void paint_disc(Canvas& c, const MediaLook& look) {
    constexpr double cx = (kMediaSize - 1) / 2.0, cy = (kMediaSize - 1) / 2.0;
    for (int y = 0; y < kMediaSize; ++y) {
        for (int x = 0; x < kMediaSize; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > kDiscR || d < kHoleR) continue;
            int colour;
            if (d > kArtR || d < kHubR) {
                colour = silver(std::atan2(dy, dx));
                if (d < kHoleR + 1.5) colour = make_colour(120, 124, 130);  // the hole's edge
            } else {
                colour = mix(look.top, look.bottom, y / double(kMediaSize - 1));
                // A swoosh of the accent colour across the lower half.
                const double wave = cy + 25 + 3 * std::sin(x / 11.0);
                if (std::abs(y - wave) < 2.2) colour = look.accent;
            }
            c.set_colour(colour);
            c.pixel(x, y);
        }
    }
    // Words above and below the hub, where the print is widest.
    centred_text(c, 6, "msans5", "Windows", look.ink);
    centred_text(c, 13, "sans10b", look.word, look.ink);
    centred_text(c, 53, "msans5", look.subtitle, look.ink);
}

void paint_setup_media(Canvas& c, int frame) {
    const MediaLook& look = kLooks[wrap_frame(frame, static_cast<int>(std::size(kLooks)))];
    if (look.medium == Medium::Floppy) paint_floppy(c, look);
    else paint_disc(c, look);
}

}  // namespace

void register_setup_media_sprites(SpriteBank& bank) {
    bank.add({.name = "setup_media", .frames = static_cast<int>(std::size(kLooks)), .w = kMediaSize,
              .h = kMediaSize, .xorig = 0, .yorig = 0, .paint = paint_setup_media});
}

}  // namespace rd
