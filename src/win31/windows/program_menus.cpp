// The menu bars of the program windows, by window number: a program with
// drop-down menus puts the address of its MenuBar31 in its row.
#include <array>

#include "win31/programs/anti_virus.h"
#include "win31/programs/control_panel.h"
#include "win31/programs/menu_bars.h"
#include "win31/programs/pif_editor.h"
#include "win31/programs/print_manager.h"
#include "win31/programs/undelete.h"
#include "win31/windows/drop_down.h"
#include "win31/windows/window_table.h"

namespace rd {

namespace {

// clang-format off
constexpr std::array<const MenuBar31*, kLastProgram31 + 1> kMenuBars31 = {
    /*  0 Program Manager: labels only */ nullptr,
    /*  1-5 the groups, 6 no window    */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /*  7 Calculator     */ &kCalculatorMenuBar31,
    /*  8 Clock          */ &kClockMenuBar31,
    /*  9 Media Player   */ nullptr,
    /* 10 Anti-Virus     */ &kAntiVirusMenuBar31,
    /* 11 Sound Recorder */ nullptr,
    /* 12 Notepad        */ &kNotepadMenuBar31,
    /* 13 Minesweeper    */ &kMinesweeperMenuBar31,
    /* 14 Character Map  */ nullptr,
    /* 15 Control Panel  */ &kControlPanelMenuBar31,
    /* 16 Print Manager  */ &kPrintManagerMenuBar31,
    /* 17 PIF Editor     */ &kPifEditorMenuBar31,
    /* 18 Write          */ &kWriteMenuBar31,
    /* 19 Terminal       */ &kTerminalMenuBar31,
    /* 20 Undelete       */ &kUndeleteMenuBar31,
};
// clang-format on

}  // namespace

const MenuBar31* menu_bar31(int w) {
    if (w < 0 || w > kLastProgram31) return nullptr;
    return kMenuBars31[static_cast<size_t>(w)];
}

}  // namespace rd
