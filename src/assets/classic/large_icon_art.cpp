/*
 * Draws the pieces that the 32 x 32 classic icons share, each painted straight onto the caller's
 * canvas. Later shapes replace earlier ones, so the calls in a function run from back to front and
 * their order matters. outlined, box and disc are handed their colour, while line and pixel use
 * the one last given to set_colour.
 */
#include "assets/classic/large_icon_art.h"

#include <string_view>

namespace rd::art::large {

// Each letter becomes a block: with x = 2, y = 4 and scale 2, the letter in column 3 of row 1
// fills columns 8-9 and rows 6-7. Letters missing from kIcon95Inks, such as '.', draw nothing and
// leave what is below in view. Case matters: 'E' and 'e' are different greens.
void scaled_picture(Canvas& c, int x, int y, Rows rows, int scale) {
    int row_y = y;
    for (std::string_view row : rows) {
        for (size_t i = 0; i < row.size(); ++i)
            for (const Ink& ink : kIcon95Inks)
                if (ink.letter == row[i]) {
                    box(c, x + static_cast<int>(i) * scale, row_y, scale, scale, ink.colour);
                    break;
                }
        row_y += scale;
    }
}

void mark(Canvas& c, int x, int y, Rows rows) { picture(c, x, y, rows, kIcon95Inks); }

void folder(Canvas& c) {
    // The tab, then the body; the front edge lit, the right and bottom shaded.
    outlined(c, 2, 6, 12, 4, kFolderFace);
    box(c, 3, 7, 10, 1, kWhite);
    // The body starts on the tab's last row, 9, and is drawn after it, so the two join without a
    // gap.
    outlined(c, 1, 9, 29, 20, kFolderFace);
    box(c, 2, 10, 27, 1, kWhite);
    box(c, 2, 10, 1, 18, kWhite);
    box(c, 28, 11, 1, 17, kFolderShade);
    box(c, 3, 27, 26, 1, kFolderShade);
    box(c, 30, 11, 1, 18, kDark);  // the shadow it throws
    box(c, 2, 29, 29, 1, kDark);
}

void page(Canvas& c) {
    c.set_colour(kBlack);
    c.line(6, 1, 19, 1);
    c.line(6, 1, 6, 30);
    c.line(6, 30, 25, 30);
    c.line(25, 7, 25, 30);
    c.line(19, 1, 25, 7);
    box(c, 7, 2, 12, 28, kWhite);
    box(c, 19, 8, 6, 22, kWhite);
    // White under the slanted edge: column 19 + i runs from row 2 + i down to row 7. The corner's
    // black lines go over column 19 and row 7, so they have to come later.
    for (int i = 0; i < 5; ++i) box(c, 19 + i, 2 + i, 1, 6 - i, kWhite);
    c.set_colour(kBlack);  // the turned corner
    c.line(19, 1, 19, 7);
    c.line(19, 7, 25, 7);
    box(c, 26, 3, 1, 28, kGrey);  // shadow
    box(c, 7, 31, 20, 1, kGrey);
}

// Every third line is 4 pixels shorter: a width of 13 gives 13, 13, 9. The width must therefore be
// more than 4.
void text_lines(Canvas& c, int x, int y, int rows, int width) {
    for (int r = 0; r < rows; ++r) box(c, x, y + 3 * r, r % 3 == 2 ? width - 4 : width, 1, kGrey);
}

void program_window(Canvas& c) {
    outlined(c, 2, 5, 28, 22, kLight);
    box(c, 3, 6, 26, 1, kWhite);
    box(c, 3, 6, 1, 20, kWhite);
    box(c, 4, 7, 24, 4, kNavy);        // title bar
    box(c, 25, 8, 2, 2, kLight);       // a caption button
    outlined(c, 4, 12, 24, 13, kWhite);  // the client area
    box(c, 30, 6, 1, 22, kDark);
    box(c, 3, 27, 28, 1, kDark);
}

// The shadow reaches row y + 11, so y can be at most 20 in a 32-pixel icon.
void drive_body(Canvas& c, int y) {
    outlined(c, 2, y, 28, 11, kLight);
    box(c, 3, y + 1, 26, 1, kWhite);
    box(c, 3, y + 1, 1, 9, kWhite);
    box(c, 3, y + 9, 26, 1, kGrey);
    box(c, 28, y + 2, 1, 8, kGrey);
    box(c, 30, y + 2, 1, 10, kDark);
    box(c, 4, y + 11, 27, 1, kDark);
}

// The stand takes 4 more rows below h: in computer, y = 1 and h = 17 end at row 21, just above the
// system unit at 22. The foot is 12 wide whatever w is.
void monitor(Canvas& c, int x, int y, int w, int h, int screen) {
    outlined(c, x, y, w, h, kLight);
    box(c, x + 1, y + 1, w - 2, 1, kWhite);
    box(c, x + 1, y + 1, 1, h - 2, kWhite);
    box(c, x + w - 2, y + 2, 1, h - 3, kGrey);
    outlined(c, x + 3, y + 3, w - 6, h - 7, screen);
    box(c, x + w - 5, y + h - 3, 2, 1, kDarkGreen);  // power light
    box(c, x + w / 2 - 3, y + h, 6, 2, kGrey);       // stand
    outlined(c, x + w / 2 - 6, y + h + 2, 12, 2, kLight);
}

void computer(Canvas& c, int screen) {
    monitor(c, 5, 1, 22, 17, screen);
    outlined(c, 2, 22, 28, 8, kLight);
    box(c, 3, 23, 26, 1, kWhite);
    box(c, 17, 26, 9, 1, kBlack);  // the floppy slot
    box(c, 5, 26, 2, 1, kGreen);
}

void printer(Canvas& c, int x, int y) {
    outlined(c, x + 5, y, 12, 6, kWhite);  // the paper standing out at the back
    box(c, x + 7, y + 2, 8, 1, kGrey);
    outlined(c, x, y + 5, 22, 9, kLight);
    box(c, x + 1, y + 6, 20, 1, kWhite);
    box(c, x + 3, y + 9, 16, 1, kBlack);   // the paper slot
    box(c, x + 17, y + 7, 2, 1, kGreen);
    outlined(c, x + 3, y + 12, 16, 5, kWhite);  // a printed sheet
    box(c, x + 5, y + 14, 10, 1, kGrey);
}

// Land and highlight are placed and sized in fractions of r, so they scale with the globe and stay
// inside the sea. The black rim adds one pixel to r.
void globe(Canvas& c, double cx, double cy, double r) {
    disc(c, cx, cy, r + 1, kBlack);
    disc(c, cx, cy, r, kBlue);
    disc(c, cx - r * 0.35, cy - r * 0.35, r * 0.4, kGreen);
    disc(c, cx - r * 0.15, cy - r * 0.05, r * 0.25, kGreen);
    disc(c, cx + r * 0.4, cy + r * 0.3, r * 0.38, kGreen);
    disc(c, cx + r * 0.2, cy + r * 0.65, r * 0.2, kGreen);
    disc(c, cx - r * 0.4, cy - r * 0.45, r * 0.15, kWhite);  // a highlight
}

void magnifier(Canvas& c, int x, int y) {
    c.set_colour(kBlack);
    for (int i = 0; i < 5; ++i) {
        c.pixel(x + 9 + i, y + 9 + i);
        c.pixel(x + 10 + i, y + 9 + i);
        c.pixel(x + 9 + i, y + 10 + i);
    }
    const double cx = x + 5.5, cy = y + 5.5;
    c.set_colour(kBlack);
    for (int py = y; py < y + 12; ++py)
        for (int px = x; px < x + 12; ++px) {
            const double dx = px + 0.5 - cx, dy = py + 0.5 - cy, d = dx * dx + dy * dy;
            // 30.25 is 5.5 squared and 16 is 4 squared, so the rim lies between those radii. The
            // handle's first pixel is (4, 4) from the centre, and 32 is just outside the lens.
            if (d <= 30.25) c.set_colour(d >= 16 ? kBlack : (dx + dy < -3 ? kWhite : kCyan));
            else continue;
            c.pixel(px, py);
        }
}

void speaker(Canvas& c, int x, int y) {
    outlined(c, x, y + 4, 5, 8, kGrey);
    c.set_colour(kBlack);
    // The cone widens by a row at each end per column, so its last column starts at y - 1. The
    // lighter lines that follow are one pixel shorter at each end and skip the first and last
    // columns, which leaves a black outline.
    for (int i = 0; i < 6; ++i) c.line(x + 5 + i, y + 4 - i, x + 5 + i, y + 11 + i);
    c.set_colour(kLight);
    for (int i = 1; i < 5; ++i) c.line(x + 5 + i, y + 5 - i, x + 5 + i, y + 10 + i);
}

void telephone(Canvas& c, int x, int y) {
    outlined(c, x, y, 16, 4, kDark);  // the handset
    box(c, x + 1, y + 1, 3, 2, kBlack);
    box(c, x + 12, y + 1, 3, 2, kBlack);
    outlined(c, x + 2, y + 4, 12, 6, kLight);  // the base with its dial
    box(c, x + 5, y + 5, 6, 3, kWhite);
    for (int i = 0; i < 3; ++i) box(c, x + 5 + 2 * i, y + 6, 1, 1, kBlack);
}

void setup_box(Canvas& c) {
    // A closed box seen from the front and above, a disk leaning on it.
    c.set_colour(kBlack);
    c.line(6, 4, 26, 4);
    c.line(2, 10, 22, 10);
    c.line(6, 4, 2, 10);
    c.line(26, 4, 22, 10);
    // The lid leans left as it comes forward: row 5 starts at column 6, row 9 at column 2, each 20
    // wide.
    for (int i = 1; i < 6; ++i) box(c, 6 - i + 1, 4 + i, 20, 1, kYellow);
    outlined(c, 2, 10, 21, 18, kOlive);
    box(c, 3, 11, 19, 1, kYellow);
    box(c, 10, 11, 4, 16, kRed);  // the band round the box
    c.set_colour(kBlack);
    c.line(26, 4, 26, 22);
    c.line(26, 22, 22, 27);
    for (int i = 1; i < 4; ++i) c.line(22 + i, 10 - i, 22 + i, 26 - i);
    c.set_colour(kOlive);
    for (int i = 1; i < 4; ++i) c.line(22 + i, 11 - i, 22 + i, 25 - i);
    outlined(c, 17, 18, 13, 13, kNavy);  // the disk
    box(c, 20, 18, 7, 5, kLight);
    box(c, 24, 19, 2, 3, kNavy);
    box(c, 19, 25, 9, 5, kWhite);
}

}  // namespace rd::art::large
