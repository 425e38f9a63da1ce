// The NT 4.0 programs that show a picture of themselves: the splash screens
// of Pinball, Imaging and WordPad (JNT4pinballsplash1, JNT4imagingsplash1,
// JNT4wordpadsplash1), the Pinball table (JNT4pinballbck1), and the faces of
// CD Player, Media Player and Sound Recorder (JNT4cdplayer1,
// JNT4mediaplayer1, JNT4soundrec1).
#include <algorithm>
#include <span>
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/classic/program_art.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kSpace     = make_colour(0, 0, 48);
constexpr int kDeepBlue  = make_colour(0, 0, 96);
constexpr int kLedGreen  = make_colour(0, 255, 0);
constexpr int kSteel     = make_colour(160, 168, 184);

// The Pinball splash lies centred on the screen it is drawn from the corner of.
constexpr int kScreenW = 800, kScreenH = 600;
constexpr int kPinballSplashW = 400, kPinballSplashH = 260;
constexpr int kImagingSplashW = 382, kImagingSplashH = 284;
constexpr int kWordPadSplashW = 386, kWordPadSplashH = 156;
constexpr int kTableW = 600, kTableH = 416;
constexpr int kCdW = 300, kCdH = 159;
constexpr int kMediaW = 396, kMediaH = 75;
constexpr int kRecorderW = 272, kRecorderH = 109;
// clang-format on

// A few stars over a field of space, placed by a fixed rule.
void stars(Canvas& c, int x, int y, int w, int h) {
    for (int i = 0; i < w * h / 300; ++i) {
        const int sx = (i * 97 + i * i * 13) % w, sy = (i * 61 + i * i * 7) % h;
        box(c, x + sx, y + sy, 1 + (i % 7 == 0), 1 + (i % 7 == 0), i % 3 == 0 ? kYellow : kWhite);
    }
}

// The shuttle of the Space Cadet over its launch flame, nose up.
void shuttle(Canvas& c, int x, int y, int scale) {
    for (int row = 0; row < 24 * scale; ++row) {
        const int half = row < 8 * scale ? row / 2 + 1 : 4 * scale + 1;
        box(c, x - half, y + row, 2 * half, 1, row < 3 * scale ? kRed : kWhite);
    }
    // The wings and the flame.
    for (int row = 0; row < 8 * scale; ++row) {
        box(c, x - 4 * scale - 1 - row, y + 16 * scale + row, row + 1, 1, kSteel);
        box(c, x + 4 * scale + 1, y + 16 * scale + row, row + 1, 1, kSteel);
    }
    for (int row = 0; row < 10 * scale; ++row) {
        const int half = std::max(1, 3 * scale - row / 3);
        box(c, x - half, y + 24 * scale + row, 2 * half, 1, row % 4 < 2 ? kOrange : kYellow);
    }
}

void paint_pinball_splash(Canvas& c, int) {
    const int x = (kScreenW - kPinballSplashW) / 2, y = (kScreenH - kPinballSplashH) / 2;
    box(c, x, y, kPinballSplashW, kPinballSplashH, kBlack);
    box(c, x + 2, y + 2, kPinballSplashW - 4, kPinballSplashH - 4, kSpace);
    stars(c, x + 2, y + 2, kPinballSplashW - 4, kPinballSplashH - 4);
    disc(c, x + 320, y + 200, 46, kTeal);
    disc(c, x + 330, y + 190, 40, kDeepBlue);
    shuttle(c, x + 80, y + 40, 4);
    c.set_font("sans20");
    c.set_colour(kYellow);
    c.text(x + 140, y + 50, "3D Pinball");
    c.set_font("sans12");
    c.set_colour(kWhite);
    c.text(x + 150, y + 92, "for Windows");
    c.set_font("sans25");
    c.set_colour(kOrange);
    c.text(x + 140, y + 120, "Space Cadet");
    c.set_font("msans7");
    c.set_colour(kSteel);
    c.text(x + 140, y + 220, "Loading...");
}

void paint_imaging_splash(Canvas& c, int) {
    splash_card(c, kImagingSplashW, kImagingSplashH, 190, kNavy);
    // A photograph held under the lens.
    box(c, 200, 30, 140, 104, kBlack);
    box(c, 202, 32, 136, 100, make_colour(120, 180, 255));
    box(c, 202, 96, 136, 36, kDarkGreen);
    disc(c, 300, 54, 10, kYellow);
    disc(c, 300, 128, 30, kBlack);
    disc(c, 300, 128, 26, make_colour(200, 230, 255));
    for (int i = 0; i < 12; ++i) box(c, 322 + i, 150 + i, 8, 4, kBrown);
    c.set_font("sans20");
    c.set_colour(kWhite);
    c.text(24, 40, "Imaging");
    c.set_font("sans10");
    c.text(26, 80, "for Windows NT");
    c.set_font("msans7");
    c.text(26, 160, "by Wang");
    c.set_colour(kBlack);
    c.text(20, 210, "Version 1.0");
    c.text(20, 228, "Copyright (C) 1996 Wang Laboratories, Inc.");
    c.text(20, 246, "All rights reserved.");
}

