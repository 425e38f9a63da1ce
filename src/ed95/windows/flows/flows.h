// The 95 windows of the flows that copy, install or check something: the
// dialog host (window 3) with its boxes, the Add Printer Wizard (20) and the
// Copying Files window (21) every installing flow starts, Inbox Setup (27),
// the online network's setup (28), the Internet Connection Wizard (31),
// ScanDisk (7) and the Disk Defragmenter (8). The painters are links of the
// content chain and draw the window being drawn (`window`), advancing its
// timers; the presses are the window branches of the desktop dispatcher.
#pragma once

namespace rd {

struct Game;

// clang-format off
inline constexpr int kScanDisk        = 7;
inline constexpr int kDefragmenter    = 8;
inline constexpr int kPrinterWizard   = 20;
inline constexpr int kCopyingFiles    = 21;
inline constexpr int kInboxSetup      = 27;
inline constexpr int kNetworkSetup    = 28;
inline constexpr int kInternetWizard  = 31;
// clang-format on

// For whom a copy runs (MULTIP3[21]), written by the window that starts it.
enum CopyPurpose : int { kCopyPrinter = 0, kCopyInboxWithFax = 1, kCopyInbox = 2, kCopyNetwork = 3, kCopyInternet = 4 };

// Whether a copy is under way (window 21 open). There is one copy window, so
// an installer pressed meanwhile only brings it forward: a second copy would
// take over the first one's purpose, and the first installer, waiting greyed
// for its copy, could then never be closed.
bool copy_under_way(Game& g);

// Starts the copy for `purpose`. False when its window could not open (every
// window entry is taken): the installer must not then wait for a copy that
// never began, for only the copy's end releases it.
bool start_copy(Game& g, CopyPurpose purpose);

void paint_dialog_host(Game& g);  // the box of variant MULTIP[3]
void paint_scandisk(Game& g);
void paint_defragmenter(Game& g);
void paint_printer_wizard(Game& g);
void paint_copying_files(Game& g);
void paint_inbox_setup(Game& g);
void paint_network_setup(Game& g);
void paint_internet_wizard(Game& g);

void press_dialog_host(Game& g, int w);
void press_scandisk(Game& g, int w);
void press_defragmenter(Game& g, int w);
void press_printer_wizard(Game& g, int w);
void press_inbox_setup(Game& g, int w);
void press_network_setup(Game& g, int w);
void press_internet_wizard(Game& g, int w);

}  // namespace rd
