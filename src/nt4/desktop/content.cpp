#include "nt4/desktop/content.h"

#include "core/content_rows.h"
#include "core/game.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/help_windows.h"
#include "nt4/desktop/logon.h"
#include "nt4/desktop/run_box.h"
#include "nt4/desktop/shut_down.h"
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
};
// clang-format on

}  // namespace

void JNT4CON(Game& g, int /*w*/) {
    paint_content_row(kFirstLink, g);
    JNT4CON2(g);
}

void JNT4CON2(Game& g) { paint_content_row(kProgramLink, g); }

}  // namespace rd
