/*
 * Paints the wizard's pages for steps 7 to 11: licensing, computer name, server type,
 * Administrator password and repair disk. paint_identity_page draws the shared side picture and
 * heading, then calls the step's function, which sets the focus, draws the page and lays a box
 * over it when a flag asks for one. The functions only read the choices and entries that
 * identity_page_move changes, but steps 9 and 11 also copy the chosen option into JNT4DType and
 * JNT4ED for later steps. multipurposes is the chosen option on 7, 9 and 11 and the error box's
 * flag on 8 and 10.
 */
#include "nt4/setup/identity_pages.h"

#include <string>

#include "core/game.h"
#include "nt4/look/fields.h"
#include "nt4/look/focus.h"
#include "nt4/look/look_nt4.h"
#include "nt4/setup/wizard_parts.h"
#include "family/classic/widgets.h"

namespace rd {

namespace {

// clang-format off
constexpr const char* kLicensingText = "Windows NT supports two client licensing modes.#Please select the mode you want to use.";
constexpr const char* kPerServerText = "Each concurrent connection to this server requires a#separate CLIENT ACCESS LICENSE.";
constexpr const char* kPerSeatText   = "Each computer that accesses Windows NT Server#requires a separate CLIENT ACCESS LICENSE.";
constexpr const char* kManagerText   =
    "Use the License Manager (located in Administrative Tools#program group) to record the number of CLIENT#"
    "ACCESS LICENSES purchased and avoid violation of#the license agreement.";
constexpr const char* kZeroText      =
    "You have set the number of concurrent connections to zero.#Therefore, Windows NT Server basic network services will be#"
    "disabled. Basic network services include file, print, and remote#access services.";
constexpr const char* kComputerText  =
    "Windows NT needs a Computer Name to identify your#computer. Please enter a name of 15 character or less.##"
    "NOTE: You must ensure that the name you enter is unique on#your network. Ask your network administrator if you are not#"
    "sure what name should you enter.###Name:";
constexpr const char* kPassword1Text =
    "Please enter a password of 14 characters or less to use for the#Administrator account. Reenter the same password in the#"
    "Confirm Password field.";
constexpr const char* kPassword2Text =
    "The Administrator account allows maximum access to your#computer's resources. Therefore the administrator password is#"
    "an important piece of information which you should guard#carefully.";
constexpr const char* kPassword3Text =
    "Note: Take special care to remember the password you#supply. It is recommended that you write the password down#"
    "and store it in a safe place.##Password:##Confirm Password:";
constexpr const char* kRepairText    =
    "Setup can create an emergency repair disk, which is a floppy#disk that can be used later to repair Windows NT should it#"
    "become damaged. (In some cases Windows NT can be#repaired without an emergency repair disk.)##"
    "Note: you can create an emergency repair disk at any time by#using the RDISK utility. Would you like to create a repair disk#"
    "during setup?";

// One option of a group: its mark, its text, and the dotted focus round the text.
struct OptionRow {
    // Offsets from the window's corner; the mark's x is fixed in option_group. A row that moves
    // needs its click box moved too: the second server type's mark at 135 is at 121 + 135 = 256 on
    // the screen, inside the box from 246 to 263.
    int mark_y;
    int text_x, text_y;
    const char* text;
    int dot_x, dot_y, dot_w;
};
// The gap in the first text leaves room for the count field, which step_licensing draws over it
// from 253 to 303.
constexpr OptionRow kLicensing[] = {
    {.mark_y = 117, .text_x = 170, .text_y = 114, .text = "Per Server for:                    concurrent connections", .dot_x = 169, .dot_y = 114, .dot_w = 78},
    {.mark_y = 174, .text_x = 170, .text_y = 171, .text = "Per Seat",                                                  .dot_x = 169, .dot_y = 171, .dot_w = 49},
};
// The order is a contract: the index is stored in JNT4DType, and 1 makes the wizard skip the
// password page.
constexpr OptionRow kServerTypes[] = {
    {.mark_y = 115, .text_x = 169, .text_y = 113, .text = "Primary Domain Controller", .dot_x = 168, .dot_y = 112, .dot_w = 147},
    {.mark_y = 135, .text_x = 169, .text_y = 133, .text = "Backup Domain Controller",  .dot_x = 168, .dot_y = 132, .dot_w = 146},
    {.mark_y = 155, .text_x = 169, .text_y = 153, .text = "Stand-Alone Server",        .dot_x = 168, .dot_y = 152, .dot_w = 107},
};
// The index is stored in JNT4ED, where 1 means no disk.
constexpr OptionRow kRepairDisk[] = {
    {.mark_y = 227, .text_x = 169, .text_y = 225, .text = "Yes, create an emergency repair disk (recommended).", .dot_x = 168, .dot_y = 224, .dot_w = 297},
    {.mark_y = 247, .text_x = 169, .text_y = 245, .text = "No, do not create an emergency repair disk.",         .dot_x = 168, .dot_y = 244, .dot_w = 238},
};
// clang-format on

// An option group, one focus stop: the chosen option's mark filled, and the
// dotted focus round its text while the group has the focus. A value past
// the last option shows as the last one, without the focus.
template <size_t N>
void option_group(Game& g, const OptionRow (&rows)[N], int chosen) {
    // With two options and a value of 5, the second one is marked. The focus test below uses the
    // raw value, which also keeps rows[chosen] within the array.
    const int shown = chosen < static_cast<int>(N) ? chosen : static_cast<int>(N) - 1;
    for (int i = 0; i < static_cast<int>(N); ++i) {
        const OptionRow& r = rows[i];
        option_in(g, 153, r.mark_y, i == shown);
        text_in(g, r.text_x, r.text_y, r.text);
    }
    if (g.tabIndex == 0 && g.JXPWactive == 0 && chosen < static_cast<int>(N)) {
        const OptionRow& r = rows[chosen];
        JNT4DOT(g, win_x(g) + r.dot_x, win_y(g) + r.dot_y, r.dot_w, 16);
    }
}

// The error box of one line and one OK, over steps 8 and 10.
void error_box(Game& g, int code, int text_y, const char* text) {
    // Both steps give the box the same place, so its OK and close button have the same click boxes
    // on 8 and 10. The offsets below count from this box.
    show_box(g, code, 187, 240, 426, 119);
    page_focus(g, 0, 0, 0);
    g.cv.sprite("J2000devices1", 6, win_x(g) + 13, win_y(g) + 33);
    text_in(g, 64, text_y, text);
    button_in(g, 193, 82, 41, "OK", true, 0);
}

void step_licensing(Game& g) {
    const bool per_server = g.multipurposes == 0;
    page_focus(g, 2, 0, 2);
    // While the option group has the focus, the default is stop 2, Next. The test of
    // multipurposes2 leaves tabChoise alone on the paint that first opens the box, when JXPWactive
    // can still be 0.
    if (g.JXPWactive == 0 && g.tabIndex == 0 && g.multipurposes2 == 0) g.tabChoise = 2;
    text_in(g, 152, 70, kLicensingText);
    option_group(g, kLicensing, g.multipurposes);
    // The count belongs to Per Server only: under Per Seat the field, its number and the arrows
    // are drawn disabled, but the number is kept.
    J2KTXTAREA(g, win_x(g) + 253, win_y(g) + 114, 50, 20, per_server ? 1 : 0);
    g.cv.set_font("msans7");
    g.cv.text_colour(win_x(g) + 256, win_y(g) + 116, std::to_string(g.mecolor), per_server ? look_nt4::kBlack : look_nt4::kDarkGrey);
    g.cv.sprite("JNT4ddbutton0", per_server ? 0 : 1, win_x(g) + 286, win_y(g) + 116);
    text_in(g, 170, 135, kPerServerText);
    text_in(g, 170, 192, kPerSeatText);
    text_in(g, 170, 225, kManagerText);
    wizard_frame(g, true, 1, true, 2);
    // Comes last so that the box covers the finished page, and because the offsets after show_box
    // count from the box: 191 + 164 = 355, where the click box of OK begins.
    if (g.multipurposes2 > 0) {
        show_box(g, kZeroConnectionsBox, 191, 227, 417, 146);
        page_focus(g, 1, 1, 1);
        g.cv.sprite("JNT4newicon1", 1, win_x(g) + 13, win_y(g) + 33);
        text_in(g, 64, 32, kZeroText);
        button_in(g, 164, 109, 41, "OK", true, 0);
        button_in(g, 212, 109, 41, "Cancel", true, 1);
    } else {
        // Cancel in the box only clears the flag; this makes the page active again.
        g.JXPWactive = 0;
    }
}

void step_computer_name(Game& g) {
    g.tabDefault = 2;
    page_focus(g, 2, 0, 2);
    text_in(g, 152, 80, kComputerText);
    // The field and its click box must agree: 143 + 193 = 336, and 243 wide ends at 579.
    JNT4TXTAREA(g, win_x(g) + 193, win_y(g) + 199, 243, 20, 1, 0, 0, g.global._userpc);
    wizard_frame(g, true, 1, true, 2);
    if (g.multipurposes > 0) error_box(g, kNoComputerNameBox, 45, "Setup cannot continue until you enter a name for your computer.");
    else g.JXPWactive = 0;
}

void step_server_type(Game& g) {
    g.tabDefault = 2;
    page_focus(g, 2, 0, 2);
    if (g.JXPWactive == 0 && g.tabIndex == 0) g.tabChoise = 2;
    // Stored on each paint, so the type is already known when Next reads it, and it outlives
    // multipurposes, which the move clears.
    g.JNT4DType = g.multipurposes;
    text_in(g, 152, 90, "Please select a type for this server:");
    option_group(g, kServerTypes, g.multipurposes);
    wizard_frame(g, true, 1, true, 2);
}

void step_password(Game& g) {
    // The two fields are stops 0 and 1, which puts Back at 2 and Next, the default, at 3.
    g.tabDefault = 3;
    page_focus(g, 3, 0, 3);
    text_in(g, 152, 75, kPassword1Text);
    text_in(g, 152, 124, kPassword2Text);
    text_in(g, 152, 189, kPassword3Text);
    // The fields are given only the masked text; the entries themselves are compared in
    // identity_page_move.
    JNT4TXTAREA(g, win_x(g) + 266, win_y(g) + 248, 173, 20, 1, 0, 0, password_stars(g.global._userpass));
    JNT4TXTAREA(g, win_x(g) + 266, win_y(g) + 278, 173, 20, 1, 1, 0, password_stars(g.global._userpass2));
    wizard_frame(g, true, 2, true, 3);
    if (g.multipurposes > 0) error_box(g, kPasswordsDifferBox, 35, "The passwords you entered do not match. Please enter the#desired password again.");
    else g.JXPWactive = 0;
}

void step_repair_disk(Game& g) {
    g.tabDefault = 2;
    // Tab stops at the group and Back; Next is reached with the next key.
    page_focus(g, 1, 0, 2);
    if (g.JXPWactive == 0 && g.tabIndex == 0) g.tabChoise = 2;
    // Read at step 43, long after multipurposes has been put to other uses.
    g.JNT4ED = g.multipurposes;
    text_in(g, 152, 75, kRepairText);
    option_group(g, kRepairDisk, g.multipurposes);
    wizard_frame(g, true, 1, true, 2);
}

}  // namespace

void paint_identity_page(Game& g) {
    const double step = g.global._fileloader;
    if (step >= 7 && step <= 11) {
        side_picture(g, 1);
        constexpr const char* kHeadings[] = {"JNT4setuptxt5", "JNT4setuptxt6", "JNT4setuptxt7", "JNT4setuptxt8",
                                             "JNT4setuptxt9"};
        // The index needs the range test above: step 7 takes the first heading, step 11 the fifth
        // and last.
        heading(g, kHeadings[static_cast<int>(step) - 7]);
    }
    if (step == 7) step_licensing(g);
    else if (step == 8) step_computer_name(g);
    else if (step == 9) step_server_type(g);
    else if (step == 10) step_password(g);
    else if (step == 11) step_repair_disk(g);
}

}  // namespace rd
