// The mine window's body as every edition draws it, from the engine's frame
// pieces round two wells, the counters' and the field's: corners and joints
// keep their size, the bands between them stretch with the window. Then the
// counters, the face on its button and the cells.
#include <cmath>

#include "core/engines/engines.h"
#include "core/game.h"

namespace rd {

namespace {

constexpr const char* kCorners = "JXPmine0";  // 0, 1 top, 2, 3 bottom, 4, 5 the joint; left, right
constexpr const char* kBands = "JXPmine1";    // 0 the joint, 1 top, 2 bottom
constexpr const char* kSides = "JXPmine2";    // 0, 1 beside the field, 2, 3 beside the counters
constexpr int kTopBand = 1, kJointBand = 0, kBottomBand = 2;
constexpr int kFieldSides = 0, kPanelSides = 2;
constexpr int kTopCorners = 0, kBottomCorners = 2, kJointCorners = 4;

// Offsets from the window's corner; the body runs from x 1 to SX - 4 and
// from y 38 to SY - 4, its pieces 14 px wide and 15 px high.
constexpr int kBodyLeft = 1, kBodyTop = 38, kBodyFromEdge = 4;
constexpr int kPieceW = 14, kPieceH = 15;
constexpr int kJointTop = 80;

constexpr int kCounterBoxY = 54, kLeftCounterBoxX = 16, kRightCounterBoxFromRight = 56;
constexpr int kDigitsY = 56, kLeftDigitsX = 18, kRightDigitsFromRight = 54;
constexpr int kFaceButtonY = 53, kFaceButtonHalf = 13, kFaceY = 58, kFaceHalf = 8;

// The body's left and right edges, where its pieces stand.
int left_piece(const Game& g) { return g.W31PX[g.window] + kBodyLeft; }
int right_piece(const Game& g) { return g.W31PX[g.window] + g.W31SX[g.window] - kBodyFromEdge - kPieceW; }

// A pair of corners (or joints) and the band stretched between them.
void corner_strip(Game& g, int pair_frame, int band_frame, int y) {
    const int left = left_piece(g), right = right_piece(g);
    g.cv.sprite(kCorners, pair_frame, left, y);
    g.cv.sprite(kCorners, pair_frame + 1, right, y);
    g.cv.sprite_stretched(kBands, band_frame, left + kPieceW, y, right - left - kPieceW, kPieceH);
}

// A pair of side bands stretched down from y, h high.
void side_strip(Game& g, int pair_frame, int y, int h) {
    g.cv.sprite_stretched(kSides, pair_frame, left_piece(g), y, kPieceW, h);
    g.cv.sprite_stretched(kSides, pair_frame + 1, right_piece(g), y, kPieceW, h);
}

void paint_body(Game& g) {
    const int top = g.W31PY[g.window] + kBodyTop, joint = g.W31PY[g.window] + kJointTop;
    const int bottom = g.W31PY[g.window] + g.W31SY[g.window] - kBodyFromEdge - kPieceH;
    corner_strip(g, kTopCorners, kTopBand, top);
    side_strip(g, kPanelSides, top + kPieceH, joint - top - kPieceH);
    corner_strip(g, kJointCorners, kJointBand, joint);
    side_strip(g, kFieldSides, joint + kPieceH, bottom - joint - kPieceH);
    corner_strip(g, kBottomCorners, kBottomBand, bottom);
}

}  // namespace

int mine_face_centre(const Game& g, int w) { return g.W31PX[w] + static_cast<int>(std::lround(g.W31SX[w] / 2.0)); }

void paint_mine_window(Game& g, double time_shown, int button_frame, int face_frame) {
    const int x = g.W31PX[g.window], y = g.W31PY[g.window], w = g.W31SX[g.window];
    paint_body(g);
    g.cv.sprite("JXPmine_num", 0, x + kLeftCounterBoxX, y + kCounterBoxY);
    g.cv.sprite("JXPmine_num", 0, x + w - kRightCounterBoxFromRight, y + kCounterBoxY);
    draw_mine_counter(g, g.global.globalb, x + kLeftDigitsX, y + kDigitsY);
    draw_mine_counter(g, time_shown, x + w - kRightDigitsFromRight, y + kDigitsY);
    const int centre = mine_face_centre(g, g.window);
    g.cv.sprite("J31minec2", button_frame, centre - kFaceButtonHalf, y + kFaceButtonY);
    g.cv.sprite("J31minec", face_frame, centre - kFaceHalf, y + kFaceY);
    JDRWMINE9X(g);
}

}  // namespace rd
