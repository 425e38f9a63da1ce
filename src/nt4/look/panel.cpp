/*
 * Draws the shared classic raised panel with one fixed face colour.
 */
#include "nt4/look/panel.h"

#include "family/classic/panel.h"

namespace rd {

namespace {

constexpr int kPanelFaceNt4 = 13026246;

}  // namespace

void JNT4FORM1(Game& g, int x, int y, int w, int h) { raised_panel(g, x, y, w, h, kPanelFaceNt4); }

}  // namespace rd
