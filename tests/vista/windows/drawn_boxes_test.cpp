// Every Vista window draws its controls where its press handler tests them:
// one table of the handlers' boxes, each opened window checked for something
// drawn inside each box (a control shows edges, text or a picture, never one
// flat colour).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/game.h"
#include "core/hit_test.h"
#include "support/harness.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/folder_clicks.h"
#include "vista/shell/panel_clicks.h"
#include "vista/shell/window_boxes.h"
#include "vista/windows/purble_place.h"

namespace rd::test {
namespace {

struct DrawnBox {
    const char* name;
    int command;  // the bank command that opens the window
    int w;
    Rect box;     // as the handler tests it, from the window's corner
    bool screen = false;  // a screen box, tested against the raw pointer: drawn kRawControlDrop lower
    void (*stage)(Harness& h) = nullptr;  // what brings the box's screen after the command
    int position = 0;                     // the window's scroll position (MULTIP2)
};

// Purble Place's game screen, its wait over.
void play_purble_place(Harness& h) {
    h.g.MULTIP[kPurblePlaceVista].set(kPurbleGame);
    h.frames(kPurbleLoadingFrames);
}

constexpr Rect item_box(int w, int item) {
    for (const FolderItem& it : kFolderItems)
        if (it.w == w && it.item == item) return it.box;
    return {};
}

constexpr Rect home_box(int command) {
    for (const PanelBox& b : kPanelBoxes)
        if (b.w == kControlPanelVista && b.action == PanelAction::Command && b.value == command) return b.box;
    return {};
}

constexpr Rect category_box(int w, int row) {
    for (const CategoryPages& p : kCategoryPages)
        if (p.w == w) return category_row_box(p, row);
    return {};
}

// Whether the box is one of the window's items that move with its scroll offset.
bool scrolled_item(int w, const Rect& box) {
    for (const FolderItem& it : kFolderItems)
        if (it.w == w && it.box == box) return it.scrolled;
    return false;
}

constexpr Rect row_box(int w, int row) {
    for (const RowList& l : kRowLists)
        if (l.w == w) return row_list_box(l, row);
    return {};
}

constexpr Rect arrow_box(int w, bool down) {
    for (const ScrollArrows& a : kFolderScrollArrows)
        if (a.w == w) return down ? a.down : a.up;
    return {};
}

constexpr int kSampleMusic = 32, kMusicSampleMusic = 15, kSampleMedia = 31, kUser = kUserFolderVista;

// clang-format off
const DrawnBox kDrawnBoxes[] = {
    // System: its two scroll arrows.
    {"System's up arrow",   51, kSystemVista, scroll_arrows_of(kSystemVista).up},
    {"System's down arrow", 51, kSystemVista, scroll_arrows_of(kSystemVista).down},
    // The transfer page's close control, on the screen.
    {"the transfer page's close control", 5, kFullScreenVista,
     panel_box_of(kFullScreenVista, PanelAction::CloseFullScreen).box, true},
    // Games: the three games.
    {"Chess Titans", 54, kGamesVista, item_box(kGamesVista, 1)},
    {"InkBall",      54, kGamesVista, item_box(kGamesVista, 2)},
    {"Purble Place", 54, kGamesVista, item_box(kGamesVista, 3)},
    // The dialog host: the notices' buttons, the difficulty rows.
    {"Insert disk (D:): OK",       100, kDialogHostVista, panel_box(kDialogHostVista, kDialogInsertDisk, 0)},
    {"Insert disk (E:): OK",       101, kDialogHostVista, panel_box(kDialogHostVista, kDialogInsertOtherDisk, 0)},
    {"software rendering: OK",     103, kDialogHostVista, panel_box(kDialogHostVista, kDialogRendering, 0)},
    {"Select Difficulty: first",   102, kDialogHostVista, panel_box(kDialogHostVista, kDialogDifficulty, 0)},
    {"Select Difficulty: second",  102, kDialogHostVista, panel_box(kDialogHostVista, kDialogDifficulty, 1)},
    {"Select Difficulty: third",   102, kDialogHostVista, panel_box(kDialogHostVista, kDialogDifficulty, 2)},
    // Control Panel: the home page's blocks.
    {"System and Maintenance block", 32, kControlPanelVista, home_box(39)},
    {"Security block",               32, kControlPanelVista, home_box(40)},
    {"Network and Internet block",   32, kControlPanelVista, home_box(41)},
    {"Hardware and Sound block",     32, kControlPanelVista, home_box(43)},
    {"Programs block",               32, kControlPanelVista, home_box(37)},
    {"User Accounts block",          32, kControlPanelVista, home_box(33)},
    {"Appearance block",             32, kControlPanelVista, home_box(42)},
    {"Clock block",                  32, kControlPanelVista, home_box(38)},
    {"Ease of Access block",         32, kControlPanelVista, home_box(36)},
    {"Additional Options block",     32, kControlPanelVista, home_box(35)},
    // The category pages' rows that act, and every page's arrows.
    {"Welcome Center row",           39, 41, category_box(41, 1)},
    {"System row",                   39, 41, category_box(41, 3)},
    {"Windows Update row",           39, 41, category_box(41, 4)},
    {"Security's Windows Update row", 40, 42, category_box(42, 3)},
    {"Programs up arrow",            37, 39, kCategoryUpArrow},
    {"Programs down arrow",          37, 39, kCategoryDownArrow},
    {"System up arrow",              39, 41, kCategoryUpArrow},
    {"System down arrow",            39, 41, kCategoryDownArrow},
    {"Security up arrow",            40, 42, kCategoryUpArrow},
    {"Security down arrow",          40, 42, kCategoryDownArrow},
    {"Appearance up arrow",          42, 44, kCategoryUpArrow},
    {"Appearance down arrow",        42, 44, kCategoryDownArrow},
    {"Hardware up arrow",            43, 45, kCategoryUpArrow},
    {"Hardware down arrow",          43, 45, kCategoryDownArrow},
    // Purble Place: the menu's choices, then the game screen's exit and hint.
    {"school",       44, kPurblePlaceVista, kPurbleLeftChoice},
    {"bakery",       44, kPurblePlaceVista, kPurbleMiddleChoice},
    {"shop",         44, kPurblePlaceVista, kPurbleRightChoice},
    {"door",         44, kPurblePlaceVista, kPurbleExitChoice},
    {"exit sign",    44, kPurblePlaceVista, kPurbleGameExit,  false, play_purble_place},
    {"hint's close", 44, kPurblePlaceVista, kPurbleHintClose, false, play_purble_place},
    // Media Center: the welcome picture's button.
    {"Media Center's welcome button", 31, kMediaCenterVista, kMediaCenterButton, true},
    // The disk's property sheet: the six tabs, OK and Cancel.
    {"General",  52, kDiskPropertiesVista, kDiskTabs[0]},
    {"Tools",    52, kDiskPropertiesVista, kDiskTabs[1]},
    {"Hardware", 52, kDiskPropertiesVista, kDiskTabs[2]},
    {"Sharing",  52, kDiskPropertiesVista, kDiskTabs[3]},
    {"Security", 52, kDiskPropertiesVista, kDiskTabs[4]},
    {"Quota",    52, kDiskPropertiesVista, kDiskTabs[5]},
    {"OK",       52, kDiskPropertiesVista, kDiskOk},
    {"Cancel",   52, kDiskPropertiesVista, kDiskCancel},
    // Computer: the three drives.
    {"Local Disk (C:)",     1, kComputerVista, item_box(kComputerVista, 1)},
    {"DVD RW Drive (D:)",   1, kComputerVista, item_box(kComputerVista, 2)},
    {"Removable Disk (E:)", 1, kComputerVista, item_box(kComputerVista, 3)},
    // Local Disk (C:), Searches and Public: their rows, the first and the last.
    {"PerfLogs",          8,  10, row_box(10, 1)},
    {"Windows",           8,  10, row_box(10, 5)},
    {"Recent Documents",  15, 17, row_box(17, 1)},
    {"Shared By Me",      15, 17, row_box(17, 6)},
    {"Public Documents",  21, 23, row_box(23, 1)},
    {"Sample Media",      21, 23, row_box(23, 6)},
    // The folders of one folder, and Sample Videos.
    {"Pictures' folder",        10, 12, item_box(12, 1)},
    {"Music's folder",          12, 14, item_box(14, 1)},
    {"Public Music's folder",   24, 26, item_box(26, 1)},
    {"Public Pictures' folder", 25, 27, item_box(27, 1)},
    {"Public Videos' folder",   26, 28, item_box(28, 1)},
    {"Bear",                    27, 29, item_box(29, 1)},
    {"Butterfly",               27, 29, item_box(29, 2)},
    {"Lake",                    27, 29, item_box(29, 3)},
    // Sample Pictures at both positions: the photographs that show, and the arrows.
    {"first photograph",         11, kSamplePicturesVista, item_box(kSamplePicturesVista, 1)},
    {"fifth photograph",         11, kSamplePicturesVista, item_box(kSamplePicturesVista, 5)},
    {"last photograph at top",   11, kSamplePicturesVista, item_box(kSamplePicturesVista, 15)},
    {"sixth photograph, bottom", 11, kSamplePicturesVista, item_box(kSamplePicturesVista, 6), false, nullptr, 1},
    {"last photograph, bottom",  11, kSamplePicturesVista, item_box(kSamplePicturesVista, 15), false, nullptr, 1},
    {"up arrow",                 11, kSamplePicturesVista, arrow_box(kSamplePicturesVista, false)},
    {"down arrow",               11, kSamplePicturesVista, arrow_box(kSamplePicturesVista, true)},
    {"up arrow, bottom",         11, kSamplePicturesVista, arrow_box(kSamplePicturesVista, false), false, nullptr, 1},
    {"down arrow, bottom",       11, kSamplePicturesVista, arrow_box(kSamplePicturesVista, true), false, nullptr, 1},
    // Sample Music, both windows: the eleven tracks.
    {"Sample Music row 1",  30, kSampleMusic, row_box(kSampleMusic, 1)},
    {"Sample Music row 2",  30, kSampleMusic, row_box(kSampleMusic, 2)},
    {"Sample Music row 3",  30, kSampleMusic, row_box(kSampleMusic, 3)},
    {"Sample Music row 4",  30, kSampleMusic, row_box(kSampleMusic, 4)},
    {"Sample Music row 5",  30, kSampleMusic, row_box(kSampleMusic, 5)},
    {"Sample Music row 6",  30, kSampleMusic, row_box(kSampleMusic, 6)},
    {"Sample Music row 7",  30, kSampleMusic, row_box(kSampleMusic, 7)},
    {"Sample Music row 8",  30, kSampleMusic, row_box(kSampleMusic, 8)},
    {"Sample Music row 9",  30, kSampleMusic, row_box(kSampleMusic, 9)},
    {"Sample Music row 10", 30, kSampleMusic, row_box(kSampleMusic, 10)},
    {"Sample Music row 11", 30, kSampleMusic, row_box(kSampleMusic, 11)},
    {"Music's Sample Music row 1",  13, kMusicSampleMusic, row_box(kMusicSampleMusic, 1)},
    {"Music's Sample Music row 11", 13, kMusicSampleMusic, row_box(kMusicSampleMusic, 11)},
    // Sample Media: the three recordings.
    {"Sample Media tile 1", 29, kSampleMedia, item_box(kSampleMedia, 1)},
    {"Sample Media tile 2", 29, kSampleMedia, item_box(kSampleMedia, 2)},
    {"Sample Media tile 3", 29, kSampleMedia, item_box(kSampleMedia, 3)},
    // The user's folder: the tiles shown at each position, and the arrows.
    {"Contacts",            57, kUser, item_box(kUser, 1)},
    {"Documents",           57, kUser, item_box(kUser, 2)},
    {"Favorites",           57, kUser, item_box(kUser, 3)},
    {"Music",               57, kUser, item_box(kUser, 4)},
    {"Saved Games",         57, kUser, item_box(kUser, 5)},
    {"Desktop",             57, kUser, item_box(kUser, 7)},
    {"Downloads",           57, kUser, item_box(kUser, 8)},
    {"Links",               57, kUser, item_box(kUser, 9)},
    {"Pictures",            57, kUser, item_box(kUser, 10)},
    {"Searches",            57, kUser, item_box(kUser, 11)},
    {"Documents, scrolled", 57, kUser, item_box(kUser, 2), false, nullptr, 1},
    {"Favorites, scrolled", 57, kUser, item_box(kUser, 3), false, nullptr, 1},
    {"Music, scrolled",     57, kUser, item_box(kUser, 4), false, nullptr, 1},
    {"Saved Games, scrolled", 57, kUser, item_box(kUser, 5), false, nullptr, 1},
    {"Videos, scrolled",    57, kUser, item_box(kUser, 6), false, nullptr, 1},
    {"Downloads, scrolled", 57, kUser, item_box(kUser, 8), false, nullptr, 1},
    {"Links, scrolled",     57, kUser, item_box(kUser, 9), false, nullptr, 1},
    {"Pictures, scrolled",  57, kUser, item_box(kUser, 10), false, nullptr, 1},
    {"Searches, scrolled",  57, kUser, item_box(kUser, 11), false, nullptr, 1},
    {"the folder's up arrow",   57, kUser, arrow_box(kUser, false)},
    {"the folder's down arrow", 57, kUser, arrow_box(kUser, true), false, nullptr, 1},
};
// clang-format on

int colours_inside(const Game& g, const Rect& r) {
    std::set<uint32_t> seen;
    const Bitmap& s = g.cv.screen();
    for (int y = r.y1 + 1; y < r.y2; ++y)
        for (int x = r.x1 + 1; x < r.x2; ++x)
            if (s.contains(x, y)) seen.insert(s.at(x, y) & 0xFFFFFFu);
    return static_cast<int>(seen.size());
}

TEST(VistaDrawnBoxes, EveryHandlerBoxHoldsWhatItsWindowDraws) {
    for (const DrawnBox& d : kDrawnBoxes) {
        Harness h;
        ASSERT_TRUE(h.start("vista", StartMode::Boot));
        h.frames(10);
        JVIMCBANK(h.g, d.command);
        if (d.stage) d.stage(h);
        h.g.MULTIP2[d.w].set(d.position);
        h.move(0, 0);
        h.frame();
        ASSERT_EQ(h.g.W31MZ[d.w], 0) << d.name << ": its window is open";
        // A screen box shows one pointer drop below the box it answers in; a
        // scrolled item moves up with its window's offset.
        const int dy = scrolled_item(d.w, d.box) ? -folder_scroll_offset(h.g, d.w) : 0;
        const Rect drawn = d.screen ? d.box.moved(0, kRawControlDrop) : window_box(h.g, d.w, d.box).moved(0, dy);
        EXPECT_GT(colours_inside(h.g, drawn), 1) << d.name;
    }
}

}  // namespace
}  // namespace rd::test
