#include "w2k/look/panel.h"

#include "core/game.h"
#include "core/ops.h"
#include "family/classic/panel.h"

namespace rd {

namespace {

constexpr int kPanelFace2000 = 13554646;
// Under NT 4.0's ops the panel takes NT 4.0's face, as NT 4.0's own does.
constexpr int kPanelFaceNt4 = 13026246;

}  // namespace

void J2KFORM1(Game& g, int x, int y, int w, int h) {
    raised_panel(g, x, y, w, h, g.ops == kOpsNt4 ? kPanelFaceNt4 : kPanelFace2000);
}

}  // namespace rd
