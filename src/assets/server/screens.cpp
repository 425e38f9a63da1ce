// The server edition's own screens: the setup's background (J19setupbg1), the
// lock screen's night (J19logon1) and beams (J19beams1), darkened behind the sign-in,
// the Administrator's round tile (J19usertile1), the desktop's background
// (J19desktop1, drawn stretched), the system's logo (J19logo1), the taskbar's and the Start
// menu's icons (J19taskicon1), the Start menu's tiles (J19tile1, drawn in
// place by the menu) and the turning dots of a wait (J19dots1).
#include "assets/server/screens.h"

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kWhite     = make_colour(255, 255, 255);
constexpr int kLogoBlue  = make_colour(0, 120, 215);
constexpr int kTileBlue  = make_colour(0, 99, 177);
constexpr int kTileEdge  = make_colour(0, 84, 153);
constexpr int kTileGrey  = make_colour(200, 205, 212);
constexpr int kConsole   = make_colour(1, 36, 86);
constexpr int kFolder    = make_colour(255, 204, 77);
constexpr int kFolderDark = make_colour(219, 160, 40);
// clang-format on

// The four panes of the logo, leaning back as the system draws them, with
// their top left at (x, y) and `size` pixels high.
void logo(Canvas& c, int x, int y, int size, int colour) {
    const int pane = size * 45 / 100, gap = std::max(1, size / 20);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) box(c, x + col * (pane + gap), y + row * (pane + gap), pane, pane, colour);
}

// The setup's background: a clear blue, lighter in its upper part.
void paint_setup_background(Canvas& c, int) { vertical_gradient(c, 0, 800, 600, 38, 122, 199, 14, 72, 140); }

// The lock screen: a dark blue night with beams of light falling through the
// logo's window from the upper left (the sign-in shows it darkened). The
// night is one column of rows drawn stretched across; the beams, slanting by
// two pixels every three rows, are strips of rows each in a picture of its
// own place, clear around them; the logos are drawn over them.
constexpr int kLockW = 800, kLockH = 600;
constexpr int kBeamRows = 60, kBeamStrips = kLockH / kBeamRows, kBeamStripW = 256;
constexpr int beam_centre(int y) { return 150 + y * 2 / 3; }
constexpr int beam_strip_x(int strip) { return beam_centre(strip * kBeamRows) - 40; }

void paint_night(Canvas& c, int) { vertical_gradient(c, 0, 1, kLockH, 0, 34, 84, 0, 12, 40); }

// Each row lighter where it crosses the light's slanting band.
void paint_beams(Canvas& c, int strip) {
    for (int row = 0; row < kBeamRows; ++row) {
        const int centre = beam_centre(strip * kBeamRows + row);
        for (int band = 0; band < 3; ++band) {
            const int from = centre + band * 90 - 40, width = 60 - band * 12;
            box(c, from - beam_strip_x(strip), row, width, 1, blend(0, 60, 130, 10, 90, 170, band, 3));
        }
    }
}

// The account's tile: a grey disc with the outline of a person in white.
void paint_user_tile(Canvas& c, int) {
    disc(c, 47.5, 47.5, 48, kTileGrey);
    disc(c, 47.5, 34.5, 17, kWhite);
    disc(c, 47.5, 34.5, 14, kTileGrey);
    // The shoulders: the upper half of a ring, clipped by the tile's round edge.
    for (int y = 56; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
            const double dx = x - 47.5, dy = y - 90.5;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double edge = std::sqrt((x - 47.5) * (x - 47.5) + (y - 47.5) * (y - 47.5));
            if (r >= 30 && r < 33 && dy < 0 && edge < 47) box(c, x, y, 1, 1, kWhite);
        }
    }
}

