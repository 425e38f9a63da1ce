/*
 * Paints setup steps 13 to 16, which lead from the networking introduction to the web server
 * choice. Steps 13 and 14 move on by the clock in _bios_time, the first only once its box is up.
 * Step 14 also prepares multipurposes for step 15, whose form depends on the server type in
 * JNT4DType. Steps 15 and 16 copy the current choice into JNT4INET and JNT4II on each paint, so
 * those follow the page without a separate confirmation.
 */
#include "nt4/setup/network_intro.h"

#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/look/focus.h"
#include "nt4/look/look_nt4.h"
#include "nt4/setup/wizard_parts.h"

namespace rd {

namespace {

// clang-format off
constexpr const char* kIntroText =
    "Setup is now ready to guide you through installation of#Windows NT Networking. If you want to review or change any#"
    "settings before continuing, click Back.##To begin installing Windows NT Networking, click#Next.";
constexpr const char* kPreparingText   = "Setup is preparing to initialize Windows NT Networking#installation...";
constexpr const char* kWaitText        = "Please wait while Windows NT prepares Network Setup...";
constexpr const char* kTakePartText    = "Windows NT needs to know how this computer should#participate on a network.";
constexpr const char* kWebServerText   =
    "Microsoft Internet Information Server lets you share information#from this server on your Intranet or over the Internet.";
constexpr const char* kWebServerAbout  =
    "Microsoft Internet Information Server, the web server#integrated into Windows NT Server, is fast and easy#"
    "to use, yet offers a powerful platform for creating the#next generation of web applications.##"
    "Optimized for Windows NT Server, it uses standard#web protocols (HTTP, FTP, Gopher) to share#"
    "information with any web browser.";
constexpr int kPreparingFrames = 300;   // box 10 stands this long
constexpr int kWaitFrames      = 70;    // step 14
constexpr int kWaitFlipFrame   = 35;    //   its animation's second picture from here

// One check box of step 15: its picture, its title with the focus round it,
// and its explanation.
struct NetworkCheck {
    int box_y;
    const char* title;
    int title_y;
    const char* about;
    int about_y;
    // The width of the dotted focus frame round the title, given by hand; a changed title needs a
    // new width.
    int dot_w;
};
constexpr NetworkCheck kWired  = {.box_y = 167, .title = "Wired to the Network:",         .title_y = 165,
                                  .about = "Your computer is connected to the network by an#ISDN Adapter or Network Adapter.",
                                  .about_y = 184, .dot_w = 117};
constexpr NetworkCheck kRemote = {.box_y = 230, .title = "Remote access to the network:", .title_y = 228,
                                  .about = "Your computer uses a Modem to remotely connect#to the network",
                                  .about_y = 247, .dot_w = 168};

// The stand-alone form's two options.
struct TakePartOption {
    int mark_y, text_y;
    const char* text;
    int dot_w;
};
// The index is the value of multipurposes for that option, and step_take_part copies it to
// JNT4INET, so the order must stay: 0 for no network, 1 for taking part.
constexpr TakePartOption kStandAloneOptions[] = {
    {.mark_y = 99,  .text_y = 97,  .text = "Do not connect this computer to a network at this time.", .dot_w = 293},
    {.mark_y = 129, .text_y = 127, .text = "This computer will participate on a network.",            .dot_w = 236},
};
// clang-format on

// Text drawn greyed out: a white copy one pixel right and down, grey on top.
void embossed_in(Game& g, int x, int y, const char* s) {
    g.cv.set_font("msans7nt4");
    // The white copy has to come first; drawn second it would cover parts of the grey letters.
    g.cv.text_colour(win_x(g) + x + 1, win_y(g) + y + 1, s, look_nt4::kWhite);
    g.cv.text_colour(win_x(g) + x, win_y(g) + y, s, look_nt4::kDarkGrey);
}

// frame: 0 clear, 1 ticked, 2 greyed (its texts embossed).
void network_check(Game& g, const NetworkCheck& c, int frame) {
    g.cv.sprite("J95chkbox2", frame, win_x(g) + 194, win_y(g) + c.box_y);
    if (frame == 2) {
        embossed_in(g, 212, c.title_y, c.title);
        embossed_in(g, 215, c.about_y, c.about);
    } else {
        text_in(g, 212, c.title_y, c.title);
        text_in(g, 215, c.about_y, c.about);
    }
}

// The frame starts one pixel left of and above the title, which network_check draws at 212.
void check_focus(Game& g, const NetworkCheck& c) { JNT4DOT(g, win_x(g) + 211, win_y(g) + c.title_y - 1, c.dot_w, 16); }

void step_intro(Game& g) {
    page_focus(g, 1, -1, 1);
    side_picture(g, 0);
    heading(g, "JNT4setuptxt1");
    text_in(g, 152, 78, kIntroText);
    setup_overview(g, 2, 181);
    // Zero is the plain page; another value means that box 10 is up, and both wizard buttons are
    // then greyed behind it.
    const bool page = g.multipurposes == 0;
    wizard_frame(g, page, 0, page, 1);
    if (page) return;
    show_box(g, kPreparingNetworkBox, 209, 240, 382, 119);
    g.cv.sprite("JNT4newicon1", 0, win_x(g) + 15, win_y(g) + 34);
    text_in(g, 55, 35, kPreparingText);
    // The box is still painted in the frame that leaves, at clock 301. Clearing the state and the
    // active window keeps box 10 from carrying over into step 14.
    if (g.global._bios_time > kPreparingFrames) {
        go_to_step(g, 14);
        g.multipurposes = 0;
        g.JXPWactive = 0;
    }
}

void step_wait(Game& g) {
    page_focus(g, 1, -1, 1);
    side_picture(g, 2);
    text_in(g, 152, 47, kWaitText);
    const int clock = g.global._bios_time;
    // Nothing is drawn at clock 0; picture 2 shows from 1 to 35 and picture 3 from 36 to 70. At 71
    // the page moves on.
    if (clock >= 1 && clock <= kWaitFrames)
        g.cv.sprite("JNT4newicon1", clock <= kWaitFlipFrame ? 2 : 3, win_x(g) + 285, win_y(g) + 159);
    wizard_frame(g, false, 0, false, 1);
    // Step 15 opens on the choice that suits the server type.
    g.multipurposes = network_controller_form(g) ? 0 : 1;
    if (clock > kWaitFrames) go_to_step(g, 15);
}

// Draws one of two forms that read multipurposes differently: for a domain controller 0 means that
// the wired box is ticked, while in the stand-alone form 1 means taking part in the network.
void step_take_part(Game& g) {
    side_picture(g, 2);
    text_in(g, 152, 47, kTakePartText);
    g.cv.sprite("JNT4newicon1", 4, win_x(g) + 148, win_y(g) + 152);
    g.cv.sprite("JNT4newicon1", 5, win_x(g) + 148, win_y(g) + 214);
    const int remote = g.multipurposes2 == 1 ? 1 : 0;
    // The default button and the tab index are corrected only while this window is active, so a
    // window above it keeps its own focus.
    const bool active = g.JXPWactive == g.window;
    if (network_controller_form(g)) {
        page_focus(g, 2, 0, 2);
        // A controller counts as networked whichever of the two boxes is ticked.
        g.JNT4INET = 1;
        network_check(g, kWired, g.multipurposes == 0 ? 1 : 0);
        network_check(g, kRemote, remote);
        // Back leads to the server type only for a backup domain controller,
        // which cannot pass the domain page and must be able to choose again.
        wizard_frame(g, g.JNT4DType == 1, 1, true, 2);
        // Next has index 2 in this form, against 3 in the stand-alone one, which has an extra stop
        // for its options.
        if (active) g.tabChoise = 2;
        if (g.tabIndex == 0) check_focus(g, kWired);
        if (g.tabIndex == 1) check_focus(g, kRemote);
        return;
    }
    page_focus(g, 3, 0, 3);
    g.JNT4INET = g.multipurposes;
    const bool taking_part = g.multipurposes == 1;
    for (int i = 0; i < 2; ++i) {
        option_in(g, 153, kStandAloneOptions[i].mark_y, g.multipurposes == i);
        text_in(g, 169, kStandAloneOptions[i].text_y, kStandAloneOptions[i].text);
    }
    // The wired box has no state of its own here: it is ticked when the computer takes part and
    // greyed when it does not. The remote box keeps its tick in multipurposes2 while greyed.
    network_check(g, kWired, taking_part ? 1 : 2);
    network_check(g, kRemote, taking_part ? remote : 2);
    wizard_frame(g, false, 10, true, 3);
    // Stops 1 and 2 are the check boxes, greyed without a network, so a focus on either is passed
    // on to Next.
    if (active && !taking_part && (g.tabIndex == 1 || g.tabIndex == 2)) g.tabIndex = 3, g.tabChoise = 3;
    if (g.tabIndex == 0) {
        // Both options share tab stop 0, and the dotted frame goes round the chosen one.
        const TakePartOption& o = kStandAloneOptions[taking_part ? 1 : 0];
        JNT4DOT(g, win_x(g) + 168, win_y(g) + o.text_y - 1, o.dot_w, 16);
    }
    if (taking_part && g.tabIndex == 1) check_focus(g, kWired);
    if (taking_part && g.tabIndex == 2) check_focus(g, kRemote);
}

void step_web_server(Game& g) {
    page_focus(g, 2, 0, 2);
    side_picture(g, 3);
    text_in(g, 152, 47, kWebServerText);
    g.cv.sprite("JNT4newicon1", 6, win_x(g) + 148, win_y(g) + 115);
    // The value is inverted: 0 is ticked and is also the starting state, so the web server is
    // chosen unless the user clears the box.
    g.cv.sprite("J95chkbox2", g.multipurposes == 0 ? 1 : 0, win_x(g) + 194, win_y(g) + 130);
    text_in(g, 212, 128, "Install Microsoft Internet Information Server");
    text_in(g, 215, 147, kWebServerAbout);
    wizard_frame(g, true, 1, true, 2);
    if (g.tabIndex == 0) {
        // With the focus on the check box, Next remains the default button.
        g.tabChoise = 2;
        JNT4DOT(g, win_x(g) + 211, win_y(g) + 127, 234, 16);
    }
    // Keeps the inverted sense of the check box: JNT4II is 0 when the web server is to be
    // installed.
    g.JNT4II = g.multipurposes;
}

}  // namespace

// step_wait and step_take_part both ask this, so the prepared choice and the form that reads it
// agree. Type 1 is the backup domain controller; types other than 0 and 1 get the stand-alone
// form.
bool network_controller_form(const Game& g) { return g.JNT4DType == 0 || g.JNT4DType == 1; }

void paint_network_intro_page(Game& g) {
    const double step = g.global._fileloader;
    if (step == 13) step_intro(g);
    else if (step == 14) step_wait(g);
    else if (step == 15) step_take_part(g);
    else if (step == 16) step_web_server(g);
}

}  // namespace rd
