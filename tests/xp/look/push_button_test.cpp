// The XP push button: which picture and frame by width, state and pointer,
// and the caption's colour.
#include "xp/look/push_button.h"

#include "xp/look/look_xp.h"
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

using PushButtonXp = DesktopXp;

constexpr int kX = 100, kY = 100, kH = 23;

// Whether the button drawn at (100, 100) shows that frame: a pixel of its
// face, read from the picture stretched the same way.
bool face_is(Game& g, int width, const char* sprite, int frame) {
    const Bitmap* pic = g.sprites.frame(sprite, frame, g.fonts);
    const int px = pic->width() / 2, py = 2;  // the glow's row under the pointer
    return colour_at(g.cv.screen(), kX + width / 2, kY + py * kH / pic->height()) == colour_at(*pic, px, py);
}

TEST_F(PushButtonXp, PictureAndFrameByWidthStateAndPointer) {
    struct Case {
        const char* what;
        int width, state;
        int pointer_dy;  // raw pointer from the button's top; 100 away
        const char* sprite;
        int frame;
    };
    // clang-format off
    const Case cases[] = {
        {"31 wide, under the pointer",         31, 1, 5,   "JXPbutton1", 2},
        {"30 wide, under the pointer",         30, 1, 5,   "JXPbutton2", 3},
        {"enabled, away",                      75, 1, 100, "JXPbutton1", 1},
        {"greyed shows no look",               75, 0, 5,   "JXPbutton1", 0},
        {"the bottom 7 rows do not light it",  75, 1, kH - 7, "JXPbutton1", 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        g.global._posX = kX + c.width / 2, g.global._posY = kY + c.pointer_dy;
        g.cv.clear(0);
        g.cv.set_font("sans7");
        JXPBT(g, kX, kY, c.state, c.width, kH, "OK", 8, 5, look_xp::kBlack);
        EXPECT_TRUE(face_is(g, c.width, c.sprite, c.frame)) << c.what;
    }
}

TEST_F(PushButtonXp, AGreyedCaptionIsGreyWhateverItsColour) {
    for (int state : {0, 1}) {
        g.global._posX = 0, g.global._posY = 0;
        g.cv.clear(0);
        g.cv.set_font("sans7");
        JXPBT(g, kX, kY, state, 75, kH, "OK", 8, 5, look_xp::kTitleBlue);
        const int caption = state == 1 ? look_xp::kTitleBlue : look_xp::kGreyText;
        int inked = 0;
        for (int y = kY + 5; y < kY + 16; ++y)
            for (int x = kX + 8; x < kX + 24; ++x) inked += colour(x, y) == caption;
        EXPECT_GT(inked, 0) << state;
    }
}

}  // namespace
}  // namespace rd::test
