// The 2000 window descriptor table. The edition has three windows: the setup
// window, a small box (the setup's error box, or the wait box while the
// system starts or shuts down, by its variant MULTIP[1]) and the network
// identification wizard. None has an icon, a minimise, maximise or help box or
// a taskbar slot; the close box follows the phase and the variant, so the
// descriptor is loaded anew on every call.
#pragma once

namespace rd {

struct Game;

// The 2000 windows by number.
// clang-format off
inline constexpr int kSetupWindow2000    = 0;
inline constexpr int kSmallBox2000       = 1;
inline constexpr int kNetworkWizard2000  = 2;
// clang-format on

// The small box's variants (MULTIP[1]).
inline constexpr int kErrorBox2000 = 0;
inline constexpr int kStartingBox2000 = 1;
inline constexpr int kShuttingDownBox2000 = 2;

// Fills the WindowDescriptor outputs for window w, then copies its four
// button codes into W31BTC[w], W31BTMI[w], W31BTMA[w] and W31BTAY[w]. A
// window or variant without a row keeps the previous title and shows its close box.
void J2KWEXT(Game& g, int w);

}  // namespace rd
