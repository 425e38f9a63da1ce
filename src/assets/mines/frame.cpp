// The raised grey body of the mine game with its two sunken wells, one round
// the counters and the face, one round the field. The XP-look windows build it
// from pieces (JXPmine0 corners and joints, JXPmine1 horizontal bands stretched
// across, JXPmine2 side bands stretched down); the 3.1 window draws it whole
// (J31mine1). Every piece is cut from one model of the whole body, so the
// pieces meet without seams whatever the window's size.
#include "assets/families.h"
#include "assets/mines/mine_bevels.h"
#include "assets/pixel_art.h"
#include "platform/rect.h"

namespace rd {

namespace {

using namespace art;

// A body of w x h pixels: a 3-px raised edge, and wells with a 2-px sunken
// edge just outside their interiors (the pixels a fill of each Rect covers).
struct Body {
    int w, h;
    Rect panel;  // interiors of the wells
    Rect field;
};

constexpr int kWellEdge = 2;

// The body with its top left corner at (x, y).
void draw_body(Canvas& c, const Body& b, int x, int y) {
    draw_bevel(c, Rect::sized(x, y, b.w, b.h), mines::kRaisedEdge);
    for (const Rect& r : {b.panel, b.field}) {
        const Rect edge = {r.x1 - kWellEdge, r.y1 - kWellEdge, r.x2 + kWellEdge, r.y2 + kWellEdge};
        draw_bevel(c, edge.moved(x, y), mines::kWell);
    }
}

// The XP-look body as laid out in a window of 170 x 252 (the 9 x 9 field):
// it covers the window from (1, 38) to (165, 246); the cells lie from
// (13, 94) to (156, 237), the counters and the face between y 53 and 79. The
// right and bottom pieces are cut at fixed distances from the body's edges,
// so a window 16 px smaller each way fits the 8 x 8 field the same way.
constexpr Body kXpBody = {.w = 165, .h = 209, .panel = {.x1 = 12, .y1 = 12, .x2 = 156, .y2 = 42},
                          .field = {.x1 = 12, .y1 = 56, .x2 = 156, .y2 = 200}};
constexpr int kPieceW = 14, kPieceH = 15;
constexpr int kJointY = 42;      // window y 80
constexpr int kPanelSideY = 25;  // a row through the counters
constexpr int kFieldSideY = 120; // a row through the field
constexpr int kBandX = 80;       // a column through the middle

// Frames 0, 1 upper corners, 2, 3 lower corners, 4, 5 the joints between the
// wells; even frames left, odd frames right.
void paint_corner(Canvas& c, int frame) {
    const int left = frame % 2 == 0 ? 0 : kXpBody.w - kPieceW;
    const int tops[] = {0, kXpBody.h - kPieceH, kJointY};
    draw_body(c, kXpBody, -left, -tops[frame / 2]);
}

// Frames 0 the joint band, 1 the top band, 2 the bottom band: the body's
// middle, where every column is alike.
void paint_band(Canvas& c, int frame) {
    const int tops[] = {kJointY, 0, kXpBody.h - kPieceH};
    draw_body(c, kXpBody, -kBandX, -tops[frame]);
}

// Frames 0, 1 beside the field, 2, 3 beside the counters; even frames left,
// odd frames right: one row of the body, drawn down the whole piece.
void paint_side(Canvas& c, int frame) {
    const int left = frame % 2 == 0 ? 0 : kXpBody.w - kPieceW;
    const int row = frame >= 2 ? kPanelSideY : kFieldSideY;
    draw_body(c, kXpBody, -left, -row);
    for (int x = 0; x < kPieceW; ++x) {
        c.set_colour(bgr_from_argb(c.screen().at(x, 0)));
        c.line(x, 1, x, c.height() - 1);
    }
}

// The 3.1 body, drawn at the window's (1, 30): counters at (19, 47) and
// (96, 47), the face at (69, 50), the cells from (13, 85) to (156, 228).
constexpr Body k31Body = {.w = 161, .h = 204, .panel = {.x1 = 12, .y1 = 12, .x2 = 156, .y2 = 45},
                          .field = {.x1 = 12, .y1 = 55, .x2 = 156, .y2 = 199}};

void paint_31_body(Canvas& c, int) {
    draw_body(c, k31Body, 0, 0);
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
