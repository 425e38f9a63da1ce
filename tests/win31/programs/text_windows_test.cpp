/*
 * Checks what Write, Notepad and Terminal draw and how typed keys reach their documents. Typing
 * goes to the active window's text, so a test first opens an icon and then types. Carets are found
 * by painting the same window twice with only g.inp changed, since the pixels that differ are the
 * caret and whatever it pushes along. Write has one window and one text for both the Read Me and
 * its own document, and the last test covers when that text is kept.
 */
#include "win31/programs/text_windows.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/reset.h"
#include "core/typed_fields.h"
#include "support/pixels.h"
#include "support/screen_checks.h"
#include "win31/roles.h"
#include "win31/windows/read_me.h"
#include "win31/windows/window_operations.h"

namespace rd {
namespace {

using test::box_of_differences;
using test::sprite_shows;

constexpr int kBackdrop = 255;

struct Win31TextWindows : ::testing::Test {
    Game g{1};
    void SetUp() override {
        resetvar(g, 0);
        g.edition = &kWin31Roles;
        g.cv.resize_screen(480, 360);
        g.cv.clear(kBackdrop);
    }
    // Clears the screen first, so nothing from the drawing before can hide a difference or add
    // one. A caller may ignore the result and look at the screen instead.
    Bitmap drawn(void (*paint)(Game&)) {
        g.cv.clear(kBackdrop);
        paint(g);
        return g.cv.screen();
    }
    void open_read_me() { exec_J31(g, 1, 8); }
    void open_write() { exec_J31(g, 2, 1); }
};

TEST_F(Win31TextWindows, TheCaretAndEndMarkFollowTheReadMesLastWord) {
    open_read_me();
    g.inp = "";
    const Bitmap without = drawn(paint_write31);
    g.inp = "|";
    const Bitmap with = drawn(paint_write31);
    // The caret pushes the end mark on: what changes starts right after
    // "command." on the twentieth line and stays on it.
    g.cv.set_font("sans8b");
    // In drawn text a # breaks the line, so two lines less one line gives the distance from one
    // line to the next.
    const int line = g.cv.text_height("A#A") - g.cv.text_height("A");
    const test::PixelBox changed = box_of_differences(without, with);
    // 3 is the window's left edge and 7 the text's inset; the window's top is 0 and its text
    // starts 35 below. The twentieth line therefore starts at 35 + 19 * line.
    EXPECT_GE(changed.x1, 3 + 7 + g.cv.text_width("command.") - 1);
    EXPECT_LE(changed.x1, 3 + 7 + g.cv.text_width("command.") + 2);
    EXPECT_GE(changed.y1, 0 + 35 + 19 * line);
    EXPECT_LT(changed.y2, 0 + 35 + 20 * line);
}

TEST_F(Win31TextWindows, TypingGoesToTheActiveDocumentAndAHashBreaksNoLine) {
    exec_J31(g, 2, 4);  // Notepad
    type_text(g, "ab");
    type_enter(g);
    type_text(g, "#");
    // Enter is stored as a bare #, so a typed # gets a backslash before it to keep the two apart.
    EXPECT_EQ(g.J31NTP, "ab#\\#");
    // Each backspace takes one typed character, and the escaped hash goes as a pair: ab#\#, then
    // ab#, ab, a and nothing. The fifth finds the text empty and must leave it so.
    type_backspace(g);
    type_backspace(g);
    type_backspace(g);
    type_backspace(g);
    type_backspace(g);  // one more than it holds
    EXPECT_EQ(g.J31NTP, "");
    const std::string long_text(kDocumentChars + 5, 'x');
    type_text(g, long_text);
    // Characters past kDocumentChars are dropped and the earlier ones kept, so the last 5 are
    // lost.
    EXPECT_EQ(g.J31NTP, long_text.substr(0, kDocumentChars));

    exec_J31(g, 2, 3);  // Terminal: typing shows nowhere
    type_text(g, "dial");
    EXPECT_EQ(g.J31NTP, long_text.substr(0, kDocumentChars));
    EXPECT_EQ(g.J31WRT, "");
}

TEST_F(Win31TextWindows, AnEmptyNotepadShowsOnlyItsCaretAtItsTextsCorner) {
    exec_J31(g, 2, 4);
    g.inp = "";
    const Bitmap without = drawn(paint_notepad31);
    g.inp = "|";
    const Bitmap with = drawn(paint_notepad31);
    const test::PixelBox caret = box_of_differences(without, with);
    // The window's corner is (21, 16), and adding the inset of 7 and 35 puts the text at (28, 51).
    EXPECT_GE(caret.x1, 21 + 7);
    EXPECT_LE(caret.x1, 21 + 9);
    EXPECT_GE(caret.y1, 16 + 35);
    EXPECT_LE(caret.y2, 16 + 35 + 14);
}

TEST_F(Win31TextWindows, TerminalsCursorBlinksWithTheCaret) {
    exec_J31(g, 2, 3);
    // Only a g.inp of exactly "|" gives frame 0; an empty one and any other text give frame 1.
    for (const auto& [inp, frame] : {std::pair{"|", 0}, {"", 1}, {"x", 1}}) {
        g.inp = inp;
        drawn(paint_terminal31);
        EXPECT_TRUE(sprite_shows(g, "J31TerminalInput", frame, 32 + 7, 34 + 35)) << inp;
    }
}

// Opening the icon of the document Write holds, while it is shown or on the
// desktop, brings it back; an opening of the other kind replaces it.
TEST_F(Win31TextWindows, ReopeningWritesDocumentKeepsWhatWasTyped) {
    enum class Before { Shown, Minimised, Closed };
    // clang-format off
    constexpr struct { bool read_me_first; Before before; bool read_me_again; bool kept; } kCases[] = {
        {true,  Before::Shown,     true,  true},
        {true,  Before::Minimised, true,  true},
        {true,  Before::Closed,    true,  false},
        {false, Before::Shown,     false, true},
        {false, Before::Minimised, false, true},
        {true,  Before::Shown,     false, false},
        {false, Before::Minimised, true,  false},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.read_me_first << static_cast<int>(c.before) << c.read_me_again);
        // Starts each case afresh, since the window, its text and its desktop slot would carry
        // over.
        resetvar(g, 0);
        g.edition = &kWin31Roles;
        c.read_me_first ? open_read_me() : open_write();
        const std::string typed = std::string(c.read_me_first ? kReadMe31 : "") + "word";
        type_text(g, "word");
        ASSERT_EQ(g.J31WRT, typed);
        g.W31PX[18] = 100;  // dragged away
        // W31MZ is 1 for a minimised and for a closed window alike. What tells them apart is the
        // desktop icon that chkdesktop gives the minimised one, and with it whether the text
        // survives.
        if (c.before != Before::Shown) g.W31MZ[18] = 1;
        if (c.before == Before::Minimised) chkdesktop(g, 18);
        c.read_me_again ? open_read_me() : open_write();
        // When the text is not kept it is the fresh document's: the Read Me's own words, or
        // nothing for Write.
        EXPECT_EQ(g.J31WRT, c.kept ? typed : std::string(c.read_me_again ? kReadMe31 : ""));
        EXPECT_EQ(g.J31WRR, c.read_me_again ? 1 : 0);
        // The window returns to its opening place even when the typed text is kept.
        EXPECT_EQ(g.W31PX[18], 3);
        EXPECT_EQ(g.W31MZ[18], 0);
    }
}

}  // namespace
}  // namespace rd
