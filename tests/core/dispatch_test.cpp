#include "core/dispatch.h"

#include <gtest/gtest.h>

#include <string>

#include "core/editions.h"
#include "core/hit_test.h"
#include "core/pointer.h"
#include "core/screens.h"
#include "core/screens/machine_table.h"
#include "core/typed_fields.h"
#include "ed95/shell/roles.h"
#include "nt4/desktop/roles.h"
#include "support/harness.h"
#include "support/recording_edition.h"
#include "xp/roles.h"

namespace rd {
namespace {

using test::called;
using test::calls;
using test::calls_of;

struct Dispatch : ::testing::Test {
    test::Harness h;
    EditionRoles roles = test::kRecordingEdition;
    void SetUp() override { calls.clear(); }
    void start(StartMode mode = StartMode::Boot) {
        h.start(roles, mode);
        calls.clear();
    }
};

const std::vector<std::string> kClickCalls{"fixed click", "desktop click", "after desktop click", "right click"};

TEST_F(Dispatch, LeftPressGoesToTheFixedScreensThenTheDesktopInTheDesktopPhase) {
    start();
    h.press(50, 50);
    EXPECT_EQ(calls_of(kClickCalls), (std::vector<std::string>{"fixed click", "desktop click", "after desktop click"}));
}

TEST_F(Dispatch, DesktopFirstEditionsCallTheirDispatcherBeforeTheFixedScreens) {
    roles.desktop_click_first = true;
    start();
    h.press(50, 50);
    EXPECT_EQ(calls_of(kClickCalls), (std::vector<std::string>{"desktop click", "after desktop click", "fixed click"}));
}

TEST_F(Dispatch, OutsideTheDesktopPhaseOnlyTheFixedScreensAnswer) {
    start(StartMode::Install);  // level 4
    h.press(50, 50);
    h.right(50, 50);
    EXPECT_EQ(calls_of(kClickCalls), std::vector<std::string>{"fixed click"});
}

TEST_F(Dispatch, APressBelongsToThePhaseItWasMadeIn) {
    // A fixed-screen press that moves on to the desktop does not also reach the desktop dispatcher.
    roles.fixed_click = [](Game& g) {
        g.global.level = 10;
        g.global._fileloader = 3;
    };
    start(StartMode::Install);
    h.press(50, 50);
    EXPECT_FALSE(called("desktop click"));
    h.press(50, 50);
    EXPECT_TRUE(called("desktop click"));
}

TEST_F(Dispatch, TouchTapsArePressesOnTheSideTheSwitchGives) {
    start();
    struct Case {
        int touchmode, touchclick;
        const char* expected;
    };
    for (const Case c : {Case{0, 0, "fixed click"}, Case{0, 1, "fixed click"}, Case{1, 0, "fixed click"},
                         Case{1, 1, "right click"}}) {
        h.g.global.touchmode = c.touchmode;
        h.g.global.touchclick = c.touchclick;
        calls.clear();
        h.tap(200, 100);
        const auto got = calls_of(kClickCalls);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.front(), c.expected) << c.touchmode << c.touchclick;
    }
}

TEST_F(Dispatch, NamedKeysReachTheEditionsKeyScripts) {
    start();
    for (Key k : {Key::Enter, Key::Escape, Key::Space, Key::Next, Key::Previous, Key::CtrlAltDel}) h.key(k);
    EXPECT_EQ(calls_of({"key"}), (std::vector<std::string>{"key enter", "key escape", "key space", "key next",
                                                           "key previous", "key ctrl alt del"}));
}

TEST_F(Dispatch, TabCyclesTheFocusAndMakesItTheEnterButton) {
    start();
    Game& g = h.g;
    g.tabLimit = 2;
    g.tabIndex = 1;
    h.key(Key::Tab);
    EXPECT_EQ(g.tabIndex, 2);
    EXPECT_EQ(g.tabChoise, 2);
    h.key(Key::Tab);  // from the last index back to the first
    EXPECT_EQ(g.tabIndex, 0);
    EXPECT_EQ(g.tabChoise, 0);
    g.tabIndex = -1;  // nothing focused yet
    h.key(Key::Tab);
    EXPECT_EQ(g.tabIndex, 0);

    g.tabLimit = -1;  // a screen without focusable controls
    g.tabIndex = -1;
    h.key(Key::Tab);
    EXPECT_EQ(g.tabIndex, -1);

    roles.tab_focus = false;  // editions without keyboard focus ignore Tab
    start();
    g.tabLimit = 3;
    g.tabIndex = 1;
    h.key(Key::Tab);
    EXPECT_EQ(g.tabIndex, 1);
}

TEST_F(Dispatch, ControllerScreensTakePressesAndKeysInsteadOfTheEdition) {
    start();
    h.g.global.level = -7;  // the restart screen
    h.press(50, 50);
    h.key(Key::Enter);
    h.type("abc");
    EXPECT_FALSE(called("fixed click"));
    EXPECT_FALSE(called("key"));
    EXPECT_FALSE(called("screen"));  // the controller draws its own screen
}

TEST_F(Dispatch, DragGrabOffsetIsTakenAtThePressThatPicksTheWindowUp) {
    roles.desktop_click = [](Game& g) { g.J31MOV = 4; };
    start();
    h.g.W31PX[4] = 30, h.g.W31PY[4] = 40;
    h.press(45, 47);
    EXPECT_EQ(h.g.pdright, 15);
    EXPECT_EQ(h.g.pddown, 7);
}

TEST_F(Dispatch, CalculatorKeyUnderThePointerGoesToTheEngineOnce) {
    start();
    Game& g = h.g;
    g.W31PX[14] = 16, g.W31PY[14] = 16;
    const CalculatorKey keys[] = {
        {.x = 49, .y = 95, .w = 27, .h = 17, .code = "7"},
        {.x = 169, .y = 120, .w = 27, .h = 17, .code = nullptr},  // "%" does nothing
    };
    g.calcdigit = "0";
    // The drawn key is 16+49..16+76 by 16+95..16+112; the pointer is 7 px above the tip.
    g.global._posX = 16 + 60, g.global._posY = 16 + 100 - 7;
    press_calculator_key(g, 14, keys);
    EXPECT_EQ(g.calcdigit, "7");
    g.global._posY = 16 + 110;  // in the key's bottom 7 px: misses it
    press_calculator_key(g, 14, keys);
    EXPECT_EQ(g.calcdigit, "7");
    g.global._posX = 16 + 180, g.global._posY = 16 + 125 - 7;
    press_calculator_key(g, 14, keys);
    EXPECT_EQ(g.calcdigit, "7");
}

// ---------------------------------------------------------------- typing

struct Typing : ::testing::Test {
    test::Harness h;
    EditionRoles nt4 = test::kRecordingEdition;
    EditionRoles win95 = test::kRecordingEdition;
    void SetUp() override {
        nt4.typed_fields = kNt4Roles.typed_fields;
        win95.typed_fields = kWin95Roles.typed_fields;
        h.start(nt4, StartMode::Install, "nt4");
        // NT 4.0 setup, the name page, its window active and the name field focused.
        Game& g = h.g;
        g.global.level = 7, g.global._fileloader = 5;
        g.JXPWactive = 0, g.tabIndex = 0, g.tabLimit = 3;
    }
};

TEST_F(Typing, CharactersGoToTheFocusedFieldOnly) {
    Game& g = h.g;
    h.type("Bob");
    g.tabIndex = 1;
    h.type("Acme");
    EXPECT_EQ(g.global._username, "Bob");
    EXPECT_EQ(g.global._usercompany, "Acme");
}

TEST_F(Typing, TypingWithNoFocusedFieldChangesNothing) {
    Game& g = h.g;
    struct Case {
        const char* what;
        void (*unfocus)(Game&);
    };
    for (const Case c : {Case{"no focus index", [](Game& g) { g.tabIndex = -1; }},
                         Case{"window not active", [](Game& g) { g.JXPWactive = -1; }},
                         Case{"no field on this page", [](Game& g) { g.global._fileloader = 6; }}}) {
        SetUp();
        c.unfocus(g);
        h.type("xyz");
        h.key(Key::Backspace);
        EXPECT_EQ(g.global._username, "") << c.what;
        EXPECT_EQ(g.global._usercompany, "") << c.what;
        EXPECT_EQ(g.global._userpc, "") << c.what;
        EXPECT_EQ(g.JNT4run, "") << c.what;
    }
}

TEST_F(Typing, BackspaceDeletesTheLastCharacterWholly) {
    Game& g = h.g;
    h.type("a\xc3\xa9#");  // a, e acute, number sign
    EXPECT_EQ(g.global._username, "a\xc3\xa9\\#");
    EXPECT_EQ(typed_length(g.global._username), 3);
    h.key(Key::Backspace);
    EXPECT_EQ(g.global._username, "a\xc3\xa9");
    h.key(Key::Backspace);
    EXPECT_EQ(g.global._username, "a");
    h.key(Key::Backspace);
    h.key(Key::Backspace);  // on an empty field: nothing
    EXPECT_EQ(g.global._username, "");
}

TEST_F(Typing, AnyBytesAtAllChangeOnlyTheFocusedFieldWithinItsLimit) {
    Game& g = h.g;
    // Invalid UTF-8, overlong forms, a surrogate, control characters and a
    // character no face of the game draws are all dropped.
    const std::string bytes = std::string("\xff\xfe\x01\x1b\t\r\n") + "A" + "\xc0\xaf" + "B" + "\xed\xa0\x80" +
                              "\xe4\xb8\xad" + "\x7f" + "\xc3";
    h.type(bytes);
    EXPECT_EQ(g.global._username, "AB");
    h.type(std::string(10000, 'x'));
    EXPECT_EQ(typed_length(g.global._username), 40);
    EXPECT_EQ(g.global._usercompany, "");
    EXPECT_EQ(g.global._userpc, "");
}

// Names in any script the stand-in face draws are kept whole; a character
// no face draws is refused where it is typed, so nothing kept goes unseen.
TEST_F(Typing, WhatSomeFaceDrawsIsKeptAndNothingElse) {
    Game& g = h.g;
    struct Case {
        const char* typed;
        const char* kept;
    };
    // clang-format off
    const Case cases[] = {
        {"Zo\xc3\xab \xc5\x81ukasz",    "Zo\xc3\xab \xc5\x81ukasz"},    // Zoë Łukasz
        {"\xc5\x9c \xce\xa9 \xd0\x96", "\xc5\x9c \xce\xa9 \xd0\x96"}, // Ŝ Ω Ж
        {"a\xe4\xb8\xad" "b",            "ab"},                           // a CJK character between
    };
    // clang-format on
    for (const Case& c : cases) {
        g.global._username.clear();
        h.type(c.typed);
        EXPECT_EQ(g.global._username, c.kept) << c.typed;
    }
}

TEST_F(Typing, AddressOctetsTakeThreeDigits) {
    Game& g = h.g;
    g.global._fileloader = 22;
    g.JXPWactive = 1;
    g.MULTIP[1].set(37.0);  // the TCP/IP Properties box
    g.tabIndex = 4, g.multipurposes2 = 1;
    g.JNT4IP[5] = "";
    h.type("2a5-51");
    EXPECT_EQ(g.JNT4IP[5], "255");
    g.JNT4vip2 = 3;  // a message box over it takes no typing
    h.key(Key::Backspace);
    EXPECT_EQ(g.JNT4IP[5], "255");
}

TEST_F(Typing, ARunBoxHoldingANumberTakesTextAndEnterRunsTheConsoleLine) {
    h.start(win95, StartMode::Boot);
    Game& g = h.g;
    g.JXPWactive = 15, g.W31MZ[15] = 0;
    h.type("ver");
    EXPECT_EQ(g.dost, "ver");
    h.key(Key::Enter);
    EXPECT_EQ(g.dost, "");
    EXPECT_NE(g.global.dosp.find("ver"), std::string::npos);
    EXPECT_TRUE(test::called("key enter"));  // the edition still hears Enter

    EditionRoles xp = test::kRecordingEdition;
    xp.typed_fields = kXpRoles.typed_fields;
    h.start(xp, StartMode::Boot, "xp");
    g.JXPWactive = 18;
    g.MULTIP[18].set(0.0);  // a sub-state entry that still holds a number
    h.type("calc");
    EXPECT_TRUE(g.MULTIP[18].equals(std::string("calc")));
}

TEST(EditionStart, NamesThatAreNotBuiltOrUnknownAreRefused) {
    test::Harness h;
    std::string error;
    for (const EditionSlot& e : h.g.catalogue) {
        if (e.roles) continue;
        EXPECT_FALSE(start_edition_by_name(h.g, e.name, StartMode::Install, error));
        EXPECT_EQ(error, "edition not built: " + std::string(e.name));
    }
    EXPECT_FALSE(start_edition_by_name(h.g, "me", StartMode::Boot, error));
    EXPECT_EQ(error, "unknown edition: me");
    EXPECT_EQ(h.g.global.level, kLevelPowerOn);
}

TEST(EditionStart, SetsOpsAndPhaseBeforeTheResetThenTheControllersTablesAndFirstStep) {
    test::Harness h;
    calls.clear();
    EditionRoles r = test::kRecordingEdition;
    r.screen_w = 800, r.screen_h = 600;
    r.after_reset = [](Game& g) { calls.push_back("after reset, step " + std::to_string(int(g.global._fileloader))); };
    r.install = {.level = 7, .first_step = [](Game& g) { g.global._fileloader = 2; }};
    h.g.global._fileloader = 5;
    h.g.JXPWactive = 3;
    h.start(r, StartMode::Install, "vista");
    EXPECT_EQ(h.g.ops, kOpsVista);  // the slot's code
    EXPECT_EQ(h.g.global.ops, kOpsVista);
    EXPECT_EQ(h.g.global.level, 7);
    EXPECT_EQ(h.g.JXPWactive, -1);            // reset
    EXPECT_EQ(calls, std::vector<std::string>{"after reset, step 0"});
    EXPECT_EQ(h.g.global._fileloader, 2);     // first step after it
    EXPECT_EQ(h.g.cv.screen().width(), 800);  // the screen follows the edition
    h.frame();
    EXPECT_EQ(h.g.cv.screen().height(), 700);  // the 800x600 screen and the band below it
}

}  // namespace
}  // namespace rd

