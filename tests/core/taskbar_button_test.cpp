// The taskbar button's shared steps: captions cut by the button's width, and
// the band's pending press carried out by each edition's buttons, at the
// last slot of the list and before it.
#include "core/taskbar_button.h"

#include <gtest/gtest.h>

#include "core/window_menu.h"
#include "platform/canvas.h"
#include "platform/utf8.h"
#include "ed95/shell/lifecycle.h"
#include "nt4/desktop/lifecycle.h"
#include "support/harness.h"
#include "support/start95.h"
#include "support/start_nt4.h"
#include "xp/shell/desktop_xp.h"
#include "xp/shell/lifecycle.h"

namespace rd::test {
namespace {

struct CutCase {
    int width;
    const char* title;
    const char* shown;
};

class CaptionCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(CaptionCut, TitlesAreCutByButtonWidth) {
    EXPECT_EQ(taskbar_caption(GetParam().title, GetParam().width), GetParam().shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Widths, CaptionCut, ::testing::Values(
    CutCase{121, "Exploring - (C:) ab",  "Exploring - (C:) ..."},  // 19 characters
    CutCase{121, "Exploring - (C:) a",   "Exploring - (C:) a"},    // 18 shows whole
    CutCase{101, "Inbox Setup Wizard",   "Inbox Setup W..."},
    CutCase{101, "Control Panel",        "Control Panel"},
    CutCase{84,  "My Computer",          "My Comput..."},
    CutCase{67,  "Printers",             "Print..."},
    CutCase{67,  "(C:)",                 "(C:)"},
    CutCase{50,  "Calculator",           "Ca..."},
    CutCase{50,  "Run",                  "Run"},
    CutCase{121, " ",                    " "}));
// clang-format on


TEST(TaskbarCaption, LongTitlesAreCutByTheButtonsWidth) {
    struct Case { const char* title; int width; const char* shown; };
    // clang-format off
    const Case cases[] = {
        {"Windows Media Player 9 Series", 121, "Windows Media Pla..."},
        {"Windows Media Player 9 Series", 101, "Windows Media..."},
        {"Windows Media Player 9 Series", 84,  "Windows M..."},
        {"Windows Media Player 9 Series", 67,  "Windo..."},
        {"Windows Media Player 9 Series", 50,  "Wi..."},
        {"Calculator",                    84,  "Calculator"},
        {"Calculator",                    67,  "Calcu..."},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(taskbar_caption(c.title, c.width), c.shown) << c.title << "/" << c.width;
}

// Wide glyphs in a bold face overrun the characters a width allows: the
// caption is then cut between whole characters, and what shows ends inside
// the button's face. Captions that fit stay as the width's cut gives them.
TEST(TaskbarCaption, WhatIsDrawnEndsInsideTheRoomBetweenWholeCharacters) {
    Harness h;
    Canvas& cv = h.g.cv;
    int overrun = 0;  // captions the width's cut alone would let run past the face
    const char* titles[] = {"WWWWWWWWWWWWWWWWWWWW", "Document - WordPad", "Wordpad", "Calculator", "Zo\u00eb \u0141ukasz"};
    for (const char* font : {"sans7", "sans7b"})
        for (const int width : {121, 101, 84, 67, 50, 30})
            for (const std::string_view title : titles) {
                cv.set_font(font);
                const int room = width - 2 - 20;  // the face's edge, the icon before the text
                const std::string shown = fitted_taskbar_caption(cv, title, width, room);
                const std::string cut = taskbar_caption(title, width);
                SCOPED_TRACE(std::string(font) + " " + std::to_string(width) + " " + std::string(title));
                if (cv.text_width(cut) <= room) {
                    EXPECT_EQ(shown, cut);
                    continue;
                }
                ++overrun;
                EXPECT_LE(cv.text_width(shown), room);
                if (cv.text_width("...") > room) {
                    EXPECT_EQ(shown, "");  // an icon-wide button shows its icon alone
                    continue;
                }
                ASSERT_TRUE(shown.ends_with("..."));
                const std::string_view kept = std::string_view(shown).substr(0, shown.size() - 3);
                EXPECT_TRUE(title.starts_with(kept));
                EXPECT_LT(kept.size(), cut.ends_with("...") ? cut.size() - 3 : cut.size());
                // One character more would not have fitted.
                size_t next = kept.size();
                next_code_point(title, next);
                EXPECT_GT(cv.text_width(std::string(title.substr(0, next)) + "..."), room);
            }
    EXPECT_GT(overrun, 0);
}

// Each edition's desktop, one window open, and the button painter called for
// it in a slot the test chooses.
struct Edition {
    const char* name;
    void (*reach)(Harness& h);
    void (*open)(Game& g, int w);
    int window;
    int taskbar_menu_rise;  // how far above the pointer the taskbar menu opens
};
// clang-format off
const Edition kEditions[] = {
    {.name = "95",  .reach = boot_95_desktop,  .open = J95PROGOPENER,  .window = 2,  .taskbar_menu_rise = 90},
    {.name = "nt4", .reach = boot_nt4_desktop, .open = JNT4PROGOPENER, .window = 20, .taskbar_menu_rise = 130},
    {.name = "xp",  .reach = [](Harness& h) { ASSERT_TRUE(reach_xp_desktop(h)); },
                    .open = JXPPROGOPENER,  .window = 12, .taskbar_menu_rise = 117},
};
// clang-format on

struct PendingCase {
    const char* what;
    int slot;
    int next;          // J31pmain[slot + 1]
    int press;         // JXPClicktskb before the draw
    int pending_after;
    int menu_after;    // JXPOPENMENU
};
constexpr int kLastSlot = kListCapacity - 1;
constexpr int kStale = 7;  // an entry past the list's end that no slot shows
// clang-format off
constexpr PendingCase kPendingCases[] = {
    {"right press, last slot, stale entry past the list", kLastSlot,     kStale, kRightTaskbarPress, kNoTaskbarPress,    kTaskbarMenu},
    {"left press, last slot, stale entry past the list",  kLastSlot,     kStale, kLeftTaskbarPress,  kNoTaskbarPress,    0},
    {"right press, the next slot used",                   kLastSlot - 1, 6,      kRightTaskbarPress, kRightTaskbarPress, 0},
    {"left press, the next slot used",                    kLastSlot - 1, 6,      kLeftTaskbarPress,  kLeftTaskbarPress,  0},
    {"right press, the next slot empty",                  kLastSlot - 1, -1,     kRightTaskbarPress, kNoTaskbarPress,    kTaskbarMenu},
};
// clang-format on

TEST(TaskbarPress, APressBesideTheButtonsIsTakenByTheLastSlotOfEveryEdition) {
    constexpr int kPointerX = 3, kPointerY = 300;  // on no button
    for (const Edition& e : kEditions) {
        for (const PendingCase& c : kPendingCases) {
            SCOPED_TRACE(std::string(e.name) + ": " + c.what);
            Harness h;
            e.reach(h);
            Game& g = h.g;
            e.open(g, e.window);
            g.J31pmain[c.slot + 1] = c.next;
            g.JXPOPENMENU = 0;
            g.JXPClicktskb = c.press;
            g.global._posX = kPointerX;
            g.global._posY = kPointerY;
            const TaskbarLayout& t = g.edition->taskbar;
            g.edition->taskbar_button(g, e.window, t.x + 200, t.y, 67, t.height, c.slot);
            EXPECT_EQ(g.JXPClicktskb, c.pending_after);
            EXPECT_EQ(g.JXPOPENMENU, c.menu_after);
            if (c.menu_after == kTaskbarMenu) {
                EXPECT_EQ(g.JXPMWinY, kPointerY - e.taskbar_menu_rise);
            }
            EXPECT_EQ(g.W31MZ[e.window], 0);  // a left press that hit no button leaves the window shown
        }
    }
}

}  // namespace
}  // namespace rd::test
