// Whole screens against the reference pictures in tests/data/reference: each
// scene is a headless script run on a harness game (fixed clock and seed),
// and for some a staging step after it that sets up what no script reaches
// yet (windows opened by number, a phase).
// A changed picture is reviewed by eye and then written anew with
// RETRODESK_UPDATE_REFERENCES=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/headless.h"
#include "core/engines/engines.h"
#include "core/frame.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/setup/setup_phase.h"
#include "xp/shell/command_bank.h"
#include "xp/shell/lifecycle.h"
#include "platform/png.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/lifecycle.h"
#include "support/harness.h"

namespace rd {
namespace {

std::string data_dir() {
    const char* dir = std::getenv("RETRODESK_TEST_DATA");
    return dir ? dir : "tests/data";
}

// How far a pixel's channel may move, and how many pixels may move at all,
// before a screen counts as changed.
struct Tolerance {
    int channel = 0;
    int pixels = 0;
};

int channel_distance(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16, 24}) {
        const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        worst = std::max(worst, d);
    }
    return worst;
}

void run_scene(test::Harness& h, const std::string& scene) {
    std::ifstream in(data_dir() + "/scenes/" + scene + ".txt");
    ASSERT_TRUE(in) << scene;
    std::stringstream text;
    text << in.rdbuf();
    const ParsedScript script = parse_script(text.str());
    ASSERT_FALSE(script.error) << scene << ":" << script.error->line << ": " << script.error->message;
    HeadlessRunner runner(h.g, game_frame);
    std::ostringstream out;
    std::string error;
    int code = 0, line = 0;
    ASSERT_TRUE(runner.run_script(script.commands, out, error, code, line)) << scene << ":" << line << ": " << error;
}

struct Scene {
    const char* name;
    void (*stage)(test::Harness& h) = nullptr;  // after the script; runs its own frames
    const char* script = nullptr;               // the scene's script when not its own name's
};

// NT 4.0's windows by number, drawn by the frame painter in the desktop look,
// the front one active, its close box held down under the pointer's tip.
void stage_windows_nt4(test::Harness& h) {
    for (int w : {14, 11, 20, 6}) JNT4PROGOPENER(h.g, w);
    h.frame();
    const int close_x = h.g.W31PX[6] + h.g.W31SX[6] - 21 + 8, close_y = h.g.W31PY[6] + 5 + 7;
    h.hold(close_x, close_y - 7);
}

// The setup phase's wizard, in the setup look.
void stage_setup_look_nt4(test::Harness& h) {
    Game& g = h.g;
    // The way into the setup leaves the text mode's answers for the pages.
    enter_nt4_setup(g);
    g.multipurposes = 0;
    g.global.level = 7;
    g.global._fileloader = 5;
    g.W31PX[0] = 143, g.W31PY[0] = 121, g.W31SX[0] = 514, g.W31SY[0] = 358;
    g.JXPWactive = 0;
    h.move(400, 300);
}

void stage_maximised_nt4(test::Harness& h) {
    JNT4PROGOPENER(h.g, 20);
    JNT4PROGCLOSER(h.g, 20, kMaximise);
    JNT4PROGOPENER(h.g, 14);
    h.move(400, 300);
}

// NT 4.0's games and Clock: the card table with a card held under the
// pointer, a mine field lost at its first press, the analog Clock in front.
void stage_games_nt4(test::Harness& h) {
    Game& g = h.g;
    JNT4PROGOPENER(g, 11);
    h.frame();
    h.click(g.W31PX[11] + 20 + 82 * 6, g.W31PY[11] + 200);  // the last column's card
    JNT4PROGOPENER(g, 7);
    g.W31PX[7] = 620, g.W31PY[7] = 300;
    h.frame();
    h.click(620 + 16 * 4 + 5, 300 + 86 + 16 * 4);
    h.right(620 + 16 * 8 + 5, 300 + 86 + 16 * 1 - 7);
    g.clock.set_fixed(make_date(1995, 8, 24, 10, 9, 37));
    g.J31clockm = 1;
    JNT4PROGOPENER(g, 12);
    g.W31PX[12] = 640, g.W31PY[12] = 60;
    h.frames(40);  // the presses' rings gone
    h.move(300, 300);
}

// XP's windows by number on its desktop, with their taskbar buttons; the
// calculator in front, the pointer's tip on its close box.
void stage_windows_xp(test::Harness& h) {
    for (int w : {11, 12, 0, 9}) JXPPROGOPENER(h.g, w);
    h.frame();
    const int close_x = h.g.W31PX[9] + h.g.W31SX[9] - 20 + 8, close_y = h.g.W31PY[9] + 3 + 8;
    h.move(close_x, close_y - 7);
}