void paint_wordpad_splash(Canvas& c, int) {
    splash_card(c, kWordPadSplashW, kWordPadSplashH, 100, kTeal);
    // A written page and the pen over it.
    box(c, 262, 14, 80, 110, kBlack);
    box(c, 263, 15, 78, 108, kWhite);
    for (int line = 0; line < 9; ++line) box(c, 270, 26 + line * 10, 60 - (line % 4 == 3) * 26, 2, kShadow);
    c.set_colour(kBlack);
    for (int i = 0; i < 34; ++i) c.fill_box(344 - i, 56 + i * 2, 4, 3);
    box(c, 308, 124, 4, 4, kYellow);
    c.set_font("sans20");
    c.set_colour(kWhite);
    c.text(24, 24, "WordPad");
    c.set_font("sans10");
    c.text(26, 62, "Microsoft");
    c.set_font("msans7");
    c.set_colour(kBlack);
    c.text(20, 114, "WordPad for Windows NT");
    c.text(20, 132, "Copyright (C) 1981-1996 Microsoft Corp.");
}

// The table: the playfield in its frame on the left, the score panel on the
// right with its ball and player counters.
void paint_pinball_table(Canvas& c, int) {
    box(c, 0, 0, kTableW, kTableH, kBlack);
    // The playfield, narrowing to the flippers.
    constexpr int kFieldW = 372;
    box(c, 4, 4, kFieldW, kTableH - 8, kDeepBlue);
    stars(c, 4, 4, kFieldW, kTableH - 8);
    box(c, 4, 4, kFieldW, 6, kSteel);
    box(c, 4, 4, 6, kTableH - 8, kSteel);
    box(c, kFieldW - 2, 4, 6, kTableH - 8, kSteel);
    box(c, kFieldW - 30, 60, 4, kTableH - 64, kSteel);  // the plunger lane
    box(c, kFieldW - 24, kTableH - 70, 14, 60, kRed);   // the plunger
    // The bumpers and the targets.
    const int bumpers[3][2] = {{120, 110}, {200, 90}, {170, 170}};
    for (const auto& b : bumpers) {
        disc(c, b[0], b[1], 20, kSteel);
        disc(c, b[0], b[1], 15, kRed);
        disc(c, b[0], b[1], 6, kYellow);
    }
    for (int i = 0; i < 5; ++i) box(c, 60 + i * 22, 240, 16, 6, kGreen);
    for (int i = 0; i < 4; ++i) disc(c, 250 + i * 20, 270, 5, kOrange);
    // The slingshots and the flippers over the drain.
    for (int row = 0; row < 50; ++row) {
        box(c, 40, 300 + row, row / 2 + 4, 1, kSteel);
        box(c, kFieldW - 76 - row / 2, 300 + row, row / 2 + 4, 1, kSteel);
    }
    for (int i = 0; i < 60; ++i) {
        box(c, 100 + i, 370 + i / 5, 4, 6, kWhite);
        box(c, 272 - i, 370 + i / 5, 4, 6, kWhite);
    }
    disc(c, kFieldW - 16, kTableH - 80, 6, kWhite);  // the ball on the plunger
    // The score panel.
    constexpr int kPanelX = kFieldW + 8;
    box(c, kPanelX, 4, kTableW - kPanelX - 4, kTableH - 8, kSpace);
    shuttle(c, kPanelX + 110, 20, 2);
    c.set_font("sans12");
    c.set_colour(kYellow);
    c.text(kPanelX + 30, 110, "3D Pinball");
    c.set_colour(kOrange);
    c.text(kPanelX + 30, 130, "Space Cadet");
    const char* const labels[] = {"BALL", "PLAYER", "SCORE"};
    for (int i = 0; i < 3; ++i) {
        const int y = 180 + i * 60;
        c.set_font("sans8b");
        c.set_colour(kSteel);
        c.text(kPanelX + 16, y, labels[i]);
        box(c, kPanelX + 16, y + 18, kTableW - kPanelX - 40, 26, kBlack);
        c.set_font("sans12");
        c.set_colour(kRed);
        c.text(kPanelX + 24, y + 22, i == 2 ? "0" : "1");
    }
    c.set_font("msans7");
    c.set_colour(kSteel);
    c.text(kPanelX + 16, kTableH - 40, "Press F2 to start a game");
}

// A label and its drop-down field.
void labelled_field(Canvas& c, int x, int y, int w, std::string_view label, std::string_view text) {
    c.set_font("msans7");
    c.set_colour(kBlack);
    c.text(x, y + 4, label);
    sunken_box(c, x + 44, y, w, 21, kFace);
    c.text(x + 48, y + 4, text);
    c.sprite("J2000ddbutton1", 0, x + 44 + w - 18, y + 2);
}

