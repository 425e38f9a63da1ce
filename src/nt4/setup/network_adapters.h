// The networking pages that choose and install the adapter, steps 17 to 21:
// the adapter search, the protocols, the services, the announcement of the
// installation and the installation itself with the adapter's cable-type box
// (box 11), the setup help window it opens (window 2) with the definitions
// that pop up, and the help's printer error (dialog 0); and their pointer
// boxes.
#pragma once
#include <span>
#include <string_view>

#include "core/fixed_screen.h"

namespace rd {

struct Game;

// Step 17's search (multipurposes), in the order it runs.
// clang-format off
inline constexpr int kAdapterNotSearched  = 0;
inline constexpr int kAdapterFirstSearch  = 1;   // "Start Search" pressed, searching
inline constexpr int kAdapterOneFound     = 2;
inline constexpr int kAdapterSecondSearch = 3;   // "Find Next" pressed, searching
inline constexpr int kAdapterNoMore       = 4;
// Box 11's states (multipurposes at step 21).
inline constexpr int kCableBoxAlone       = 0;
inline constexpr int kCableBoxHelp        = 1;   // the help window over it
inline constexpr int kCableListTop        = 2;   // the list open at its first five entries
inline constexpr int kCableListEnd        = 3;   //   at its last five
inline constexpr int kCableBoxContinue    = 4;
inline constexpr int kCableTypeBox        = 11;
inline constexpr int kHelpPrinterDialog   = 7;   // MULTIP[2]: dialog 0 over the help
inline constexpr int kInstallFrames       = 150; // step 21's busy wait before box 11
// clang-format on

// The page of steps 21 and 22, on which the components install themselves:
// its status line and its progress bar's frame, and its greyed buttons.
void installing_page(Game& g, std::string_view status, int bar);

void paint_network_adapters_page(Game& g);

// The moves of the pages' buttons beyond a plain move to a step.
enum AdapterMove : int {
    kAdapterNext = 1,
    kAdapterBack,
    kSearch,
    kAdapterCheck,
    kAdapterRow,
    kListNext,      // steps 18 to 20: to `to`
    kListBack,
    kContinue,
    kAdapterHelp,
    kAdapterCancel,
    kOpenList,
    kListUp,
    kListDown,
    kCloseList,
    kHelpClose,
    kHelpForward,
    kHelpBack,
    kHelpTerm,      // MULTIP[2] takes `to`
    kHelpPrint,
    kHelpElsewhere,
    kPrinterOk,
};

// The pages' buttons, and the move of one of them as a press on it makes it
// (the keys press the same buttons).
std::span<const FixedButton> network_adapters_buttons();
void network_adapters_move(Game& g, const FixedButton& b);

bool network_adapters_click(Game& g);

}  // namespace rd