// XP's games and Calculator by number: Solitaire with a turn of the stock,
// Minesweeper with an empty area opened, the Calculator in front showing a sum.
void stage_games_xp(test::Harness& h) {
    Game& g = h.g;
    JXPPROGOPENER(g, 11);
    g.W31PX[11] = 0, g.W31PY[11] = 0;
    JXPSOLDCK(g);
    JXPPROGOPENER(g, 7);
    g.W31PX[7] = 305, g.W31PY[7] = 4;
    // The field opened at its first empty cell, as a press there would.
    for (int y = 1, opened = 0; y < 10 && !opened; ++y)
        for (int x = 1; x < 10 && !opened; ++x)
            if (g.global.mineswep2[x][y] == 0) free(g, x, y), opened = 1;
    JXPPROGOPENER(g, 9);
    g.W31PX[9] = 255, g.W31PY[9] = 136;
    for (const char* key : {"1", "2", "+", "3", "0", "="}) J31calculator(g, key);
    h.frame();
    h.move(200, 300);
}

// XP's My Computer opened by its command: toolbar, address bar, task pane
// and icons, the pointer's tip on the "My Documents" link with its tooltip.
void stage_explorer_xp(test::Harness& h) {
    JXPMCBANK(h.g, 10);
    h.frame();
    h.move(60, 222 - 7);
    h.frame();
}

// XP's Control Panel in its category view, Network Connections made small
// beside it, and the Run box in front with a word typed, the pointer's tip on OK.
void stage_contents_xp(test::Harness& h) {
    Game& g = h.g;
    JXPMCBANK(g, 16);
    JXPMCBANK(g, 21);
    g.W31PX[28] = 270, g.W31PY[28] = 120, g.W31SX[28] = 206, g.W31SY[28] = 210;
    JXPMCBANK(g, 78);
    g.MULTIP[18].set(std::string("winmine"));
    h.frame();
    h.move(g.W31PX[18] + 108, g.W31PY[18] + 116 - 7);
    h.frame();
}

// Vista's explorer frame (Computer) behind a plain one (Notepad) on its
// desktop, the pointer's tip on the explorer's maximise box: an inactive
// window's box glows too.
void stage_windows_vista(test::Harness& h) {
    Game& g = h.g;
    JVIMCBANK(g, 1);
    g.W31PY[0] = 8, g.W31SY[0] = 250;
    JVIMCBANK(g, 46);
    g.W31PX[49] = 150, g.W31PY[49] = 140, g.W31SX[49] = 270, g.W31SY[49] = 180;
    h.frame();
    h.move(g.W31SX[0] - 61 + 14, 8 + 5 + 7 - 10);
    h.frame();
}

// Vista's browser maximised, the Run box in front of it, the pointer's tip on
// the Run box's close box.
void stage_maximised_vista(test::Harness& h) {
    Game& g = h.g;
    JVIMCBANK(g, 53);
    JVIPROGCLOSER(g, 54, 3);
    JVIMCBANK(g, 3);
    h.frame();
    h.move(g.W31PX[6] + g.W31SX[6] - 32 + 14, g.W31PY[6] + 5 + 7 - 10);
    h.frame();
}

// Vista's System page opened by its command, the computer named, the
// pointer's tip on its up arrow, so both arrows' buttons show and the one
// under the tip is lit.
void stage_system_vista(test::Harness& h) {
    Game& g = h.g;
    g.global._username = "Android";
    g.global._userpc = "Android-PC";
    JVIMCBANK(g, 51);
    h.frame();
    h.move(g.W31SX[2] - 10, 52 - 7);
    h.frame();
}

// Vista's transfer page over the whole screen, the pointer's tip on its
// close control.
void stage_easy_transfer_vista(test::Harness& h) {
    JVIMCBANK(h.g, 5);
    h.frame();
    h.move(442, 10);
    h.frame();
}

// Vista's Media Center full screen on its welcome picture: only the 2-pixel
// strip of its title bar shows above its face, under the taskbar.
void stage_full_screen_vista(test::Harness& h) {
    JVIMCBANK(h.g, 31);
    h.frame();
    h.move(240, 200);
    h.frame();
}

// Vista's dialog host in a variant that no control opens, at the host's own
// rectangle over the desktop, the pointer's tip on its last button.
void open_dialog_host_vista(test::Harness& h, int variant) {
    Game& g = h.g;
    g.MULTIP[4].set(variant);
    JVIPROGOPENER(g, 4);
    h.frame();
    h.move(g.W31PX[4] + g.W31SX[4] - 40, g.W31PY[4] + g.W31SY[4] - 17 - 7);
    h.frame();
}
void stage_dialog_help_vista(test::Harness& h) { open_dialog_host_vista(h, 1); }
void stage_dialog_movie_maker_vista(test::Harness& h) { open_dialog_host_vista(h, 4); }
void stage_dialog_game_won_vista(test::Harness& h) { open_dialog_host_vista(h, 7); }

