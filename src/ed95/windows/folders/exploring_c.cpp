// Exploring - (C:) (window 23): the folder tree beside the drive's contents,
// drawn whole as pictures whatever the window's size.
#include "core/game.h"
#include "family/classic/widgets.h"
#include "ed95/windows/folders/fixed_folder_windows.h"
#include "ed95/windows/folders/folder_view.h"

namespace rd {

namespace {

constexpr int kWhiteField = 1;
constexpr int kTreePaneWidth = 146;
constexpr int kContentsPaneX = 152;

}  // namespace

// Takes its window from g.window, which must already be the one being painted.
void paint_exploring_c(Game& g) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    // Both fields end at sy - 20, leaving 2 px above the status panes at sy - 18.
    J95TXTAREA(g, x + 4, y + 50, kTreePaneWidth, sy - 70, kWhiteField);
    J95TXTAREA(g, x + kContentsPaneX, y + 50, sx - kContentsPaneX - 4, sy - 70, kWhiteField);
    paint_status_panes(g, w, kTwoPanes);

    // The heading bars are 14 px high from y + 34, so they stop 2 px above the fields.
    J95TBAR(g, x + 4, y + 34, kTreePaneWidth, 14, 0);
    J95TBAR(g, x + kContentsPaneX, y + 34, sx - kContentsPaneX - 4, 14, 0);
    g.cv.set_font("sans7");
    g.cv.set_colour(0);
    g.cv.text(x + 8, y + 36, "All folders");
    g.cv.text(x + 156, y + 36, "Contents of (C:)");

    g.cv.sprite("J95wexp1", 0, x + 6, y + 52);
    g.cv.sprite("J95wexp2", 0, x + 154, y + 52);
    // The texts are passed directly instead of through folder_status, so no selection changes
    // them.
    paint_status_texts(g, w, kTwoPanes, "6 object(s) (plus 11 hidden)", "1.08MB (Disk free space: 410MB)");
}

}  // namespace rd
