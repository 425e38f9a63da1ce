/*
 * Exercises the input overlay in two ways: by drawing it alone on a black canvas and sampling
 * pixels, and by pressing its keys and buttons through the harness and reading the state that
 * changes. Positions are written in the overlay's own 800x600 units and scaled to the 480x420 view
 * just before a press or a pixel read. The recording edition notes what gets past the overlay, so
 * a missing "fixed click" shows that a press was kept from the screen below. Many tests are
 * sequences in which each press depends on the switches left by the one before.
 */
#include "core/overlay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "assets/controller/overlay_layout.h"
#include "core/editions.h"
#include "nt4/desktop/roles.h"
#include "support/harness.h"
#include "support/pixels.h"
#include "support/recording_edition.h"

namespace rd {
namespace {

using test::called;
using test::calls;
using test::colour_at;

// The 800x600 overlay on the 480x420 view of a 480x360 screen.
constexpr double kScaleX = 0.6, kScaleY = 0.7;

struct Overlay : ::testing::Test {
    test::Harness h;
    // A copy of the recording edition that borrows only NT 4.0's typed_fields, so typed characters
    // land in real fields such as _username while the other roles go on recording.
    EditionRoles nt4 = test::kRecordingEdition;
    void SetUp() override {
        nt4.typed_fields = kNt4Roles.typed_fields;
        h.start(nt4, StartMode::Install, "nt4");
        Game& g = h.g;
        // NT 4.0 setup name page with its name field focused.
        g.global.level = 7, g.global._fileloader = 5;
        g.JXPWactive = 0, g.tabIndex = 0, g.tabLimit = 1;
        // Starting the edition may record calls of its own; dropping them leaves each test with
        // just the calls it causes.
        calls.clear();
    }
    // A press with the pointer's tip on an overlay point.
    void tap_overlay(double ox, double oy) {
        // Rounds to the nearest view pixel: the settings button at 750, 554 becomes 450, 388.
        h.click(static_cast<int>(std::lround(ox * kScaleX)), static_cast<int>(std::lround(oy * kScaleY)));
    }
    // Looks the character up among the unshifted legends, so a shifted one is typed by tapping
    // Shift and then its plain key: '3' for "#". The key's centre is its row's start plus i
    // pitches plus half a key, offset by xkb and ykb because the keyboard can be moved.
    void tap_char(char ch) {
        for (const CharKeyRow& row : kCharKeyRows)
            for (size_t i = 0; i < row.normal.size(); ++i)
                if (row.normal[i] == ch) {
                    tap_overlay(h.g.global.xkb + row.x + i * row.pitch + row.w / 2.0, h.g.global.ykb + row.y + row.h / 2.0);
                    return;
                }
        // FAIL returns from this helper only; the calling test carries on with its next line.
        FAIL() << "no key " << ch;
    }
    void tap_key(PadKey k) {
        const SpecialKey& s = special_key(k);
        tap_overlay(h.g.global.xkb + s.x + s.w / 2.0, h.g.global.ykb + s.y + s.h / 2.0);
    }
    // The overlay alone drawn on a black screen.
    const Bitmap& draw_alone() {
        // With the canvas cleared to 0, a pixel of another colour must come from the overlay. The
        // result refers to the canvas's own screen, so read what you need from it before drawing
        // again.
        h.g.cv.clear(0);
        draw_overlay(h.g);
        return h.g.cv.screen();
    }
    // Total pixels less the black ones; parts the overlay itself paints pure black are not
    // counted.
    int drawn_pixels() { return h.g.cv.screen().width() * h.g.cv.screen().height() - test::count_colour(draw_alone(), 0); }
};

TEST_F(Overlay, NothingIsDrawnOnTheControllersOwnScreens) {
    Game& g = h.g;
    g.global.showmouse = 1, g.global.showkb = 0, g.global.pause = 1;
    // Proves that these switches do draw something at an ordinary level, without which the zeros
    // below would mean nothing.
    EXPECT_GT(drawn_pixels(), 0);
    for (int level : {-7, -50, -77, -3, -4}) {
        g.global.level = level;
        EXPECT_EQ(drawn_pixels(), 0) << level;
    }
}

TEST_F(Overlay, TheKeyboardHidesTheSettingsButtonAndScreen) {
    Game& g = h.g;
    g.global.showkb = 0, g.global.pause = 1;
    const int box_x = static_cast<int>(58 * kScaleX), box_y = static_cast<int>(74 * kScaleY);  // beside its icon
    EXPECT_EQ(colour_at(draw_alone(), box_x, box_y), 16777215);  // the white mouse box
    g.global.showkb = 1;
    EXPECT_EQ(drawn_pixels(), 0);  // settings hidden by the keyboard, keyboard by the settings
    g.global.pause = 0;
    const Bitmap& s = draw_alone();
    EXPECT_EQ(colour_at(s, static_cast<int>(750 * kScaleX), static_cast<int>(554 * kScaleY)), 0);  // no settings button
    EXPECT_NE(colour_at(s, static_cast<int>(400 * kScaleX), static_cast<int>(300 * kScaleY)), 0);  // the keyboard
}

TEST_F(Overlay, TouchModeShowsTheClickSideMarkOnlyWhenTouchIsOffered) {
    Game& g = h.g;
    g.global.pause = 1, g.global.touchmode = 1;
    const int mx = static_cast<int>(440 * kScaleX), my = static_cast<int>(150 * kScaleY);
    g.global._vistouch = 1;
    const int with_mark = colour_at(draw_alone(), mx, my);
    g.global._vistouch = 0;
    EXPECT_EQ(colour_at(draw_alone(), mx, my), 16777215);  // the plain white box
    EXPECT_NE(with_mark, 16777215);
}

TEST_F(Overlay, SwitchingTheSideMovesPanelAndSettingsButtonOpposite) {
    Game& g = h.g;
    g.global.showmouse = 1;
    const int left_panel = colour_at(draw_alone(), 60, 250);
    // Reads the picture drawn on the line before, so it must come before mousepos changes and the
    // next drawing replaces it.
    const int right_button = colour_at(h.g.cv.screen(), 450, 390);
    g.global.mousepos = 1;
    const Bitmap& s = draw_alone();
    EXPECT_NE(left_panel, 0);
    EXPECT_NE(right_button, 0);
    EXPECT_EQ(colour_at(s, 60, 250), 0);
    EXPECT_NE(colour_at(s, 420, 250), 0);  // the panel, now bottom right
    EXPECT_NE(colour_at(s, 27, 390), 0);   // the settings button, now bottom left
}

TEST_F(Overlay, TheSettingsButtonStaysInTheBandBelowTheScreenAndAnswersWhereItShows) {
    Game& g = h.g;
    for (int side : {0, 1}) {
        g.global.mousepos = side;
        // The button's bounds are taken from the drawn pixels, so the presses below follow the
        // button wherever the side setting puts it.
        const test::PixelBox b = test::box_of_pixels_unlike(draw_alone(), 0);
        ASSERT_FALSE(b.empty()) << side;
        EXPECT_GE(b.y1, 360) << side;  // the screen's rows stay the screen's
        EXPECT_LE(b.y2, 419) << side;
        const int cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
        struct Press {
            const char* where;
            int x, y;
            int pause;
        };
        // The order matters, as pause carries over from press to press: the three misses leave it
        // 0, the top row opens the settings and the centre closes them, so the second side also
        // starts with them closed.
        const Press presses[] = {
            {.where = "the screen's last row above it", .x = cx, .y = 359, .pause = 0},
            {.where = "left of it", .x = b.x1 - 1, .y = cy, .pause = 0},
            {.where = "right of it", .x = b.x2 + 1, .y = cy, .pause = 0},
            {.where = "its top row", .x = cx, .y = b.y1, .pause = 1},
            {.where = "its centre", .x = cx, .y = cy, .pause = 0},  // again: closes the settings
        };
        for (const Press& p : presses) {
            // A button touching the canvas edge has no neighbour on that side; with x1 at 0, "left
            // of it" would be -1.
            if (p.x < 0 || p.x >= g.cv.screen().width()) continue;
            h.click(p.x, p.y);
            h.frame();
            EXPECT_EQ(g.global.pause, p.pause) << side << ": " << p.where;
        }
    }
}

TEST_F(Overlay, SettingsScreenSwitchesThePanelTouchModeAndKeyboard) {
    Game& g = h.g;
    tap_overlay(750, 554);  // the settings button
    ASSERT_EQ(g.global.pause, 1);
    tap_overlay(109, 125);  // mouse box
    EXPECT_EQ(g.global.showmouse, 1);
    tap_overlay(100, 226);  // "POSITION: ..."
    EXPECT_EQ(g.global.mousepos, 1);
    tap_overlay(360, 80);  // touch box
    EXPECT_EQ(g.global.touchmode, 1);
    tap_overlay(450, 160);  // the click-side mark in it
    EXPECT_EQ(g.global.touchclick, 1);
    EXPECT_EQ(g.global.touchmode, 1);
    tap_overlay(300, 400);  // nowhere: the screen keeps every press
    EXPECT_FALSE(called("fixed click"));
    // The keyboard closes the settings screen, so that it shows.
    tap_overlay(683, 125);
    EXPECT_EQ(g.global.showkb, 1);
    EXPECT_EQ(g.global.pause, 0);
}

TEST_F(Overlay, KeyboardTypesIntoTheFocusedFieldWithLatchingModifiers) {
    Game& g = h.g;
    g.global.showkb = 1;
    tap_key(PadKey::Shift);
    EXPECT_EQ(g.global.kbshift, 1);
    tap_char('b');
    // Shift has already been used up by the 'b', so this letter stays small: one tap of Shift
    // covers one character, whereas Caps stays on.
    tap_char('o');
    tap_char('b');
    tap_char('3');
    EXPECT_EQ(g.global._username, "Bob3");
    tap_key(PadKey::Shift);
    tap_char('3');  // "#" kept so it shows as itself
    EXPECT_EQ(g.global._username, "Bob3\\#");
    // One Backspace takes off the backslash and the "#" together, since they stand for a single
    // typed character; "Bob3" is left for the next keys.
    tap_key(PadKey::Backspace);
    tap_key(PadKey::Caps);
    tap_char('x');
    tap_char('1');  // Caps shifts letters only
    EXPECT_EQ(g.global._username, "Bob3X1");
    EXPECT_EQ(g.global.kbcaps, 1);
    tap_key(PadKey::Space);
    EXPECT_EQ(g.global._username, "Bob3X1 ");
    EXPECT_TRUE(called("key space"));
    EXPECT_FALSE(called("fixed click"));  // key taps never reach the screen below
}

TEST_F(Overlay, KeyboardKeysActAsKeysAndCtrlAltDeleteWorks) {
    Game& g = h.g;
    g.global.showkb = 1;
    tap_key(PadKey::Enter);
    tap_key(PadKey::Escape);
    tap_key(PadKey::Right);
    tap_key(PadKey::Up);
    // Put back to 0 so that the single Tab below must give 1, whatever the keys before it did to
    // the focus.
    g.tabIndex = 0;
    tap_key(PadKey::Tab);
    EXPECT_EQ(g.tabIndex, 1);
    tap_key(PadKey::Delete);  // alone it does nothing
    tap_key(PadKey::Ctrl);
    tap_key(PadKey::Alt);
    EXPECT_EQ(g.global.kbctrl + g.global.kbalt, 2);
    tap_key(PadKey::Delete);
    EXPECT_EQ(g.global.kbctrl + g.global.kbalt, 0);
    // Right is recorded as "next" and Up as "previous". The first Delete adds no entry, and the
    // second is reported as one combined key that also releases Ctrl and Alt.
    EXPECT_EQ(test::calls_of({"key"}), (std::vector<std::string>{"key enter", "key escape", "key next",
                                                                 "key previous", "key ctrl alt del"}));
}

TEST_F(Overlay, HeldKeyRepeats) {
    Game& g = h.g;
    g.global.showkb = 1;
    g.global._username = "abcdefghijkl";
    const SpecialKey& k = special_key(PadKey::Backspace);
    const int x = static_cast<int>((k.x + k.w / 2) * kScaleX);
    // press takes the pointer's position, whose tip lies 7 pixels lower, so 7 is taken off to put
    // the tip on the key.
    const int y = static_cast<int>((g.global.ykb + k.y + k.h / 2) * kScaleY) - 7;
    h.press(x, y);
    for (int i = 0; i < 30; ++i) h.hold(x, y);
    const size_t left = g.global._username.size();
    // The press itself removes one of the twelve letters, leaving 11; fewer than 11 proves a
    // repeat, and more than 0 shows that the repeats are slower than one a frame.
    EXPECT_LT(left, 11u);
    EXPECT_GT(left, 0u);
    h.move(x, y);  // released: no more repeats
    h.frames(10);
    EXPECT_EQ(g.global._username.size(), left);
}

TEST_F(Overlay, MousePanelMovesThePointerAndPressesWhereItIs) {
    Game& g = h.g;
    g.global.showmouse = 1;
    h.move(240, 100);
    const auto part = [](PanelPart p) {
        for (const PanelPartBox& b : kMousePanelParts)
            if (b.part == p) return b;
        return kMousePanelParts[0];
    };
    const PanelPartBox right = part(PanelPart::Right), button = part(PanelPart::LeftButton);
    // The part boxes are relative to the panel, whose corner is at -4, 354 on the overlay.
    tap_overlay(-4 + right.box.x1 + right.box.w() / 2.0, 354 + right.box.y1 + right.box.h() / 2.0);
    EXPECT_EQ(g.global._posX, 246);  // moved, not jumped to the panel
    EXPECT_EQ(g.global._posY, 100);
    h.frames(3);  // the device pointer still rests on the panel
    EXPECT_EQ(g.global._posX, 246);
    calls.clear();
    tap_overlay(-4 + button.box.x1 + button.box.w() / 2.0, 354 + button.box.y1 + button.box.h() / 2.0);
    EXPECT_TRUE(called("fixed click"));
    EXPECT_EQ(g.global._posX, 246);
    EXPECT_EQ(g.global._posY, 100);
}

TEST_F(Overlay, KeyboardIsMovedByItsMoveKeyAndPutDownByTheNextPress) {
    Game& g = h.g;
    g.global.showkb = 1;
    tap_key(PadKey::Move);
    ASSERT_EQ(g.global.movekb, 1);
    const SpecialKey& m = special_key(PadKey::Move);
    // Follows the pointer, keeping the Move key under it.
    h.click(static_cast<int>(std::lround((m.x + m.w / 2) * kScaleX)), static_cast<int>(std::lround((100 + m.y + m.h / 2) * kScaleY)));
    EXPECT_EQ(g.global.movekb, 0);
    // One view pixel spans about 1.7 overlay units across and 1.4 down, so rounding the press to a
    // pixel can shift the keyboard by a fraction of that; 2 allows for it.
    EXPECT_NEAR(g.global.ykb, 100, 2);
    EXPECT_NEAR(g.global.xkb, 0, 2);
    EXPECT_FALSE(called("fixed click"));
}

}  // namespace
}  // namespace rd
