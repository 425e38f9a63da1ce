#include "server/roles.h"

#include "core/game.h"

namespace rd {

namespace {

// clang-format off
constexpr TypedFieldRow kServerTypedFields[] = {
    // server Remote Desktop Connection (window 6)
    {.window = 6, .target = [](Game& g) { return value_field(g.MULTIP[6]); }, .max_chars = kRunChars},
};
// clang-format on

}  // namespace

// clang-format off
const EditionRoles kServerRoles = {
    .typed_fields = kServerTypedFields,

};
// clang-format on

}  // namespace rd
