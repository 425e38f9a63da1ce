// NT 4.0's push buttons, focus marks, fields and panel, pixel by pixel on a
// booted desktop's screen: default frame and focus dots only where the focus
// rules say, a held button taking the focus, fields with caret and stars.
#include <gtest/gtest.h>

#include "core/pointer.h"
#include "nt4/desktop/desktop_nt4.h"
#include "nt4/look/buttons.h"
#include "nt4/look/fields.h"
#include "nt4/look/focus.h"
#include "nt4/look/look_nt4.h"
#include "nt4/look/panel.h"

namespace rd::test {
namespace {

using namespace look_nt4;
using WidgetsNt4 = DesktopNt4;

// The button covers columns 100 to 174 and rows 100 to 122, so its last column is kX + kW - 1, not
// kX + kW.
constexpr int kX = 100, kY = 100, kW = 75, kH = 23;
constexpr int kOwner = 10;  // the Run box

// Read back from the screen's pixels, not from the game's state. default_frame and held are never
// both true, because a pressed button has a black outer ring too and is reported as held alone.
struct ButtonLook {
    bool default_frame;  // the black outline round the button
    bool dots;           // the focus pattern inside
    bool held;           // the pressed bevel: a shadow ring inside the black one
};

// Samples a few telltale pixels of the one button drawn at (kX, kY). It needs a screen cleared to
// a colour other than black beforehand, or the background would pass for an outline.
ButtonLook look_of_button(const Game& g) {
    const Bitmap& s = g.cv.screen();
    const bool outline = colour_at(s, kX, kY) == kBlack && colour_at(s, kX + kW - 1, kY) == kBlack;
    // Both looks are black at the corners, so the pixel one step in tells them apart: dark grey
    // there means the pressed bevel.
    const bool held = outline && colour_at(s, kX + 1, kY + 1) == kDarkGrey;
    // The pattern's first dot on its top row, inside the outline or not.
    const int inset = outline ? 1 : 0;
    // An outline pushes the pattern one pixel inwards: the first dot is looked for at (103, 102)
    // without one and at (104, 103) with one.
    const bool dots = colour_at(s, kX + inset + 3, kY + inset + 2) == kBlack;
    return {.default_frame = outline && !held, .dots = dots, .held = held};
}

// The rows vary one condition at a time. The frame needs the button enabled, its window active and
// its index equal to tabChoise; the dots also need tabIndex to match. With tabChoise 2 and
// tabIndex 0, button 2 has the frame but no dots. An index of -1 matches nothing, even when both
// focus values are -1, and window 14 shows no dots even on a full match.
struct FocusCase {
    const char* what;
    int active, choise, index_focus;  // JXPWactive, tabChoise, tabIndex
    int index, enabled, window;       // the button's
    bool default_frame, dots;
};

class ButtonFocus : public DesktopNt4, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(ButtonFocus, DefaultFrameAndDotsOnlyWhereTheFocusSays) {
    const FocusCase& c = GetParam();
    g.JXPWactive = c.active;
    g.tabChoise = c.choise;
    g.tabIndex = c.index_focus;
    g.cv.clear(kDesktop);
    // The focus values must be in place before this call, since the button picks its look from
    // them as it is drawn.
    JNT4BT(g, kX, kY, c.enabled, kW, kH, "OK", kBlack, c.index, c.window);
    const ButtonLook b = look_of_button(g);
    EXPECT_EQ(b.default_frame, c.default_frame) << c.what;
    EXPECT_EQ(b.dots, c.dots) << c.what;
    EXPECT_FALSE(b.held) << c.what;
    EXPECT_EQ(g.tabChoise, c.choise) << c.what;  // drawing alone changes no focus
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, ButtonFocus, ::testing::Values(
    FocusCase{"focused and default",             kOwner, 2,  2, 2,  1, kOwner, true,  true},
    FocusCase{"default, focus elsewhere",        kOwner, 2,  0, 2,  1, kOwner, true,  false},
    FocusCase{"neither",                         kOwner, 1,  1, 2,  1, kOwner, false, false},
    FocusCase{"an inactive window's",            3,      2,  2, 2,  1, kOwner, false, false},
    FocusCase{"greyed",                          kOwner, 2,  2, 2,  0, kOwner, false, false},
    FocusCase{"no default anywhere",             kOwner, -1, -1, -1, 1, kOwner, false, false},
    FocusCase{"a calculator key",                14,     -1, -1, -1, 1, 14,    false, false},
    FocusCase{"the calculator never dots",       14,     2,  2, 2,  1, 14,     true,  false}));
// clang-format on

TEST_F(WidgetsNt4, AHeldEnabledButtonLooksPressedAndTakesTheFocusAGreyedOneNever) {
    g.JXPWactive = kOwner;
    g.clked = 1;
    g.global._posX = kX + kW / 2;
    // The tip lies kPointerTipDrop below _posY, so the drop is taken off to bring the tip to (137,
    // 111).
    g.global._posY = kY + kH / 2 - kPointerTipDrop;  // the tip on its middle
    for (int enabled : {0, 1}) {
        // Both start at 0, unlike the button's index 4, so a 4 found afterwards can only come from
        // the draw.
        g.tabIndex = g.tabChoise = 0;
        g.cv.clear(kDesktop);
        JNT4BT(g, kX, kY, enabled, kW, kH, "Next >", kBlack, 4, kOwner);
        const ButtonLook b = look_of_button(g);
        EXPECT_EQ(b.held, enabled == 1) << enabled;
        // The focus is taken within the same draw, early enough for the dots to show at once.
        EXPECT_EQ(b.dots, enabled == 1) << enabled;
        EXPECT_EQ(g.tabIndex, enabled == 1 ? 4 : 0) << enabled;
        EXPECT_EQ(g.tabChoise, enabled == 1 ? 4 : 0) << enabled;
    }
    // Off the button, nothing is taken.
    g.global._posX = kX - 5;
    // The button is still held down here; only the pointer has moved, to five pixels left of the
    // edge. The reset clears the 4 left by the enabled pass.
    g.tabIndex = g.tabChoise = 0;
    JNT4BT(g, kX, kY, 1, kW, kH, "Next >", kBlack, 4, kOwner);
    EXPECT_EQ(g.tabChoise, 0);
}

TEST_F(WidgetsNt4, AGreyedCaptionIsEmbossedAndTheKeypadDrawsNothingGreyed) {
    g.cv.clear(kDesktop);
    JNT4BT(g, kX, kY, 0, kW, kH, "Back", kBlack, 0, kOwner);
    int white = 0, grey = 0;
    // The two outermost pixels on each side are skipped, so that the bevel's own white and grey
    // are not counted as the caption's.
    for (int y = kY + 2; y < kY + kH - 2; ++y)
        for (int x = kX + 2; x < kX + kW - 2; ++x) {
            white += colour(x, y) == kWhite;
            grey += colour(x, y) == kDarkGrey;
        }
    EXPECT_GT(white, 5);
    EXPECT_GT(grey, 5);
    g.cv.clear(kDesktop);
    // Unlike JNT4BT, which still draws a greyed button, this one must leave the cleared screen
    // untouched.
    JNT4BT2(g, kX, kY, 0, kW, kH, "ABC", kBlack, 0, kOwner, "2");
    EXPECT_EQ(box_of_pixels_unlike(g.cv.screen(), kDesktop).empty(), true);
}

TEST_F(WidgetsNt4, TheFocusRectangleReachesItsFarCorners) {
    g.cv.clear(kDesktop);
    // The last two arguments are distances to the far corner: 20 and 10 put it at (120, 110).
    JNT4DOT(g, kX, kY, 20, 10);
    const PixelBox box = box_of_pixels_unlike(g.cv.screen(), kDesktop);
    EXPECT_EQ(box.x1, kX);
    EXPECT_EQ(box.y1, kY);
    EXPECT_EQ(box.x2, kX + 20);
    EXPECT_EQ(box.y2, kY + 10);
    // A black pixel followed by an untouched one shows that the line is dotted, not solid.
    EXPECT_EQ(colour(kX + 1, kY), kBlack);
    EXPECT_EQ(colour(kX + 2, kY), kDesktop);
}

TEST_F(WidgetsNt4, AFocusedFieldBlinksItsCaretAndHandsEnterToTheDefaultButton) {
    g.JXPWactive = kOwner;
    g.tabIndex = 0;
    g.tabChoise = 0;
    g.tabDefault = 3;
    // Two rows are sampled, so that a single stray black pixel does not pass for the caret.
    const auto caret_at = [&](int x) { return colour(x, 104) == kBlack && colour(x, 110) == kBlack; };
    // The values bracket the blink: the caret shows up to _gif 10 and is gone from 11 on.
    for (int gif : {0, 10, 11, 19}) {
        g._gif = gif;
        g.cv.clear(kDesktop);
        JNT4TXTAREA(g, kX, kY, 150, 20, 1, 0, kOwner, "");
        EXPECT_EQ(caret_at(kX + 4), gif <= 10) << gif;  // an empty field's caret, where text begins
    }
    // Drawing the focused field moved tabChoise from 0 to tabDefault.
    EXPECT_EQ(g.tabChoise, 3);
    EXPECT_EQ(g.curdetect, "");
    g._gif = 0;
    g.cv.clear(kDesktop);
    JNT4TXTAREA(g, kX, kY, 150, 20, 1, 0, kOwner, "notepad");
    // text_width measures in the current font, so the field's font is set before the caret's place
    // is worked out: the text's start at kX + 4 plus its width.
    g.cv.set_font("msans7");
    EXPECT_TRUE(caret_at(kX + 4 + g.cv.text_width("notepad")));
    EXPECT_EQ(g.curdetect, "notepad");
}

// The caret comes after the last letter, wherever that letter's ink ends: the
// column it paints is clear of the text drawn without it.
class CaretAfterText : public WidgetsNt4, public ::testing::WithParamInterface<const char*> {};

// Draws the same text unfocused and focused. A pixel black only in the second picture belongs to
// the caret.
TEST_P(CaretAfterText, StandsRightOfTheLastLettersInk) {
    const char* text = GetParam();
    g.JXPWactive = kOwner;
    g._gif = 0;
    // Returns a copy of the screen, because the next call clears and redraws it.
    const auto field = [&](int focus) {
        g.tabIndex = focus;
        g.cv.clear(kDesktop);
        JNT4TXTAREA(g, kX, kY, 150, 20, 1, 0, kOwner, text);
        return g.cv.screen();
    };
    const Bitmap plain = field(1);
    const Bitmap focused = field(0);
    int ink_right = -1, caret = -1;
    for (int x = kX + 2; x < kX + 148; ++x)
        for (int y = kY + 2; y < kY + 18; ++y) {
            // Columns run left to right, so ink_right ends at the rightmost inked column, while
            // caret keeps the first column that differs.
            if (colour_at(plain, x, y) == kBlack) ink_right = x;
            if (colour_at(focused, x, y) == kBlack && colour_at(plain, x, y) != kBlack && caret < 0) caret = x;
        }
    ASSERT_GE(caret, 0) << text;
    EXPECT_GT(caret, ink_right) << text;
    // The caret must be an unbroken line from row 104 to row 116.
    for (int y = kY + 4; y < kY + 17; ++y) EXPECT_EQ(colour_at(focused, caret, y), kBlack) << text << " row " << y;
}

INSTANTIATE_TEST_SUITE_P(Texts, CaretAfterText, ::testing::Values("Administrator", "notepad", "255", "W", "CORP"));

TEST_F(WidgetsNt4, AnUnfocusedFieldOrOneOfAnInactiveWindowShowsNoCaretAndLeavesTheFocus) {
    g._gif = 0;
    g.tabDefault = 3;
    g.curdetect = "before";
    for (int active : {kOwner, 3}) {
        g.JXPWactive = active;
        // Each pass breaks one condition only: first the window is active but tabIndex is 1
        // against the field's 0, then tabIndex matches but window 3 is active.
        g.tabIndex = active == kOwner ? 1 : 0;
        g.tabChoise = 0;
        g.cv.clear(kDesktop);
        JNT4TXTAREA(g, kX, kY, 150, 20, 1, 0, kOwner, "");
        EXPECT_NE(colour(kX + 4, 106), kBlack) << active;
        EXPECT_EQ(g.tabChoise, 0) << active;
        EXPECT_EQ(g.curdetect, "before") << active;
    }
}

TEST_F(WidgetsNt4, APasswordFieldShowsStarsAndNothingItWritesHoldsTheClearText) {
    const std::string clear = "s3cr#t\xC3\xA9";  // with a "#" and an accented letter
    g.passinput = clear;
    EXPECT_EQ(password_stars("ab\\#c"), "****");  // "\#" is one character
    // The accented letter takes two bytes in UTF-8, so the stars are checked against typed_length
    // and not against the string's size.
    const std::string stars = password_stars(clear);
    EXPECT_EQ(stars, std::string(static_cast<size_t>(typed_length(clear)), '*'));
    g.JXPWactive = 4;
    g.tabIndex = 1;
    g.cv.clear(kDesktop);
    JNT4TXTAREA(g, kX, kY, 150, 20, 1, 1, 4, stars);
    // The field copies whatever text it is given into curdetect, so the caller has to pass the
    // stars and never the typed password.
    EXPECT_EQ(g.curdetect, stars);
    EXPECT_EQ(g.curdetect.find("s3cr"), std::string::npos);
    // Drawn: the stars' pixels, not the text's.
    const Bitmap shown = g.cv.screen();
    g.cv.clear(kDesktop);
    JNT4TXTAREA(g, kX, kY, 150, 20, 1, 1, 4, clear);
    int differ = 0;
    for (int y = kY; y < kY + 20; ++y)
        for (int x = kX; x < kX + 150; ++x) differ += shown.at(x, y) != g.cv.screen().at(x, y);
    EXPECT_GT(differ, 0);
}

TEST_F(WidgetsNt4, AddressPartsTakeTheCaretByPartAndGreyWhenNotEditable) {
    g.JXPWactive = 1;
    g.tabIndex = 3;
    g._gif = 0;
    for (int editable : {0, 1}) {
        g.multipurposes = editable == 0 ? 0 : 1;
        // Part 2 holds the caret, as matched by the last argument of JNT4INPUT.
        g.multipurposes2 = 2;
        g.cv.clear(kWhite);
        JNT4INPUT(g, kX, kY, 3, 1, "10", 1);  // not the focused part
        // The whole screen is counted, which works only because it was just cleared to white. The
        // part's text is looked for in black with multipurposes 0 and in dark grey with 1.
        EXPECT_EQ(count_colour(g.cv.screen(), editable == 0 ? kBlack : kDarkGrey) > 0, true) << editable;
        // Emptied so that the "255" of the first pass cannot satisfy the second.
        g.curdetect = "";
        g.cv.clear(kWhite);
        JNT4INPUT(g, kX, kY, 3, 1, "255", 2);  // the focused part, editable or not
        EXPECT_EQ(g.curdetect, "255") << editable;
        g.cv.set_font("msans7");
        EXPECT_EQ(colour(kX + 4 + g.cv.text_width("255"), 108), kBlack) << editable;
    }
}

TEST_F(WidgetsNt4, ThePanelsDarkLinesReachPastItsLeftAndTopEdges) {
    g.cv.clear(kDesktop);
    JNT4FORM1(g, kX, kY, 50, 30);
    EXPECT_EQ(colour(kX + 10, kY + 10), 13026246);  // NT 4.0's face
    EXPECT_EQ(colour(kX + 1, kY + 1), kWhite);
    EXPECT_EQ(colour(kX + 48, kY + 10), kDarkGrey);
    // The panel proper spans columns 100 to 149 and rows 100 to 129, but its bottom line starts at
    // column 99 and its right line at row 99. Whatever is drawn close to the left or top edge
    // loses those pixels if it comes before the panel.
    EXPECT_EQ(colour(kX - 1, kY + 29), kBlack);
    EXPECT_EQ(colour(kX + 49, kY - 1), kBlack);
    EXPECT_EQ(colour(kX + 49, kY + 29), kBlack);
}

}  // namespace
}  // namespace rd::test
