/*
 * Draws one wizard step per call, chosen by _fileloader, and moves the wizard's state on while
 * drawing. Steps 24 and 27 watch _bios_time and go to the next step by themselves, and step 26
 * writes the web server's directories. MULTIP[0] is shared: on step 24 it is 0 until the network
 * start is asked for, on step 25 it is 0 until the DHCP message is dealt with. On step 25 a
 * nonzero multipurposes means an error box is up, and MULTIP[1] says which.
 */
#include "nt4/setup/bindings_domain.h"

#include <string>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/text_helpers.h"
#include "look/pieces.h"
#include "nt4/look/fields.h"
#include "nt4/look/focus.h"
#include "nt4/look/look_nt4.h"
#include "nt4/setup/wizard_parts.h"
#include "family/classic/widgets.h"

namespace rd {

namespace {

// clang-format off
constexpr const char* kBindingsText =
    "You may use this page to disable network bindings or arrange#the order in which this computer finds information on networks.";
constexpr const char* kStartText =
    "Windows NT is now ready to start the network so that you can#complete the installation of networking.";
constexpr const char* kStartPrompt = "Click Next to start the network.##Click Back to stop the network if it is running.";
constexpr const char* kPrimaryText =
    "You have requested that Windows NT create a Primary Domain#Controller.##You must supply the name of the domain that this Primary#"
    "Domain Controller will manage.";
constexpr const char* kBackupText =
    "You have requested that Windows NT create a Backup Domain#Controller.##You must supply the name of the domain that this Backup#"
    "Domain Controller will participate on and an Administrator name#and password that has the rights to add Backup Domain#"
    "Controllers to that Domain.";
constexpr const char* kStandAloneText =
    "Select whether your computer will be participating in a workgroup#or a domain and enter the name of the workgroup or domain. If#"
    "you are not sure which one to select or what name to enter,#contact your Network Administrator.";
constexpr const char* kDhcpClientText =
    "The DHCP Client could not obtain an IP address.##If you want to see DHCP messages in the future, choose YES.#Otherwise choose NO.";
// Compared with _bios_time, which the Next button of step 24 sets back to 0 when the start begins.
constexpr int kStartFrames      = 300;
constexpr int kDhcpMessageAfter = 15;
constexpr int kFieldX = 302, kFieldW = 171, kFieldH = 20;
constexpr int kBusy = 2;

// The bindings of the "all services" view, one level open under each service.
constexpr const char* kBindings[] = {
    "Computer Browser", "NetBIOS Interface", "RPC Configuration", "Server", "Workstation",
};

// The error boxes of step 25, by their code.
struct ErrorBox {
    // Matched against MULTIP[1]; a code with no entry in the table would give a box with its icon
    // and OK but no message.
    int code;
    const char* text;
};
constexpr ErrorBox kErrorBoxes[] = {
    {.code = kBadDomainBox,    .text = "The domain name entered does not exist or is not properly#formatted."},
    {.code = kNoControllerBox, .text = "The domain controller for this domain cannot be located."},
    {.code = kBadWorkgroupBox, .text = "The workgroup name entered is not properly formatted."},
};
// clang-format on


// A name field of step 25; the computer name is read-only (grey).
void name_field(Game& g, int y, int index, const std::string& text, bool read_only = false) {
    JNT4TXTAREA(g, win_x(g) + kFieldX, win_y(g) + y, kFieldW, kFieldH, read_only ? 0 : 1, index, 0, text);
}

// Takes the same y as the name field beside it; the 3 pixels lower the text towards the middle of
// the 20 pixel high field.
void label(Game& g, int y, const char* text) { text_in(g, 152, y + 3, text, "msans7"); }

void step_bindings(Game& g) {
    g.tabDefault = 6;
    page_focus(g, 6, 0, 6);
    // With the focus on index 0 the choice becomes 6, the index that wizard_frame gives to Next
    // below.
    if (g.JXPWactive == 0 && g.tabIndex == 0) g.tabChoise = 6;
    side_picture(g, 2);
    text_in(g, 152, 47, kBindingsText);
    text_in(g, 152, 92, "Show Bindings for:", "msans7");
    J2KTXTAREA(g, win_x(g) + 299, win_y(g) + 87, 185, 20, 1);
    g.cv.sprite("JNT4ddbutton1", 3, win_x(g) + 466, win_y(g) + 89);
    g.cv.sprite_stretched("J31windows_1", 1, win_x(g) + 302, win_y(g) + 90, 163, 14);
    g.cv.set_font("msans7");
    g.cv.text_colour(win_x(g) + 304, win_y(g) + 89, "all services", look_nt4::kWhite);
    J2KTXTAREA(g, win_x(g) + 149, win_y(g) + 113, 344, 156, 1);
    for (int i = 0; i < static_cast<int>(std::size(kBindings)); ++i) {
        // Rows are 17 pixels apart, so the fifth, i = 4, starts 117 + 68 = 185 below the window's
        // top.
        const int y = win_y(g) + 117 + 17 * i;
        // The plus box of a closed branch, and its service.
        g.cv.set_colour(look_nt4::kDarkGrey);
        g.cv.rect(win_x(g) + 154, y + 3, win_x(g) + 162, y + 11, true);
        g.cv.set_colour(look_nt4::kBlack);
        g.cv.rect(win_x(g) + 156, y + 7, win_x(g) + 160, y + 7);
        g.cv.rect(win_x(g) + 158, y + 5, win_x(g) + 158, y + 9);
        g.cv.sprite("JNT4minicon1", 19, win_x(g) + 166, y);
        g.cv.text_colour(win_x(g) + 186, y + 1, kBindings[i], look_nt4::kBlack);
    }
    button_in(g, 149, 274, 74, "Enable", true, 1);
    button_in(g, 239, 274, 74, "Disable", true, 2);
    button_in(g, 329, 274, 74, "Move Up", false, 3);
    button_in(g, 419, 274, 74, "Move Down", false, 4);
    wizard_frame(g, true, 5, true, 6);
}

void step_start_network(Game& g) {
    page_focus(g, 1, -1, 1);
    side_picture(g, 2);
    text_in(g, 152, 47, kStartText);
    // The prompt and both buttons are live only while MULTIP[0] is 0. Next sets it to 1, and from
    // then on this page waits for the clock alone.
    const bool waiting = g.MULTIP[0].inum() == 0;
    if (waiting) text_in(g, 152, 218, kStartPrompt);
    else g.global._busy = kBusy;
    wizard_frame(g, waiting, 0, waiting, 1);
    if (!waiting && g.global._bios_time > kStartFrames) {
        go_to_step(g, 25);
        // Step 25 reads the same slot as "DHCP message still to come"; left at 1, it would skip
        // the question.
        g.MULTIP[0].set(0.0);
        g.global._busy = 0;
    }
}

void primary_form(Game& g) {
    // Index 0 is the read-only computer name, 1 the domain, 2 Back and 3 Next; the default must
    // follow if a field is added.
    g.tabDefault = 3;
    page_focus(g, 3, 1, 3);
    text_in(g, 152, 47, kPrimaryText);
    label(g, 145, "Computer Name:");
    label(g, 192, "Domain:");
    name_field(g, 145, 0, upper_case(g.global._userpc), true);
    name_field(g, 192, 1, upper_case(g.global._userdomain));
    wizard_frame(g, true, 2, true, 3);
}

void backup_form(Game& g) {
    g.tabDefault = 5;
    page_focus(g, 5, 1, 5);
    text_in(g, 152, 47, kBackupText);
    label(g, 169, "Computer Name:");
    label(g, 202, "Domain:");
    label(g, 235, "Administrator Name:");
    label(g, 268, "Administrator Password:");
    name_field(g, 169, 0, upper_case(g.global._userpc), true);
    name_field(g, 202, 1, upper_case(g.global._userdomain));
    name_field(g, 235, 2, g.JNT4backupadmin);
    // Only the stars go to the field; JNT4backuppass keeps the text itself.
    name_field(g, 268, 3, password_stars(g.JNT4backuppass));
    wizard_frame(g, true, 4, true, 5);
}

void stand_alone_form(Game& g) {
    g.tabDefault = 5;
    page_focus(g, 5, 0, 5);
    // Putting the focus on a name chooses it.
    if (g.tabIndex == 1) g.multipurposes2 = 0;
    // The pointer moves set tabIndex alone, so it is here, at the next drawing, that the choice
    // follows. With the focus on another index the last choice stands.
    if (g.tabIndex == 2) g.multipurposes2 = 1;
    const bool domain = g.multipurposes2 == 1;
    text_in(g, 152, 47, kStandAloneText);
    label(g, 127, "Computer Name:");
    name_field(g, 127, 0, upper_case(g.global._userpc), true);
    etched_box(g.cv, look_nt4::look_of(g), win_x(g) + 152, win_y(g) + 172, win_x(g) + 490, win_y(g) + 297);
    // The group's caption on the face, over its frame's top line.
    g.cv.set_font("msans7");
    g.cv.sprite_stretched("J31windows_1", 3, win_x(g) + 160, win_y(g) + 165, g.cv.text_width("Member of:") + 4, 14);
    text_in(g, 162, 165, "Member of:", "msans7");
    option_in(g, 164, 197, !domain);
    option_in(g, 164, 229, domain);
    text_in(g, 180, 196, "Workgroup:", "msans7");
    text_in(g, 180, 228, "Domain:", "msans7");
    // The name not chosen is shown as an empty field, but its stored string is untouched and comes
    // back when its option is chosen again.
    name_field(g, 193, 1, domain ? std::string() : g.JNT4workgroup);
    name_field(g, 225, 2, domain ? upper_case(g.global._userdomain) : std::string());
    // Frame 2 is the greyed box shown for a workgroup; for a domain, frame 1 is ticked and 0
    // clear.
    g.cv.sprite("J95chkbox2", domain ? (g.multipurposes3 == 1 ? 1 : 0) : 2, win_x(g) + 165, win_y(g) + 271);
    constexpr const char* kAccount = "Create a Computer Account in the Domain";
    if (domain) {
        text_in(g, 182, 269, kAccount, "msans7");
        if (g.tabIndex == 3 && g.JXPWactive == 0) JNT4DOT(g, win_x(g) + 180, win_y(g) + 268, 230, 16);
    } else {
        embossed_text(g.cv, look_nt4::look_of(g), win_x(g) + 182, win_y(g) + 269, kAccount);
    }
    wizard_frame(g, true, 4, true, 5);
}

void domain_boxes(Game& g) {
    // Without this setting at 1 the DHCP question is marked as past on each drawing, which also
    // brings MULTIP[0] to the value the page's buttons are listed under.
    if (g.JNT4INET != 1) g.MULTIP[0].set(1.0);
    // An error box goes before the DHCP question, so the two are never drawn together.
    if (g.multipurposes > 0) {
        const int code = g.MULTIP[1].inum();
        // The offsets after this count from the box and no longer from the page: OK at 193 lands
        // at 187 + 193 = 380 on the screen, which its pointer box, 379 to 420, has to cover.
        show_box(g, code, 187, 240, 426, 119);
        page_focus(g, 0, 0, 0);
        g.cv.sprite("J2000devices1", 6, win_x(g) + 13, win_y(g) + 33);
        for (const ErrorBox& b : kErrorBoxes)
            if (b.code == code) text_in(g, 64, 35, b.text);
        button_in(g, 193, 82, 41, "OK", true, 0);
    } else if (g.global._bios_time > kDhcpMessageAfter && g.MULTIP[0].inum() == 0) {
        // The test above needs a clock past 15, so in whole counts the question first shows at 16,
        // the value passed as the moment for the focus.
        dhcp_client_question(g, kDhcpMessageAfter + 1);
    } else {
        // With no box up, the page under it is made active again.
        g.JXPWactive = 0;
    }
}

void step_domain(Game& g) {
    side_picture(g, 2);
    if (g.JNT4DType == 0) primary_form(g);
    else if (g.JNT4DType == 1) backup_form(g);
    else stand_alone_form(g);
    // Drawn last so that a box lies over the form.
    domain_boxes(g);
}

void step_almost_finished(Game& g) {
    page_focus(g, 1, 0, 0);
    side_picture(g, 0);
    heading(g, "JNT4setuptxt1");
    text_in(g, 152, 78, "Setup is almost finished. After you answer a few more#questions, Setup will complete installation.");
    setup_overview(g, 3, 151);
    wizard_frame(g, false, 1, true, 0, "Finish");
    // The web server's places, whether or not it will be installed.
    const std::string drive = g.JNT4hddlet + ":\\";
    // Set again on each drawing of this step, so a directory changed earlier is overwritten here.
    // With JNT4hddlet "C" the first becomes C:\InetPub\wwwroot.
    g.JNT4UDir = drive + "InetPub\\wwwroot";
    g.JNT4FDir = drive + "InetPub\\ftproot";
    g.JNT4GDir = drive + "InetPub\\gophroot";
    g.JNT4IDir = drive + g.JNT4hddDir + "\\System32\\inetsrv";
}

void step_configuring(Game& g) {
    show_box(g, kConfiguringBox, 209, 240, 382, 119);
    g.cv.sprite("JNT4newicon1", 0, win_x(g) + 15, win_y(g) + 34);
    const int t = g.global._bios_time;
    // Clock 1 to 300 shows the second text, 301 to 500 the menu text, and 501 to 900 the second
    // text again; at 0 the box has no text yet.
    if (t >= 1 && t <= 900)
        text_in(g, 55, 35, t > 300 && t <= 500 ? "Setup is creating menu groups and items..." : "Setup is configuring your computer to run Windows NT...");
    if (t > 900) {
        go_to_step(g, 28);
        g.JXPWactive = 0;
    }
}

}  // namespace

void paint_bindings_domain_page(Game& g) {
    // A step outside 23 to 27 draws nothing, so the caller may pass through here on other pages.
    const double step = g.global._fileloader;
    if (step == 23) step_bindings(g);
    else if (step == 24) step_start_network(g);
    else if (step == 25) step_domain(g);
    else if (step == 26) step_almost_finished(g);
    else if (step == 27) step_configuring(g);
}

// The place and size here are tied to the raw pointer boxes listed for kDhcpClientAnswer; moving
// the dialog means moving those as well.
void dhcp_client_question(Game& g, int focus_at) {
    yes_no_question(g, kDhcpClientDialog, 179, 227, 442, 146, 2, kDhcpClientText, 109, focus_at);
}

}  // namespace rd
