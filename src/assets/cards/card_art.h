// Shared by the card pictures: the card's size and outline, the suit colours,
// the suit pips drawn as shapes at any size, and a small sheet of pixels that
// can be turned half round, as court cards and corner indices are.
#pragma once
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace rd::cards {

// The size the card pictures are designed at (and drawn at in most editions):
// faces, backs and the stock and foundation marks.
inline constexpr int kCardW = 53;
inline constexpr int kCardH = 74;
// NT 4.0 deals larger cards.
inline constexpr int kNt4CardW = 71;
inline constexpr int kNt4CardH = 96;

inline constexpr int kBlackInk = make_colour(0, 0, 0);
inline constexpr int kRedInk = make_colour(224, 0, 0);
inline constexpr int kPaper = make_colour(255, 255, 255);

enum Suit { Clubs = 1, Spades = 2, Hearts = 3, Diamonds = 4 };
inline int suit_colour(int suit) { return suit >= Hearts ? kRedInk : kBlackInk; }

// A card-sized grid of colours; -1 is transparent.
class Sheet {
public:
    explicit Sheet(int w = kCardW, int h = kCardH) : w_(w), h_(h), px_(static_cast<size_t>(w * h), -1) {}
    int w() const { return w_; }
    int h() const { return h_; }
    void set(int x, int y, int colour);
    int at(int x, int y) const;
    void box(int x, int y, int w, int h, int colour);
    void line(int x1, int y1, int x2, int y2, int colour);
    void ellipse(double cx, double cy, double rx, double ry, int colour);
    // The pixels of the box (x, y, w, h), turned half round about the card's centre.
    void turn_copy(int x, int y, int w, int h);
    // The inside of `design` (all but its outline) stretched over this sheet's
    // inside; clear pixels of the design leave this sheet's own.
    void stretch_inside(const Sheet& design);
    void paint(Canvas& c) const;

private:
    int w_, h_;
    std::vector<int> px_;
};

// A suit pip centred on (cx, cy), w x h pixels, point or stem down unless `upside_down`.
void pip(Sheet& s, int suit, double cx, double cy, double w, double h, bool upside_down = false);

// The rounded outline of a card, one pixel wide.
void card_outline(Sheet& s, int colour);

// The white card with its rounded black outline.
void blank_card(Sheet& s);

}  // namespace rd::cards
