#include "w2k/roles.h"

#include "core/game.h"

namespace rd {

namespace {

// clang-format off
constexpr TypedFieldRow kWin2000TypedFields[] = {
    // 2000 setup name page (no error box over it)
    {.step = 6, .when = [](const Game& g) { return g.global._writingin == 0 && g.multipurposes == 0; }, .target = [](Game& g) { return text_field(g.global._username); }, .max_chars = kNameChars},
};
// clang-format on

}  // namespace

// clang-format off
const EditionRoles kWin2000Roles = {
    .typed_fields = kWin2000TypedFields,

};
// clang-format on

}  // namespace rd