// The track and time display, the transport, the disc's details and the
// play times.
void paint_cd_player(Canvas& c, int) {
    box(c, 0, 0, kCdW, kCdH, kFace);
    sunken_box(c, 6, 4, 152, 50, kBlack);
    c.set_font("sans12");
    c.set_colour(kLedGreen);
    c.text(16, 20, "[--] --:--");
    glyph_button(c, 164, 4, 62, 24, kPlay);
    glyph_button(c, 228, 4, 34, 24, kPause);
    glyph_button(c, 264, 4, 34, 24, kStop);
    const Rows seek[] = {kPrevious, kRewind, kForward, kNext, kEject};
    for (int i = 0; i < 5; ++i) glyph_button(c, 164 + i * 27, 30, 26, 24, seek[i]);
    labelled_field(c, 6, 64, 246, "Artist:", "Data or no disc loaded");
    labelled_field(c, 6, 90, 246, "Title:", "Please insert an audio compact disc");
    labelled_field(c, 6, 116, 246, "Track:", "");
    sunken_box(c, 0, kCdH - 18, 150, 17, kFace);
    sunken_box(c, 152, kCdH - 18, kCdW - 152, 17, kFace);
    c.set_colour(kBlack);
    c.text(4, kCdH - 16, "Total Play: 00:00 m:s");
    c.text(156, kCdH - 16, "Track: 00:00 m:s");
}

// The scale with its ticks, the thumb at the start, and the transport.
void paint_media_player(Canvas& c, int) {
    box(c, 0, 0, kMediaW, kMediaH, kFace);
    sunken_box(c, 10, 8, kMediaW - 20, 6, kWhite);
    raised_box(c, 12, 2, 11, 20);
    c.set_font("msans5");
    c.set_colour(kBlack);
    for (int t = 0; t <= 10; ++t) box(c, 16 + t * (kMediaW - 34) / 10, 24, 1, 4, kBlack);
    const Rows buttons[] = {kPlay, kStop, kEject, kPrevious, kRewind, kForward, kNext};
    for (int i = 0; i < 7; ++i) glyph_button(c, 6 + i * 27, 42, 26, 24, buttons[i]);
    sunken_box(c, 200, 44, kMediaW - 208, 20, kFace);
    c.set_font("msans7");
    c.set_colour(kShadow);
    c.text(206, 47, "(No device)");
}

// The position and length readouts about the black wave window with its
// green centre line, and the five transport buttons.
void paint_sound_recorder(Canvas& c, int) {
    box(c, 0, 0, kRecorderW, kRecorderH, kFace);
    c.set_font("msans7");
    c.set_colour(kBlack);
    c.text(8, 6, "Position:");
    c.text(8, 22, "0.00 sec.");
    c.text(kRecorderW - 64, 6, "Length:");
    c.text(kRecorderW - 64, 22, "0.00 sec.");
    sunken_box(c, 88, 4, 96, 36, kBlack);
    box(c, 90, 21, 92, 1, kLedGreen);
    sunken_box(c, 8, 46, kRecorderW - 16, 6, kWhite);
    raised_box(c, 10, 42, 11, 16);
    const Rows buttons[] = {kRewind, kForward, kPlay, kStop};
    for (int i = 0; i < 4; ++i) glyph_button(c, 40 + i * 40, 70, 38, 30, buttons[i]);
    raised_box(c, 200, 70, 38, 30);
    disc(c, 218.5, 84.5, 6, kMaroon);  // record
}

}  // namespace

void register_nt4_program_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JNT4pinballsplash1", .frames = 1, .w = kScreenW,        .h = kScreenH,        .paint = paint_pinball_splash});
    bank.add({.name = "JNT4imagingsplash1", .frames = 1, .w = kImagingSplashW, .h = kImagingSplashH, .paint = paint_imaging_splash});
    bank.add({.name = "JNT4wordpadsplash1", .frames = 1, .w = kWordPadSplashW, .h = kWordPadSplashH, .paint = paint_wordpad_splash});
    bank.add({.name = "JNT4pinballbck1",    .frames = 1, .w = kTableW,         .h = kTableH,         .paint = paint_pinball_table});
    bank.add({.name = "JNT4cdplayer1",      .frames = 1, .w = kCdW,            .h = kCdH,            .paint = paint_cd_player});
    bank.add({.name = "JNT4mediaplayer1",   .frames = 1, .w = kMediaW,         .h = kMediaH,         .paint = paint_media_player});
    bank.add({.name = "JNT4soundrec1",      .frames = 1, .w = kRecorderW,      .h = kRecorderH,      .paint = paint_sound_recorder});
    // clang-format on
}

}  // namespace rd
