// The Windows folder's list pages and the Find window's dates.
#include <gtest/gtest.h>

#include <string>

#include "ed95/windows/find_and_movie.h"
#include "ed95/windows/folders/windows_folder_list.h"
#include "support/pixels.h"
#include "../shell/desktop95.h"

namespace rd::test {
namespace {

constexpr int kWindowsFolder = 30;

TEST(WindowsFolderList, ThreePagesOfFortyFiveEntriesRowByRow) {
    struct Case {
        int page;
        const char* first;
        const char* row_one_last;  // the third column of the first row
        const char* last;
    };
    for (const Case& c : {Case{0, "Command", "Desktop", "Filexfer"}, Case{1, "Fontview", "Notepad", "Qfecheck"},
                          Case{2, "Qtw", "Wavemix", "Write"}}) {
        SCOPED_TRACE(c.page);
        const auto page = windows_folder_page(c.page);
        ASSERT_EQ(page.size(), 45u);
        EXPECT_EQ(page[0].name, c.first);
        EXPECT_EQ(page[2].name, c.row_one_last);
        EXPECT_EQ(page[44].name, c.last);
    }
    // The same name twice on a page, each with its own icon.
    const auto page0 = windows_folder_page(0);
    EXPECT_EQ(page0[0].name, page0[31].name);  // "Command": a folder, then a program
    EXPECT_NE(page0[0].icon, page0[31].icon);
    for (int page : {-1, 3, 100}) EXPECT_TRUE(windows_folder_page(page).empty());
}

struct WindowsFolder : Desktop95 {
    void SetUp() override {
        Desktop95::SetUp();
        open(kWindowsFolder);
        h.move(470, 5);
        h.frames(30);
    }
    int pixel(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
    // Halfway down the left edge of a thumb at dx: a button's light edge there
    // is neither the track nor the face of a thumb that covers dx.
    int thumb_edge(int dx) const {
        return pixel(g.W31PX[kWindowsFolder] + dx, g.W31PY[kWindowsFolder] + g.W31SY[kWindowsFolder] - 34 + 6);
    }
};

TEST_F(WindowsFolder, EachPageShowsItsEntriesAndItsThumbPlace) {
    const int sx = g.W31SX[kWindowsFolder];
    const int light = thumb_edge(19);
    struct Case {
        int page, thumb_dx;
    };
    for (const Case& c : {Case{0, 19}, Case{1, 120}, Case{2, sx - 139}}) {
        SCOPED_TRACE(c.page);
        g.MULTIP2[kWindowsFolder].set(static_cast<double>(c.page));
        h.frame();
        const auto entries = windows_folder_page(c.page);
        for (int row : {0, 7, 14})
            for (int column = 0; column < 3; ++column) {
                const ListEntry& e = entries[static_cast<size_t>(row * 3 + column)];
                EXPECT_TRUE(shows("J95window_baricon1", e.icon, g.W31PX[kWindowsFolder] + 6 + 122 * column,
                                  g.W31PY[kWindowsFolder] + 37 + 17 * row));
            }
        for (int dx : {19, 120, sx - 139}) EXPECT_EQ(thumb_edge(dx) == light, dx == c.thumb_dx) << "thumb at " << dx;
    }
}

TEST_F(WindowsFolder, APageBeyondTheListShowsTheEmptyFieldWithoutThumb) {
    const int light = thumb_edge(19);  // page 0's thumb
    g.MULTIP2[kWindowsFolder].set(3.0);
    h.frame();
    for (int dx : {19, 120, g.W31SX[kWindowsFolder] - 139}) EXPECT_NE(thumb_edge(dx), light);
    EXPECT_FALSE(shows("J95window_baricon1", 22, g.W31PX[kWindowsFolder] + 6, g.W31PY[kWindowsFolder] + 37));
}

TEST(FindDates, TodayAndThreeMonthsOnWithTheDayHeldToTheMonth) {
    struct Case {
        int year, month, day;
        const char* from;
        const char* to;
    };
    // clang-format off
    const Case cases[] = {
        {2024, 10, 15, "10/15/2024", "1/15/2025"},
        {2024, 11, 30, "11/30/2024", "2/28/2025"},  // no 30th of February
        {2023, 11, 30, "11/30/2023", "2/29/2024"},  // a leap year
        {2024, 3,  31, "3/31/2024",  "6/30/2024"},
        {2024, 5,  31, "5/31/2024",  "8/31/2024"},
        {2024, 12, 31, "12/31/2024", "3/31/2025"},
        {2025, 1,  9,  "1/9/2025",   "4/9/2025"},
        {2099, 11, 29, "11/29/2099", "2/28/2100"},  // 2100 is no leap year
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const DateFieldTexts t = date_modified_texts(make_date(c.year, c.month, c.day));
        EXPECT_EQ(t.from, c.from);
        EXPECT_EQ(t.to, c.to);
    }
}

}  // namespace
}  // namespace rd::test
