// The Microsoft Network's setup (window 28): install it or not. OK with
// installing chosen starts the copy for the network; with the other choice it
// asks whether the desktop icon should go.
#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "ed95/look/setup_pieces.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/flows/flow_parts.h"
#include "ed95/windows/flows/flows.h"

namespace rd {

namespace {

// The values of MULTIP[28]; 0 is installing, so an entry reset to zero has that option marked.
constexpr int kInstall = 0, kDoNotInstall = 1;
// Number of the box, handed to J95MCBANK, that asks about the desktop icon.
constexpr int kIconQuestion = 109;

// clang-format off
constexpr DialogPiece kPage[] = {
    {.kind = Piece::Stretched, .x = 9,   .y = 25,  .text = "J95msn1", .w = 93, .h = 206},
    {.kind = Piece::Text,      .x = 106, .y = 50,  .text = "The Microsoft Network gives you electronic mail,#"
                                                          "including Internet mail; bulletin boards, Internet#"
                                                          "newsgroups and chat forums; and headline news,#"
                                                          "sports, weather and reference information.##"
                                                          "Disk space needed:  5.3 MB#Disk space free:  408.0 MB"},
    {.kind = Piece::Text,      .x = 129, .y = 175, .text = "Yes, install The Mcrosoft Network."},
    {.kind = Piece::Text,      .x = 129, .y = 193, .text = "No, do not install The Mcrosoft Network."},
};

constexpr FlowButton kOk     = {.x = 249, .y = 247, .w = 55, .caption = "OK"};
constexpr FlowButton kCancel = {.x = 310, .y = 247, .w = 55, .caption = "Cancel"};

// The options: their marks, and the boxes a press picks them in.
struct Choice {
    // Top of both the mark and its press box, from the window's corner.
    int y;
    int value;
};
// One pixel above the option texts of kPage, 174 against 175. The press boxes run from 174 to 186
// and from 192 to 204, so no press can pick both.
constexpr Choice kChoices[] = {{.y = 174, .value = kInstall}, {.y = 192, .value = kDoNotInstall}};
constexpr int kChoiceX1 = 113, kChoiceX2 = 293, kChoiceH = 12;
// clang-format on

}  // namespace

void paint_network_setup(Game& g) {
    const int ox = g.W31PX[kNetworkSetup], oy = g.W31PY[kNetworkSetup];
    paint_pieces(g, kPage);
    look95::text(g, ox + 106, oy + 27, "The Microsoft Network", look95::kBlack, "sans10b");
    // The mark needs an exact match, so with a value other than 0 or 1 neither option is marked.
    for (const Choice& c : kChoices)
        g.cv.sprite("J95chkbox1", g.MULTIP[kNetworkSetup].equals(c.value) ? 1 : 0, ox + kChoiceX1, oy + c.y);
    page_separator(g, 235);
    paint_flow_button(g, kOk);
    paint_flow_button(g, kCancel);
}

void press_network_setup(Game& g, int w) {
    if (flow_button_hit(g, w, kOk)) {
        // Everything but 1 counts as installing. The choice is read before the window is closed,
        // so the closing cannot affect it.
        const bool install = !g.MULTIP[w].equals(kDoNotInstall);
        // Returns before the close: with a copy running, this window stays open and its choice is
        // kept.
        if (install && copy_under_way(g)) return;
        J95PROGCLOSER(g, w, kClose);
        if (install) {
            // The result can be dropped because this window is already closed and does not wait
            // for the copy, unlike Inbox Setup, which turns busy.
            start_copy(g, kCopyNetwork);
        } else {
            J95MCBANK(g, kIconQuestion);
        }
        return;
    }
    if (flow_button_hit(g, w, kCancel)) {
        J95PROGCLOSER(g, w, kClose);
        return;
    }
    // Picking an option only stores its value; nothing starts until OK.
    for (const Choice& c : kChoices)
        if (on_dialog_box(g, w, kChoiceX1, c.y, kChoiceX2, c.y + kChoiceH)) g.MULTIP[w].set(static_cast<double>(c.value));
}

}  // namespace rd
