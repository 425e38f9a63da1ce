/*
 * Finds the table that describes a folder window and hands it to the shared painter or press
 * handler. Painting looks up g.window, while a press looks up the window it is given. Both go
 * through folder_view_of, so what is drawn and what can be pressed come from the same table. A
 * window with no table is left alone by both.
 */
#include "ed95/windows/folders/folder_windows.h"

#include "core/game.h"
#include "ed95/windows/folders/folder_tables.h"

namespace rd {

namespace {

constexpr int kAtt = 57;

// Windows may share a view: 43 and 49 to 53 point at kEmptyFolderView.
struct FolderWindow {
    int w;
    const FolderView* view;
};

// clang-format off
constexpr FolderWindow kFolderWindows[] = {
    {.w = 2,  .view = &kMyComputerView},
    {.w = 4,  .view = &kPrintersView},
    {.w = 5,  .view = &kControlPanelView},
    {.w = 6,  .view = &kDriveCView},
    {.w = 11, .view = &kHyperTerminalFolderView},
    {.w = 25, .view = &kOnlineServicesView},
    {.w = 29, .view = &kProgramFilesView},
    {.w = 41, .view = &kAccessoriesView},
    {.w = 42, .view = &kInternetExplorerView},
    {.w = 43, .view = &kEmptyFolderView},
    {.w = 44, .view = &kServiceFoldersView},
    {.w = 45, .view = &kAolView},
    {.w = 46, .view = &kCompuServeView},
    {.w = 47, .view = &kMicrosoftNetworkView},
    {.w = 48, .view = &kNetworkTempView},
    {.w = 49, .view = &kEmptyFolderView},
    {.w = 50, .view = &kEmptyFolderView},
    {.w = 51, .view = &kEmptyFolderView},
    {.w = 52, .view = &kEmptyFolderView},
    {.w = 53, .view = &kEmptyFolderView},
    {.w = 54, .view = &kWindowsMessagingView},
    {.w = 55, .view = &kConnectionWizardView},
    {.w = 56, .view = &kNetMeetingView},
};
// clang-format on

}  // namespace

// Window 57 is settled before the search because its view changes with MULTIP2[57], and a row of
// kFolderWindows holds one fixed view.
const FolderView* folder_view_of(const Game& g, int w) {
    // The At&t folder holds more items than its grid: it shows them at two places.
    if (w == kAtt) return g.MULTIP2[kAtt].equals(0) ? &kAttTopView : &kAttScrolledView;
    for (const FolderWindow& f : kFolderWindows)
        if (f.w == w) return f.view;
    return nullptr;
}

void paint_folder_window(Game& g) {
    if (const FolderView* v = folder_view_of(g, g.window)) paint_folder_view(g, g.window, *v);
}

void press_folder_window(Game& g, int w) {
    if (const FolderView* v = folder_view_of(g, w)) press_folder_view(g, w, *v);
}

}  // namespace rd
