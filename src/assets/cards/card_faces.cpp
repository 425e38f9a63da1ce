// The card faces: JXPsolcardb1 (clubs), JXPsolcardb2 (spades), JXPsolcardr1
// (hearts), JXPsolcardr2 (diamonds), frames 0..12 for Ace..King. Each face has
// its rank and a small pip in the upper left corner and again, turned, in the
// lower right; the numbers show their pips in the usual patterns (the lower
// ones upside down), the court cards a double-headed figure in a frame.
// JNT4solcard* are the same faces at NT 4.0's size.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "assets/cards/card_art.h"
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace cards;

// clang-format off

// Rank glyphs, 7 rows; '10' is 7 wide, the others 5.
constexpr std::string_view kRanks[13][7] = {
    {".KKK.", "K...K", "K...K", "KKKKK", "K...K", "K...K", "K...K"},
    {".KKK.", "K...K", "....K", "...K.", "..K..", ".K...", "KKKKK"},
    {"KKKKK", "...K.", "..K..", "...K.", "....K", "K...K", ".KKK."},
    {"...K.", "..KK.", ".K.K.", "K..K.", "KKKKK", "...K.", "...K."},
    {"KKKKK", "K....", "KKKK.", "....K", "....K", "K...K", ".KKK."},
    {"..KK.", ".K...", "K....", "KKKK.", "K...K", "K...K", ".KKK."},
    {"KKKKK", "....K", "...K.", "..K..", ".K...", ".K...", ".K..."},
    {".KKK.", "K...K", "K...K", ".KKK.", "K...K", "K...K", ".KKK."},
    {".KKK.", "K...K", "K...K", ".KKKK", "....K", "...K.", ".KK.."},
    {".K..KK.", "KK.K..K", ".K.K..K", ".K.K..K", ".K.K..K", ".K.K..K", "KKK.KK."},
    {"..KKK", "...K.", "...K.", "...K.", "...K.", "K..K.", ".KK.."},
    {".KKK.", "K...K", "K...K", "K...K", "K.K.K", "K..K.", ".KK.K"},
    {"K...K", "K..K.", "K.K..", "KK...", "K.K..", "K..K.", "K...K"},
};

// The small pips of the corners and the court cards, drawn by hand: at
// 7 x 7 a shape drawn by rule loses the points that tell the suits apart.
constexpr std::string_view kSmallPips[4][7] = {
    {"..KKK..", "..KKK..", "KKKKKKK", "KKKKKKK", "KK.K.KK", "...K...", "..KKK.."},
    {"...K...", "..KKK..", ".KKKKK.", "KKKKKKK", "KKKKKKK", "...K...", "..KKK.."},
    {".KK.KK.", "KKKKKKK", "KKKKKKK", "KKKKKKK", ".KKKKK.", "..KKK..", "...K..."},
    {"...K...", "..KKK..", ".KKKKK.", "KKKKKKK", ".KKKKK.", "..KKK..", "...K..."},
};

