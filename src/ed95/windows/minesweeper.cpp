// Minesweeper's window, drawn as the engine draws every mine window, with a
// face button that goes down while held and a face that holds its breath
// while the button is held over the field.
#include "ed95/windows/minesweeper.h"

#include "core/engines/engines.h"
#include "core/game.h"
#include "core/hit_test.h"

namespace rd {

namespace {

constexpr int kFaceButtonY = 53, kFaceButtonHalf = 13, kFaceButtonSize = 26;
constexpr int kFieldX = 13, kFieldY = 94, kCellSize = 16;

constexpr int kLost = 10, kWon = 20;
constexpr int kNormalFace = 0, kHoldingFace = 1, kLostFace = 2, kWonFace = 3;
constexpr int kButtonUp = 0, kButtonDown = 1;

// While the button is held the face button goes down under the pointer, and
// over the field the face holds its breath.
bool held_on(const Game& g, const Rect& box) { return g.clked == 1 && hit_drawn(g, box); }

}  // namespace

void paint_minesweeper(Game& g) {
    if (g.minstatus == kLost) g.JmineC = kLostFace;
    if (g.minstatus == kWon) g.JmineC = kWonFace;
    const int x = g.W31PX[g.window], y = g.W31PY[g.window];
    const int centre = mine_face_centre(g, g.window);
    const Rect button = Rect::sized(centre - kFaceButtonHalf, y + kFaceButtonY, kFaceButtonSize, kFaceButtonSize);
    const int bound = g.JmineL1;
    const Rect field = Rect::sized(x + kFieldX, y + kFieldY, kCellSize * (bound - 1), kCellSize * (bound - 1));
    g.JmineC2 = held_on(g, button) ? kButtonDown : kButtonUp;
    const bool breath = g.minstatus == 0 && g.JmineC == kNormalFace && held_on(g, field);
    paint_mine_window(g, g.minetime, g.JmineC2, breath ? kHoldingFace : g.JmineC);
}

void press_minesweeper(Game& g, int w) { JCLKMINE9X(g, w); }

}  // namespace rd
