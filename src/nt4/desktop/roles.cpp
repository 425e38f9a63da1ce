/*
 * Describes NT 4.0 to the shared controller as one constant record, with a table of the text
 * fields that accept typing. A table row gives conditions (level and, where set, step, window,
 * focus index and a test) together with the string to edit and its length limit. Rows that share
 * step, window and focus differ by their test: focus 1 of step 25 has three, for JNT4DType 0, 1
 * and 2. The IP row turns tabIndex 3 to 5 and multipurposes2 0 to 3 into index 0 to 11, so
 * tabIndex 4 with multipurposes2 1 edits JNT4IP[5].
 */
#include "nt4/desktop/roles.h"

#include "core/game.h"
#include "nt4/desktop/desktop.h"
#include "nt4/desktop/desktop_click.h"
#include "nt4/desktop/fixed_click.h"
#include "nt4/desktop/geometry.h"
#include "nt4/desktop/keys.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/desktop/logon.h"
#include "nt4/desktop/menus.h"
#include "nt4/desktop/right_click.h"
#include "nt4/desktop/shut_down.h"
#include "nt4/desktop/start_menu.h"
#include "nt4/desktop/taskbar_button.h"
#include "nt4/desktop/window_frame.h"
#include "nt4/setup/setup_phase.h"
#include "nt4/setup/text_setup_nt4.h"
#include "family/classic/text_setup/text_setup.h"

