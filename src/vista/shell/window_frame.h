// The Vista window frame painter: one window's glass frame, plain with its
// 22-pixel title bar or explorer with its 50-pixel header (back and forward,
// the address and search boxes, the command bar's band and the column strip),
// then its contents, its menu bar, its caption buttons with their glow under
// the pointer and, on a plain frame, its icon and title.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// Sets `window` to w and, when the window is shown, draws it.
void JVIWC(Game& g, int w);

// The caption buttons: the left edge d pixels in from the window's right
// edge, kVistaCaptionY down, each kVistaCaptionW by kVistaCaptionH, hit
// kVistaCaptionDrop pixels above where they are drawn.
inline constexpr int kVistaCloseDx = 32, kVistaMaxDx = 61, kVistaMinDx = 90;
inline constexpr int kVistaCaptionY = 5, kVistaCaptionW = 28, kVistaCaptionH = 15;

// The browser's start page, shown in its address box.
inline constexpr std::string_view kBrowserStartAddress = "http://www.home.example/";

}  // namespace rd
