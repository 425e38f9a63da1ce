// The Internet Connection Wizard (window 31), page MULTIP[31]: three wizard
// pages (0-2), the "Installing Files" prompt (3) and its wait for the copy
// (4), and the notice that the set-up failed (5). The automatic set-up always
// copies its files and always ends in that notice.
#include <array>
#include <span>

#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "ed95/look/setup_pieces.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/flows/flow_parts.h"
#include "ed95/windows/flows/flows.h"

namespace rd {

namespace {

// MULTIP[31] stores these as plain numbers. The first three have to stay 0, 1 and 2, because Back
// and Next step by one and the heading and body tables are indexed by the page.
enum Page : int { kWelcome = 0, kOptions = 1, kBegin = 2, kPrompt = 3, kInstalling = 4, kNotice = 5 };

// Dialog numbers handed to J95MCBANK: 110 when Cancel is pressed on a wizard page, 111 when Next
// is pressed on the last one.
constexpr int kLeaveQuestion = 110;
constexpr int kSetupQuestion = 111;

// clang-format off
constexpr FlowButton kHelp       = {.x = 111, .y = 252, .w = 55, .caption = "Help"};
// Back ends at 181 + 55 = 236, where Next begins, so the two stand as one joined pair.
constexpr FlowButton kBack       = {.x = 181, .y = 252, .w = 55, .caption = "< Back"};
constexpr FlowButton kNext       = {.x = 236, .y = 252, .w = 55, .caption = "Next >"};
constexpr FlowButton kCancel     = {.x = 301, .y = 252, .w = 55, .caption = "Cancel"};
constexpr FlowButton kPromptOk   = {.x = 53,  .y = 90,  .w = 55, .caption = "OK"};
constexpr FlowButton kPromptStop = {.x = 125, .y = 90,  .w = 55, .caption = "Cancel"};
constexpr FlowButton kNoticeOk   = {.x = 146, .y = 97,  .w = 55, .caption = "OK"};

// Indexed by page, so the entries follow the order of Page and end at kBegin.
constexpr std::string_view kHeadings[] = {"Get Connected", "Setup Options", "Begin Automatic Setup"};

constexpr DialogPiece kWelcomeBody[] = {
    {.kind = Piece::Text, .x = 119, .y = 50, .text = "Welcome to the Internet Connection Wizard. It sets up a#"
                                                    "new connection to the Internet for you automatically,#"
                                                    "or helps you configure an account you already have#by hand.##"
                                                    "Once you are connected, you can browse the World#"
                                                    "Wide Web, send and receive e-mail, and join#newsgroups on thousands of topics."},
};

constexpr DialogPiece kOptionsBody[] = {
    {.kind = Piece::Text, .x = 119, .y = 60,  .text = "Click the option you want to use to set up a connection#to the Internet, and then click Next."},
    {.kind = Piece::Text, .x = 136, .y = 110, .text = "Automatic"},
    {.kind = Piece::Text, .x = 183, .y = 110, .text = "Set up a new connection to the#Internet automatically, using#your modem."},
    {.kind = Piece::Text, .x = 136, .y = 149, .text = "Manual"},
    {.kind = Piece::Text, .x = 183, .y = 149, .text = "Enter your own settings, for a#connection through a modem#or a local area network."},
    {.kind = Piece::Text, .x = 136, .y = 188, .text = "Current"},
    {.kind = Piece::Text, .x = 183, .y = 188, .text = "Keep the connection this#computer has now, and do not#change its settings."},
};

constexpr DialogPiece kBeginBody[] = {
    {.kind = Piece::Text, .x = 119, .y = 53, .text = "The wizard will now run the programs that set up your#"
                                                    "connection. It may ask for your Windows Setup disks,#"
                                                    "and it may need to restart your computer.##"
                                                    "Complete the set-up to the end: a connection set up#"
                                                    "only in part does not work.##Click Next to continue."},
};

// Holds pages 0 to 2 only. Page 3 would read past the end, and the range test in
// paint_internet_wizard is what keeps it out.
constexpr std::array<std::span<const DialogPiece>, 3> kWizardBodies = {kWelcomeBody, kOptionsBody, kBeginBody};
// The marks stand one pixel above their labels, 109 against 110 in kOptionsBody, so a moved row
// has to change in both tables.
constexpr int kOptionYs[] = {109, 148, 187};

constexpr DialogPiece kPromptBody[] = {
    {.kind = Piece::Text, .x = 14, .y = 30, .text = "Windows will now install the files and drivers needed#"
                                                   "for the Internet. You may be asked for your Windows 95#"
                                                   "diskettes or CD-ROM.##Click OK to proceed."},
};

constexpr DialogPiece kNoticeBody[] = {
    {.kind = Piece::Picture, .x = 9,  .y = 24, .text = "J95notice", .frame = 2},
    {.kind = Piece::Text,    .x = 54, .y = 29, .text = "The Internet Connection Wizard failed to configure#"
                                                      "your computer for the Internet.##"
                                                      "Set up TCP/IP, Dial-Up Networking and your modem, ISDN#"
                                                      "line or other device by hand."},
};
// clang-format on

int page(const Game& g) { return g.MULTIP[kInternetWizard].inum(); }
void set_page(Game& g, int p) { g.MULTIP[kInternetWizard].set(static_cast<double>(p)); }

void paint_wizard_page(Game& g, int p) {
    // The corner is read by the wizard's own index, while page_separator reads it by g.window. The
    // two agree as long as window 31 is the one being drawn.
    const int ox = g.W31PX[kInternetWizard], oy = g.W31PY[kInternetWizard];
    g.cv.sprite_stretched("J95getconn1", 0, ox + 9, oy + 24, 91, 212);
    page_separator(g, 243);
    look95::text(g, ox + 119, oy + 27, kHeadings[static_cast<size_t>(p)], look95::kBlack, "sans10b");
    paint_pieces(g, kWizardBodies[static_cast<size_t>(p)]);
    if (p == kOptions) {
        // MULTIP2[31] holds the chosen option, 0 to 2 from the top. A value that matches no row
        // leaves all three unmarked.
        for (int i = 0; i < 3; ++i)
            g.cv.sprite("J95chkbox1", g.MULTIP2[kInternetWizard].equals(i) ? 1 : 0, ox + 120, oy + kOptionYs[i]);
        paint_flow_button(g, kHelp);
    }
    // The same condition guards the press, so the greyed Back of page 0 is also deaf.
    paint_flow_button(g, kBack, p > kWelcome);
    paint_flow_button(g, kNext);
    paint_flow_button(g, kCancel);
}

// The else-if chain lets one press reach at most one button, so a page change cannot be followed
// by a second action in the same call.
void press_wizard_page(Game& g, int w, int p) {
    if (flow_button_hit(g, w, kBack)) {
        if (p > kWelcome) set_page(g, p - 1);
    } else if (flow_button_hit(g, w, kNext)) {
        if (p < kBegin) {
            set_page(g, p + 1);
        } else {
            // No page follows kBegin: the wizard closes first and the set-up question comes up
            // after it. The page is not changed here.
            J95PROGCLOSER(g, w, kClose);
            J95MCBANK(g, kSetupQuestion);
        }
    } else if (flow_button_hit(g, w, kCancel)) {
        // Cancel only asks. The wizard stays open behind the question and keeps its page, so the
        // user can still go on from there.
        J95MCBANK(g, kLeaveQuestion);
    }
}

}  // namespace

void paint_internet_wizard(Game& g) {
    const int p = page(g);
    if (p >= kWelcome && p <= kBegin) {
        paint_wizard_page(g, p);
    } else if (p == kPrompt || p == kInstalling) {
        // Pages 3 and 4 look the same, so the prompt stands unchanged while the copy runs.
        paint_pieces(g, kPromptBody);
        paint_flow_button(g, kPromptOk);
        paint_flow_button(g, kPromptStop);
    } else if (p == kNotice) {
        paint_pieces(g, kNoticeBody);
        paint_flow_button(g, kNoticeOk);
    }
}

// Page 4 matches no branch, so every press is ignored until something else moves the page on.
void press_internet_wizard(Game& g, int w) {
    const int p = page(g);
    if (p >= kWelcome && p <= kBegin) {
        press_wizard_page(g, w, p);
    } else if (p == kPrompt) {
        if (flow_button_hit(g, w, kPromptOk)) {
            // The page moves to kInstalling only once the copy has really started. With another
            // copy running, or no window free for this one, the prompt stays and OK can be pressed
            // again.
            if (!copy_under_way(g) && start_copy(g, kCopyInternet)) set_page(g, kInstalling);
        } else if (flow_button_hit(g, w, kPromptStop)) {
            J95PROGCLOSER(g, w, kClose);
            // Back to page 0, or the wizard would keep the prompt as its stored page.
            set_page(g, kWelcome);
        }
    } else if (p == kNotice && flow_button_hit(g, w, kNoticeOk)) {
        J95PROGCLOSER(g, w, kClose);
        // Puts the copy's purpose back to 0, so that kCopyInternet does not outlast this flow.
        g.MULTIP3[kCopyingFiles].set(static_cast<double>(kCopyPrinter));
        set_page(g, kWelcome);
    }
}

}  // namespace rd
