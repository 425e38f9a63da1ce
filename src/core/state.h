// The whole simulated machine, grouped by record. A freshly constructed state
// is the game before any reset. Code reads the fields by their own names
// (g.ops, g.W31PX[w]) and the global. values through g.global.
//
// Adding an edition's record: write its header under core/state/, include it
// here and add it to ControllerState (or to Globals for its global. part). The
// state lives in core because every edition shares its layout, so no record
// comes from an edition's folder.
#pragma once
#include "core/engines/calc_state.h"
#include "core/engines/card_state.h"
#include "core/engines/mine_state.h"
#include "core/state/boot_manager_slots.h"
#include "core/state/child_dialog.h"
#include "core/state/clock_settings.h"
#include "core/state/console_text.h"
#include "core/state/controller_screens.h"
#include "core/state/edition_phase.h"
#include "core/state/focus_click_state.h"
#include "core/state/input_overlay_settings.h"
#include "core/state/loose_values.h"
#include "core/state/menu_item_table.h"
#include "core/state/menu_state.h"
#include "core/state/nt4_setup_state.h"
#include "core/state/paint_settings.h"
#include "core/state/pointer_state.h"
#include "core/state/text_entry_state.h"
#include "core/state/tooltip_state.h"
#include "core/state/user_profile.h"
#include "core/state/win31_shell_state.h"
#include "core/state/window_descriptor.h"
#include "core/state/window_lists.h"
#include "core/state/window_sub_state.h"
#include "core/state/window_table.h"

namespace rd {

struct Globals : EditionPhaseGlobals,
                 PointerGlobals,
                 TextEntryGlobals,
                 MenuGlobals,
                 ConsoleGlobals,
                 UserProfileGlobals,
                 InputOverlayGlobals,
                 BootManagerGlobals,
                 LooseGlobals,
                 ControllerScreenGlobals,
                 MineFieldGlobals,
                 CalculatorGlobals {
    bool operator==(const Globals&) const = default;
};

struct ControllerState : EditionPhase,
                         PointerState,
                         TextEntryState,
                         FocusAndClickState,
                         MenuState,
                         MenuItemTable,
                         TooltipState,
                         WindowTable,
                         WindowSubState,
                         WindowLists,
                         ChildDialog,
                         ClockSettings,
                         Win31ShellState,
                         ConsoleText,
                         PaintSettings,
                         Nt4SetupState,
                         UserProfile,
                         LooseValues,
                         ControllerScreenValues,
                         CardGameBoard,
                         CardGameOptions,
                         MineField,
                         CalculatorState,
                         WindowDescriptor,
                         ServerDescriptorExtra,
                         ChildDialogFrame {
    Globals global;
    bool operator==(const ControllerState&) const = default;
};

}  // namespace rd
