// Shared by the card pictures: the card's size and outline, the suit colours,
// the suit pips drawn as shapes at any size, and a small sheet of pixels that
// can be turned half round, as court cards and corner indices are.
#pragma once
#include <array>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace rd::cards {

// The size every card picture has: faces, backs and the stock and foundation marks.
inline constexpr int kCardW = 53;
inline constexpr int kCardH = 74;

inline constexpr int kBlackInk = make_colour(0, 0, 0);
inline constexpr int kRedInk = make_colour(224, 0, 0);
inline constexpr int kPaper = make_colour(255, 255, 255);

enum Suit { Clubs = 1, Spades = 2, Hearts = 3, Diamonds = 4 };
inline int suit_colour(int suit) { return suit >= Hearts ? kRedInk : kBlackInk; }

// A card-sized grid of colours; -1 is transparent.
class Sheet {
public:
    Sheet() { px_.fill(-1); }
    void set(int x, int y, int colour);
    int at(int x, int y) const;
    void box(int x, int y, int w, int h, int colour);
    void line(int x1, int y1, int x2, int y2, int colour);
    void ellipse(double cx, double cy, double rx, double ry, int colour);
    // The pixels of the box (x, y, w, h), turned half round about the card's centre.
    void turn_copy(int x, int y, int w, int h);
    void paint(Canvas& c) const;

private:
    std::array<int, kCardW * kCardH> px_{};
};

// A suit pip centred on (cx, cy), w x h pixels, point or stem down unless `upside_down`.
void pip(Sheet& s, int suit, double cx, double cy, double w, double h, bool upside_down = false);

// The white card with its rounded black outline.
void blank_card(Sheet& s);

}  // namespace rd::cards
