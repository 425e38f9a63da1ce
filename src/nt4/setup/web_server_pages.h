// The web server's own small setup inside the NT 4.0 setup (steps 29 to 34):
// its starting notice, the options page with the question about its directory
// and the Publishing Directories dialog, the chain of copy and service-start
// boxes with the question that holds the copy, the ODBC drivers, the ODBC copy
// and the last file. Every way out leads to the date and time (step 35).
#pragma once
#include <span>
#include <string>

#include "core/fixed_screen.h"

namespace rd {

struct Game;

// clang-format off
inline constexpr double kWebStartStepNt4   = 29;
inline constexpr double kWebOptionsStepNt4 = 30;
inline constexpr double kWebCopyStepNt4    = 31;
inline constexpr double kOdbcStepNt4       = 32;
inline constexpr double kOdbcCopyStepNt4   = 33;
inline constexpr double kLastFileStepNt4   = 34;
inline constexpr int    kAskDirectoryDialog = 4;
inline constexpr int    kDirectoriesDialog  = 5;
inline constexpr int    kDomainNameDialog   = 6;
inline constexpr int    kExitSetupDialog    = 12;
inline constexpr int    kAskDirectoriesBox  = 13;
inline constexpr int    kFirstWebCopyBox    = 14;
inline constexpr int    kLastWebNoticeBox   = 20;
// clang-format on

// "Space Available on C:": the partition less what the system takes, in K.
std::string web_server_space_text(const Game& g);

// Window 0's content on these steps, with the boxes and dialogs over it, and
// their timers.
void paint_web_server_page(Game& g);

// The moves of the pages' buttons beyond a plain move to a step.
enum WebMove : int {
    kOptionsOk = 1,      // the options page, active
    kOptionsCancel,
    kAskYes,             // dialog 4
    kAskNo,
    kDirectoriesOk,      // dialog 5
    kDirectoriesCancel,
    kCreateYes,          // box 13
    kCreateNo,
    kCopyCancel,         // a copy box of step 31, its clock running
    kExitYes,            // dialog 12
    kExitNo,
    kDomainOk,           // dialog 6
    kDriverRow,          // step 32
    kOdbcOk,
};

// The pages' buttons, and the move of one of them as a press on it makes it
// (the keys press the same buttons).
std::span<const FixedButton> web_server_page_buttons();
void web_server_page_move(Game& g, const FixedButton& b);

// A left press on these steps; false when nothing answered.
bool web_server_page_click(Game& g);

// The controller's move after the domain page's last box (step 28): into the
// web server's setup when the player chose to install it, else straight on to
// the date and time.
void web_server_phase(Game& g);

}  // namespace rd
