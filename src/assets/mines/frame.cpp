// The raised grey body of the mine game with its two sunken wells, one round
// the counters and the face, one round the field. The XP-look windows build it
// from pieces (JXPmine0 corners and joints, JXPmine1 horizontal bands stretched
// across, JXPmine2 side bands stretched down); the 3.1 window draws it whole
// (J31mine1). Every piece is cut from one model of the whole body, so the
// pieces meet without seams whatever the window's size.
#include <algorithm>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

struct Rect {
    int x1, y1, x2, y2;  // inclusive
};

// A body of w x h pixels: a 3-px raised edge, and wells with a 2-px sunken
// edge just outside their interiors.
struct Body {
    int w, h;
    Rect panel;  // interiors of the wells
    Rect field;
};

bool in_edge(const Rect& r, int x, int y, int width) {
    return x >= r.x1 - width && x <= r.x2 + width && y >= r.y1 - width && y <= r.y2 + width &&
           !(x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2);
}

int body_colour(const Body& b, int x, int y) {
    // The raised outer edge: light above and left, shadow below and right,
    // split on the diagonal at the other two corners.
    const int from_right = b.w - 1 - x, from_bottom = b.h - 1 - y;
    if (std::min({x, y, from_right, from_bottom}) < 3) {
        if (from_right < 3 || from_bottom < 3) {
            const bool light = (y < 3 && y < from_right) || (x < 3 && x < from_bottom);
            return light ? kWhite : kShadow;
        }
        return kWhite;
    }
    // The sunken wells: shadow above and left of the interior, light below
    // and right.
    for (const Rect& r : {b.panel, b.field}) {
        if (!in_edge(r, x, y, 2)) continue;
        if (x > r.x2 && y < r.y1) return x - r.x2 > r.y1 - y ? kWhite : kShadow;
        if (x < r.x1 && y > r.y2) return r.x1 - x >= y - r.y2 ? kShadow : kWhite;
        return x > r.x2 || y > r.y2 ? kWhite : kShadow;
    }
    return kFace;
}

// The XP-look body as laid out in a window of 170 x 252 (the 9 x 9 field):
// it covers the window from (1, 38) to (165, 246); the cells lie from
// (13, 94) to (156, 237), the counters and the face between y 53 and 79. The
// right and bottom pieces are cut at fixed distances from the body's edges,
// so a window 16 px smaller each way fits the 8 x 8 field the same way.
constexpr Body kXpBody = {.w = 165, .h = 209, .panel = {.x1 = 12, .y1 = 12, .x2 = 155, .y2 = 41},
                          .field = {.x1 = 12, .y1 = 56, .x2 = 155, .y2 = 199}};
constexpr int kPieceW = 14, kPieceH = 15;
constexpr int kJointY = 42;      // window y 80
constexpr int kPanelSideY = 25;  // a row through the counters
constexpr int kFieldSideY = 120; // a row through the field
constexpr int kBandX = 80;       // a column through the middle

void copy_from_body(Canvas& c, const Body& b, int left, int top, int w, int h) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            c.set_colour(body_colour(b, left + x, top + y));
            c.pixel(x, y);
        }
    }
}

// Frames 0, 1 upper corners, 2, 3 lower corners, 4, 5 the joints between the
// wells; even frames left, odd frames right.
void paint_corner(Canvas& c, int frame) {
    const int left = frame % 2 == 0 ? 0 : kXpBody.w - kPieceW;
    const int tops[] = {0, kXpBody.h - kPieceH, kJointY};
    copy_from_body(c, kXpBody, left, tops[frame / 2], kPieceW, kPieceH);
}

// Frames 0 the joint band, 1 the top band, 2 the bottom band: one column of
// the body, repeated.
void paint_band(Canvas& c, int frame) {
    const int tops[] = {kJointY, 0, kXpBody.h - kPieceH};
    for (int y = 0; y < kPieceH; ++y) {
        c.set_colour(body_colour(kXpBody, kBandX, tops[frame] + y));
        c.line(0, y, c.width() - 1, y);
    }
}

void paint_side(Canvas& c, int frame) {
    const int left = frame % 2 == 0 ? 0 : kXpBody.w - kPieceW;
    const int row = frame >= 2 ? kPanelSideY : kFieldSideY;
    for (int x = 0; x < kPieceW; ++x) {
        c.set_colour(body_colour(kXpBody, left + x, row));
        c.line(x, 0, x, c.height() - 1);
    }
}

// The 3.1 body, drawn at the window's (1, 30): counters at (19, 47) and
// (96, 47), the face at (69, 50), the cells from (13, 85) to (156, 228).
constexpr Body k31Body = {.w = 161, .h = 204, .panel = {.x1 = 12, .y1 = 12, .x2 = 155, .y2 = 44},
                          .field = {.x1 = 12, .y1 = 55, .x2 = 155, .y2 = 198}};

void paint_31_body(Canvas& c, int) {
    copy_from_body(c, k31Body, 0, 0, k31Body.w, k31Body.h);
    // The counters' black wells.
    for (int left : {17, 94}) box(c, left, 16, 41, 25, kBlack);
}

}  // namespace

void register_mine_frame_sprites(SpriteBank& bank) {
    bank.add({.name = "JXPmine0", .frames = 6, .w = kPieceW, .h = kPieceH, .paint = paint_corner});
    bank.add({.name = "JXPmine1", .frames = 3, .w = 16, .h = kPieceH, .paint = paint_band});
    bank.add({.name = "JXPmine2", .frames = 4, .w = kPieceW, .h = 52, .paint = paint_side});
    bank.add({.name = "J31mine1", .frames = 1, .w = k31Body.w, .h = k31Body.h, .paint = paint_31_body});
}

}  // namespace rd
