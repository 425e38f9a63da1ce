// The 95 command bank: every command number that menu rows, desktop and folder
// icons, Start-menu rows, dialog buttons and timed flows hand on. The NT 4.0
// desktop's icons and the Vista window menu pass their numbers here too.
#pragma once
#include "core/window_lists.h"  // is_listed, which the flows ask with the commands
#include "platform/rect.h"

namespace rd {

struct Game;

// Carries out command n at once. After every command above 0 other than the
// cascades 900 to 906 all menu levels and the Start menu close; 0 does nothing.
// The window-menu actions 1000 to 1004 act on JXPMWin through the running
// edition's window closer.
void J95MCBANK(Game& g, int n);

// The commands of the windows that the fixed rows of menus and icons do not
// open, for the places that offer them (the names say who passes each).
inline constexpr int kCommandWelcome = 56;                 // the first start's Welcome (window 0)
inline constexpr int kCommandNewConnection = 57;           // HyperTerminal folder: "Hypertrm" (13)
inline constexpr int kCommandMailConfiguration = 58;       // Internet Mail: "Send and Receive" with no account (34, page 0)
inline constexpr int kCommandNewsConfiguration = 59;       // Internet News: its newsgroup row with no server (34, page 6)
inline constexpr int kCommandNetMeetingSetup = 60;         // NetMeeting: a press on its splash (34, page 11)
inline constexpr int kCommandInstallNewModem = 61;         // Control Panel: "Modems" (39)
inline constexpr int kCommandAccessoriesFolder = 62;       // Program Files: "Accessories" (41)
inline constexpr int kCommandIcwFolder = 63;               // Program Files: "ICW-Internet Connection Wizard" (55)
inline constexpr int kCommandInternetExplorerFolder = 64;  // Program Files: "Internet Explorer" (42)
inline constexpr int kCommandNetMeetingFolder = 65;        // Program Files: "NetMeeting" (56)
inline constexpr int kCommandOnlineServicesFolder = 66;    // Program Files: "Online Services" (44)
inline constexpr int kCommandMsnFolder = 67;               // Program Files: "The Microsoft Network" (47)
inline constexpr int kCommandMessagingFolder = 68;         // Program Files: "Windows Messaging" (54)
inline constexpr int kCommandReceivedFilesFolder = 69;     // NetMeeting folder: "Received Files" (43)
inline constexpr int kCommandAolFolder = 70;               // Online Services folder: "Aol" (45)
inline constexpr int kCommandAttFolder = 71;               // Online Services folder: "At&t" (57)
inline constexpr int kCommandCompuServeFolder = 72;        // Online Services folder: "CompuServe" (46)
inline constexpr int kCommandTempFolder = 73;              // The Microsoft Network folder: "Temp" (48)
inline constexpr int kCommandMosFolder = 74;               // Temp folder: "Mos" (49)
inline constexpr int kCommandMosBinFolder = 75;            // Temp folder: "MosBin" (50)
inline constexpr int kCommandWinFolder = 76;               // Temp folder: "Win" (51)
inline constexpr int kCommandWinHelpFolder = 77;           // Temp folder: "WinHelp" (52)
inline constexpr int kCommandWinSysFolder = 78;            // Temp folder: "WinSys" (53)
inline constexpr int kCommandActiveMovieSettings = 79;     // Multimedia: "ActiveMovie File Types" (60)
inline constexpr int kCommandFindFiles = 80;               // Find: "Files or Folders..." (61)
inline constexpr int kCommandTaskbarProperties = 81;       // Settings: "Taskbar..." (62)
inline constexpr int kCommandActiveMovieControl = 82;      // Multimedia: "ActiveMovie Control" (63)
inline constexpr int kCommandNewsgroups = 83;              // Internet News: "Newsgroups" (64)
inline constexpr int kCommandSelectDrive = 143;            // the defragmenter's drive choice (window 3, variant 19)

// The command that opens variant `variant` of the dialog host (window 3) with
// its rectangle, 0 for a number that is no variant. The variants that no fixed
// row opens have commands of their own from 114 on, for the flows they belong to.
int variant_command(int variant);

// Shows the newest request for a dialog-host box that waited behind a flow's
// question, once the host is closed; run after every press on the desktop.
void show_waiting_variant(Game& g);

// Gives w the rectangle a flow shows it in. A window maximised from its
// taskbar menu leaves the maximised state: the new rectangle is what it shows.
void set_window_rect(Game& g, int w, const Rect& r);

}  // namespace rd