// The two "Insert disk" notices as the Computer window's drives open them,
// the pointer away from the button.
void open_insert_disk_vista(test::Harness& h, int command) {
    JVIMCBANK(h.g, command);
    h.frame();
    h.move(240, 300);
    h.frame();
}
void stage_dialog_insert_disk_vista(test::Harness& h) { open_insert_disk_vista(h, 100); }
void stage_dialog_insert_other_disk_vista(test::Harness& h) { open_insert_disk_vista(h, 101); }
// Vista's Manage Accounts, opened by its command: both tiles lit whatever
// the pointer does.
void stage_manage_accounts_vista(test::Harness& h) {
    JVIMCBANK(h.g, 47);
    h.frame();
    h.move(300, 300);
    h.frame();
}

// Purble Place's town square with the pointer's tip on the bakery, lit.
void stage_purble_menu_vista(test::Harness& h) {
    JVIMCBANK(h.g, 44);
    h.move(195, 190 - 7);
    h.frame();
}

// The loading picture a few drawn frames after the game was chosen.
void stage_purble_loading_vista(test::Harness& h) {
    JVIMCBANK(h.g, 44);
    h.g.MULTIP[47].set(1);
    h.frames(10);
}

// The bakery's kitchen with the first-time hint, the pointer's tip on the
// exit sign, lit.
void stage_purble_game_vista(test::Harness& h) {
    JVIMCBANK(h.g, 44);
    h.g.MULTIP[47].set(1);
    h.frames(100);
    h.move(48, 55 - 7);
    h.frame();
}

// InkBall's still board.
void stage_inkball_vista(test::Harness& h) {
    JVIMCBANK(h.g, 45);
    h.frame();
}

// The help viewer, the pointer's tip on the scroll bar's thumb: the thumb
// lit and both arrow buttons with their faces.
void stage_help_vista(test::Harness& h) {
    JVIMCBANK(h.g, 48);
    h.move(355 - 10, 100 - 7);
    h.frame();
}

// The help viewer maximised: its bands, pane and scroll bar stretch, the
// article stays where it was.
void stage_help_maximised_vista(test::Harness& h) {
    JVIMCBANK(h.g, 48);
    JVIPROGCLOSER(h.g, 51, 3);
    h.move(240, 200);
    h.frame();
}

// Vista's Media Center past its welcome picture: the video-error screen with
// the time, the clock fixed at five past seven in the evening.
void stage_media_center_vista(test::Harness& h) {
    h.g.clock.set_fixed(make_date(2007, 1, 30, 19, 5));
    JVIMCBANK(h.g, 31);
    h.g.MULTIP[34].set(2);
    h.move(240, 200);
    h.frame();
}

// WordPad behind Paint, each as it starts.
void stage_accessories_vista(test::Harness& h) {
    Game& g = h.g;
    JVIMCBANK(g, 49);
    JVIMCBANK(g, 50);
    g.W31PX[53] = 35, g.W31PY[53] = 18;
    h.move(240, 20);
    h.frame();
}

// Vista's Windows Update page, the pointer's tip on its button.
void stage_windows_update_vista(test::Harness& h) {
    JVIMCBANK(h.g, 34);
    h.move(420, 126 - 7);
    h.frame();
}

// The disk's property sheet on one of its tabs, the pointer's tip on OK; the
// machine named as its first start names it.
template <int tab>
void stage_disk_properties_vista(test::Harness& h) {
    h.g.global._userpc = "Android-PC";
    JVIMCBANK(h.g, 52);
    h.g.MULTIP[46].set(tab);
    h.move(210 + 125, 6 + 319 - 7);
    h.frame();
}

class ReferencePicture : public testing::TestWithParam<Scene> {};

