// The folder windows of the first content painter through the controller's
// frame: each item lit under the pointer's tip and selected where it is
// drawn, Computer's free-space bar and details pane, and Sample Pictures'
// scrolled, clipped item area sharing the one surface with the Welcome
// Center.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "core/game.h"
#include "support/harness.h"
#include "vista/booted_vista.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/folder_clicks.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/welcome_center_clicks.h"
#include "vista/shell/window_boxes.h"
#include "vista/windows/local_disk.h"
#include "vista/windows/sample_pictures.h"
#include "vista/windows/welcome_center.h"

namespace rd::test {
namespace {

// Opens each folder window by its command and judges it from the screen's pixels, read from the
// window's own corner. The table of folders and shown_items turn the shell's layout tables into
// boxes to try, so drawing and clicking are checked against the same rectangles. Most tests park
// the pointer first, because a move also draws a frame and an item under the tip would be lit. The
// last test works apart from the fixture and compares whole screens from separate harnesses.
constexpr int kAreaBackground = 16579836;

struct VistaFolderFaces : BootedVista {
    uint32_t at(int w, int x, int y) const { return g.cv.screen().at(g.W31PX[w] + x, g.W31PY[w] + y); }
};

// Where each window's items are tried, by the command that opens it.
struct Folder {
    int command, w;
    // Goes into MULTIP2 as the scroll position; Sample Pictures is listed twice so that its items
    // are tried at both 0 and 1.
    int position = 0;
};
constexpr Folder kFolders[] = {
    {1, kComputerVista}, {8, 10}, {15, 17}, {21, 23}, {10, 12}, {12, 14}, {24, 26}, {25, 27}, {26, 28}, {27, 29},
    {11, kSamplePicturesVista}, {11, kSamplePicturesVista, 1},
};

// The boxes a folder's items are drawn in now, by item: its rows or its
// tiles, the scrolled ones where they show whole in the item area.
std::vector<std::pair<int, Rect>> shown_items(const Game& g, int w) {
    std::vector<std::pair<int, Rect>> items;
    for (const RowList& l : kRowLists)
        if (l.w == w)
            for (int c = 1; c <= l.rows; ++c) items.emplace_back(c, row_list_box(l, c));
    const int m = folder_scroll_offset(g, w);
    for (const FolderItem& it : kFolderItems) {
        if (it.w != w) continue;
        const Rect box = it.scrolled ? it.box.moved(0, -m) : it.box;
        // An item cut by the top or bottom of the area is left out, as its sampled corner or its
        // middle might not be on show. The test applies to unscrolled items too.
        if (box.y1 >= kPicturesAreaY && box.y2 <= g.W31SY[w] - kPicturesAreaFoot) items.emplace_back(it.item, box);
    }
    return items;
}

TEST_F(VistaFolderFaces, EveryItemLightsUpAndIsSelectedWhereItIsDrawn) {
    for (const Folder& f : kFolders) {
        open(f.command);
        // Must come before shown_items, whose boxes are shifted by the current scroll offset.
        g.MULTIP2[f.w].set(f.position);
        const std::vector<std::pair<int, Rect>> items = shown_items(g, f.w);
        ASSERT_FALSE(items.empty()) << "window " << f.w;
        for (const auto& [item, box] : items) {
            // Clears the last selection, so the number read after the click can only come from
            // that click.
            g.MULTIP[f.w].set(0.0);
            const Rect r = window_box(g, f.w, box);
            h.move(470, 352);
            const uint32_t before = g.cv.screen().at(r.x1 + 2, r.y1 + 2);
            const int cx = r.x1 + 20, cy = (r.y1 + r.y2) / 2;
            // A move takes the pointer's place and a click takes the tip's, 7 pixels lower, so
            // both aim at the same spot. The pixel compared lies 18 pixels left of it, near the
            // box's corner.
            h.move(cx, cy - 7);
            EXPECT_NE(g.cv.screen().at(r.x1 + 2, r.y1 + 2), before) << "window " << f.w << " item " << item << " lights up";
            h.click(cx, cy);
            EXPECT_EQ(g.MULTIP[f.w].inum(), item) << "window " << f.w;
        }
    }
}

TEST_F(VistaFolderFaces, TheLocalDiskBarShowsTheDisksUsedShare) {
    open(1);
    h.move(470, 352);
    const Rect disk = kFolderItems[0].box;
    ASSERT_EQ(kFolderItems[0].w, kComputerVista);
    const int x = disk.x1 + 40, y = disk.y1 + 14 + 4;
    const int used = used_part(124);
    // With nothing used, the first sample would already be track and the comparison would mean
    // nothing. With 30 used, say, the samples fall at x, x + 31 and x + 100.
    ASSERT_GE(used, 1);
    EXPECT_NE(at(0, x, y), at(0, x + used + 1, y)) << "the used part stands out from the track";
    EXPECT_EQ(at(0, x + used + 1, y), at(0, x + 100, y)) << "the rest of the bar is free";
}

TEST_F(VistaFolderFaces, TheDetailsPaneShowsTheSelectedDriveOrTheComputer) {
    open(1);
    h.move(470, 352);
    std::set<uint64_t> pictures;
    // 0 selects no drive, which gives the computer's own picture.
    for (int drive : {0, 1, 2, 3}) {
        g.MULTIP[kComputerVista].set(drive);
        h.frame();
        uint64_t sum = 0;
        // Folds 32 rows of 36 pixels into one order-dependent number; unsigned overflow just
        // wraps. Two equal pictures give equal sums, and the set then holds fewer than four.
        for (int yy = g.W31SY[0] - 40; yy < g.W31SY[0] - 8; ++yy)
            for (int xx = 8; xx < 44; ++xx) sum = sum * 31 + at(0, xx, yy);
        pictures.insert(sum);
    }
    EXPECT_EQ(pictures.size(), 4u) << "each drive and the computer have a picture of their own";
}

TEST_F(VistaFolderFaces, SamplePicturesLeavesItsOffsetAndDropsItsBarWhileMaximised) {
    open(11);
    constexpr int w = kSamplePicturesVista;
    struct Case {
        int position, maximised;
        int offset;
        bool bar;
    };
    for (const Case& c : {Case{0, 0, 0, true}, Case{1, 0, kSamplePicturesBottomOffset, true},
                          Case{1, 1, kSamplePicturesBottomOffset, false}, Case{0, 1, 0, false}}) {
        g.MULTIP2[w].set(c.position);
        JVIPROGCLOSER(g, w, c.maximised ? 3 : 4);
        // A marker that no case expects: the offset must be written by the frame the move draws,
        // not left over from the case before.
        g.menosY = -1;
        h.move(470, 352);
        EXPECT_EQ(g.menosY, c.offset) << c.position << c.maximised;
        // Looks 10 pixels inside the right edge, using the width after the resize; plain
        // background there means no bar.
        const bool bar_shows = bgr_from_argb(at(w, g.W31SX[w] - 10, 200)) != kAreaBackground;
        EXPECT_EQ(bar_shows, c.bar) << c.position << c.maximised;
    }
}

TEST_F(VistaFolderFaces, ScrolledPhotographsStayBelowTheColumnHeaders) {
    open(11);
    constexpr int w = kSamplePicturesVista;
    h.move(470, 352);
    auto headers = [&] {
        std::vector<uint32_t> px;
        // Stops 20 pixels short of the right edge to keep the scroll bar, which changes with the
        // position, out of the comparison.
        for (int y = 50; y < kPicturesAreaY; ++y)
            for (int x = kPicturesAreaX; x < g.W31SX[w] - 20; ++x) px.push_back(at(w, x, y));
        return px;
    };
    const std::vector<uint32_t> top = headers();
    g.MULTIP2[w].set(1);
    h.frame();
    EXPECT_EQ(headers(), top) << "the first row, scrolled above the area, is cut off";
}

// Both users of the one surface side by side in one frame, each drawn as if
// it were alone: neither spills past its own area, whichever is drawn last.
TEST(VistaSurfaceUsers, TheWelcomeCenterAndSamplePicturesStayClippedToTheirOwnAreas) {
    constexpr int w = kSamplePicturesVista;
    auto screen_with = [](std::vector<int> commands) {
        Harness h;
        EXPECT_TRUE(h.start("vista", StartMode::Boot));
        h.frames(10);
        for (int c : commands) JVIMCBANK(h.g, c);
        h.g.W31SX[w] = 240;
        h.g.MULTIP2[w].set(1);
        // Both windows are placed even when only one is opened, so the single and the shared
        // screens have the same layout: two halves of 240 pixels.
        h.g.W31PX[kWelcomeCenterVista] = 240, h.g.W31SX[kWelcomeCenterVista] = 240;
        h.move(470, 352);
        h.frame();
        // Returned by value, since the harness that owns the screen ends with this call.
        return h.g.cv.screen();
    };
    auto same = [](const Bitmap& a, const Bitmap& b, const Rect& r) {
        for (int y = r.y1; y < r.y2; ++y)
            for (int x = r.x1; x < r.x2; ++x)
                if (a.at(x, y) != b.at(x, y)) return false;
        return true;
    };
    const Bitmap pictures = screen_with({11}), welcome = screen_with({2});
    // Both areas are in screen pixels and add no corner except the 240 set above, so they rely on
    // the windows standing at the top, with Sample Pictures at the left edge.
    const Rect pictures_area = {kPicturesAreaX, kPicturesAreaY, 240 - kPicturesAreaRight, 342 - kPicturesAreaFoot};
    const Rect welcome_area = {240 + kWelcomeAreaX, kWelcomeAreaY, 480, kWelcomeAreaY + kWelcomeAreaH};
    for (const std::vector<int>& order : {std::vector<int>{11, 2}, std::vector<int>{2, 11}}) {
        const Bitmap both = screen_with(order);
        EXPECT_TRUE(same(both, pictures, pictures_area)) << "Sample Pictures' area, opened " << (order[0] == 11 ? "first" : "last");
        EXPECT_TRUE(same(both, welcome, welcome_area)) << "the Welcome Center's area";
    }
}

}  // namespace
}  // namespace rd::test
