// The NT 4.0 accessories as their windows show them: their pictures in
// place, their push buttons pressed where they are drawn (each takes the
// focus and does nothing else), Telnet's cursor only while it is active, and
// Chat's field, which shows what has the focus and keeps nothing typed.
#include "nt4/programs/scenes.h"

#include <gtest/gtest.h>

#include "nt4/desktop/desktop_nt4.h"
#include "nt4/look/look_nt4.h"
#include "nt4/programs/documents.h"

namespace rd::test {
namespace {

constexpr int kCharacterMap = 16, kPackager = 21, kDialer = 23, kTelnet = 24, kChat = 15, kNotepad = 20;

struct ScenesNt4 : DesktopNt4 {
    // Opens w past any splash and draws it.
    void show(int w) {
        JNT4PROGOPENER(g, w);
        g.MULTIP[w].set(1.0);
        h.frames(2);
    }
    // Closes every open window, for the next case.
    void close_all() {
        for (const int w : listed()) JNT4PROGCLOSER(g, w, kClose);
        h.frame();
    }
};

// The Start menu, Programs, then Accessories, by pointer.
void to_accessories(Harness& h) {
    h.frame();
    h.click(28, 587);
    h.move(80, 348);
    h.frame();
    h.move(250, 345);
    h.frame();
}

// Programs, then Accessories, then the row pressed where it is drawn: the
// rows are 22 px apart from 5 px below the menu's top.
TEST_F(ScenesNt4, EachAccessoryOpensFromItsStartMenuRow) {
    struct Case {
        int row;
        int w;
    };
    const Case cases[] = {{4, 16}, {5, 15}, {6, 18}, {8, 17}, {9, 19}, {10, 20},
                          {11, 21}, {12, 22}, {13, 23}, {14, 24}, {15, 25}};
    for (const Case& c : cases) {
        to_accessories(h);
        ASSERT_EQ(g.JXPOPENMENU2, 900);
        const int y = g.mposy + 5 + 22 * c.row + 11;
        h.move(g.mposx + 60, y);
        h.frame();
        h.press(g.mposx + 60, y);
        EXPECT_EQ(g.JXPWactive, c.w) << c.row;
        EXPECT_EQ(g.global._program, 0) << c.row;
        close_all();
    }
}

// The same through Games and Multimedia, a level further down.
TEST_F(ScenesNt4, EachGameAndPlayerOpensFromItsCascadesRow) {
    struct Case {
        int cascade, row;
        int w;
    };
    const Case cases[] = {{0, 0, 26}, {0, 2, 13}, {2, 0, 27}, {2, 1, 28}, {2, 2, 29}, {2, 3, 30}};
    for (const Case& c : cases) {
        to_accessories(h);
        const auto row_y = [this](int row) { return g.mposy + 5 + 22 * row + 11; };
        h.move(g.mposx + 60, row_y(c.cascade));
        h.frame();
        ASSERT_GT(g.JXPOPENMENU3, 0) << c.w;
        h.move(g.mposx + 60, row_y(c.row));
        h.frame();
        h.press(g.mposx + 60, row_y(c.row));
        EXPECT_EQ(g.W31MZ[c.w], 0) << c.w;
        close_all();
    }
}

TEST_F(ScenesNt4, EachPictureStandsInItsPlace) {
    struct Case {
        int w;
        const char* sprite;
        int frame, x, y;  // from the window's corner
    };
    const Case cases[] = {
        {13, "JNT4pinballbck1",   0, 3,   41},
        {15, "JNT4chat1",         0, 12,  46},
        {18, "JNT4clipboard1",    0, 12,  46},
        {18, "JNT4clipboardbar1", 0, 4,   363},  // both child windows as bars
        {18, "JNT4clipboardbar1", 2, 164, 363},
        {19, "JNT4imagingbar1",   0, 2,   44},
        {22, "JNT4paint1",        0, 2,   42},
        {25, "JNT4wordpadt1",     0, 2,   44},
        {25, "JNT4wordpadr1",     0, 17,  104},
        {26, "JNT4freecell1",     0, 301, 60},
        {26, "JNT4cardplace1",    0, 4,   42},
        {26, "JNT4cardplace1",    0, 565, 42},
        {27, "JNT4cdplayer1",     0, 2,   42},
        {28, "JNT4mediaplayer1",  0, 2,   42},
        {29, "JNT4soundrec1",     0, 2,   40},
    };
    for (const Case& c : cases) {
        JNT4PROGOPENER(g, c.w);
        g.MULTIP[c.w].set(1.0);
        h.frames(2);
        EXPECT_TRUE(sprite_shows(g, c.sprite, c.frame, g.W31PX[c.w] + c.x, g.W31PY[c.w] + c.y))
            << c.w << " " << c.sprite;
        close_all();
    }
}

TEST_F(ScenesNt4, EachPushButtonTakesTheFocusWhereItIsDrawnAndDoesNothingElse) {
    struct Case {
        const char* control;
        int w;
        int x, y;   // its middle, from the window's corner
        int focus;  // tabIndex after the press; -1: not taken (greyed)
    };
    const Case cases[] = {
        {"Character Map: Next",        kCharacterMap, 255, 36,  0},
        {"Character Map: Previous",    kCharacterMap, 255, 62,  -1},
        {"Character Map: Select",      kCharacterMap, 322, 64,  2},
        {"Character Map: Copy",        kCharacterMap, 384, 64,  -1},
        {"Character Map: Help",        kCharacterMap, 445, 64,  4},
        {"Character Map: Close",       kCharacterMap, 507, 64,  5},
        {"Object Packager: Insert Icon", kPackager,   146, 53,  0},
        {"Phone Dialer: Dial",         kDialer,       81,  114, 0},
        {"Phone Dialer: speed dial 1", kDialer,       226, 86,  1},
        {"Phone Dialer: speed dial 8", kDialer,       226, 280, 8},
        {"Phone Dialer: key 1",        kDialer,       41,  158, 9},
        {"Phone Dialer: key 5",        kDialer,       80,  197, 13},
        {"Phone Dialer: key #",        kDialer,       119, 275, 20},
    };
    for (const Case& c : cases) {
        JNT4PROGOPENER(g, c.w);
        h.frames(2);
        g.tabIndex = -1;
        h.click(g.W31PX[c.w] + c.x, g.W31PY[c.w] + c.y);
        EXPECT_EQ(g.tabIndex, c.focus) << c.control;
        EXPECT_EQ(g.JXPWactive, c.w) << c.control;
        EXPECT_EQ(listed_windows(g.PROGACTIVITY), std::vector<int>{c.w}) << c.control;
        close_all();
    }
}

TEST_F(ScenesNt4, TelnetShowsItsCursorOnlyWhileActive) {
    show(kTelnet);
    const int x = g.W31PX[kTelnet] + 8, y = g.W31PY[kTelnet] + 50;
    EXPECT_EQ(colour(x, y), look_nt4::kBlack);
    g.JXPWactive = -1;
    h.frame();
    EXPECT_EQ(colour(x, y), look_nt4::kWhite);
}

TEST_F(ScenesNt4, ChatsFieldTakesTheFocusAsOnePartAndKeepsNothingTyped) {
    show(kChat);
    g.curdetect = "unchanged";
    h.frame();
    EXPECT_EQ(g.curdetect, "unchanged");  // the focus is elsewhere
    g.tabIndex = 3;
    g.multipurposes2 = -1;
    h.frame();
    EXPECT_EQ(g.curdetect, "");
    h.type("dir c:\\ & del *.*");
    h.frames(2);
    EXPECT_EQ(g.curdetect, "");
    EXPECT_EQ(listed(), std::vector<int>{kChat});
}

TEST_F(ScenesNt4, NotepadOpensEmptyAndKeepsNothingTyped) {
    show(kNotepad);
    h.type("hello");
    h.frame();
    // The text area is white from its corner to its scroll bars.
    for (int x = g.W31PX[kNotepad] + 8; x < right(kNotepad) - 24; x += 7)
        ASSERT_EQ(colour(x, g.W31PY[kNotepad] + 50), look_nt4::kWhite) << x;
}

}  // namespace
}  // namespace rd::test
