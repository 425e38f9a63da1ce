// What the simulated machine itself is made of, in two tables: which controller
// level is which of the machine's own screens, and what each slot of the
// boot-manager file means. Everything that reads or writes a slot, and every
// move between the machine's screens, goes through the names below.
#pragma once
#include <iterator>
#include <string_view>

#include "core/editions.h"
#include "core/state/boot_manager_slots.h"

namespace rd {

// ---------------------------------------------------------------------------
// Controller levels (global.level) of the machine's own screens.
//
// The input overlay is hidden at every negative one; level 1 is the one at
// which the fade-in object removes itself and the overlay is drawn, so the
// chooser is where the player reaches the input settings.

// clang-format off
constexpr int kLevelPowerOn     = -77;  // firmware self-test: logo, memory count, drives, "Starting ..."
constexpr int kLevelBootManager = -50;  // multi-boot loader: one row per installed edition, countdown
constexpr int kLevelRestart     =  -7;  // a restart's black moment (the level reiniciar sets)
constexpr int kLevelPowerOff    =  -4;  // the picture collapses, then a dark screen until a press
constexpr int kLevelLoading     =  -3;  // black with a cursor while the chosen system loads
constexpr int kLevelChooser     =   1;  // the setup disks and CDs, input settings, sound switch

struct MachineScreenRow {
    int level;
    std::string_view screen;
};

constexpr MachineScreenRow kMachineScreens[] = {
    {.level = kLevelPowerOn,     .screen = "power-on self-test"},
    {.level = kLevelBootManager, .screen = "boot manager"},
    {.level = kLevelRestart,     .screen = "restart"},
    {.level = kLevelPowerOff,    .screen = "power-off"},
    {.level = kLevelLoading,     .screen = "system loading"},
    {.level = kLevelChooser,     .screen = "setup chooser"},
};
// clang-format on

// ---------------------------------------------------------------------------
// Slots of the boot-manager file.
//
// Slots 0-6: the setup of an edition has been completed (1), in the order of
// the catalogue's slots. Slot 7: the edition started last, as 1 + its slot in
// the catalogue (0 none). Slots 8-13: the settings that last from one run to
// the next, each stored as its value + 1 so that a 0 (a file that never held
// the setting, or a field that could not be read) keeps the game's default.
// Slots 14-24 are free; the writer keeps whatever they hold.

enum class SlotKind { Installed, LastEdition, Setting, Free };

// The global. setting a Setting slot keeps.
enum class Setting { None, Sounds, MousePos, ShowMouse, TouchMode, TouchClick, ShowKeyboard };

struct BootSlotRow {
    int slot;
    SlotKind kind;
    Setting setting;
    int fallback;  // a Setting's value while the file holds none
    std::string_view meaning;
};

// clang-format off
constexpr BootSlotRow kBootSlotTable[] = {
    {.slot =  0, .kind = SlotKind::Installed,   .setting = Setting::None,         .fallback = 0, .meaning = "3.1 installed"},
    {.slot =  1, .kind = SlotKind::Installed,   .setting = Setting::None,         .fallback = 0, .meaning = "95 installed"},
    {.slot =  2, .kind = SlotKind::Installed,   .setting = Setting::None,         .fallback = 0, .meaning = "NT 4.0 installed"},
    {.slot =  3, .kind = SlotKind::Installed,   .setting = Setting::None,         .fallback = 0, .meaning = "2000 installed"},
    {.slot =  4, .kind = SlotKind::Installed,   .setting = Setting::None,         .fallback = 0, .meaning = "XP installed"},
    {.slot =  5, .kind = SlotKind::Installed,   .setting = Setting::None,         .fallback = 0, .meaning = "Vista installed"},
    {.slot =  6, .kind = SlotKind::Installed,   .setting = Setting::None,         .fallback = 0, .meaning = "server edition installed"},
    {.slot =  7, .kind = SlotKind::LastEdition, .setting = Setting::None,         .fallback = 0, .meaning = "edition started last, 1 + its index"},
    {.slot =  8, .kind = SlotKind::Setting,     .setting = Setting::Sounds,       .fallback = 1, .meaning = "global.sounds + 1"},
    {.slot =  9, .kind = SlotKind::Setting,     .setting = Setting::MousePos,     .fallback = 0, .meaning = "global.mousepos + 1"},
    {.slot = 10, .kind = SlotKind::Setting,     .setting = Setting::ShowMouse,    .fallback = 0, .meaning = "global.showmouse + 1"},
    {.slot = 11, .kind = SlotKind::Setting,     .setting = Setting::TouchMode,    .fallback = 0, .meaning = "global.touchmode + 1"},
    {.slot = 12, .kind = SlotKind::Setting,     .setting = Setting::TouchClick,   .fallback = 0, .meaning = "global.touchclick + 1"},
    {.slot = 13, .kind = SlotKind::Setting,     .setting = Setting::ShowKeyboard, .fallback = 0, .meaning = "global.showkb + 1"},
    {.slot = 14, .kind = SlotKind::Free,        .setting = Setting::None,         .fallback = 0, .meaning = "free"},
    {.slot = 15, .kind = SlotKind::Free,        .setting = Setting::None,         .fallback = 0, .meaning = "free"},
    {.slot = 16, .kind = SlotKind::Free,        .setting = Setting::None,         .fallback = 0, .meaning = "free"},
    {.slot = 17, .kind = SlotKind::Free,        .setting = Setting::None,         .fallback = 0, .meaning = "free"},
    {.slot = 18, .kind = SlotKind::Free,        .setting = Setting::None,         .fallback = 0, .meaning = "free"},
    {.slot = 19, .kind = SlotKind::Free,        .setting = Setting::None,         .fallback = 0, .meaning = "free"},
    {.slot = 20, .kind = SlotKind::Free,        .setting = Setting::None,         .fallback = 0, .meaning = "free"},
    {.slot = 21, .kind = SlotKind::Free,        .setting = Setting::None,         .fallback = 0, .meaning = "free"},
    {.slot = 22, .kind = SlotKind::Free,        .setting = Setting::None,         .fallback = 0, .meaning = "free"},
    {.slot = 23, .kind = SlotKind::Free,        .setting = Setting::None,         .fallback = 0, .meaning = "free"},
    {.slot = 24, .kind = SlotKind::Free,        .setting = Setting::None,         .fallback = 0, .meaning = "free"},
};
// clang-format on

constexpr int kInstalledSlot0 = 0;
constexpr int kLastEditionSlot = 7;

static_assert(std::size(kBootSlotTable) == kBootSlots, "one row for every slot of the file");
static_assert(kInstalledSlot0 + kEditionCount == kLastEditionSlot, "one installed slot per edition");

constexpr bool slot_table_in_order() {
    for (int k = 0; k < kBootSlots; ++k)
        if (kBootSlotTable[k].slot != k) return false;
    for (int k = 0; k < kEditionCount; ++k)
        if (kBootSlotTable[kInstalledSlot0 + k].kind != SlotKind::Installed) return false;
    return kBootSlotTable[kLastEditionSlot].kind == SlotKind::LastEdition;
}
static_assert(slot_table_in_order(), "row k describes slot k");

// The slot that records an edition's completed setup.
constexpr int installed_slot(int edition_index) { return kInstalledSlot0 + edition_index; }

}  // namespace rd
