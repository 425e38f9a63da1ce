// The toolbar band that Internet Explorer and the mail and news readers
// share: an etched frame across the client width, the grips, the logo set
// off by an etched line, the buttons with their captions, the address or
// folder row under them, and the three status panes along the bottom. All
// places are offsets from the corner of the window being drawn (`window`).
#pragma once
#include <span>
#include <string_view>

namespace rd {

struct Game;

// One toolbar button: its frame of J95ieb1, its caption and whether it is
// live (a dead caption is etched).
struct BandButton {
    int x;
    int frame;
    std::string_view caption;
    int caption_x;
    bool live;
};

// The band's frame, its dividing line, the grips and the logo.
void paint_band_frame(Game& g);
// The buttons at row y, captions at caption_y.
void paint_band_buttons(Game& g, int y, int caption_y, std::span<const BandButton> buttons);
// The row under the buttons: its label, a white field, and its drop-down arrow.
void paint_band_field(Game& g, std::string_view label, int field_x, int field_w, int arrow_x);
// The three status panes: the first `first_w` wide, the others from second_x
// (101 px) and third_x (to the right edge, with the size grip).
void paint_band_status(Game& g, int first_w, int second_x, int third_x);

}  // namespace rd
