// Inbox Setup Wizard (window 27), "Get Connected": three messaging components
// with their check boxes. OK with one ticked starts the copy and leaves the
// wizard busy (MULTIPSRCH[27] 1): every control greyed and deaf until the
// copy's flow closes it and opens it again idle.
#include <array>
#include <string_view>

#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "ed95/look/setup_pieces.h"
#include "family/classic/widgets.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/flows/flow_parts.h"
#include "ed95/windows/flows/flows.h"

namespace rd {

namespace {

// One component: where its row is drawn and which tick it has.
struct Component {
    int y, box_y;
    int icon;  // frame of J95newicon1
    std::string_view name, description, size;
    WinArray<Value> WindowSubState::*tick;  // the wizard's entry holds the tick
};

// clang-format off
constexpr std::array<Component, 3> kComponents = {{
    {.y = 120, .box_y = 132, .icon = 45, .name = "The Microsoft Network",
     .description = "Offers you easy access to E-mail, headline#news, the Internet, bulletin boards, chat,#and more. (Requires a modem.)",
     .size = "2.2 MB", .tick = &WindowSubState::MULTIP},
    {.y = 171, .box_y = 183, .icon = 43, .name = "Microsoft Mail",
     .description = "Connects you to Microsoft Mail Servers and#posts offices.",
     .size = "0.7 MB", .tick = &WindowSubState::MULTIP2},
    {.y = 222, .box_y = 234, .icon = 50, .name = "Microsoft Fax",
     .description = "Allows your computer to send and receive#faxes. (Requires a fax modem.)",
     .size = "2.0 MB", .tick = &WindowSubState::MULTIP3},
}};

constexpr DialogPiece kHeading[] = {
    {.kind = Piece::Text, .x = 10,  .y = 50,  .text = "Windows 95 comes with e-mail, fax tools and access to online services."
                                                     "#Choose the components you want with the check boxes, and click OK"
                                                     "#to install them. They need at least 8 MB of memory, and all of them"
                                                     "#install Windows Messaging as their e-mail client."},
    {.kind = Piece::Text, .x = 334, .y = 100, .text = "4.0 MB"},
};

constexpr FlowButton kOk     = {.x = 239, .y = 272, .w = 55, .caption = "OK"};
constexpr FlowButton kCancel = {.x = 300, .y = 272, .w = 55, .caption = "Cancel"};
constexpr int kBoxX1 = 45, kBoxX2 = 150, kBoxH = 13;
// clang-format on

bool ticked(const Game& g, const Component& c) { return (g.*c.tick)[kInboxSetup].equals(1); }
bool busy(const Game& g) { return g.MULTIPSRCH[kInboxSetup].equals(1); }

bool any_ticked(const Game& g) {
    for (const Component& c : kComponents)
        if (ticked(g, c)) return true;
    return false;
}

void paint_component(Game& g, const Component& c) {
    const int ox = g.W31PX[kInboxSetup], oy = g.W31PY[kInboxSetup];
    g.cv.sprite("J95newicon1", c.icon, ox + 3, oy + c.y);
    // Frames 0 and 1 of J95chkbox2 are the live boxes, 2 and 3 the greyed ones.
    g.cv.sprite("J95chkbox2", (ticked(g, c) ? 1 : 0) + 2 * (busy(g) ? 1 : 0), ox + kBoxX1, oy + c.box_y);
    // The name and the size stand on the check box's line, the description beside them from the icon's top.
    const DialogPiece texts[] = {
        {.kind = Piece::Text, .x = 156, .y = c.y,         .text = c.description},
        {.kind = Piece::Text, .x = 334, .y = c.box_y + 1, .text = c.size},
    };
    paint_pieces(g, texts);
    if (busy(g)) embossed_text(g, ox + 61, oy + c.box_y + 1, c.name);
    else look95::text(g, ox + 61, oy + c.box_y + 1, c.name);
}

}  // namespace

void paint_inbox_setup(Game& g) {
    look95::text(g, g.W31PX[kInboxSetup] + 10, g.W31PY[kInboxSetup] + 24, "Get Connected", look95::kBlack, "sans10b");
    paint_pieces(g, kHeading);
    for (const Component& c : kComponents) paint_component(g, c);
    page_separator(g, 260);
    paint_flow_button(g, kOk, !busy(g) && any_ticked(g));
    paint_flow_button(g, kCancel, !busy(g));
}

void press_inbox_setup(Game& g, int w) {
    if (busy(g)) return;
    if (flow_button_hit(g, w, kOk)) {
        if (!any_ticked(g) || copy_under_way(g)) return;
        const bool fax = ticked(g, kComponents[2]);
        if (start_copy(g, fax ? kCopyInboxWithFax : kCopyInbox)) g.MULTIPSRCH[w].set(1.0);
        return;
    }
    if (flow_button_hit(g, w, kCancel)) {
        J95PROGCLOSER(g, w, kClose);
        return;
    }
    // The check boxes lie above the button row, so a press there reaches none.
    for (const Component& c : kComponents) {
        if (!on_dialog_box(g, w, kBoxX1, c.box_y, kBoxX2, c.box_y + kBoxH)) continue;
        Value& v = (g.*c.tick)[w];
        v.set(v.equals(1) ? 0.0 : 1.0);
        return;
    }
}

}  // namespace rd
