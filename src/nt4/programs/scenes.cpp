/*
 * Paints the contents of eight program windows, some as a single picture and others with buttons,
 * captions and frames laid over it. Positions in the tables count from the window's corner, and
 * each painter adds the corner where a drawing call needs screen coordinates. The buttons are
 * drawn with indices that are distinct within their window. Painting changes nothing else, except
 * in the sound recorder, whose first paint also runs a command and then marks it as done.
 */
#include "nt4/programs/scenes.h"

#include <iterator>

#include "core/game.h"
#include "nt4/desktop/command_bank.h"
#include "nt4/look/buttons.h"
#include "nt4/look/look_nt4.h"
#include "nt4/programs/splash.h"
#include "nt4/programs/window_parts.h"

namespace rd {

namespace {

using namespace nt4_parts;
using look_nt4::kBlack;
using look_nt4::kWhite;

constexpr int kWhiteFill = 1;

// One row per button; index is its number within the window, and enabled is 0 for a button drawn
// as unavailable.
struct PushButton {
    int x, y, w, h;
    int enabled;
    const char* caption;
    int index;
};

// clang-format off
constexpr PushButton kCharacterMapButtons[] = {
    {.x = 227, .y = 25, .w = 57, .h = 23, .enabled = 1, .caption = "Next",     .index = 0},
    {.x = 227, .y = 51, .w = 57, .h = 23, .enabled = 0, .caption = "Previous", .index = 1},
    {.x = 294, .y = 53, .w = 57, .h = 23, .enabled = 1, .caption = "Select",   .index = 2},
    {.x = 356, .y = 53, .w = 57, .h = 23, .enabled = 0, .caption = "Copy",     .index = 3},
    {.x = 417, .y = 53, .w = 57, .h = 23, .enabled = 1, .caption = "Help",     .index = 4},
    {.x = 479, .y = 53, .w = 57, .h = 23, .enabled = 1, .caption = "Close",    .index = 5},
};
static_assert(std::size(kCharacterMapButtons) == 6);

// The Dialer's speed-dial buttons, numbered beside them, and the keypad.
constexpr int kSpeedDialY[] = {75, 103, 130, 158, 186, 213, 241, 269};
constexpr int kSpeedDialX = 179, kSpeedDialW = 95, kSpeedDialNumberX = 167, kSpeedDialNumberDy = 3;
constexpr const char* kSpeedDialNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
// The painter walks both arrays with one counter, so their lengths have to agree.
static_assert(std::size(kSpeedDialY) == std::size(kSpeedDialNumbers));

struct KeypadKey {
    const char* digit;
    const char* letters;
};
constexpr int kKeypadX[] = {24, 63, 102};
constexpr int kKeypadY[] = {142, 181, 220, 259};
constexpr int kKeyW = 35, kKeyH = 33;
// Follows Dial at 0 and the speed-dial buttons at 1 to 8, so the keypad takes 9 to 20. Adding a
// speed-dial button means raising this.
constexpr int kFirstKeyIndex = 9;
constexpr KeypadKey kKeypad[4][3] = {
    {{.digit = "1", .letters = ""},    {.digit = "2", .letters = "ABC"}, {.digit = "3", .letters = "DEF"}},
    {{.digit = "4", .letters = "GHI"}, {.digit = "5", .letters = "JKL"}, {.digit = "6", .letters = "MNO"}},
    {{.digit = "7", .letters = "PQRS"}, {.digit = "8", .letters = "TUV"}, {.digit = "9", .letters = "WXYZ"}},
    // The number sign is the caption itself, not a line break.
    {{.digit = "*", .letters = ""},    {.digit = "0", .letters = ""},    {.digit = "\\#", .letters = ""}},
};

// FreeCell's places: four free cells, then four home cells, along one row.
constexpr int kCardPlaceX[] = {4, 75, 146, 217, 352, 423, 494, 565};
// Within each group of four the places are 71 px apart; the wider step from 217 to 352 leaves room
// for the picture at 301.
constexpr int kCardPlaceY = 42;
// clang-format on

constexpr int kSoundRecorder = 29;
constexpr int kSoundDeviceCommand = 100;
// Stored in the window's MULTIP2 slot once the notice has been raised.
constexpr double kNoticeRaised = 79;

}  // namespace

void paint_pinball_nt4(Game& g) {
    // The table waits until the splash no longer reports that it is showing.
    if (paint_splash_nt4(g, g.window)) return;
    picture(g, "JNT4pinballbck1", 0, 3, 41);
}

void paint_character_map_nt4(Game& g) {
    picture(g, "JNT4charmap1", 0, 2, 21);
    for (const PushButton& b : kCharacterMapButtons)
        JNT4BT(g, left(g) + b.x, top(g) + b.y, b.enabled, b.w, b.h, b.caption, kBlack, b.index, g.window);
}

void paint_paint_nt4(Game& g) { picture(g, "JNT4paint1", 0, 2, 42); }

void paint_phone_dialer_nt4(Game& g) {
    const int x = left(g), y = top(g);
    etched_line(g, 40);
    // The speed-dial group: its etched frame, the caption breaking its top line.
    g.cv.set_colour(kWhite);
    // White goes first and the grey frame one pixel up and left of it, which makes the pair look
    // like a groove.
    g.cv.rect(x + 159, y + 59, x + 284, y + 302, true);
    g.cv.set_colour(look_nt4::kEtchedGrey);
    g.cv.rect(x + 158, y + 58, x + 283, y + 301, true);
    // This patch spans y 55 to 71 and so hides the frame's top lines at 58 and 59; it must come
    // after the frame and before the caption.
    g.cv.sprite_stretched("J31windows_1", 8, x + 165, y + 55, 65, 16);
    text(g, 167, 50, "Speed dial:", kBlack);
    text(g, 15, 50, "Number to dial:", kBlack);
    sunken(g, 14, 75, 135, 21, kWhiteFill);
    picture(g, "J2000ddbutton1", 3, 131, 77);
    JNT4BT(g, x + 14, y + 103, 1, 135, 23, "Dial", kBlack, 0, g.window);
    for (size_t i = 0; i < std::size(kSpeedDialY); ++i) {
        // The index is one more than the counter because Dial already holds 0. The button's own
        // caption is empty, and its number is written to the left of it.
        JNT4BT(g, x + kSpeedDialX, y + kSpeedDialY[i], 1, kSpeedDialW, 23, "", kBlack, static_cast<int>(i) + 1, g.window);
        text(g, kSpeedDialNumberX, kSpeedDialY[i] + kSpeedDialNumberDy, kSpeedDialNumbers[i], kBlack);
    }
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const KeypadKey& k = kKeypad[row][col];
            // The index counts along the rows: the last key, row 3 and column 2, gets 9 + 3 * 3 +
            // 2 = 20.
            JNT4BT2(g, x + kKeypadX[col], y + kKeypadY[row], 1, kKeyW, kKeyH, k.letters, kBlack,
                    kFirstKeyIndex + row * 3 + col, g.window, k.digit);
        }
}

