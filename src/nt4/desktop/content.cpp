#include "nt4/desktop/content.h"

#include "core/content_rows.h"
#include "core/game.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/help_windows.h"
#include "nt4/desktop/logon.h"
#include "nt4/desktop/run_box.h"
#include "nt4/desktop/shut_down.h"
#include "nt4/look/buttons.h"
#include "nt4/programs/calculator.h"
#include "nt4/programs/card_game.h"
#include "nt4/programs/clock.h"
#include "nt4/programs/documents.h"
#include "nt4/programs/mine_game.h"
#include "nt4/programs/notices.h"
#include "nt4/programs/scenes.h"
#include "nt4/setup/setup_phase.h"

namespace rd {

namespace {

// Window 3's boxes of the logon and of the shut-down, each by its variant.
void logon_and_shut_down_boxes(Game& g) {
    paint_logon_box_nt4(g);
    paint_shut_down_nt4(g);
}

// clang-format off
constexpr ContentRow kFirstLink[] = {
    {.w = kSetupWindowNt4, .paint = paint_nt4_setup_page},  // the setup wizard
    {.w = kMessageBoxNt4,  .paint = paint_sound_device_box_nt4},  // box 38: no sound device
    {.w = kMineGameNt4,    .paint = paint_mine_game_nt4},   // Minesweeper
    {.w = kSetupWindowNt4, .paint = paint_nt4_setup_page},       // the setup wizard
    {.w = kDialogNt4,      .paint = logon_and_shut_down_boxes},  // window 3's logon and shut-down boxes
    {.w = kLogonWindowNt4, .paint = paint_logon_nt4},            // Begin Logon, Logon Information
    {.w = kWelcomeWindowNt4, .paint = paint_welcome_nt4},        // Welcome
    {.w = kNtHelpWindowNt4,  .paint = paint_nt_help_nt4},        // Windows NT Help
    {.w = kHelpTopicsNt4,    .paint = paint_help_topics_nt4},    // Help Topics
    {.w = kBooksOnlineNt4,   .paint = paint_books_online_nt4},   // Books Online
};

constexpr ContentRow kProgramLink[] = {
    {.w = kRunBoxNt4,      .paint = paint_run_box_nt4},        // Run
    {.w = kRunErrorBoxNt4, .paint = paint_run_error_box_nt4},  // the run-error box
    {.w = 13,              .paint = paint_pinball_nt4},        // Pinball
    {.w = 15,              .paint = paint_chat_nt4},           // Chat
    {.w = 16,              .paint = paint_character_map_nt4},  // Character Map
    {.w = 17,              .paint = paint_dial_up_notice_nt4}, // Dial-Up Networking
    {.w = 18,              .paint = paint_clipbook_nt4},       // ClipBook Viewer
    {.w = 19,              .paint = paint_imaging_nt4},        // Imaging
    {.w = 20,              .paint = paint_notepad_nt4},        // Notepad
    {.w = 21,              .paint = paint_packager_nt4},       // Object Packager
    {.w = 22,              .paint = paint_paint_nt4},          // Paint
    {.w = 23,              .paint = paint_phone_dialer_nt4},   // Phone Dialer
    {.w = 24,              .paint = paint_telnet_nt4},         // Telnet
    {.w = 25,              .paint = paint_wordpad_nt4},        // WordPad
    {.w = 26,              .paint = paint_freecell_nt4},       // FreeCell
    {.w = 27,              .paint = paint_cd_player_nt4},      // CD Player
    {.w = 28,              .paint = paint_media_player_nt4},   // Media Player
    {.w = 29,              .paint = paint_sound_recorder_nt4}, // Sound Recorder
    {.w = 30,              .paint = paint_volume_notice_nt4},  // Volume Control
    {.w = kCardGameNt4,    .paint = paint_card_game_nt4},      // Solitaire
    {.w = kClockWindowNt4, .paint = paint_clock_nt4},          // Clock
    {.w = kCalculatorWindowNt4, .paint = paint_calculator_nt4},  // Calculator
};
// clang-format on

}  // namespace

void JNT4CON(Game& g, int /*w*/) {
    paint_content_row(kFirstLink, g);
    JNT4CON2(g);
}

void JNT4CON2(Game& g) { paint_content_row(kProgramLink, g); }

}  // namespace rd
