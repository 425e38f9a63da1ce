#include "ed95/windows/content.h"

#include "core/game.h"

namespace rd {

namespace {

// Below the title bar and the menu-bar labels, inside the frame.
constexpr int kClientTop = 37;
constexpr int kFrameEdge = 4;
constexpr int kFaceSwatch = 3;

}  // namespace

// Until each window has its own contents, its client area shows the face.
void J95CON(Game& g, int w) {
    g.cv.sprite_stretched("J31windows_1", kFaceSwatch, g.W31PX[w] + kFrameEdge, g.W31PY[w] + kClientTop,
                          g.W31SX[w] - 2 * kFrameEdge, g.W31SY[w] - kClientTop - kFrameEdge);
}

void J95CONC(Game&, int) {}

}  // namespace rd
