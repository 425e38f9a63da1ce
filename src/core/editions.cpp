#include "core/editions.h"

#include <algorithm>

#include "core/frame.h"
#include "core/game.h"
#include "core/reset.h"

namespace rd {

int edition_index(EditionCatalogue editions, std::string_view name) {
    for (int k = 0; k < kEditionCount; ++k)
        if (editions[k].name == name) return k;
    return -1;
}

bool edition_built(EditionCatalogue editions, int index) {
    return index >= 0 && index < kEditionCount && editions[index].roles != nullptr;
}

bool edition_built(EditionCatalogue editions, std::string_view name) {
    return edition_built(editions, edition_index(editions, name));
}

void start_edition(Game& g, int index, StartMode mode) {
    if (!edition_built(g.catalogue, index)) return;
    const EditionSlot& slot = g.catalogue[index];
    const EditionRoles& roles = *slot.roles;
    const EditionEntry& entry = mode == StartMode::Install ? roles.install : roles.boot;
    g.edition = &roles;
    g.edition_slot = index;
    // The edition before the reset: its mine field and geometry are the new edition's.
    g.ops = slot.ops;
    g.global.level = entry.level;
    g.global.ops = g.ops;
    resetvar(g, 0);
    if (roles.after_reset) roles.after_reset(g);
    if (entry.first_step) entry.first_step(g);
    fit_view(g);
}

bool start_edition_by_name(Game& g, std::string_view name, StartMode mode, std::string& error) {
    const int k = edition_index(g.catalogue, name);
    if (k < 0) {
        error = "unknown edition: " + std::string(name);
        return false;
    }
    if (!edition_built(g.catalogue, k)) {
        error = "edition not built: " + std::string(name);
        return false;
    }
    start_edition(g, k, mode);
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