// Where the pips of 2..10 lie: column 0 left, 1 middle, 2 right; row as a
// share of the way from the top pip row to the bottom one.
struct PipPlace { int column; double row; };
constexpr PipPlace kPips2[]  = {{1, 0}, {1, 1}};
constexpr PipPlace kPips3[]  = {{1, 0}, {1, 0.5}, {1, 1}};
constexpr PipPlace kPips4[]  = {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
constexpr PipPlace kPips5[]  = {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
constexpr PipPlace kPips6[]  = {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
constexpr PipPlace kPips7[]  = {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
constexpr PipPlace kPips8[]  = {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
constexpr PipPlace kPips9[]  = {{0, 0}, {2, 0}, {0, 1.0 / 3}, {2, 1.0 / 3}, {1, 0.5},
                                {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1}, {2, 1}};
constexpr PipPlace kPips10[] = {{0, 0}, {2, 0}, {1, 1.0 / 6}, {0, 1.0 / 3}, {2, 1.0 / 3},
                                {0, 2.0 / 3}, {2, 2.0 / 3}, {1, 5.0 / 6}, {0, 1}, {2, 1}};
constexpr std::array<std::span<const PipPlace>, 9> kPipLayouts = {
    kPips2, kPips3, kPips4, kPips5, kPips6, kPips7, kPips8, kPips9, kPips10,
};

constexpr double kPipColumns[] = {16.5, 26.5, 36.5};
constexpr double kPipTop = 12.5, kPipBottom = 61.5;
constexpr double kPipW = 10, kPipH = 11;

// clang-format on

void small_pip(Sheet& s, int suit, int left, int top) {
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            if (kSmallPips[suit - 1][y][static_cast<size_t>(x)] == 'K') s.set(left + x, top + y, suit_colour(suit));
}

void corner_index(Sheet& s, int rank, int suit) {
    const int colour = suit_colour(suit);
    const auto& rows = kRanks[rank - 1];
    const int left = rows[0].size() == 7 ? 2 : 3;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            if (rows[y][static_cast<size_t>(x)] == 'K') s.set(left + x, 3 + y, colour);
    small_pip(s, suit, 2, 11);
    s.turn_copy(2, 3, 8, 16);
}

// Pips are drawn by rule, so the number cards and aces are laid out at the
// sheet's own size: the design's places and sizes scaled to it.
double across(const Sheet& s, double x) { return x * s.w() / kCardW; }
double down(const Sheet& s, double y) { return y * s.h() / kCardH; }

void big_pip(Sheet& s, int suit, double cx, double cy, double w, double h, bool upside_down = false) {
    pip(s, suit, across(s, cx), down(s, cy), across(s, w), down(s, h), upside_down);
}

void number_pips(Sheet& s, int rank, int suit) {
    for (const PipPlace& p : kPipLayouts[static_cast<size_t>(rank - 2)]) {
        const double y = kPipTop + (kPipBottom - kPipTop) * p.row;
        big_pip(s, suit, kPipColumns[p.column], y, kPipW, kPipH, p.row > 0.5);
    }
}

void ace(Sheet& s, int suit) {
    if (suit == Spades) {
        // The ace of spades carries the large pip, with a white line inside its edge.
        big_pip(s, suit, 26.5, 37, 29, 31);
        Sheet outer(s.w(), s.h()), inner(s.w(), s.h());
        big_pip(outer, suit, 26.5, 37, 25, 27);
        big_pip(inner, suit, 26.5, 37, 23, 25);
        for (int y = 0; y < s.h(); ++y)
            for (int x = 0; x < s.w(); ++x)
                if (outer.at(x, y) >= 0 && inner.at(x, y) < 0) s.set(x, y, kPaper);
    } else {
        big_pip(s, suit, 26.5, 37, 19, 21);
    }
}

// ---------------------------------------------------------------- court cards

constexpr int kYellow = make_colour(255, 208, 0);
constexpr int kBlue = make_colour(0, 0, 176);
constexpr int kRed = make_colour(208, 0, 0);
constexpr int kSkin = make_colour(255, 222, 186);
constexpr int kSteel = make_colour(192, 192, 192);

// The frame the figure stands in, and its upper half, which is turned round
// into the lower half.
constexpr int kFrameX1 = 10, kFrameY1 = 7, kFrameX2 = 42, kFrameY2 = 66;
constexpr int kHalfBottom = 36;

constexpr double kHeadX = 26.5, kHeadY = 18.5;

void face(Sheet& s) {
    s.ellipse(kHeadX, kHeadY, 5.2, 5.7, kBlackInk);
    s.ellipse(kHeadX, kHeadY, 4.2, 4.7, kSkin);
    s.set(24, 17, kBlackInk);  // eyes
    s.set(28, 17, kBlackInk);
    s.set(26, 19, kBlackInk);  // nose
}

// The robe from the shoulders to the middle of the card, in seven upright
// bands, with the sleeves at its sides and the hands in front.
void robe(Sheet& s, int top, const std::array<int, 7>& bands, int sleeve) {
    for (int y = top; y <= kHalfBottom; ++y) {
        const int half = std::min(15, 8 + (y - top));
        const int left = 26 - half, right = 26 + half;
        for (int x = left; x <= right; ++x) s.set(x, y, bands[static_cast<size_t>((x - left) * 7 / (right - left + 1))]);
        s.set(left, y, kBlackInk);
        s.set(right, y, kBlackInk);
    }
    s.line(26 - 8, top, 26 + 8, top, kBlackInk);
    for (const double x : {18.5, 34.5}) {
        s.ellipse(x, top + 6.5, 3.6, 6, kBlackInk);
        s.ellipse(x, top + 6.5, 2.6, 5, sleeve);
        s.ellipse(x, top + 11, 2, 1.8, kSkin);
    }
}

void king(Sheet& s) {
    robe(s, 24, {kBlue, kYellow, kRed, kYellow, kRed, kYellow, kBlue}, kRed);
    for (int y = 27; y <= kHalfBottom; y += 3) s.line(24, y, 28, y, kBlackInk);  // ermine trim
    s.ellipse(kHeadX, 24, 5, 3.5, kBlackInk);     // beard
    s.ellipse(kHeadX, 24, 4, 2.6, kPaper);
    face(s);
    s.line(24, 21, 28, 21, kBlackInk);            // moustache
    s.box(21, 10, 11, 3, kYellow);                // crown
    s.line(21, 12, 31, 12, kBlackInk);
    for (int x : {21, 24, 26, 28, 31}) s.line(x, 7, x, 10, kYellow);
    s.set(23, 11, kRed);
    s.set(26, 11, kBlue);
    s.set(29, 11, kRed);
    s.line(35, 9, 35, 33, kSteel);                // sword, held in the right hand
    s.line(36, 9, 36, 33, kBlackInk);
    s.box(32, 32, 8, 2, kYellow);
}

void queen(Sheet& s) {
    s.ellipse(kHeadX, 21, 7.5, 9, kBlackInk);     // long hair
    s.ellipse(kHeadX, 21, 6.5, 8, kYellow);
    robe(s, 26, {kRed, kYellow, kBlue, kPaper, kBlue, kYellow, kRed}, kBlue);
    face(s);
    s.set(26, 21, kRed);                          // lips
    s.set(27, 21, kRed);
    s.box(22, 10, 9, 2, kYellow);                 // tiara
    for (int x : {22, 26, 30}) s.set(x, 9, kYellow);
    s.set(26, 10, kRed);
    s.line(18, 36, 15, 22, kBlackInk);            // a flower in the left hand
    s.ellipse(14.5, 20.5, 3, 3, kRed);
    s.set(14, 20, kYellow);
}

void jack(Sheet& s) {
    s.ellipse(kHeadX, 20, 6.5, 6, kBlackInk);     // curls
    robe(s, 25, {kRed, kBlue, kYellow, kRed, kYellow, kBlue, kRed}, kYellow);
    for (int y = 28; y <= kHalfBottom; y += 3) s.set(26, y, kBlackInk);  // buttons
    face(s);
    s.box(20, 9, 13, 4, kRed);                    // cap
    s.box(20, 12, 13, 1, kYellow);
    s.line(18, 8, 18, kHalfBottom, kBlackInk);    // halberd in the left hand
    s.box(15, 9, 3, 5, kSteel);
    s.set(18, 7, kSteel);
}

void court(Sheet& s, int rank, int suit) {
    // The upper half with its figure and pip, turned into the lower, then the frame.
    if (rank == 13) king(s);
    else if (rank == 12) queen(s);
    else jack(s);
    small_pip(s, suit, rank == 13 ? 11 : 35, 8);  // beside the head, clear of what the figure holds
    s.turn_copy(kFrameX1, kFrameY1, kFrameX2 - kFrameX1 + 1, kHalfBottom - kFrameY1 + 1);
    s.line(kFrameX1, kFrameY1, kFrameX2, kFrameY1, kBlue);
    s.line(kFrameX1, kFrameY2, kFrameX2, kFrameY2, kBlue);
    s.line(kFrameX1, kFrameY1, kFrameX1, kFrameY2, kBlue);
    s.line(kFrameX2, kFrameY1, kFrameX2, kFrameY2, kBlue);
}

// The court figures are drawn by hand at the design size; a larger card
// takes them stretched.
void paint_face(Canvas& c, int frame, int suit, int w, int h) {
    const int rank = wrap_frame(frame, 13) + 1;
    Sheet s(w, h);
    blank_card(s);
    if (rank == 1) {
        ace(s, suit);
    } else if (rank <= 10) {
        number_pips(s, rank, suit);
    } else {
        Sheet design;
        blank_card(design);
        court(design, rank, suit);
        s.stretch_inside(design);
    }
    corner_index(s, rank, suit);
    s.paint(c);
}

void paint_clubs(Canvas& c, int frame) { paint_face(c, frame, Clubs, kCardW, kCardH); }
void paint_spades(Canvas& c, int frame) { paint_face(c, frame, Spades, kCardW, kCardH); }
void paint_hearts(Canvas& c, int frame) { paint_face(c, frame, Hearts, kCardW, kCardH); }
void paint_diamonds(Canvas& c, int frame) { paint_face(c, frame, Diamonds, kCardW, kCardH); }
void paint_nt4_clubs(Canvas& c, int frame) { paint_face(c, frame, Clubs, kNt4CardW, kNt4CardH); }
void paint_nt4_spades(Canvas& c, int frame) { paint_face(c, frame, Spades, kNt4CardW, kNt4CardH); }
void paint_nt4_hearts(Canvas& c, int frame) { paint_face(c, frame, Hearts, kNt4CardW, kNt4CardH); }
void paint_nt4_diamonds(Canvas& c, int frame) { paint_face(c, frame, Diamonds, kNt4CardW, kNt4CardH); }

}  // namespace

void register_card_face_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JXPsolcardb1", .frames = 13, .w = kCardW, .h = kCardH, .paint = paint_clubs});
    bank.add({.name = "JXPsolcardb2", .frames = 13, .w = kCardW, .h = kCardH, .paint = paint_spades});
    bank.add({.name = "JXPsolcardr1", .frames = 13, .w = kCardW, .h = kCardH, .paint = paint_hearts});
    bank.add({.name = "JXPsolcardr2", .frames = 13, .w = kCardW, .h = kCardH, .paint = paint_diamonds});
    bank.add({.name = "JNT4solcardb1", .frames = 13, .w = kNt4CardW, .h = kNt4CardH, .paint = paint_nt4_clubs});
    bank.add({.name = "JNT4solcardb2", .frames = 13, .w = kNt4CardW, .h = kNt4CardH, .paint = paint_nt4_spades});
    bank.add({.name = "JNT4solcardr1", .frames = 13, .w = kNt4CardW, .h = kNt4CardH, .paint = paint_nt4_hearts});
    bank.add({.name = "JNT4solcardr2", .frames = 13, .w = kNt4CardW, .h = kNt4CardH, .paint = paint_nt4_diamonds});
    // clang-format on
}

}  // namespace rd
