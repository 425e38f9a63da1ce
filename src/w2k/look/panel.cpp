#include "w2k/look/panel.h"

#include "family/classic/panel.h"

namespace rd {

namespace {

constexpr int kPanelFace2000 = 13554646;

}  // namespace

void J2KFORM1(Game& g, int x, int y, int w, int h) { raised_panel(g, x, y, w, h, kPanelFace2000); }

}  // namespace rd
