// The Start rows (commands, counted rows, shared borders, the gap between
// rows) and the first-run pages (the page graph, the names it needs, the
// pictures and backgrounds, the step clock), and the Start button.
#include "vista/shell/fixed_screen_click.h"

#include "vista/shell/start_menu.h"
#include "vista/shell/vista_desktop.h"

namespace rd::test {
namespace {

using VistaStartRows = VistaDesktop;
using List = std::vector<int>;

// A row either opens its window and closes the menu, or adds one to errorblue and leaves the menu
// open with no window listed.
TEST_F(VistaStartRows, EachRowOpensItsWindowOrIsCounted) {
    struct Case {
        int x, y;
        int opened;  // -1: counted, the menu stays open
    };
    // clang-format off
    const Case cases[] = {
        {80, 30, 54}, {80, 55, -1}, {80, 80, 1}, {80, 100, 34}, {80, 120, -1}, {80, 230, -1},
        {200, 70, 58}, {200, 90, 11}, {200, 110, 12}, {200, 125, 14}, {200, 150, 55},
        {200, 170, -1}, {200, 190, 0}, {200, 210, 43}, {200, 230, -1}, {200, 260, 36}, {200, 280, -1}, {200, 300, -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Set up again for each row, since an opened window or a raised count would carry over
        // into the next case.
        SetUp();
        g.global._program = 1;
        press(c.x, c.y);
        if (c.opened < 0) {
            EXPECT_EQ((List{g.errorblue, g.global._program}), (List{1, 1})) << c.x << "," << c.y;
            EXPECT_TRUE(listed().empty());
        } else {
            EXPECT_EQ(g.JXPWactive, c.opened) << c.x << "," << c.y;
            EXPECT_EQ(g.global._program, 0);
        }
    }
}

// A miss differs from a counted row only in errorblue, which must stay 0 here. The points cover
// gaps within both columns, the space between the columns at x 160 and the left edge at x 7.
TEST_F(VistaStartRows, BetweenRowsNothingHappens) {
    for (const auto& [x, y] : {std::pair{200, 160}, std::pair{200, 79}, std::pair{200, 98}, std::pair{200, 184},
                               std::pair{200, 245}, std::pair{80, 68}, std::pair{160, 100}, std::pair{7, 30}}) {
        SetUp();
        g.global._program = 1;
        press(x, y);
        EXPECT_EQ((List{g.errorblue, g.global._program}), (List{0, 1})) << x << "," << y;
        EXPECT_TRUE(listed().empty());
    }
}

TEST_F(VistaStartRows, NoRowAnswersWhileTheMenuIsClosed) {
    press(200, 190);
    EXPECT_TRUE(listed().empty());
    g.ops = 8;
    g.global._program = 1;
    // The pointer is still on the "Computer" row from the press above, and the menu is now open,
    // so only the value of ops keeps the row from answering.
    JVIOLDCLICK(g);
    EXPECT_TRUE(listed().empty()) << "nor outside the edition";
}

TEST_F(VistaStartRows, TheStartButtonOpensAndClosesTheMenu) {
    press(20, 350);
    EXPECT_EQ(g.global._program, 1);
    press(20, 350);
    EXPECT_EQ(g.global._program, 0);
    // The menu is closed at this point, so the 0 below means that the press did not open it.
    press(60, 350);  // the band, beside the button
    EXPECT_EQ(g.global._program, 0);
}

// Starts each test on page 2 of the first run, with the page number kept in _fileloader.
struct VistaFirstRun : VistaDesktop {
    void SetUp() override {
        VistaDesktop::SetUp();
        g.global.level = kFirstRunLevelVista;
        g.global._fileloader = 2;
    }
    void on_page(int page) { g.global._fileloader = page; }
    int page() const { return static_cast<int>(g.global._fileloader); }
    // Calls the click handler directly, so the first-run pages are tested without the rest of the
    // desktop's press handling.
    void click(int x, int y) {
        point(x, y);
        JVIOLDCLICK(g);
    }
};

// The same two points serve for every page. Pages 4 and 6 do not answer the Next point; they move
// forward by a press on one of their rows.
constexpr int kNextX = 390, kNextY = 307, kBackX = 70, kBackY = 45;

TEST_F(VistaFirstRun, ThePageGraph) {
    struct Case {
        int from;
        int x, y;
        int to;
    };
    // clang-format off
    const Case cases[] = {
        {3, kBackX, kBackY, 2}, {3, kNextX, kNextY, 4},
        {4, 200, 110, 5}, {4, 200, 150, 5}, {4, 200, 200, 5}, {4, kNextX, kNextY, 4}, {4, kBackX, kBackY, 4},
        {5, kBackX, kBackY, 4}, {5, kNextX, kNextY, 6},
        {6, kBackX, kBackY, 5}, {6, 200, 140, 7}, {6, 200, 190, 7}, {6, 200, 230, 7}, {6, kNextX, kNextY, 6},
        {7, kBackX, kBackY, 6}, {7, kNextX, kNextY, 8},
        {2, kBackX, kBackY, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        // Both names are filled in because the Next buttons of pages 2 and 3 refuse to move
        // without them.
        g.global._username = "Android";
        g.global._userpc = "Android-PC";
        on_page(c.from);
        // 40 is a marker: from page 3, Back leads to page 2 and restarts the clock, while Next on
        // page 4 changes nothing and leaves 40 in place.
        g.global._bios_time = 40;
        click(c.x, c.y);
        EXPECT_EQ(page(), c.to) << c.from << " " << c.x << "," << c.y;
        EXPECT_EQ(g.global._bios_time, c.to == c.from ? 40 : kFirstRunClock) << c.from;
    }
}

TEST_F(VistaFirstRun, TheNamesTheNextButtonsNeed) {
    click(kNextX, kNextY);
    EXPECT_EQ(page(), 2) << "no user name";
    g.global._username = "Android";
    // A field still being typed in must be released when the page is left.
    g.global._writingin = 1;
    click(kNextX, kNextY);
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(g.global._userpc, "Android-PC");
    EXPECT_EQ(g.global._writingin, 0);
    // Emptying the computer name after it was filled in shows that page 3 checks it at the press.
    g.global._userpc = "";
    click(kNextX, kNextY);
    EXPECT_EQ(page(), 3) << "no computer name";
    click(kBackX, kBackY);
    // Going back and changing the user name must replace the computer name, even though page 2 had
    // already built one.
    g.global._username = "Ann";
    click(kNextX, kNextY);
    EXPECT_EQ(g.global._userpc, "Ann-PC") << "built afresh";
    EXPECT_EQ(g.vistabg, -1);
    click(kNextX, kNextY);
    EXPECT_EQ(page(), 4) << "without a background chosen";
}

TEST_F(VistaFirstRun, FieldsPicturesAndBackgrounds) {
    click(250, 167);
    EXPECT_EQ(g.global._writingin, 1);
    // A press outside the name field ends the typing.
    click(250, 140);
    EXPECT_EQ(g.global._writingin, 0);
    // The pictures' areas do not simply follow one another: 304 and 305 still give picture 7,
    // while 306 gives 6 and 290 gives 5.
    for (const auto& [x, av] : {std::pair{100, 0}, std::pair{360, 7}, std::pair{304, 7}, std::pair{305, 7},
                                std::pair{306, 6}, std::pair{290, 5}}) {
        click(x, 250);
        EXPECT_EQ(g.userav, av) << x;
    }
    on_page(3);
    // 136 still belongs to the first background. Background numbers start at 0, so they stay
    // distinct from the -1 for none chosen.
    for (const auto& [x, bg] : {std::pair{100, 0}, std::pair{136, 0}, std::pair{160, 1}, std::pair{380, 5}}) {
        click(x, 220);
        EXPECT_EQ(g.vistabg, bg) << x;
    }
}

}  // namespace
}  // namespace rd::test