// The desktop: deep blue, lighter towards the logo's glow in its middle, in
// blocks of eight pixels along a row. The picture holds one pixel a block and
// is drawn stretched to the screen, the logo over it: an eighth of the bytes.
constexpr int kDesktopW = 800, kDesktopH = 560, kDesktopBlock = 8;
void paint_desktop(Canvas& c, int) {
    for (int y = 0; y < kDesktopH; ++y) {
        for (int x = 0; x < kDesktopW; x += kDesktopBlock) {
            const double dx = (x - 400) / 400.0, dy = (y - 250) / 300.0;
            const int k = static_cast<int>(std::min(1.0, std::sqrt(dx * dx + dy * dy)) * 32);
            box(c, x / kDesktopBlock, y, 1, 1, blend(0, 64, 140, 0, 24, 70, k, 32));
        }
    }
}

// The logo: frame 0 the large one of the start-up, 1 the Start button's, 2
// the Start button's under the pointer.
void paint_logo(Canvas& c, int frame) {
    if (frame == 0) logo(c, 0, 0, 96, kLogoBlue);
    else logo(c, 0, 0, 16, frame == 1 ? kWhite : kLogoBlue);
}

// Icons, 24 px: 0 File Explorer, 1 Windows PowerShell, 2 the network, 3 the
// speaker, 4 the notifications, 5 the power button, 6 the account.
void paint_task_icon(Canvas& c, int frame) {
    c.set_colour(kWhite);
    switch (frame) {
        case 0:
            box(c, 2, 5, 9, 3, kFolderDark);
            box(c, 2, 8, 20, 12, kFolder);
            box(c, 2, 19, 20, 1, kFolderDark);
            box(c, 8, 11, 8, 2, kLogoBlue);
            break;
        case 1:
            box(c, 2, 4, 20, 16, kConsole);
            c.rect_colour(2, 4, 21, 19, make_colour(90, 130, 200), true);
            c.line(6, 8, 10, 12);
            c.line(10, 12, 6, 16);
            box(c, 12, 15, 6, 1, kWhite);
            break;
        case 2:
            c.rect_colour(3, 5, 20, 16, kWhite, true);
            box(c, 9, 17, 6, 2, kWhite);
            box(c, 7, 19, 10, 1, kWhite);
            break;
        case 3:
            box(c, 4, 9, 4, 6, kWhite);
            c.line(8, 9, 12, 5);
            c.line(8, 14, 12, 18);
            c.line(12, 5, 12, 18);
            c.line(15, 9, 15, 14);
            c.line(18, 7, 18, 16);
            break;
        case 4:
            c.rect_colour(4, 5, 19, 16, kWhite, true);
            c.line(7, 16, 7, 19);
            c.line(7, 19, 10, 16);
            box(c, 7, 9, 10, 1, kWhite);
            box(c, 7, 12, 7, 1, kWhite);
            break;
        case 5:
            for (int k = 0; k < 64; ++k) {
                const double a = (40 + k * 280 / 63.0) * 3.14159265 / 180;
                box(c, static_cast<int>(std::lround(12 + 8 * std::sin(a))),
                    static_cast<int>(std::lround(13 - 8 * std::cos(a))), 1, 1, kWhite);
            }
            c.line(12, 3, 12, 11);
            break;
        default:
            for (int k = 0; k < 48; ++k) {
                const double a = k * 2 * 3.14159265 / 48;
                box(c, static_cast<int>(std::lround(12 + 4 * std::sin(a))),
                    static_cast<int>(std::lround(8 - 4 * std::cos(a))), 1, 1, kWhite);
            }
            for (int k = 0; k < 32; ++k) {
                const double a = (-90 + k * 180 / 31.0) * 3.14159265 / 180;
                box(c, static_cast<int>(std::lround(12 + 8 * std::sin(a))),
                    static_cast<int>(std::lround(22 - 8 * std::cos(a))), 1, 1, kWhite);
            }
            break;
    }
}

