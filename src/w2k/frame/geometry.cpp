#include "w2k/frame/geometry.h"

#include "core/default_geometry.h"
#include "w2k/frame/descriptor.h"

namespace rd {

namespace {

// clang-format off
constexpr GeometryRow kDefaultGeometry[] = {
    {.first = kSetupWindow2000,   .last = kSetupWindow2000,   .box = Rect::sized(224, 228, 352, 143)},
    {.first = kSmallBox2000,      .last = kSmallBox2000,      .box = Rect::sized(191, 228, 418, 144)},
    {.first = kNetworkWizard2000, .last = kNetworkWizard2000, .box = Rect::sized(148, 107, 504, 386)},
};
// clang-format on

}  // namespace

void J2KPROGRAMS(Game& g) { apply_default_geometry(g, kDefaultGeometry, 0); }

}  // namespace rd
