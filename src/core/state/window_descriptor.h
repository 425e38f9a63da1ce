// The description of the window described last, and the child dialog being
// drawn inside a window: every edition's descriptor table fills the same
// description with its own rows.
#pragma once
#include <string>

namespace rd {

// Outputs of a descriptor table for one window, valid until the next call.
struct WindowDescriptor {
    bool operator==(const WindowDescriptor&) const = default;
    std::string XPWNAME;      // title; kept when a row sets none
    int XPICOP = -1;          // small-icon frame, -1 none
    int XPBUTTONCLOSE = 1;    // 1 shown, 0 greyed, -1 none
    int XPBUTTONMIN = 0;      // 1 shown, -1 greyed, 0 none
    int XPBUTTONMAX = 0;      // 1 shown, -1 greyed, 0 none
    int XPBUTTONHELP = 0;     // 1 shown
    int XPTOBAR = 0;          // 1 the window takes a taskbar slot
    // Vista's frame switches; the other editions leave them at their reset values.
    int WEXP = 0;             // 0 plain frame, 1 explorer frame with its address row
    int VIBCK = 0;            // explorer header buttons: 2 back and forward, 1 back, 0 none
    int VIABAR = 0;           // 1 address and search boxes in the explorer header
    int XPNav = 0;            // 1 command bar, column strip and navigation pane; 2 without the pane
    int IEMODE = 0;           // 1 the browser's layout: its start address, title and icon in the title bar
    int XPFULLSCREEN = 0;     // 1 a full-screen window
};

// What only the server edition's descriptor table adds to the description.
struct ServerDescriptorExtra {
    bool operator==(const ServerDescriptorExtra&) const = default;
    int XPTOOLS = 0;          // 1 the quick-access toolbar, the title further right
};

// The child dialog last drawn inside a window (its origin lives in ChildDialog).
struct ChildDialogFrame {
    bool operator==(const ChildDialogFrame&) const = default;
    int winchild = 0;         // kind: 1 card backs, 2 card-game options
    int winchildSX = 0;
    int winchildSY = 0;
    std::string winchildNAME; // title
};

}  // namespace rd
