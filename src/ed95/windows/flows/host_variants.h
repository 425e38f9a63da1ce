// The boxes the dialog host (window 3) shows, one per variant MULTIP[3]: what
// each draws and its push buttons. The painter draws a button on every box of
// the button tables and the press handler tests the same boxes, so the two
// always agree.
#pragma once
#include <span>
#include <string_view>

#include "ed95/look/dialog_parts.h"

namespace rd {

// What a button of the dialog host does when pressed.
enum class HostAction {
    None,                   // drawn, does nothing
    Close,                  // closes the box
    RetryDrive,             // the busy view, then the drive's message again
    InsertedDisk,           // closes the box, the copy's error box follows
    CopyAgain,              // closes the box, the copy counts again
    SkipCopy,               // closes the box, the flow ends by the copy's purpose
    PrinterNamed,           // closes the box and the copy window
    QuitDefragmenter,       // closes the box and the defragmenter
    DefragmentAgain,        // the same, then a new start with its drive choice
    StartAnalysis,          // closes the box, the defragmenter analyses the drive
    ResumeDefragmenting,    // closes the box, the run goes on
    RemoveNetworkIcon,      // the online network's desktop icon goes, the box closes
    LeaveInternetWizard,    // closes the box and the wizard, back to its first page
    InstallInternetFiles,   // closes the box, the wizard's installing prompt follows
};

// A push button 17 px high at (x, y) from the window's corner, w wide.
struct HostButton {
    int variant;
    int x, y, w;
    std::string_view caption;
    HostAction action;
    bool greyed = false;  // drawn disabled; a press on it does nothing
};

// What a variant draws besides its buttons.
struct HostBody {
    int variant;
    std::span<const DialogPiece> pieces;
};

// The boxes of the flows: the drive messages, the copy's questions, the
// browser's message, the defragmenter's, the online network's and the
// connection wizard's.
std::span<const HostBody> flow_message_bodies();
std::span<const HostButton> flow_message_buttons();
// Every other variant: property sheets, the HyperTerminal and dialer boxes,
// the configuration wizards' messages, the online network's own boxes.
std::span<const HostBody> other_host_bodies();
std::span<const HostButton> other_host_buttons();

}  // namespace rd
