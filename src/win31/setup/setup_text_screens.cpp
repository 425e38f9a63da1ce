/*
 * Paints the setup's two text-mode screens from constant tables of lines. Both go through
 * paint_screen, which lays the blue ground, the heading, the table's lines and the legend bar in
 * that order, since each later part is written over the ground. Nothing but the lines and the
 * legend differs between the screens.
 */
#include "win31/setup/setup_text_screens.h"

#include <span>
#include <string_view>

#include "core/game.h"
#include "core/screens/text_mode.h"

namespace rd {

namespace {

// 170 * 65536: the blue part sits in the highest of the three colour bytes.
constexpr int kBlue = 11141120;  // the adapter's blue
// Rows count from 0, so the last one is one less than their number.
constexpr int kLegendRow = kTextRows - 1;

// One line of a screen, placed by text cell and not by pixel; a line that does not set bright is
// drawn grey.
struct TextLine {
    int row;
    int col;
    std::string_view text;
    bool bright = false;
};

// clang-format off
constexpr TextLine kWelcome[] = {
    {.row = 3,  .col = 3, .text = "Welcome to Setup.", .bright = true},
    {.row = 5,  .col = 3, .text = "The Setup program for Windows 3.1 prepares Windows to run on"},
    {.row = 6,  .col = 3, .text = "your computer."},
    {.row = 9,  .col = 5, .text = "\xE2\x80\xA2 To learn more about Windows Setup before continuing,"},
    {.row = 10, .col = 5, .text = "  press F1."},
    {.row = 12, .col = 5, .text = "\xE2\x80\xA2 To set up Windows now, press ENTER."},
    {.row = 14, .col = 5, .text = "\xE2\x80\xA2 To quit Setup without installing Windows, press F3."},
};
// The three escaped bytes are a bullet in UTF-8. The space after them also ends the last hex
// escape, which would otherwise swallow a following letter from A to F.
constexpr TextLine kMethod[] = {
    {.row = 3,  .col = 3, .text = "Windows provides two Setup methods:"},
    {.row = 5,  .col = 3, .text = "Express Setup (Recommended)", .bright = true},
    {.row = 6,  .col = 5, .text = "Express Setup relies on Setup to make decisions, so setting"},
    {.row = 7,  .col = 5, .text = "up Windows is quick and easy."},
    {.row = 9,  .col = 3, .text = "Custom Setup", .bright = true},
    {.row = 10, .col = 5, .text = "Custom Setup is for experienced computer users who want to"},
    {.row = 11, .col = 5, .text = "control how Windows is set up. You choose the components to"},
    {.row = 12, .col = 5, .text = "install and the settings to use."},
    {.row = 15, .col = 5, .text = "\xE2\x80\xA2 For Express Setup, press ENTER."},
    {.row = 17, .col = 5, .text = "\xE2\x80\xA2 For Custom Setup, press C."},
};
// clang-format on

void paint_screen(Game& g, std::span<const TextLine> lines, std::string_view legend) {
    begin_text_screen(g);
    for (int row = 0; row < kTextRows; ++row) text_fill(g, 0, row, kTextCols, kBlue);
    text_at(g, 1, 0, "Windows Setup", kTextWhite);
    // Thirteen double-line characters, one under each of the 13 characters of "Windows Setup"; a
    // longer heading needs more of them.
    text_at(g, 1, 1, "\xE2\x95\x90\xE2\x95\x90\xE2\x95\x90\xE2\x95\x90\xE2\x95\x90\xE2\x95\x90\xE2\x95\x90"
                     "\xE2\x95\x90\xE2\x95\x90\xE2\x95\x90\xE2\x95\x90\xE2\x95\x90\xE2\x95\x90",
            kTextWhite);
    for (const TextLine& line : lines) text_at(g, line.col, line.row, line.text, line.bright ? kTextWhite : kTextGrey);
    // Comes after the blue fill, which covers this row too and would wipe the legend bar.
    text_fill(g, 0, kLegendRow, kTextCols, kTextGrey);
    text_at(g, 1, kLegendRow, legend, kTextBlack);
}

}  // namespace

void paint_setup_welcome31(Game& g) { paint_screen(g, kWelcome, "ENTER=Continue  F1=Help  F3=Exit"); }

void paint_setup_method31(Game& g) {
    paint_screen(g, kMethod, "ENTER=Express Setup  C=Custom Setup  F1=Help  F3=Exit");
}

}  // namespace rd