namespace rd {

namespace {

// clang-format off
constexpr TypedFieldRow kNt4TypedFields[] = {
    // NT 4.0 text-mode setup: the installation directory (only ever shown)
    {.level = 7, .step = 0, .when = text_setup_typing, .target = [](Game& g) { return text_field(g.JNT4hddDir); }, .max_chars = kShortChars},
    // NT 4.0 setup (window 0), its TCP/IP Properties box (window 1) and web-server dialog (window 3)
    {.level = 7, .step = 5, .window = 0, .focus = 0, .target = [](Game& g) { return text_field(g.global._username); }, .max_chars = kNameChars},
    {.level = 7, .step = 5, .window = 0, .focus = 1, .target = [](Game& g) { return text_field(g.global._usercompany); }, .max_chars = kNameChars},
    {.level = 7, .step = 8, .window = 0, .focus = 0, .target = [](Game& g) { return text_field(g.global._userpc); }, .max_chars = kShortChars},
    {.level = 7, .step = 10, .window = 0, .focus = 0, .target = [](Game& g) { return text_field(g.global._userpass); }, .max_chars = kShortChars},
    {.level = 7, .step = 10, .window = 0, .focus = 1, .target = [](Game& g) { return text_field(g.global._userpass2); }, .max_chars = kShortChars},
    {.level = 7, .step = 22, .window = 1,
     .when = [](const Game& g) { return g.MULTIP[1].equals(37) && g.JNT4vip2 == 0 && g.multipurposes == 0 && g.tabIndex >= 3 && g.tabIndex <= 5 && g.multipurposes2 >= 0 && g.multipurposes2 <= 3; },
     .target = [](Game& g) { return text_field(g.JNT4IP[4 * (g.tabIndex - 3) + g.multipurposes2]); }, .max_chars = kOctetChars, .digits_only = true},
    {.level = 7, .step = 25, .window = 0, .focus = 1, .when = [](const Game& g) { return g.JNT4DType == 0; }, .target = [](Game& g) { return text_field(g.global._userdomain); }, .max_chars = kShortChars},
    {.level = 7, .step = 25, .window = 0, .focus = 1, .when = [](const Game& g) { return g.JNT4DType == 1; }, .target = [](Game& g) { return text_field(g.global._userdomain); }, .max_chars = kShortChars},
    {.level = 7, .step = 25, .window = 0, .focus = 2, .when = [](const Game& g) { return g.JNT4DType == 1; }, .target = [](Game& g) { return text_field(g.JNT4backupadmin); }, .max_chars = kShortChars},
    {.level = 7, .step = 25, .window = 0, .focus = 3, .when = [](const Game& g) { return g.JNT4DType == 1; }, .target = [](Game& g) { return text_field(g.JNT4backuppass); }, .max_chars = kShortChars},
    {.level = 7, .step = 25, .window = 0, .focus = 1, .when = [](const Game& g) { return g.JNT4DType == 2 && g.multipurposes2 == 0; }, .target = [](Game& g) { return text_field(g.JNT4workgroup); }, .max_chars = kShortChars},
    {.level = 7, .step = 25, .window = 0, .focus = 2, .when = [](const Game& g) { return g.JNT4DType == 2 && g.multipurposes2 == 1; }, .target = [](Game& g) { return text_field(g.global._userdomain); }, .max_chars = kShortChars},
    {.level = 7, .step = 30, .window = 3, .focus = 0, .when = [](const Game& g) { return g.multipurposes == 2 && g.MULTIP[0].equals(0); }, .target = [](Game& g) { return text_field(g.JNT4UDir); }, .max_chars = kDirChars},
    {.level = 7, .step = 30, .window = 3, .focus = 2, .when = [](const Game& g) { return g.multipurposes == 2 && g.MULTIP[0].equals(0); }, .target = [](Game& g) { return text_field(g.JNT4FDir); }, .max_chars = kDirChars},
    {.level = 7, .step = 30, .window = 3, .focus = 4, .when = [](const Game& g) { return g.multipurposes == 2 && g.MULTIP[0].equals(0); }, .target = [](Game& g) { return text_field(g.JNT4GDir); }, .max_chars = kDirChars},
    // NT 4.0 logon form (window 4, once Ctrl+Alt+Delete has shown it) and Run box (window 10)
    {.level = 10, .step = 1, .window = 4, .focus = 0, .when = [](const Game& g) { return g.MULTIP[4].equals(1); }, .target = [](Game& g) { return text_field(g.JNT4admin); }, .max_chars = kShortChars},
    {.level = 10, .step = 1, .window = 4, .focus = 1, .when = [](const Game& g) { return g.MULTIP[4].equals(1); }, .target = [](Game& g) { return text_field(g.passinput); }, .max_chars = kShortChars},
    {.level = 10, .window = 10, .focus = 0, .target = [](Game& g) { return text_field(g.JNT4run); }, .max_chars = kRunChars},
};
// clang-format on

// The steps no script leaves: the setup's, the move from the logon to the
// desktop, and the shut-down's boxes; and the Calculator key Enter left.
void phase_machine(Game& g) {
    // The four calls run on every pass with no test of the level here, so each function has to
    // find out for itself whether its step is on. They share one Game: a level or step that one
    // call changes is already the current one for the calls after it, so swapping the lines can
    // change which step acts in that pass.
    nt4_setup_phase(g);
    // Runs before the shut-down call, so a desktop reached in this pass already counts as the
    // desktop when shut_down_phase compares level and _fileloader.
    logon_phase(g);
    // Returns at once unless the level is kDesktopLevelNt4 and _fileloader is kShutDownStepNt4.
    // While both hold, it makes window 3 the active one and rewrites its variant and place on each
    // pass, so a window that a call above made active does not stay active past this line.
    shut_down_phase(g);
    // Comes last and belongs to no step: it is also called during setup, logon and shut-down. In
    // the shut-down the line above has just made window 3 active, so that is the active window
    // this call finds.
    nt4_calculator_input(g);
}

}  // namespace

// clang-format off
const EditionRoles kNt4Roles = {
    .screen_w         = 800,
    .screen_h         = 600,
    .install          = {.level = kSetupLevelNt4, .first_step = enter_nt4_setup},
    .boot             = {.level = kDesktopLevelNt4, .first_step = enter_nt4_logon},
    .default_geometry = JNT4PROGRAMS,
    .desktop_phase    = desktop_phase_nt4,
    .phase_machine    = phase_machine,
    .paint_screen     = paint_nt4_setup_screen,
    .frame_painter    = JNT4WC,
    .paint_taskbar    = paint_nt4_taskbar,
    .taskbar_button   = JNT4DRWBAR,
    .taskbar          = kTaskbarNt4,
    .paint_start_menu = paint_nt4_start_menu,
    .menu_placement   = JNT4MO,
    .window_closer    = JNT4PROGCLOSER,
    .pointer_hidden   = nt4_setup_pointer_hidden,
    .fixed_click      = JNT4OLDCLICK,
    .desktop_click    = JNT4GLOBALCLK,
    .right_click      = JNT4GLOBALRCLK,
    .key_enter        = JNT4ENT,
    .key_escape       = JNT4ESC,
    .key_space        = JNT4SPACE,
    .key_next         = JNT4ADDTAB,
    .key_previous     = JNT4REDUCETAB,
    .key_ctrl_alt_del = logon_ctrl_alt_del,
    .tab_focus        = true,
    .typed_fields     = kNt4TypedFields,
    .sounds           = {{nullptr, nullptr, "snd_JXPclick", "snd_JXPcritical", "snd_JXPerror"}},
    .mines            = {.bound = 9},  // the 8 x 8 field
    .cards            = {.faces = {"JNT4solcardb1", "JNT4solcardb2", "JNT4solcardr1", "JNT4solcardr2"}},
    .setup_drivers    = SetupDrivers::Nt4,
    .text_setup       = &kNt4TextSetup,
};
// clang-format on

}  // namespace rd
