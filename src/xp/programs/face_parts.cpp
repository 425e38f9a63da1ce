#include "xp/programs/face_parts.h"

#include "core/game.h"
#include "xp/look/look_xp.h"
#include "xp/look/push_button.h"

namespace rd {

namespace {

constexpr int kFieldFrame = make_colour(127, 157, 185);
constexpr int kTextH = 10;

}  // namespace

void centred_button_xp(Game& g, const Rect& box, std::string_view caption, int colour) {
    const int dx = (box.w() - g.cv.text_width(caption)) / 2;
    const int dy = (box.h() - kTextH) / 2;
    JXPBT(g, box.x1, box.y1, 1, box.w(), box.h(), caption, dx, dy, colour);
}

void white_well_xp(Game& g, const Rect& box) {
    g.cv.rect_colour(box.x1, box.y1, box.x2 - 1, box.y2 - 1, look_xp::kWhite);
    g.cv.rect_colour(box.x1, box.y1, box.x2 - 1, box.y2 - 1, kFieldFrame, true);
}

Rect on_screen(const Game& g, int w, const Rect& box) { return box.moved(g.W31PX[w], g.W31PY[w]); }

}  // namespace rd
