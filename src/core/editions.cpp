/*
 * Looks editions up in the catalogue, decides whether one can start in a given mode, and switches
 * the Game to it. A name is turned into a slot index first, and start_edition repeats the check
 * itself, so both ways in refuse an unbuilt edition before the Game changes. The rest is taskbar
 * widths and the desktop-phase test for the running edition.
 */
#include "core/editions.h"

#include <algorithm>

#include "core/frame.h"
#include "core/game.h"
#include "core/reset.h"
#include "core/taskbar_button.h"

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

namespace {

const EditionEntry& entry_of(const EditionRoles& roles, StartMode mode) {
    return mode == StartMode::Install ? roles.install : roles.boot;
}

}  // namespace

bool edition_startable(EditionCatalogue editions, int index, StartMode mode) {
    // The built check comes first because it guards both the index and the roles pointer that are
    // used after it.
    return edition_built(editions, index) && entry_of(*editions[index].roles, mode).built;
}

std::string edition_start_error(EditionCatalogue editions, std::string_view name, StartMode mode) {
    const int k = edition_index(editions, name);
    if (k < 0) return "unknown edition: " + std::string(name);
    if (!edition_built(editions, k)) return "edition not built: " + std::string(name);
    if (!edition_startable(editions, k, mode))
        return (mode == StartMode::Install ? "edition has no setup yet: " : "edition has no start-up yet: ") +
               std::string(name);
    return "";
}

void start_edition(Game& g, int index, StartMode mode) {
    if (!edition_startable(g.catalogue, index, mode)) return;
    const EditionSlot& slot = g.catalogue[index];
    const EditionRoles& roles = *slot.roles;
    const EditionEntry& entry = entry_of(roles, mode);
    g.edition = &roles;
    g.edition_slot = index;
    // The edition before the reset: its mine field and geometry are the new edition's.
    g.ops = slot.ops;
    g.global.level = entry.level;
    g.global.ops = g.ops;
    resetvar(g, 0);
    // Both scripts run after the reset, so it cannot overwrite what they set.
    if (roles.after_reset) roles.after_reset(g);
    if (entry.first_step) entry.first_step(g);
    fit_view(g);
}

bool start_edition_by_name(Game& g, std::string_view name, StartMode mode, std::string& error) {
    error = edition_start_error(g.catalogue, name, mode);
    if (!error.empty()) return false;
    start_edition(g, edition_index(g.catalogue, name), mode);
    return true;
}

int taskbar_button_width(const TaskbarLayout& layout, int count) {
    if (count <= 0) return 0;
    const int room = layout.room - (count - 1) * layout.gap;
    // The first cut that fits wins, so the cuts must run from widest to narrowest. With room 400,
    // gap 2 and 5 buttons, 392 is left: 84 needs 420 and 67 needs 335, so the width is 67. Eight
    // buttons leave 386, too little for 67 each, and get 48.
    for (const CaptionCut& cut : kCaptionCuts)
        if (count * cut.width <= room) return cut.width;
    return std::max(1, room / count);
}

bool in_desktop_phase(const Game& g) {
    return g.edition && g.edition->desktop_phase && g.edition->desktop_phase(g);
}

}  // namespace rd
