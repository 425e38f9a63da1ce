// The desktop's background and the Start menu's tiles drawn in place: the
// same pixels as the pictures they are made from.
#include "assets/server/screens.h"

#include "server/server_canvas.h"

namespace rd::test {
namespace {

using ServerScreenPictures = ServerCanvas;

TEST_F(ServerScreenPictures, EachTileDrawnInPlaceIsItsPictureAndNoMore) {
    constexpr int kBackground = 0x123456, x = 40, y = 30;
    const Bitmap& screen = g.cv.screen();
    for (int frame = 0; frame < g.cv.sprite_frames("J19tile1"); ++frame) {
        SCOPED_TRACE(frame);
        g.cv.clear(kBackground);
        // An arbitrary colour set beforehand, so the check after the call shows that drawing a
        // tile puts the caller's colour back.
        g.cv.set_colour(77);
        draw_start_tile(g.cv, frame, x, y);
        EXPECT_EQ(g.cv.colour(), 77);
        const Bitmap& pic = *g.sprites.frame("J19tile1", frame, g.fonts);
        int wrong = 0;
        // The scan runs two pixels past the picture on each side, where the background must
        // survive; a tile drawn one pixel too wide gives a wrong count above 0.
        for (int sy = y - 2; sy < y + pic.height() + 2; ++sy)
            for (int sx = x - 2; sx < x + pic.width() + 2; ++sx) {
                const bool inside = sx >= x && sy >= y && sx < x + pic.width() && sy < y + pic.height();
                wrong += colour_at(screen, sx, sy) != (inside ? colour_at(pic, sx - x, sy - y) : kBackground);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(ServerScreenPictures, TheDesktopShowsEachPixelOfItsPictureEightWideWithTheLogoOver) {
    g.cv.clear(0);
    draw_desktop_background(g.cv);
    const Bitmap& pic = *g.sprites.frame("J19desktop1", 0, g.fonts);
    ASSERT_EQ(pic.width() * 8, 800);
    ASSERT_EQ(pic.height(), 560);
    // This point lies on the logo, and its colour is how the loop below tells logo pixels from
    // background.
    const int logo = colour_at(g.cv.screen(), 340, 190);
    int wrong = 0, logo_pixels = 0;
    for (int y = 0; y < 560; ++y)
        for (int x = 0; x < 800; ++x) {
            const int shown = colour_at(g.cv.screen(), x, y);
            // A pixel that is not of the logo's colour must match the picture's column x / 8, so
            // screen columns 0 to 7 all show column 0 and columns 792 to 799 show column 99.
            if (shown == logo) ++logo_pixels;
            else wrong += shown != colour_at(pic, x / 8, y);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(logo_pixels, 4 * 60 * 60);  // the four panes
    EXPECT_EQ(colour_at(g.cv.screen(), 400, 580), 0);  // the taskbar's place is left alone
}

}  // namespace
}  // namespace rd::test
