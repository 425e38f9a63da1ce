// The pictures of the NT 4.0 logon and shut-down: the Begin Logon box's
// keyboard, whose Ctrl, Alt and Delete keys go down one after another
// (JNT4log1 frames 0 to 5; frame 6 is the Logon Information dialog's keys on
// their ring), the "logging on" panel with its turning computer
// (JNT4logon1, JNT4logicon1), the logon help page (JNT4loghelp1) and the
// Shut Down Windows dialog's face with its question and three choices
// (JNT4shutdown1).
#include <array>
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kKeyboardW   = 72, kKeyboardH = 64;
constexpr int kKeysFrame   = 6;
constexpr int kPanelW      = 354, kPanelH = 104;
constexpr int kIconSize    = 32;
constexpr int kHelpW       = 463, kHelpH = 325;
constexpr int kShutDownW   = 343, kShutDownH = 134;
constexpr int kMonitor     = make_colour(0, 128, 128);
constexpr int kBeige       = make_colour(216, 208, 184);
constexpr int kBrass       = make_colour(224, 184, 48);
constexpr int kBrassDark   = make_colour(136, 104, 16);
constexpr int kHelpTitle   = make_colour(0, 0, 128);
// clang-format on

// A key cap at (x, y): raised, or pressed (shifted one pixel, darker) when down.
void key_cap(Canvas& c, int x, int y, int w, std::string_view label, bool down) {
    if (down) pressed_box(c, x, y + 1, w, 13);
    else raised_box(c, x, y, w, 13);
    c.set_font("msans5");
    c.set_halign(HAlign::Left);
    c.set_colour(kBlack);
    c.text(x + 3 + (down ? 1 : 0), y + 2 + (down ? 1 : 0), label);
}

// The computer on its desk with the keyboard before it. Frames 1 to 5 hold
// down Ctrl, then Ctrl and Alt, then all three keys, then let go in turn.
void keyboard(Canvas& c, int frame) {
    outlined(c, 14, 0, 44, 34, kBeige);
    box(c, 18, 4, 36, 24, kMonitor);
    box(c, 30, 34, 12, 4, kShadow);
    outlined(c, 0, 38, kKeyboardW, 26, kBeige);
    const bool ctrl = frame >= 1 && frame <= 5, alt = frame >= 2 && frame <= 4, del = frame == 3;
    key_cap(c, 3, 45, 22, "Ctrl", ctrl);
    key_cap(c, 27, 45, 18, "Alt", alt);
    key_cap(c, 47, 45, 22, "Del", del);
}

// Two keys on a ring, the Logon Information dialog's picture.
void keys(Canvas& c) {
    for (int r = 0; r < 2; ++r) {
        disc(c, 14, 14, 11.5 - r * 2, r == 0 ? kBlack : kBrassDark);
    }
    disc(c, 14, 14, 7, kWhite);
    for (int k = 0; k < 2; ++k) {
        const int y = 22 + k * 14;
        disc(c, 26, y + 5, 7, kBlack);
        disc(c, 26, y + 5, 6, k == 0 ? kBrass : kFace);
        disc(c, 24, y + 5, 2, kBlack);
        box(c, 32, y + 3, 26, 5, kBlack);
        box(c, 33, y + 4, 24, 3, k == 0 ? kBrass : kFace);
        box(c, 46, y + 7, 3, 4, kBlack);
        box(c, 52, y + 7, 3, 5, kBlack);
    }
}

void paint_log(Canvas& c, int frame) {
    if (frame == kKeysFrame) keys(c);
    else keyboard(c, frame);
}

// The panel that stands over the dialog while the logon is checked.
void paint_logging_on(Canvas& c, int) {
    box(c, 0, 0, kPanelW, kPanelH, kFace);
    raised_box(c, 0, 0, kPanelW, kPanelH);
    c.set_font("msans7");
    c.set_halign(HAlign::Left);
    c.set_colour(kBlack);
    c.text(80, 36, "Please wait while your logon is validated...");
    c.text(80, 56, "Windows NT is logging you on.");
}

// A computer whose screen lights one band after another as the check runs.
void paint_logon_icon(Canvas& c, int frame) {
    outlined(c, 3, 2, 26, 20, kBeige);
    box(c, 6, 5, 20, 14, kMonitor);
    box(c, 6, 5 + (frame % 4) * 3, 20, 3, kWhite);
    outlined(c, 1, 24, 30, 7, kBeige);
}

void paint_logon_help(Canvas& c, int) {
    box(c, 0, 0, kHelpW, kHelpH, kWhite);
    c.set_halign(HAlign::Left);
    c.set_font("msans10b");
    c.set_colour(kHelpTitle);
    c.text(12, 10, "Logging on to Windows NT");
    c.set_font("msans7");
    c.set_colour(kBlack);
    c.text(12, 42,
           "To log on, type your user name and your password, then choose OK.#"
           "The user name of the administrator of this computer is#"
           "Administrator; the password is the one given during Setup.##"
           "Passwords are case-sensitive: make sure that Caps Lock is not on.##"
           "If the computer is a member of a domain, choose the domain in#"
           "which your user account is kept from the Domain box.");
}

// The question and the three choices, as labelled beside the option buttons
// the dialog draws itself.
void paint_shut_down(Canvas& c, int) {
    box(c, 0, 0, kShutDownW, kShutDownH, kFace);
    outlined(c, 12, 10, 30, 22, kBeige);
    box(c, 15, 13, 24, 16, kMonitor);
    outlined(c, 10, 34, 34, 7, kBeige);
    c.set_font("msans7");
    c.set_halign(HAlign::Left);
    c.set_colour(kBlack);
    c.text(59, 20, "Are you sure you want to:");
    c.text(77, 45, "Shut down the computer?");
    c.text(77, 66, "Restart the computer?");
    c.text(77, 87, "Close all programs and log on as a different user?");
}

}  // namespace

void register_nt4_logon_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JNT4log1",     .frames = kKeysFrame + 1, .w = kKeyboardW, .h = kKeyboardH, .paint = paint_log});
    bank.add({.name = "JNT4logon1",                             .w = kPanelW,    .h = kPanelH,    .paint = paint_logging_on});
    bank.add({.name = "JNT4logicon1", .frames = 4,              .w = kIconSize,  .h = kIconSize,  .paint = paint_logon_icon});
    bank.add({.name = "JNT4loghelp1",                           .w = kHelpW,     .h = kHelpH,     .paint = paint_logon_help});
    bank.add({.name = "JNT4shutdown1",                          .w = kShutDownW, .h = kShutDownH, .paint = paint_shut_down});
    // clang-format on
}

}  // namespace rd
