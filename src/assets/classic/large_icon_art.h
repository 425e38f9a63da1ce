// The pieces the classic large icons (32 x 32) are put together from: a few
// base pictures (folder, page, program window, drive, monitor, printer, globe)
// and small marks drawn over them, in the classic icon colours
// (icon_palette.h).
#pragma once
#include "assets/classic/icon_palette.h"
#include "assets/pixel_art.h"

namespace rd::art::large {

inline constexpr int kSize = 32;

// A letter picture with every letter drawn as a scale x scale block.
void scaled_picture(Canvas& c, int x, int y, Rows rows, int scale);
// A letter picture at its own size, in the icon colours.
void mark(Canvas& c, int x, int y, Rows rows);

// Base pictures, each filling the icon's square in its usual place.
void folder(Canvas& c);                              // closed yellow folder
void page(Canvas& c);                                // white page, top right corner turned
void text_lines(Canvas& c, int x, int y, int rows, int width);  // lines of "text" on a page
void program_window(Canvas& c);                      // a window with its title bar
void drive_body(Canvas& c, int y);                   // a drive's grey case, 28 wide, 11 high
void monitor(Canvas& c, int x, int y, int w, int h, int screen);  // monitor and stand
void computer(Canvas& c, int screen);                // monitor over a system unit
void printer(Canvas& c, int x, int y);               // 22 x 16 printer with its paper
void globe(Canvas& c, double cx, double cy, double r);  // blue sea, green land
void magnifier(Canvas& c, int x, int y);             // 14 x 14 lens and handle
void speaker(Canvas& c, int x, int y);               // 12 x 16 loudspeaker
void telephone(Canvas& c, int x, int y);             // 16 x 10 handset on its base
void setup_box(Canvas& c);                           // a software box with a disk

}  // namespace rd::art::large
