/*
 * Paints the boxes of the 3.1 setup and tests presses on their buttons. Each box painter first
 * repaints the whole setup screen, which wipes the box before it, and then draws its frame, texts
 * and controls. Painters and press tests take a button's place from the same constants, so the two
 * cannot disagree; no state is kept here.
 */
#include "win31/setup/setup_boxes.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/hit_test.h"
#include "look/scheme31.h"
#include "win31/setup/copy_list.h"
#include "win31/setup/setup_phase.h"
#include "win31/windows/dialog_frame.h"
#include "win31/windows/push_button.h"

namespace rd {

namespace {

constexpr int kScreenW = 480, kScreenH = 360;
// In hex this is 808000 with blue in the high byte: blue 128, green 128, red 0.
constexpr int kBackground = 8421376;  // the setup window's teal
constexpr std::string_view kFont = "sans8b";
constexpr int kLineH = 16;

// clang-format off
constexpr Rect kNameBox     = Rect::sized(80, 104, 320, 140);
constexpr Rect kNameField   = Rect::sized(70, 74, 220, 20);    // from the box's corner
// Centred in its box: 129 + 62 / 2 = 160, half of the box's 320.
constexpr Rect kContinue    = Rect::sized(129, 104, 62, 22);
constexpr Rect kCopyBox     = Rect::sized(100, 124, 280, 112);
constexpr Rect kGauge       = Rect::sized(20, 82, 240, 20);
constexpr Rect kDoneBox     = Rect::sized(90, 120, 300, 122);
constexpr Rect kReboot      = Rect::sized(119, 88, 62, 22);
// clang-format on

Rect on(const Rect& box, const Rect& r) { return r.moved(box.x1, box.y1); }

void fill(Game& g, const Rect& r, int colour) {
    g.cv.set_colour(colour);
    g.cv.fill_box(r.x1, r.y1, r.w(), r.h());
}

// Four strips one pixel thick, all inside r; x2 and y2 lie just past the last pixel, hence the -
// 1.
void outline(Game& g, const Rect& r, int colour) {
    fill(g, Rect::sized(r.x1, r.y1, r.w(), 1), colour);
    fill(g, Rect::sized(r.x1, r.y2 - 1, r.w(), 1), colour);
    fill(g, Rect::sized(r.x1, r.y1, 1, r.h()), colour);
    fill(g, Rect::sized(r.x2 - 1, r.y1, 1, r.h()), colour);
}

void text(Game& g, int x, int y, std::string_view s, int colour = look31::kBlack) {
    g.cv.set_font(kFont);
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(x, y, s, colour);
}

}  // namespace

void paint_setup_screen31(Game& g) {
    fill(g, Rect::sized(0, 0, kScreenW, kScreenH), kBackground);
    const TitleBarLook& bar = look31::kLook31.title;
    // The title bar looks active only while J31mactive is 0; the text colour below follows the
    // same test.
    const int frame = g.J31mactive == 0 ? bar.active_frame : bar.inactive_frame;
    g.cv.sprite_stretched(bar.sprite, frame, 0, 0, kScreenW, bar.height);
    // The font must be set before text_width measures the title for centring.
    g.cv.set_font(bar.font);
    g.cv.set_halign(HAlign::Left);
    constexpr std::string_view kTitle = "Windows Setup";
    g.cv.text_colour((kScreenW - g.cv.text_width(kTitle)) / 2, 1, kTitle,
                     g.J31mactive == 0 ? bar.active_text : bar.inactive_text);
}

void paint_name_box31(Game& g, bool can_continue) {
    paint_setup_screen31(g);
    const Rect client = paint_dialog_frame31(g, kNameBox, "Windows Setup");
    const int x = client.x1 + 12;
    text(g, x, client.y1 + 8, "Please type your full name in the box below.");
    text(g, x, client.y1 + 8 + kLineH, "Setup uses it to personalize your copy of");
    text(g, x, client.y1 + 8 + 2 * kLineH, "Windows.");
    const Rect field = on(kNameBox, kNameField);
    text(g, kNameBox.x1 + 20, field.y1 + 3, "Name:");
    fill(g, field, look31::kWhite);
    outline(g, field, look31::kBlack);
    // The caret string is appended for display only and never enters the stored name.
    text(g, field.x1 + 3, field.y1 + 3, g.global._username + g.inp);
    paint_push_button31(g, on(kNameBox, kContinue), "Continue", true, can_continue);
}

void paint_copying_box31(Game& g, int counter) {
    paint_setup_screen31(g);
    const Rect client = paint_dialog_frame31(g, kCopyBox, "Windows Setup");
    const int x = client.x1 + 12;
    text(g, x, client.y1 + 6, "Setup is copying files...");
    text(g, x, client.y1 + 6 + kLineH, "Installing: " + loading31_d(g, counter));
    text(g, x, client.y1 + 6 + 2 * kLineH, "Copying: " + loading31_f(g, counter));
    const Rect gauge = on(kCopyBox, kGauge);
    // Whole per cent, rounded down; the clamp keeps a counter past kCopyEnd31 at 100, so the fill
    // cannot leave the gauge.
    const int percent = std::clamp(counter * 100 / kCopyEnd31, 0, 100);
    fill(g, gauge, look31::kWhite);
    // At 33 per cent the fill is 240 * 33 / 100 = 79 px wide.
    fill(g, Rect::sized(gauge.x1, gauge.y1, gauge.w() * percent / 100, gauge.h()), look31::kLook31.selection);
    outline(g, gauge, look31::kBlack);
    // The per cent in black over the empty part and white over the filled one.
    const std::string shown = std::to_string(percent) + "%";
    g.cv.set_font(kFont);
    const int tx = gauge.x1 + (gauge.w() - g.cv.text_width(shown)) / 2;
    text(g, tx, gauge.y1 + 4, shown);
    // The clip has the same width as the fill, so digits astride its edge change colour exactly
    // there. It must be popped, or later drawing would stay cut to it.
    g.cv.push_clip(Rect::sized(gauge.x1, gauge.y1, gauge.w() * percent / 100, gauge.h()));
    text(g, tx, gauge.y1 + 4, shown, look31::kWhite);
    g.cv.pop_clip();
}

void paint_done_box31(Game& g) {
    paint_setup_screen31(g);
    const Rect client = paint_dialog_frame31(g, kDoneBox, "Exit Windows Setup");
    const int x = client.x1 + 12;
    text(g, x, client.y1 + 8, "Windows 3.1 is now set up on your computer.");
    text(g, x, client.y1 + 8 + kLineH, "To start Windows, restart your computer:");
    text(g, x, client.y1 + 8 + 2 * kLineH, "choose Reboot.");
    paint_push_button31(g, on(kDoneBox, kReboot), "Reboot", true);
}

// Continue and Reboot both come to (209, 208) on the screen, so the caller must ask only about the
// box now shown.
bool press_continue31(const Game& g) { return hit_drawn(g, on(kNameBox, kContinue)); }

bool press_reboot31(const Game& g) { return hit_drawn(g, on(kDoneBox, kReboot)); }

}  // namespace rd
