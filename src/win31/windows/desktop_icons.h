// The icons of minimised 3.1 windows on the desktop: one per used desktop
// slot, along the bottom of the screen from the left in slot order, a second
// row above when the first is full.
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

inline constexpr int kDesktopIconsPerRow31 = 8;

// The box slot `slot`'s icon answers a press in, as the raw pointer reads it;
// the icon is drawn kRawControlDrop lower, under the pointer's tip.
Rect desktop_icon_box31(int slot);

// Whether the pointer's tip lies on the icon of used slot `slot` as drawn:
// its picture or its caption's band.
bool on_desktop_icon31(Game& g, int slot);

// Draws the icon of window w in its slot (the frame pass's call for one used
// slot; the x, y and size it offers are a taskbar's and go unused).
void paint_desktop_icon31(Game& g, int w, int x, int y, int width, int height, int slot);

}  // namespace rd
