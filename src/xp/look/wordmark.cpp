/*
 * Sets the XP logo from the flag picture and three texts, measuring "Windows" in its own font so
 * that the "xp" starts where that word ends.
 */
#include "xp/look/wordmark.h"

#include "core/game.h"
#include "xp/look/look_xp.h"

namespace rd {

namespace {

// clang-format off
constexpr int kFlagW   = 46;     // the large flag and the space after it
constexpr int kOrange  = make_colour(255, 120, 0);
// clang-format on

int windows_width(Game& g) {
    g.cv.set_font("sans20");
    return g.cv.text_width("Windows");
}

}  // namespace

// The 14 leaves room for the "xp" past the end of "Windows". Measuring leaves "sans20" as the
// current font.
int xp_wordmark_width(Game& g) { return kFlagW + windows_width(g) + 14; }

void draw_xp_wordmark(Game& g, int x, int y) {
    const int w = windows_width(g);
    g.cv.sprite("JXPlogo1", 0, x, y);
    g.cv.set_font("sans20");
    g.cv.text_colour(x + kFlagW, y + 8, "Windows", look_xp::kWhite);
    g.cv.set_font("sans7b");
    g.cv.text_colour(x + kFlagW + 2, y + 2, "Microsoft", look_xp::kWhite);
    g.cv.set_font("sans10b");
    g.cv.text_colour(x + kFlagW + w, y, "xp", kOrange);
}

}  // namespace rd