// The Start menu's tiles, by the order the menu lays them out, each its
// tool's name along its foot; the menu draws the tool's icon on it.
constexpr std::string_view kTileNames[] = {
    "File Explorer",         "Windows#PowerShell", "Task Manager",  "Windows#PowerShell ISE",
    "Administrative#Tools",  "Control Panel",      "Remote#Desktop#Connection", "Event Viewer",
};
constexpr int kTileSide = 92;

void tile(Canvas& c, int frame, int x, int y) {
    box(c, x, y, kTileSide, kTileSide, kTileBlue);
    c.rect_colour(x, y, x + kTileSide - 1, y + kTileSide - 1, kTileEdge, true);
    const std::string_view name = kTileNames[static_cast<size_t>(wrap_frame(frame, static_cast<int>(std::size(kTileNames))))];
    c.set_font("segoeui8");
    c.set_halign(HAlign::Left);
    c.text_colour(x + 6, y + kTileSide - 5 - c.text_height(name), name, kWhite);
}
void paint_tile(Canvas& c, int frame) { tile(c, frame, 0, 0); }

// The dots of a wait, turning about their middle: frame k leads with dot k.
constexpr int kDotFrames = 12, kDots = 5;
void paint_dots(Canvas& c, int frame) {
    for (int d = 0; d < kDots; ++d) {
        const double a = (frame - d * 1.4) * 2 * 3.14159265 / kDotFrames;
        disc(c, 19.5 + 15 * std::sin(a), 19.5 - 15 * std::cos(a), 2.2, kWhite);
    }
}

}  // namespace

void draw_lock_picture(Canvas& c) {
    const int colour = c.colour();
    c.sprite_stretched("J19logon1", 0, 0, 0, kLockW, kLockH);
    for (int strip = 0; strip < kBeamStrips; ++strip) c.sprite("J19beams1", strip, beam_strip_x(strip), strip * kBeamRows);
    logo(c, 470, 150, 220, make_colour(30, 120, 210));
    logo(c, 480, 160, 200, make_colour(70, 160, 235));
    c.set_colour(colour);
}

void draw_desktop_background(Canvas& c) {
    const int colour = c.colour();
    c.sprite_stretched("J19desktop1", 0, 0, 0, kDesktopW, kDesktopH);
    logo(c, 330, 180, 150, make_colour(0, 90, 180));
    c.set_colour(colour);
}

void draw_start_tile(Canvas& c, int frame, int x, int y) {
    const int colour = c.colour();
    const std::string font = c.font();
    const HAlign align = c.halign();
    c.push_clip(Rect::sized(x, y, kTileSide, kTileSide));
    tile(c, frame, x, y);
    c.pop_clip();
    c.set_colour(colour);
    c.set_font(font);
    c.set_halign(align);
}

void register_server_screen_sprites(SpriteBank& bank) {
    bank.add({.name = "J19setupbg1", .w = 800, .h = 600, .paint = paint_setup_background});
    bank.add({.name = "J19logon1", .w = 1, .h = kLockH, .paint = paint_night});
    bank.add({.name = "J19beams1", .frames = kBeamStrips, .w = kBeamStripW, .h = kBeamRows, .paint = paint_beams});
    bank.add({.name = "J19usertile1", .w = 96, .h = 96, .paint = paint_user_tile});
    bank.add({.name = "J19desktop1", .w = kDesktopW / kDesktopBlock, .h = kDesktopH, .paint = paint_desktop});
    bank.add({.name = "J19logo1", .frames = 3, .w = 96, .h = 96, .paint = paint_logo});
    bank.add({.name = "J19taskicon1", .frames = 7, .w = 24, .h = 24, .paint = paint_task_icon});
    bank.add({.name = "J19tile1", .frames = static_cast<int>(std::size(kTileNames)), .w = kTileSide, .h = kTileSide,
              .paint = paint_tile});
    bank.add({.name = "J19dots1", .frames = kDotFrames, .w = 40, .h = 40, .paint = paint_dots});
}

}  // namespace rd
