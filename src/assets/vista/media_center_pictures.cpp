// The pictures of Windows Media Center, drawn over its deep blue background:
// the welcome picture (JVIwmcwelc0), a glass panel with the program's green
// mark, its greeting and the button that starts it, and the video-error
// screen (JVIwmcvideoerror1) in two frames, the second leaving the top
// right corner clear for the clock.
#include <cmath>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kWelcomeW = 374, kWelcomeH = 260;
constexpr int kScreenW = 480, kScreenH = 360;
// The welcome button, in the picture: the welcome picture is drawn 53, 31
// on the screen and its button answers at 292..409 x 242..266 there, so it
// shows that box one pointer drop (7 px) lower.
constexpr int kButtonX = 239, kButtonY = 218, kButtonW = 117, kButtonH = 24;

// clang-format off
constexpr int kGlassEdge   = make_colour(120, 170, 230);
constexpr int kMarkGreen   = make_colour(60, 170, 60);
constexpr int kMarkLit     = make_colour(150, 230, 120);
constexpr int kTextWhite   = make_colour(255, 255, 255);
constexpr int kTextPale    = make_colour(190, 215, 245);
constexpr int kErrorBand   = make_colour(10, 30, 80);
constexpr int kWarnYellow  = make_colour(250, 200, 40);
// clang-format on

// The program's mark: a green disc with a white play triangle.
void mark(Canvas& c, int cx, int cy, int r) {
    disc(c, cx, cy, r, kMarkGreen);
    disc(c, cx - r / 4.0, cy - r / 4.0, r * 0.6, kMarkLit);
    disc(c, cx, cy, r * 0.8, kMarkGreen);
    for (int k = 0; k < r; ++k) box(c, cx - r / 3 + k / 2, cy - r / 2 + k / 2, 1, r - k, kTextWhite);
}

void paint_welcome(Canvas& c, int) {
    for (int y = 0; y < kWelcomeH; ++y) box(c, 0, y, kWelcomeW, 1, blend(40, 90, 160, 10, 40, 100, y, kWelcomeH));
    c.set_colour(kGlassEdge);
    c.rect(0, 0, kWelcomeW - 1, kWelcomeH - 1, true);
    mark(c, 46, 46, 26);
    c.set_halign(HAlign::Left);
    c.set_font("sans12");
    c.text_colour(84, 30, "Welcome to Windows Media Center", kTextWhite);
    c.set_font("sans8");
    c.text_colour(84, 56, "Enjoy your pictures, videos, music and TV", kTextPale);
    c.text_colour(20, 96,
                  "Windows Media Center brings your digital#entertainment together in one place.##"
                  "Set it up once, then sit back and browse#your library with the mouse or a remote.",
                  kTextPale);
    // The button, glossy blue with its caption.
    for (int y = 0; y < kButtonH; ++y)
        box(c, kButtonX, kButtonY + y, kButtonW, 1, blend(110, 190, 250, 30, 110, 200, y, kButtonH));
    c.set_colour(kTextWhite);
    c.rect(kButtonX, kButtonY, kButtonX + kButtonW - 1, kButtonY + kButtonH - 1, true);
    c.set_font("sans8");
    c.set_halign(HAlign::Centre);
    c.text_colour(kButtonX + kButtonW / 2, kButtonY + 6, "Continue", kTextWhite);
    c.set_halign(HAlign::Left);
}

// The screen that tells the video cannot play; frame 1 the same with the
// band at the top right left empty for the time.
void paint_video_error(Canvas& c, int frame) {
    for (int y = 0; y < kScreenH; ++y) box(c, 0, y, kScreenW, 1, blend(20, 60, 130, 4, 16, 50, y, kScreenH));
    box(c, 0, 0, kScreenW, 34, kErrorBand);
    mark(c, 22, 17, 11);
    c.set_halign(HAlign::Left);
    c.set_font("sans8");
    c.text_colour(40, 11, "Windows Media Center", kTextPale);
    // The warning triangle and its message in the middle of the screen.
    for (int k = 0; k < 30; ++k) box(c, 80 - k / 2, 120 + k, 1 + k, 1, kWarnYellow);
    box(c, 79, 128, 3, 13, kErrorBand);
    box(c, 79, 144, 3, 3, kErrorBand);
    c.set_font("sans12");
    c.text_colour(110, 120, "Video Error", kTextWhite);
    c.set_font("sans8");
    c.text_colour(110, 146,
                  "Windows Media Center cannot play video because#"
                  "your display adapter does not support it.##Click anywhere to close Media Center.",
                  kTextPale);
    if (frame == 0) {
        c.set_font("sans8");
        c.text_colour(370, 11, "--:--", kTextPale);
    }
}

}  // namespace

void register_vista_media_center_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JVIwmcwelc0",       .frames = 1, .w = kWelcomeW, .h = kWelcomeH, .paint = paint_welcome});
    bank.add({.name = "JVIwmcvideoerror1", .frames = 2, .w = kScreenW,  .h = kScreenH,  .paint = paint_video_error});
    // clang-format on
}

}  // namespace rd
