#include "core/editions.h"

#include <algorithm>
#include <iterator>

#include "core/frame.h"
#include "core/game.h"
#include "core/reset.h"
#include "ed95/shell/roles.h"

namespace rd {

namespace {

struct BuiltEdition {
    std::string_view name;
    const EditionRoles* roles;  // nullptr while the edition is not built
};

// One row per edition the player can name; a built edition puts the address of
// its role table here.
// clang-format off
constexpr BuiltEdition kBuiltEditions[] = {
    {.name = "31",     .roles = nullptr},
    {.name = "95",     .roles = &kWin95Roles},
    {.name = "nt4",    .roles = nullptr},
    {.name = "2000",   .roles = nullptr},
    {.name = "xp",     .roles = nullptr},
    {.name = "vista",  .roles = nullptr},
    {.name = "server", .roles = nullptr},
};
// clang-format on
static_assert(std::size(kBuiltEditions) == std::size(kEditionNames));
static_assert(std::tuple_size_v<decltype(Game::edition_stand_ins)> == std::size(kEditionNames));

const BuiltEdition* find_row(std::string_view name) {
    const auto it = std::find_if(std::begin(kBuiltEditions), std::end(kBuiltEditions),
                                 [&](const BuiltEdition& e) { return e.name == name; });
    return it == std::end(kBuiltEditions) ? nullptr : &*it;
}

}  // namespace

const EditionRoles* edition_roles(std::string_view name) {
    const BuiltEdition* row = find_row(name);
    return row ? row->roles : nullptr;
}

bool edition_built(std::string_view name) { return edition_roles(name) != nullptr; }

const EditionRoles* edition_roles(const Game& g, std::string_view name) {
    for (size_t k = 0; k < std::size(kEditionNames); ++k)
        if (kEditionNames[k] == name && g.edition_stand_ins[k]) return g.edition_stand_ins[k];
    return edition_roles(name);
}

bool edition_built(const Game& g, std::string_view name) { return edition_roles(g, name) != nullptr; }

const EditionRoles* edition_for_ops(int ops) {
    for (const BuiltEdition& e : kBuiltEditions)
        if (e.roles && e.roles->ops == ops && e.roles->default_geometry) return e.roles;
    return nullptr;
}

void start_edition(Game& g, const EditionRoles& roles, StartMode mode) {
    const EditionEntry& entry = mode == StartMode::Install ? roles.install : roles.boot;
    g.edition = &roles;
    // ops first: the reset's mine field and geometry table read it.
    g.ops = roles.ops;
    g.global.level = entry.level;
    g.global.ops = g.ops;
    resetvar(g, 0);
    if (roles.after_reset) roles.after_reset(g);
    if (entry.first_step) entry.first_step(g);
    fit_view(g);
}

bool start_edition_by_name(Game& g, std::string_view name, StartMode mode, std::string& error) {
    const BuiltEdition* row = find_row(name);
    if (!row) {
        error = "unknown edition: " + std::string(name);
        return false;
    }
    if (!row->roles) {
        error = "edition not built: " + std::string(name);
        return false;
    }
    start_edition(g, *row->roles, mode);
    return true;
}

int taskbar_button_width(const TaskbarLayout& layout, int count) {
    if (count <= 0) return 0;
    const int room = layout.room - (count - 1) * layout.gap;
    for (int w : {121, 101, 84, 67})
        if (count * w <= room) return w;
    return std::max(1, room / count);
}

bool in_desktop_phase(const Game& g) {
    return g.edition && g.edition->desktop_phase && g.edition->desktop_phase(g);
}

}  // namespace rd
