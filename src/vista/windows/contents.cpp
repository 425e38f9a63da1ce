#include "vista/windows/contents.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/folder_clicks.h"
#include "vista/shell/panel_clicks.h"
#include "vista/shell/welcome_center_clicks.h"
#include "vista/windows/accessories.h"
#include "vista/windows/browser.h"
#include "vista/windows/calculator.h"
#include "vista/windows/computer.h"
#include "vista/windows/connect_wizard.h"
#include "vista/windows/control_panel.h"
#include "vista/windows/dialog_host.h"
#include "vista/windows/disk_properties.h"
#include "vista/windows/easy_transfer.h"
#include "vista/windows/empty_folders.h"
#include "vista/windows/folder_rows.h"
#include "vista/windows/folder_tiles.h"
#include "vista/windows/games.h"
#include "vista/windows/help_viewer.h"
#include "vista/windows/inkball.h"
#include "vista/windows/manage_accounts.h"
#include "vista/windows/media_center.h"
#include "vista/windows/purble_place.h"
#include "vista/windows/recycle_bin_network.h"
#include "vista/windows/sample_pictures.h"
#include "vista/windows/small_dialogs.h"
#include "vista/windows/sample_media.h"
#include "vista/windows/system_page.h"
#include "vista/windows/user_folder.h"
#include "vista/windows/welcome_center.h"
#include "vista/windows/windows_update.h"

namespace rd {

namespace {

constexpr int kBrowserVista = 54;

// The windows each painter draws, as ranges of numbers.
struct WindowRange {
    int first, last;
    int painter;
};
// clang-format off
constexpr WindowRange kPainterWindows[] = {
    {0, 0, 1}, {2, 8, 1}, {10, 14, 1}, {16, 29, 1},
    {15, 15, 2}, {30, 53, 2},
    {1, 1, 3}, {54, 58, 3},
};
// clang-format on

// Each window's face: the function that draws its client area, for one
// window or a run of them. A window of a painter's share with no face here
// stays blank.
struct Face {
    using Draw = void (*)(Game&);
    constexpr Face(int w, Draw d) : first(w), last(w), draw(d) {}
    constexpr Face(int from, int to, Draw d) : first(from), last(to), draw(d) {}
    constexpr bool holds(int w) const { return first <= w && w <= last; }
    int first, last;
    Draw draw;
};
// clang-format off
constexpr Face kFaces[] = {
    {kWelcomeCenterVista, draw_welcome_center_vista},
    {kSystemVista,        draw_system_page_vista},
    {kUserAccountControlVista, draw_user_account_control_vista},
    {kFullScreenVista,    draw_easy_transfer_vista},
    {kRunBoxVista,        draw_run_box_vista},
    {kCalculatorVista,    draw_calculator_vista},
    {kConnectWizardVista, draw_connect_wizard_vista},
    {kDialogHostVista,    draw_dialog_host_vista},
    {kBrowserVista,       draw_browser_vista},
    {kGamesVista,         draw_games_vista},
    {33,                  draw_category_page_vista},  // User Accounts and Family Safety
    {kControlPanelVista,  draw_control_panel_home_vista},
    {37, 45,              draw_category_page_vista},  // the category pages
    {kManageAccountsVista, draw_manage_accounts_vista},
    {kPurblePlaceVista,   draw_purble_place_vista},
    {kInkBallVista,       draw_inkball_vista},
    {kNotepadVista,       draw_notepad_vista},
    {kHelpViewerVista,    draw_help_viewer_vista},
    {kWordPadVista,       draw_wordpad_vista},
    {kPaintVista,         draw_paint_vista},
    {kMediaCenterVista,    draw_media_center_vista},
    {kWindowsUpdateVista,  draw_windows_update_vista},
    {kDiskPropertiesVista, draw_disk_properties_vista},
    {kComputerVista,      draw_computer_vista},
    {10,                  draw_folder_rows_vista},     // Local Disk (C:)
    {11,                  draw_empty_folder_vista},    // Documents
    {12,                  draw_folder_tiles_vista},    // Pictures
    {kSamplePicturesVista, draw_sample_pictures_vista},
    {14,                  draw_folder_tiles_vista},    // Music
    {16,                  draw_empty_folder_vista},    // Recently Changed
    {17,                  draw_folder_rows_vista},     // Searches
    {18,                  draw_empty_folder_vista},    // Recent Documents
    {19,                  draw_empty_folder_vista},    // Recent E-mail
    {20,                  draw_empty_folder_vista},    // Recent Music
    {21,                  draw_empty_folder_vista},    // Recent Pictures and Videos
    {22,                  draw_empty_folder_vista},    // Shared By Me
    {23,                  draw_folder_rows_vista},     // Public
    {24,                  draw_empty_folder_vista},    // Public Documents
    {25,                  draw_empty_folder_vista},    // Public Downloads
    {26,                  draw_folder_tiles_vista},    // Public Music
    {27,                  draw_folder_tiles_vista},    // Public Pictures
    {28,                  draw_folder_tiles_vista},    // Public Videos
    {29,                  draw_folder_tiles_vista},    // Sample Videos
    {kMusicSampleMusicVista, draw_sample_music_vista},
    {kRecordedTvVista,       draw_recorded_tv_vista},
    {kSampleMediaVista,      draw_sample_media_vista},
    {kSampleMusicVista,      draw_sample_music_vista},
    {kRecycleBinVista,       draw_recycle_bin_vista},
    {kNetworkVista,          draw_network_vista},
    {kUserFolderVista,       draw_user_folder_vista},
};
// clang-format on

// Draws window w's face when painter `painter` owns it; false when the
// window belongs to another painter.
bool draw_own_face(Game& g, int w, int painter) {
    if (contents_painter_vista(w) != painter) return false;
    for (const Face& f : kFaces)
        if (f.holds(w)) f.draw(g);
    return true;
}

}  // namespace

int contents_painter_vista(int w) {
    for (const WindowRange& r : kPainterWindows)
        if (w >= r.first && w <= r.last) return r.painter;
    return 0;
}

bool has_face_vista(int w) {
    return std::any_of(std::begin(kFaces), std::end(kFaces), [w](const Face& f) { return f.holds(w); });
}

void JVICON(Game& g, int w) {
    if (!draw_own_face(g, w, 1)) JVICON2(g);
}

void JVICON2(Game& g) {
    if (!draw_own_face(g, g.window, 2)) JVICON3(g);
}

void JVICON3(Game& g) { draw_own_face(g, g.window, 3); }

}  // namespace rd
