// The menu bars of the 3.1 programs with faces of their own, as drop-down
// data: each menu's label, title band, box, shortcut column and rows ("-" the
// separator in the gap above the next row). A row's command is a
// ProgramRow31; a row without one only closes its menu.
#pragma once
#include "win31/windows/drop_down.h"

namespace rd {

// What choosing a row does, beyond closing the menu.
enum class ProgramRow31 : int {
    CloseMenu = 0,
    Exit,               // closes the active program's window
    CopyDisplay,        // Calculator: the display into its clipboard
    PasteNumber,        // Calculator: a number on the clipboard, key by key
    AnalogFace,         // Clock: J31clockm 1
    DigitalFace,        // Clock: J31clockm 0
    ToggleSeconds,      // Clock: J31clockss
    ToggleDate,         // Clock: J31clocksd
};

extern const MenuBar31 kCalculatorMenuBar31;
extern const MenuBar31 kClockMenuBar31;
extern const MenuBar31 kNotepadMenuBar31;
extern const MenuBar31 kMinesweeperMenuBar31;
extern const MenuBar31 kWriteMenuBar31;
extern const MenuBar31 kTerminalMenuBar31;

}  // namespace rd
