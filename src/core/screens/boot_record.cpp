#include "core/screens/boot_record.h"

#include "core/bootfile.h"
#include "core/game.h"
#include "core/screens/machine_table.h"

namespace rd {

namespace {

int& setting_field(Game& g, Setting s) {
    switch (s) {
        case Setting::Sounds: return g.global.sounds;
        case Setting::MousePos: return g.global.mousepos;
        case Setting::ShowMouse: return g.global.showmouse;
        case Setting::TouchMode: return g.global.touchmode;
        case Setting::TouchClick: return g.global.touchclick;
        case Setting::ShowKeyboard: return g.global.showkb;
        case Setting::None: break;
    }
    return g.global.sounds;  // unreachable: only Setting rows are asked for
}

// A stored setting is its value + 1; every setting is a switch of 0 or 1, so
// only 1 and 2 are values and anything else means "not stored".
bool stored_setting(double stored, int& value) {
    if (stored == 1 || stored == 2) {
        value = static_cast<int>(stored) - 1;
        return true;
    }
    return false;
}

}  // namespace

void read_boot_record(Game& g) {
    g.global.datos.fill(0);
    leerarchivo(g);
}

void write_boot_slot(Game& g, int slot, double value) {
    if (slot < 0 || slot >= kBootSlots) return;
    g.global.ead = slot;
    g.global.eaw = value;
    // A failed write leaves the slot as the file still has it, so the change is
    // tried again the next time rather than taken for saved.
    if (escribirarchivo(g)) g.global.datos[slot] = value;
}

bool edition_installed(const Game& g, int edition_index) {
    if (edition_index < 0 || edition_index >= kEditionCount) return false;
    return g.global.datos[installed_slot(edition_index)] == 1;
}

int last_started_edition(const Game& g) {
    const double v = g.global.datos[kLastEditionSlot];
    for (int k = 0; k < kEditionCount; ++k)
        if (v == k + 1) return k;
    return -1;
}

void complete_setup(Game& g) {
    if (g.edition_slot >= 0 && g.edition_slot < kEditionCount) write_boot_slot(g, installed_slot(g.edition_slot), 1);
}

void remember_started_edition(Game& g, int edition_index) {
    if (edition_index < 0 || edition_index >= kEditionCount) return;
    if (last_started_edition(g) != edition_index) write_boot_slot(g, kLastEditionSlot, edition_index + 1);
}

void apply_saved_settings(Game& g) {
    for (const BootSlotRow& row : kBootSlotTable) {
        if (row.kind != SlotKind::Setting) continue;
        int value = 0;
        if (stored_setting(g.global.datos[row.slot], value)) setting_field(g, row.setting) = value;
    }
}

void keep_settings(Game& g) {
    if (g.global.level == kLevelRestart) return;
    for (const BootSlotRow& row : kBootSlotTable) {
        if (row.kind != SlotKind::Setting) continue;
        int known = row.fallback;
        stored_setting(g.global.datos[row.slot], known);
        const int now = setting_field(g, row.setting);
        // Only switches are kept; a value of another kind is not the player's choice.
        if (now != known && (now == 0 || now == 1)) write_boot_slot(g, row.slot, now + 1);
    }
}

}  // namespace rd
