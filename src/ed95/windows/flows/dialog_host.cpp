// The dialog host (window 3): the box of variant MULTIP[3] with its buttons,
// the busy view (variant 17) a drive message shows while it tries the drive
// again, and what each button does to the flow the box belongs to.
#include <algorithm>
#include <array>

#include "core/game.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/content.h"
#include "ed95/windows/flows/flow_parts.h"
#include "ed95/windows/flows/flows.h"
#include "ed95/windows/flows/host_variants.h"

namespace rd {

namespace {

// The busy view: no frame, an hourglass where the box stood, for about two
// thirds of a second (MULTIP2[3] counts its frames).
constexpr int kBusyVariant = 17;
constexpr int kBusyFrames = 20;
constexpr int kHourglassW = 16, kHourglassH = 24;

// The property sheets among the boxes: their panel and tabs, drawn first.
struct SheetRow {
    int variant;
    int x, y, w, h;
    DialogTab shown;
    std::array<DialogTab, 1> behind;
    int behind_count;
};

// clang-format off
constexpr SheetRow kSheets[] = {
    {.variant = 2,  .x = 7, .y = 37, .w = 262, .h = 245, .shown = {.x = 7,  .width = 43}, .behind = {{{.x = 48, .width = 36}}}, .behind_count = 1},
    {.variant = 3,  .x = 7, .y = 37, .w = 262, .h = 245, .shown = {.x = 46, .width = 40}, .behind = {{{.x = 9,  .width = 39}}}, .behind_count = 1},
    {.variant = 13, .x = 7, .y = 37, .w = 244, .h = 226, .shown = {.x = 7,  .width = 72}, .behind = {{}},                      .behind_count = 0},
};
// clang-format on

template <class Row>
const Row* for_variant(std::span<const Row> rows, int variant) {
    const auto it = std::find_if(rows.begin(), rows.end(), [variant](const Row& r) { return r.variant == variant; });
    return it == rows.end() ? nullptr : &*it;
}

void paint_busy(Game& g) {
    const int x = g.W31PX[kDialogHost] + (g.W31SX[kDialogHost] - kHourglassW) / 2;
    const int y = g.W31PY[kDialogHost] + (g.W31SY[kDialogHost] - kHourglassH) / 2;
    g.cv.sprite("J95hourglass", 0, x, y);
    const int frames = g.MULTIP2[kDialogHost].inum() + 1;
    g.MULTIP2[kDialogHost].set(static_cast<double>(frames));
    // The drive message comes back; a press on the desktop or in a folder
    // meanwhile has rewritten the flag, and the message follows it.
    if (frames >= kBusyFrames) g.MULTIP[kDialogHost].set(g.JXPSELECTED == 1 ? 1.0 : 0.0);
}

FlowButton face(const HostButton& b) { return {.x = b.x, .y = b.y, .w = b.w, .caption = b.caption}; }

void paint_buttons(Game& g, std::span<const HostButton> buttons, int variant) {
    for (const HostButton& b : buttons)
        if (b.variant == variant) paint_flow_button(g, face(b), !b.greyed);
}

const HostButton* pressed_button(const Game& g, std::span<const HostButton> buttons, int variant) {
    for (const HostButton& b : buttons)
        if (b.variant == variant && !b.greyed && flow_button_hit(g, kDialogHost, face(b))) return &b;
    return nullptr;
}

void close(Game& g, int w) { J95PROGCLOSER(g, w, kClose); }

// The defragmenter takes the focus back from its question, unless its own
// close box closed it meanwhile.
void focus_defragmenter(Game& g) {
    if (is_listed(g, kDefragmenter) && g.W31MZ[kDefragmenter] == 0) g.JXPWactive = kDefragmenter;
}

// The copy's "Skip File": the flow ends as its purpose asks.
void skip_copy(Game& g) {
    close(g, kDialogHost);
    switch (g.MULTIP3[kCopyingFiles].inum()) {
        case kCopyPrinter: J95MCBANK(g, 105); break;
        case kCopyInboxWithFax:
        case kCopyInbox:
            close(g, kCopyingFiles);
            close(g, kInboxSetup);
            J95MCBANK(g, 45);
            g.MULTIPSRCH[kInboxSetup].set(0.0);
            break;
        case kCopyInternet:
            close(g, kCopyingFiles);
            J95MCBANK(g, 112);
            break;
        default: close(g, kCopyingFiles); break;
    }
}

void run_action(Game& g, HostAction a, int variant) {
    switch (a) {
        case HostAction::None: break;
        case HostAction::Close: close(g, kDialogHost); break;
        case HostAction::RetryDrive:
            g.JXPSELECTED = variant;
            g.MULTIP[kDialogHost].set(static_cast<double>(kBusyVariant));
            g.MULTIP2[kDialogHost].set(0.0);
            break;
        case HostAction::InsertedDisk:
            close(g, kDialogHost);
            J95MCBANK(g, 104);
            break;
        case HostAction::CopyAgain:
            close(g, kDialogHost);
            J95MCBANK(g, 42);
            break;
        case HostAction::SkipCopy: skip_copy(g); break;
        case HostAction::PrinterNamed:
            close(g, kDialogHost);
            close(g, kCopyingFiles);
            break;
        case HostAction::QuitDefragmenter:
            close(g, kDialogHost);
            close(g, kDefragmenter);
            break;
        case HostAction::DefragmentAgain:
            close(g, kDialogHost);
            close(g, kDefragmenter);
            J95MCBANK(g, 32);
            break;
        case HostAction::StartAnalysis:
            close(g, kDialogHost);
            g.MULTIP[kDefragmenter].set(0.0);
            focus_defragmenter(g);
            break;
        case HostAction::ResumeDefragmenting:
            close(g, kDialogHost);
            g.J95Pause = 0;
            focus_defragmenter(g);
            break;
        case HostAction::RemoveNetworkIcon:
            g.J95msnremoved = 1;
            close(g, kDialogHost);
            break;
        case HostAction::LeaveInternetWizard:
            close(g, kDialogHost);
            close(g, kInternetWizard);
            g.MULTIP[kInternetWizard].set(0.0);
            break;
        case HostAction::InstallInternetFiles:
            close(g, kDialogHost);
            J95MCBANK(g, 113);
            break;
    }
}

}  // namespace

void paint_dialog_host(Game& g) {
    const Value& v = g.MULTIP[kDialogHost];
    if (v.equals(kBusyVariant)) {
        paint_busy(g);
        return;
    }
    const int variant = v.inum();
    if (const SheetRow* s = for_variant<SheetRow>(kSheets, variant))
        paint_tab_sheet(g, s->x, s->y, s->w, s->h, std::span(s->behind).first(static_cast<size_t>(s->behind_count)),
                        s->shown);
    for (auto bodies : {flow_message_bodies(), other_host_bodies()})
        if (const HostBody* b = for_variant(bodies, variant)) paint_pieces(g, b->pieces);
    paint_buttons(g, flow_message_buttons(), variant);
    paint_buttons(g, other_host_buttons(), variant);
}

void press_dialog_host(Game& g, int) {
    const Value& v = g.MULTIP[kDialogHost];
    if (!v.is_num()) return;
    const int variant = v.inum();
    const HostButton* b = pressed_button(g, flow_message_buttons(), variant);
    if (!b) b = pressed_button(g, other_host_buttons(), variant);
    if (b) run_action(g, b->action, variant);
}

}  // namespace rd
