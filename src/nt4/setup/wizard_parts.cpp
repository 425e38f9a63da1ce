/*
 * Draws the pieces of the setup's pages by adding the corner of window g.window to places given
 * inside that window. Nothing here assigns g.window, so each helper draws in whichever window is
 * current when it is called. Boxes and dialogs first store their place and the active window, then
 * have JNT4WC paint the frame; their contents must be drawn after that. Focus is kept in
 * g.tabLimit, g.tabIndex and g.tabChoise.
 */
#include "nt4/setup/wizard_parts.h"

#include "core/game.h"
#include "nt4/desktop/window_frame.h"
#include "nt4/look/buttons.h"
#include "nt4/look/look_nt4.h"

namespace rd {

int win_x(const Game& g) { return g.W31PX[g.window]; }
int win_y(const Game& g) { return g.W31PY[g.window]; }

// Leaves its font and left alignment set on the canvas, so a later painter must set its own.
void text_in(Game& g, int x, int y, std::string_view s, const char* font) {
    g.cv.set_font(font);
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(win_x(g) + x, win_y(g) + y, s, look_nt4::kBlack);
}

void right_text_in(Game& g, int right, int y, std::string_view s, int colour) {
    // The font must be set before text_width measures with it. A text 40 px wide ending at 300
    // starts at 260.
    g.cv.set_font("msans7");
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(win_x(g) + right - g.cv.text_width(s), win_y(g) + y, s, colour);
}

void button_in(Game& g, int x, int y, int w, std::string_view caption, bool enabled, int index) {
    JNT4BT(g, win_x(g) + x, win_y(g) + y, enabled ? 1 : 0, w, 23, caption, look_nt4::kBlack, index, g.window);
}

void outline_in(Game& g, int x1, int y1, int x2, int y2, int colour) {
    g.cv.set_colour(colour);
    g.cv.rect(win_x(g) + x1, win_y(g) + y1, win_x(g) + x2, win_y(g) + y2, true);
}

void scroll_bar_in(Game& g, int x, int y, int length, bool live) {
    constexpr int kArrow = 16;
    // Frames 0 and 1 are the idle arrows, 2 and 3 the live ones. With length 100 the lower arrow
    // starts at y + 84.
    const int frame = live ? 2 : 0;
    g.cv.sprite_part("JNT4ddbck1", 0, 0, 0, kArrow, length, win_x(g) + x, win_y(g) + y);
    g.cv.sprite("JNT4ddbutton1", frame, win_x(g) + x, win_y(g) + y);
    g.cv.sprite("JNT4ddbutton1", frame + 1, win_x(g) + x, win_y(g) + y + length - kArrow);
}

void option_in(Game& g, int x, int y, bool chosen) { g.cv.sprite("J95chkbox1", chosen ? 1 : 0, win_x(g) + x, win_y(g) + y); }

void page_focus(Game& g, int limit, int index, int choice) {
    // While a box over the page is active, the page beneath must not overwrite the box's focus.
    if (g.JXPWactive != g.window) return;
    g.tabLimit = limit;
    // Set only while the clock reads 1, so later frames keep the focus the user has moved.
    if (g.global._bios_time == 1) g.tabIndex = index, g.tabChoise = choice;
}

namespace {

void over_page(Game& g, int window, int code, int x, int y, int w, int h, int active) {
    g.MULTIP[window].set(static_cast<double>(code));
    // The painter receives only the window's index, so its place and size must be stored before
    // the call.
    g.W31PX[window] = x, g.W31PY[window] = y, g.W31SX[window] = w, g.W31SY[window] = h;
    g.W31MZ[window] = 0;
    g.JXPWactive = active;
    JNT4WC(g, window);
}

}  // namespace

void show_box(Game& g, int code, int x, int y, int w, int h, int active) { over_page(g, 1, code, x, y, w, h, active); }

void show_dialog(Game& g, int code, int x, int y, int w, int h) { over_page(g, 3, code, x, y, w, h, 3); }

void yes_no_question(Game& g, int code, int x, int y, int w, int h, int icon, std::string_view text, int buttons_y,
                     int focus_at) {
    // Comes first, so that the icon, text and buttons below are placed from the dialog's corner
    // and not the page's.
    show_dialog(g, code, x, y, w, h);
    g.tabLimit = 1;
    if (g.global._bios_time == focus_at) g.tabIndex = 1, g.tabChoise = 1;
    g.cv.sprite("J95notice", icon, win_x(g) + 13, win_y(g) + 33);
    text_in(g, 64, 32, text);
    button_in(g, 177, buttons_y, 41, "Yes", true, 0);
    button_in(g, 224, buttons_y, 41, "No", true, 1);
}

void side_picture(Game& g, int frame) { g.cv.sprite("JNT4stickers1", frame, win_x(g) + 14, win_y(g) + 33); }

void copy_dialog(Game& g, bool copying) {
    for (int y : {36, 104}) {
        // White goes one pixel right of and below the grey, and is drawn second, so it wins where
        // the two outlines cross.
        outline_in(g, 18, y - 1, 332, y == 36 ? 93 : 171, look_nt4::kEtchedGrey);
        outline_in(g, 19, y, 333, y == 36 ? 94 : 172, look_nt4::kWhite);
    }
    // Laid over the outlines' top edges before the captions are written there.
    g.cv.sprite_stretched("J31windows_1", 3, win_x(g) + 25, win_y(g) + 30, 66, 12);
    g.cv.sprite_stretched("J31windows_1", 3, win_x(g) + 25, win_y(g) + 98, 93, 12);
    text_in(g, 27, 27, "Current File");
    text_in(g, 27, 95, "Overall Progress");
    text_in(g, 32, 51, "From:");
    text_in(g, 32, 67, "To:");
    g.cv.sprite_stretched("J2000bar1", 0, win_x(g) + 32, win_y(g) + 126, 288, 26);
    // Progress chooses the frame of the fill picture; the box it is stretched to stays the same
    // size.
    if (copying) {
        text_in(g, 67, 51, g.NT4file);
        text_in(g, 52, 67, g.NT4dir);
        // The fill is drawn one and a half times as high as its picture.
        g.cv.sprite_stretched("JNT4barani1", g.NT4perc, win_x(g) + 34, win_y(g) + 129, 283, 29);
    }
    button_in(g, 146, 183, 60, "Cancel", true, 0);
}

namespace {

constexpr const char* kSetupParts[] = {
    "1) Gathering information about your computer",
    "2) Installing Windows NT networking",
    "3) Finishing Setup",
};

// The small black arrow before the current part.
void part_arrow(Game& g, int x, int y) { g.cv.sprite("J95moremenu1", 0, win_x(g) + x, win_y(g) + y); }

}  // namespace

void heading(Game& g, const char* picture) { g.cv.sprite(picture, 0, win_x(g) + 151, win_y(g) + 35); }

void setup_overview(Game& g, int current, int top) {
    for (int i = 0; i < 3; ++i) {
        const int y = top + 20 * i;
        // Parts count from 1 but i from 0; a current outside 1..3 leaves all three plain, without
        // an arrow.
        text_in(g, 173, y, kSetupParts[i], i + 1 == current ? "msans7b" : "msans7");
        if (i + 1 == current) part_arrow(g, 155, y + 4);
    }
}

void wizard_frame(Game& g, bool back, int back_index, bool next, int next_index, std::string_view next_caption) {
    // The etched separator: grey, then white below it.
    g.cv.set_colour(look_nt4::kEtchedGrey);
    // The width is window 0's, whichever window is being drawn: at 400 px wide the line runs from
    // 2 to 395.
    g.cv.rect(win_x(g) + 2, win_y(g) + 307, win_x(g) + g.W31SX[0] - 5, win_y(g) + 307);
    g.cv.set_colour(look_nt4::kWhite);
    g.cv.rect(win_x(g) + 2, win_y(g) + 308, win_x(g) + g.W31SX[0] - 5, win_y(g) + 308);
    // Back is 75 px wide from 149, so it ends exactly where the next button starts, at 224.
    button_in(g, 149, 321, 75, "< Back", back, back_index);
    button_in(g, 224, 321, 75, next_caption, next, next_index);
}

}  // namespace rd
