// What the folder windows draw: icons where the tables put them, the boxes
// that presses and the selection look use, and the status texts.
#include <gtest/gtest.h>

#include <string>

#include "ed95/windows/folders/folder_tables.h"
#include "ed95/windows/folders/folder_windows.h"
#include "support/pixels.h"
#include "../shell/desktop95.h"

namespace rd::test {
namespace {

// Checks folder windows against their layout tables in two ways. The FolderView95 tests write a
// window's state, run a frame so the screen catches up, then compare pixels and sprites with the
// positions in the FolderView. The FolderStatus tests draw nothing: they fill the fields of a
// fresh Game and compare the texts and views computed from them. Both rest on the same state:
// MULTIP[w] holds the selected item counted from 1, with 0 for none, and MULTIP2[57] holds the
// scroll position of window 57.
constexpr int kWhite = 16777215;

// Every window drawn by the folder view, and whether it answers presses.
struct FolderWindowCase {
    // Index into the per-window arrays of the game, such as MULTIP, W31PX and W31PY.
    int w;
    // False skips the window in the press test only; the drawing test still walks its items.
    bool presses;
};
constexpr FolderWindowCase kFolders[] = {
    {2, true},   {4, true},   {5, true},   {6, true},   {11, true},  {25, true},  {29, true},
    {41, false}, {42, false}, {43, false}, {44, true},  {45, false}, {46, false}, {47, true},
    {48, true},  {49, false}, {50, false}, {51, false}, {52, false}, {53, false}, {54, false},
    {55, false}, {56, true},  {57, false},
};

struct FolderView95 : Desktop95 {
    // Shows w alone at its default place, with the pointer out of the way.
    const FolderView& show(int w) {
        // Closing the others first keeps them from covering the pixels compared later or taking
        // the clicks.
        for (int other : listed()) J95PROGCLOSER(g, other, kClose);
        open(w);
        h.move(470, 5);
        h.frames(30);  // the click marks fade
        // The result is dereferenced unchecked, so w must be a window that has a folder view.
        return *folder_view_of(g, w);
    }
    // Screen position of the icon's left edge. The window's place is read anew on each call, so
    // the result follows a window that has moved.
    int icon_x(int w, const FolderItem& it) const { return g.W31PX[w] + kGridColumnX[it.column]; }
    int icon_y(int w, const FolderItem& it) const { return g.W31PY[w] + kGridRowY[it.row]; }
    int pixel(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
};

// A press aimed at the middle of each drawn icon selects that item: the hit
// boxes lie on the pictures.
TEST_F(FolderView95, EveryIconTakesThePressAimedAtItsMiddle) {
    for (const FolderWindowCase& f : kFolders) {
        if (!f.presses) continue;
        const FolderView& v = show(f.w);
        for (size_t i = 0; i < v.items.size(); ++i) {
            SCOPED_TRACE("window " + std::to_string(f.w) + " item " + std::to_string(i + 1));
            // Clearing the selection first means a press that misses leaves 0 behind, not a number
            // from an earlier item.
            g.MULTIP[f.w].set(0.0);
            const FolderItem& it = v.items[i];
            h.click(icon_x(f.w, it) + kLargeIconSize / 2, icon_y(f.w, it) + kLargeIconSize / 2);
            // Items are numbered from 1 because 0 means no selection: the item at index 2 must
            // store 3.
            EXPECT_EQ(g.MULTIP[f.w].inum(), static_cast<int>(i + 1));
        }
    }
}

// Each item is drawn at its grid place, and selected it is tinted, its label
// box filled in the selection colour and its label written white inside it.
TEST_F(FolderView95, TheSelectedItemIsTintedAndItsWhiteLabelSitsInItsBox) {
    for (const FolderWindowCase& f : kFolders) {
        const FolderView& v = show(f.w);
        for (size_t i = 0; i < v.items.size(); ++i) {
            SCOPED_TRACE("window " + std::to_string(f.w) + " item " + std::to_string(i + 1));
            const FolderItem& it = v.items[i];
            g.MULTIP[f.w].set(0.0);
            // The selection is only a stored number until a frame redraws the window, so each
            // change of it is followed by one.
            h.frame();
            // (A shortcut arrow covers a corner of its icon.)
            if (!it.shortcut) {
                EXPECT_TRUE(shows("J95newicon1", it.icon, icon_x(f.w, it), icon_y(f.w, it)));
            }
            // Some views have no selection look, so only their plain icons can be checked.
            if (!v.selection) continue;

            g.MULTIP[f.w].set(static_cast<double>(i + 1));
            h.frame();
            // The untinted bitmap must no longer match at the very place where it matched before.
            EXPECT_FALSE(shows("J95newicon1", it.icon, icon_x(f.w, it), icon_y(f.w, it)));
            // The box is kept relative to the window, so no window position enters here; it is
            // added when pixels are read below.
            EXPECT_EQ(it.box.y1, kGridRowY[it.row] + kLabelBelowIcon + 1);
            int blue = 0, white = 0, area = 0;
            for (int py = it.box.y1; py < it.box.y2; ++py)
                for (int px = it.box.x1; px < it.box.x2; ++px) {
                    const int p = pixel(g.W31PX[f.w] + px, g.W31PY[f.w] + py);
                    // Each comparison adds 1 or 0, so one pass counts both colours and the box's
                    // area.
                    blue += p == g.JXPColoricon, white += p == kWhite, ++area;
                }
            // The label's letters cover part of the fill, so a majority is asked for: a box of 40
            // by 12 has 480 pixels and needs at least 241.
            EXPECT_GT(blue, area / 2);
            EXPECT_GT(white, 10);
        }
    }
}

TEST_F(FolderView95, NumbersOutsideTheItemsDrawNoSelection) {
    // None, one past the five objects of window 2, a negative number, and a fraction between items
    // 2 and 3.
    for (double selected : {0.0, 6.0, -1.0, 2.5}) {
        SCOPED_TRACE(selected);
        const FolderView& v = show(2);
        g.MULTIP[2].set(selected);
        h.frame();
        for (const FolderItem& it : v.items) {
            EXPECT_TRUE(shows("J95newicon1", it.icon, icon_x(2, it), icon_y(2, it)));
            // One corner pixel of the label box is enough to tell whether it was filled.
            EXPECT_NE(pixel(g.W31PX[2] + it.box.x1, g.W31PY[2] + it.box.y1), g.JXPColoricon);
        }
    }
}

TEST_F(FolderView95, ShortcutArrowsMarkFontsAndPrinters) {
    show(5);
    const Bitmap* arrow = g.sprites.frame("J95shortcut", 0, g.fonts);
    ASSERT_NE(arrow, nullptr);
    // Drawn at 6, 25 from the icon's corner about the arrow's origin.
    const SpriteDef* def = g.sprites.find("J95shortcut");
    // Icon tops relative to the window. The arrow's origin falls at 116 + 25 = 141 and 268 + 25 =
    // 293, and at 26 across, which is 6 into an icon starting at 20. Subtracting the origin gives
    // the bitmap's top left corner.
    for (int icon_top : {116, 268})
        EXPECT_TRUE(shows("J95shortcut", 0, g.W31PX[5] + 26 - def->xorig, g.W31PY[5] + icon_top + 25 - def->yorig));
}

// One set of inputs to folder_status and the two texts expected. The rows show that an inactive
// window gives its totals even with the flag set, and that an active one can say "1 object(s)
// selected" on the flag alone, with 0 or an item number beyond its list.
struct StatusCase {
    const char* what;
    int w;
    double selected;
    int shared_flag;  // JXPSELECTED
    bool active;
    bool maximised;
    const char* left;
    const char* right;
};

// clang-format off
const StatusCase kStatusCases[] = {
    {"My Computer, nothing",                 2,  0, 0, true,  false, "5 object(s)",                 ""},
    {"My Computer, (C:)",                    2,  2, 1, true,  false, "1 object(s) selected",        "Free Space: 410MB,..."},
    {"My Computer, (C:) maximised",          2,  2, 1, true,  true,  "1 object(s) selected",        "Free Space: 410MB, Capacity: 499MB"},
    {"My Computer, the floppy",              2,  1, 1, true,  true,  "1 object(s) selected",        ""},
    {"My Computer, (C:), inactive",          2,  2, 1, false, false, "5 object(s)",                 ""},
    {"(C:), Command",                        6,  3, 1, true,  false, "1 object(s) selected",        "91.6KB"},
    {"(C:), a folder",                       6,  1, 1, true,  false, "1 object(s) selected",        ""},
    {"(C:), nothing",                        6,  0, 0, true,  false, "6 object(s)(plus 11 hidden)", "1.08 MB"},
    {"Printers",                             4,  1, 1, true,  false, "1 object(s) selected",        ""},
    {"Control Panel, Display",               5,  5, 1, true,  false, "Changes settings for your display.", ""},
    {"Control Panel, flag from elsewhere",   5,  0, 1, true,  false, "",                            ""},
    {"Control Panel, inactive",              5,  7, 1, false, false, "19 object(s)",                ""},
    {"HyperTerminal, Hypertrm",              11, 3, 1, true,  false, "1 object(s) selected",        ""},
    {"HyperTerminal, nothing",               11, 0, 0, true,  false, "4 object(s) (plus 2 hidden)", "346KB"},
    {"Online Services, AOL",                 25, 2, 1, true,  false, "1 object(s) selected",        "349 bytes"},
    {"Online Services, nothing",             25, 0, 0, true,  false, "5 object(s)",                 "4.96KB"},
    {"Program Files selected",               29, 2, 1, true,  false, "1 object(s) selected",        ""},
    {"service folders, flag from elsewhere", 44, 0, 1, true,  false, "1 object(s) selected",        ""},
    {"Aol beyond its items",                 45, 9, 1, true,  false, "1 object(s) selected",        ""},
    {"Windows Messaging, nothing selected",  54, 0, 1, true,  false, "1 object(s) selected",        "40.6 KB"},
    {"Windows Messaging, inactive",          54, 1, 1, false, false, "1 object(s)(plus 1 hidden)",  "66.5 KB"},
    {"an empty folder",                      51, 1, 1, true,  false, "0 object(s)",                 "0 bytes"},
    {"NetMeeting, Wb32",                     56, 14, 1, true, false, "1 object(s) selected",        "626KB"},
    {"ICW, Msn",                             55, 10, 1, true, false, "1 object(s) selected",        "197 bytes"},
};
// clang-format on

TEST(FolderStatus, TextsFollowTheSharedFlagTheActiveWindowAndTheSelection) {
    for (const StatusCase& c : kStatusCases) {
        SCOPED_TRACE(c.what);
        // A new Game for each row keeps the flag, selection and maximised state of one case out of
        // the next.
        Game g{1};
        g.MULTIP[c.w].set(c.selected);
        g.JXPSELECTED = c.shared_flag;
        // No row uses window 3, so making it the active one leaves the tested window inactive.
        g.JXPWactive = c.active ? c.w : 3;
        g.W31MX[c.w] = c.maximised ? 1 : 0;
        const StatusTexts s = folder_status(g, c.w, *folder_view_of(g, c.w));
        EXPECT_EQ(s.left, c.left);
        EXPECT_EQ(s.right, c.right);
    }
}

// The At&t folder shows files 1-20 or 6-25; its sizes belong to the places.
TEST(FolderStatus, AttFolderScrollsByARowAndKeepsItsSizesByPlace) {
    Game g{1};
    struct Case {
        // Zero is the top; both 1 and -2 are expected to give the scrolled view.
        double position;
        const char* first, *last;
        ScrollBar bar;
    };
    for (const Case& c : {Case{0, "Accesbtn", "Signup_b", ScrollBar::AtTop}, Case{1, "Balloon", "Worldbtn", ScrollBar::AtBottom},
                          Case{-2, "Balloon", "Worldbtn", ScrollBar::AtBottom}}) {
        SCOPED_TRACE(c.position);
        // Must be set before the view is fetched, since the view's items depend on it.
        g.MULTIP2[57].set(c.position);
        const FolderView& v = *folder_view_of(g, 57);
        // Stops the test here on a wrong count, because front() and back() need a list that is not
        // empty.
        ASSERT_EQ(v.items.size(), 20u);
        EXPECT_EQ(v.items.front().label, c.first);
        EXPECT_EQ(v.items.back().label, c.last);
        EXPECT_EQ(v.items.front().label_x, c.position == 0 ? 22 : 26);
        EXPECT_EQ(v.scroll, c.bar);
        // The selected item's size is shown only with the flag set and the window active, so both
        // come before the status calls.
        g.JXPSELECTED = 1, g.JXPWactive = 57;
        // Place 2 holds file 2 at the top and file 7 once scrolled by a row of five, yet the size
        // expected is the same.
        g.MULTIP[57].set(2.0);
        EXPECT_EQ(folder_status(g, 57, v).right, "20.7KB");
        // Place 15, file 15 or file 20, has no size text in either position.
        g.MULTIP[57].set(15.0);
        EXPECT_EQ(folder_status(g, 57, v).right, "");
    }
}

TEST_F(FolderView95, AttThumbSitsAtTheTopOrAgainstTheBottom) {
    show(57);
    const int x = right(57) - 18 + 5, y = top(57), sy = g.W31SY[57];
    // The thumb's top edge is a button's light edge, unlike the track and the face.
    const int light = pixel(x, y + 50);
    // The lower place must differ first, or finding the light edge there after scrolling would
    // prove nothing.
    EXPECT_NE(pixel(x, y + sy - 204), light);
    g.MULTIP2[57].set(1.0);
    h.frame();
    EXPECT_EQ(pixel(x, y + sy - 204), light);
    EXPECT_NE(pixel(x, y + 50), light);
    // The first grid place now holds file 6, so the icons have moved along with the thumb.
    EXPECT_TRUE(shows("J95newicon1", 67, g.W31PX[57] + kGridColumnX[0], g.W31PY[57] + kGridRowY[0]));  // Balloon
}

}  // namespace
}  // namespace rd::test