namespace rd {
namespace {

// A press with the drawn pointer's tip on the visible centre of a control hits
// it, for every kind of control and the way its hit test compares.
TEST(HotSpot, APressOnTheVisibleCentreOfEveryKindOfControlHitsIt) {
    Game g(1);
    struct Kind {
        const char* what;
        int x, y, w, h;  // the control as drawn
        int drop;        // how its hit test moves the pointer
    };
    // clang-format off
    constexpr Kind kKinds[] = {
        {.what = "caption button",         .x = 400, .y = 3,   .w = 17,  .h = 17, .drop = kWindowDrop},
        {.what = "taskbar button",         .x = 60,  .y = 338, .w = 121, .h = 20, .drop = kWindowDrop},
        {.what = "menu row",               .x = 150, .y = 73,  .w = 170, .h = 17, .drop = kMenuDrop},
        {.what = "server caption button",  .x = 700, .y = 5,   .w = 16,  .h = 14, .drop = kServerDrop},
        {.what = "Vista caption button",   .x = 440, .y = 0,   .w = 26,  .h = 17, .drop = kVistaCaptionDrop},
        {.what = "fixed-screen button",    .x = 292, .y = 433, .w = 75,  .h = 23, .drop = 0},
        {.what = "desktop icon",           .x = 20,  .y = 58,  .w = 34,  .h = 42, .drop = 0},
    };
    // clang-format on
    for (const Kind& k : kKinds) {
        g.global._posX = k.x + k.w / 2;
        g.global._posY = k.y + k.h / 2 - kPointerTipDrop;  // the tip on the centre
        EXPECT_TRUE(hit_drawn(g, k.x, k.y, k.x + k.w, k.y + k.h, k.drop)) << k.what;
    }
    // For window controls the whole visible inside counts, and nothing outside it.
    const Kind& button = kKinds[0];
    for (int ty = button.y - 2; ty <= button.y + button.h + 2; ++ty) {
        g.global._posX = button.x + 8;
        g.global._posY = ty - kPointerTipDrop;
        const bool inside = ty > button.y && ty < button.y + button.h;
        EXPECT_EQ(hit_drawn(g, button.x, button.y, button.x + button.w, button.y + button.h), inside) << ty;
    }
}

}  // namespace
}  // namespace rd