void paint_freecell_nt4(Game& g) {
    const int x = left(g), y = top(g);
    // The background is stretched to the window's size, while the card places and the picture keep
    // fixed positions.
    g.cv.sprite_stretched("JXPsolbck1", 0, x + 4, y + 41, width(g) - 8, height(g) - 47);
    picture(g, "JNT4freecell1", 0, 301, 60);
    for (const int px : kCardPlaceX) picture(g, "JNT4cardplace1", 0, px, kCardPlaceY);
    // Ends at x 550, in the menu bar's row.
    g.cv.set_font("msans7b");
    const char* const kCardsLeft = "Cards Left: 0";
    // The width is measured in the font set just above, which has to be the one passed here, or
    // the text would not end at 550.
    text(g, 550 - g.cv.text_width(kCardsLeft), 23, kCardsLeft, kBlack, "msans7b");
}

void paint_cd_player_nt4(Game& g) {
    picture(g, "JNT4cdplayer1", 0, 2, 42);
    fill(g, 3, 40, width(g) - 4, 41, kWhite);
}

// The whole scene is one picture, so it does not follow a change in the window's size.
void paint_media_player_nt4(Game& g) { picture(g, "JNT4mediaplayer1", 0, 2, 42); }

void paint_sound_recorder_nt4(Game& g) {
    picture(g, "JNT4soundrec1", 0, 2, 40);
    // Once an opening: the notice that there is nothing to record with.
    if (!g.MULTIP2[kSoundRecorder].equals(kNoticeRaised)) {
        // Runs from the painter, not from a press, so the notice comes up as soon as the window is
        // first drawn.
        JNT4MCBANK(g, kSoundDeviceCommand);
        // Without this mark the command would run again at every paint.
        g.MULTIP2[kSoundRecorder].set(kNoticeRaised);
    }
}

}  // namespace rd