TEST_P(ReferencePicture, ScreenMatchesTheReviewedPicture) {
    const std::string scene = GetParam().name;
    test::Harness h;
    run_scene(h, GetParam().script ? GetParam().script : scene);
    if (GetParam().stage) GetParam().stage(h);
    const Bitmap& screen = h.g.cv.screen();
    const std::string path = data_dir() + "/reference/" + scene + ".png";
    if (std::getenv("RETRODESK_UPDATE_REFERENCES")) {
        ASSERT_TRUE(write_png(path, screen));
        GTEST_SKIP() << "written " << path;
    }
    Bitmap reference;
    ASSERT_TRUE(read_png(path, reference)) << path;
    ASSERT_EQ(reference.width(), screen.width());
    ASSERT_EQ(reference.height(), screen.height());
    constexpr Tolerance kTolerance{};
    int moved = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (channel_distance(screen.at(x, y), reference.at(x, y)) > kTolerance.channel) {
                if (moved++ == 0) first_x = x, first_y = y;
            }
    EXPECT_LE(moved, kTolerance.pixels) << scene << ": " << moved << " pixels differ, the first at " << first_x
                                        << "," << first_y;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferencePicture,
                         testing::Values(Scene{"setup_wizard_95"}, Scene{"my_computer_95"}, Scene{"start_cascade_95"},
                                         Scene{"idle_desktop_95"}, Scene{"accessories_95"}, Scene{"busiest_95"},
                                         Scene{"windows_nt4", stage_windows_nt4},
                                         Scene{"setup_look_nt4", stage_setup_look_nt4},
                                         Scene{"maximised_nt4", stage_maximised_nt4},
                                         Scene{"games_nt4", stage_games_nt4},
                                         Scene{"start_menu_nt4"}, Scene{"text_setup_nt4"},
                                         Scene{"logon_nt4"}, Scene{"shut_down_nt4"},
                                         Scene{"windows_xp", stage_windows_xp},
                                         Scene{"games_xp", stage_games_xp},
                                         Scene{"explorer_xp", stage_explorer_xp}, Scene{"setup_name_xp"},
                                         Scene{"contents_xp", stage_contents_xp}, Scene{"start_menu_xp"},
                                         Scene{"windows_vista", stage_windows_vista},
                                         Scene{"maximised_vista", stage_maximised_vista},
                                         Scene{"full_screen_vista", stage_full_screen_vista},
                                         Scene{"system_vista", stage_system_vista},
                                         Scene{"easy_transfer_vista", stage_easy_transfer_vista},
                                         Scene{"purble_menu_vista", stage_purble_menu_vista},
                                         Scene{"purble_loading_vista", stage_purble_loading_vista},
                                         Scene{"purble_game_vista", stage_purble_game_vista},
                                         Scene{"inkball_vista", stage_inkball_vista},
                                         Scene{"help_vista", stage_help_vista},
                                         Scene{"help_maximised_vista", stage_help_maximised_vista},
                                         Scene{"accessories_vista", stage_accessories_vista},
                                         Scene{"start_menu_vista"},
                                         Scene{"welcome_center_vista"}, Scene{"welcome_link_vista"},
                                         Scene{"welcome_scrolled_vista"}, Scene{"welcome_maximised_vista"},
                                         Scene{"games_vista"}, Scene{"dialog_rendering_vista"},
                                         Scene{"dialog_difficulty_vista"},
                                         Scene{"dialog_help_vista", stage_dialog_help_vista},
                                         Scene{"dialog_insert_disk_vista", stage_dialog_insert_disk_vista},
                                         Scene{"dialog_insert_other_disk_vista", stage_dialog_insert_other_disk_vista},
                                         Scene{"dialog_movie_maker_vista", stage_dialog_movie_maker_vista},
                                         Scene{"dialog_game_won_vista", stage_dialog_game_won_vista},
                                         Scene{"control_panel_vista"},
                                         Scene{"system_maintenance_0_vista"}, Scene{"system_maintenance_1_vista"},
                                         Scene{"system_maintenance_2_vista"}, Scene{"hardware_sound_0_vista"},
                                         Scene{"hardware_sound_1_vista"}, Scene{"hardware_sound_2_vista"},
                                         Scene{"hardware_sound_3_vista"},
                                         Scene{"manage_accounts_vista", stage_manage_accounts_vista},
                                         Scene{"setup_name_2000"},
                                         Scene{"media_center_vista", stage_media_center_vista, "windows_vista"},
                                         Scene{"windows_update_vista", stage_windows_update_vista, "windows_vista"},
                                         Scene{"disk_general_vista", stage_disk_properties_vista<0>, "windows_vista"},
                                         Scene{"disk_tools_vista", stage_disk_properties_vista<1>, "windows_vista"},
                                         Scene{"disk_hardware_vista", stage_disk_properties_vista<2>, "windows_vista"},
                                         Scene{"disk_sharing_vista", stage_disk_properties_vista<3>, "windows_vista"},
                                         Scene{"disk_security_vista", stage_disk_properties_vista<4>, "windows_vista"},
                                         Scene{"disk_quota_vista", stage_disk_properties_vista<5>, "windows_vista"},
                                         Scene{"computer_vista"}, Scene{"sample_pictures_vista"},
                                         Scene{"user_folder_vista"}, Scene{"sample_music_vista"},
                                         Scene{"busiest_2000"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rd
