// The NT 4.0 card game's two child dialogs, drawn at fixed places on the
// screen: "Select Card Back" with the twelve backs (NT 4.0 keeps the one back
// it draws, so its OK and Cancel only close it), and "Options" with the draw
// mode, the scoring and four check boxes. Options wait in the engine's
// pending values until OK; Cancel and the close box leave them pending.
#include "core/engines/engines.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "look/pieces.h"
#include "nt4/desktop/window_frame.h"
#include "nt4/look/buttons.h"
#include "nt4/look/look_nt4.h"
#include "nt4/programs/card_game.h"

namespace rd {

namespace {

using namespace look_nt4;

constexpr int kBacksDialog = 1, kOptionsDialog = 2;
constexpr const char* kCardSet = "JNT4solcardset1";
constexpr const char* kOptionMark = "J95chkbox1";
constexpr const char* kCheckMark = "J95chkbox2";
constexpr int kMarkGreyed = 2;
constexpr int kChosenSwatch = 1, kOtherSwatch = 2;  // J31windows_1: highlight round the back chosen
constexpr int kFaceSwatch = 8;

// ---------------------------------------------------------------- card backs

// Offsets from the dialog's corner: two rows of six backs, 3..8 and 9..14.
constexpr int kFirstBack = 3, kBacksPerRow = 6;
constexpr int kBackX = 13, kBackStep = 40, kBackW = 35, kBackH = 60;
constexpr int kBackRowTops[] = {28, 94};
constexpr int kSwatchInset = 2;
// clang-format off
constexpr Rect kBacksOk     = Rect::sized(135, 165, 55, 17);
constexpr Rect kBacksCancel = Rect::sized(196, 165, 55, 17);
// clang-format on

// ---------------------------------------------------------------- options

struct OptionControl {
    CardOption control;
    const char* label;
    bool round;  // an option button, else a check box
    int mark_x, mark_y;  // from the dialog's corner
    Rect box;            // the press box on the screen
};

constexpr int kLabelFromMark = 17;

// clang-format off
constexpr OptionControl kOptionControls[] = {
    {.control = CardOption::DrawOne,   .label = "Draw One",         .round = true,  .mark_x = 16,  .mark_y = 46,  .box = {.x1 = 311, .y1 = 250, .x2 = 393, .y2 = 264}},
    {.control = CardOption::DrawThree, .label = "Draw Three",       .round = true,  .mark_x = 16,  .mark_y = 66,  .box = {.x1 = 311, .y1 = 270, .x2 = 393, .y2 = 285}},
    {.control = CardOption::Standard,  .label = "Standard",         .round = true,  .mark_x = 112, .mark_y = 48,  .box = {.x1 = 407, .y1 = 252, .x2 = 476, .y2 = 267}},
    {.control = CardOption::Vegas,     .label = "Vegas",            .round = true,  .mark_x = 112, .mark_y = 67,  .box = {.x1 = 407, .y1 = 271, .x2 = 476, .y2 = 286}},
    {.control = CardOption::NoScore,   .label = "None",             .round = true,  .mark_x = 112, .mark_y = 87,  .box = {.x1 = 407, .y1 = 291, .x2 = 476, .y2 = 306}},
    {.control = CardOption::Timed,     .label = "Timed game",       .round = false, .mark_x = 15,  .mark_y = 97,  .box = {.x1 = 310, .y1 = 301, .x2 = 398, .y2 = 316}},
    {.control = CardOption::StatusBar, .label = "Status bar",       .round = false, .mark_x = 15,  .mark_y = 116, .box = {.x1 = 310, .y1 = 320, .x2 = 384, .y2 = 336}},
    {.control = CardOption::Outline,   .label = "Outline dragging", .round = false, .mark_x = 15,  .mark_y = 136, .box = {.x1 = 310, .y1 = 341, .x2 = 420, .y2 = 356}},
    {.control = CardOption::KeepScore, .label = "Keep score",       .round = false, .mark_x = 111, .mark_y = 116, .box = {.x1 = 406, .y1 = 320, .x2 = 487, .y2 = 335}},
};

// The two group frames: the outline, and the gap its caption sits in.
struct GroupFrame {
    const char* caption;
    Rect outline;      // the grey outline; the white one lies a pixel right and down
    Rect gap;
    int caption_x, caption_y;
};
constexpr GroupFrame kGroupFrames[] = {
    {.caption = "Draw",    .outline = {.x1 = 9,   .y1 = 35, .x2 = 97,  .y2 = 82},  .gap = Rect::sized(17,  34, 33, 4), .caption_x = 19,  .caption_y = 27},
    {.caption = "Scoring", .outline = {.x1 = 105, .y1 = 35, .x2 = 188, .y2 = 105}, .gap = Rect::sized(113, 34, 45, 4), .caption_x = 115, .caption_y = 27},
};

// Push buttons from the dialog's corner; their press boxes on the screen.
constexpr Rect kOptionsOk        = Rect::sized(57,  159, 54, 23);
constexpr Rect kOptionsCancel    = Rect::sized(117, 159, 60, 23);
constexpr Rect kOptionsOkBox     = {.x1 = 353, .y1 = 364, .x2 = 409, .y2 = 387};
constexpr Rect kOptionsCancelBox = {.x1 = 413, .y1 = 364, .x2 = 473, .y2 = 387};
// clang-format on
constexpr int kOkIndex = 0, kCancelIndex = 1;

constexpr Look kGroupLook = [] {
    Look look = kDesktopLook;
    look.roles.shadow = kEtchedGrey;
    return look;
}();

Rect back_box(int n) {
    const int i = (n - kFirstBack) % kBacksPerRow, row = (n - kFirstBack) / kBacksPerRow;
    return Rect::sized(kBackX + kBackStep * i, kBackRowTops[row], kBackW, kBackH);
}

void paint_card_backs(Game& g) {
    const int x = g.winchildX, y = g.winchildY;
    const int chosen = g.JXPSOLTMPBCK > 0 ? g.JXPSOLTMPBCK : g.JXPSOLBCK;
    for (int n = kFirstBack; n < kFirstBack + 2 * kBacksPerRow; ++n) {
        const Rect b = back_box(n).moved(x, y);
        look95::swatch(g, n == chosen ? kChosenSwatch : kOtherSwatch, b.x1 - kSwatchInset, b.y1 - kSwatchInset,
                       b.w() + 2 * kSwatchInset, b.h() + 2 * kSwatchInset);
        g.cv.sprite_stretched(kCardSet, n, b.x1, b.y1, b.w(), b.h());
    }
    J95BT(g, x + kBacksOk.x1, y + kBacksOk.y1, 1, kBacksOk.w(), kBacksOk.h(), "OK", 22, 4, kBlack);
    J95BT(g, x + kBacksCancel.x1, y + kBacksCancel.y1, 1, kBacksCancel.w(), kBacksCancel.h(), "Cancel", 14, 4, kBlack);
}

void paint_options(Game& g) {
    const int x = g.winchildX, y = g.winchildY;
    g.cv.set_font("msans7");
    for (const GroupFrame& f : kGroupFrames) {
        const Rect o = f.outline.moved(x, y);
        etched_box(g.cv, kGroupLook, o.x1, o.y1, o.x2, o.y2);
        look95::swatch(g, kFaceSwatch, x + f.gap.x1, y + f.gap.y1, f.gap.w(), f.gap.h());
        g.cv.set_colour(kBlack);
        g.cv.text(x + f.caption_x, y + f.caption_y, f.caption);
    }
    for (const OptionControl& c : kOptionControls) {
        const bool greyed = c.control == CardOption::KeepScore && keep_score_greyed(g);
        const int frame = greyed ? kMarkGreyed : card_option_shown(g, c.control) ? 1 : 0;
        g.cv.sprite(c.round ? kOptionMark : kCheckMark, frame, x + c.mark_x, y + c.mark_y);
        if (greyed) {
            embossed_text(g.cv, kDesktopLook, x + c.mark_x + kLabelFromMark, y + c.mark_y, c.label);
        } else {
            g.cv.set_colour(kBlack);
            g.cv.text(x + c.mark_x + kLabelFromMark, y + c.mark_y, c.label);
        }
    }
    const auto button = [&](const Rect& b, const char* caption, int index) {
        JNT4BT(g, x + b.x1, y + b.y1, 1, b.w(), b.h(), caption, kBlack, index, kCardGameNt4);
    };
    button(kOptionsOk, "OK", kOkIndex);
    button(kOptionsCancel, "Cancel", kCancelIndex);
}

// The child frame's close box, at the top right of the dialog drawn from x.
bool on_close_box(const Game& g, int x) {
    return hit_drawn_box(g, x + g.W31WCSX - kCloseFromRightNt4, kCardDialogsY + kCaptionButtonTopNt4, kCaptionButtonWNt4, 14);
}

void close_dialog(Game& g) { g.W31WC[kCardGameNt4] = 0; }

void press_card_backs(Game& g) {
    const int x = kCardBacksDialogX, y = kCardDialogsY;
    if (hit_drawn(g, kBacksOk.moved(x, y)) || hit_drawn(g, kBacksCancel.moved(x, y)) || on_close_box(g, x)) close_dialog(g);
}

void press_options(Game& g) {
    for (const OptionControl& c : kOptionControls)
        if (hit_drawn(g, c.box)) choose_card_option(g, c.control);
    if (hit_drawn(g, kOptionsOkBox)) {
        apply_card_options(g);
        close_dialog(g);
    } else if (hit_drawn(g, kOptionsCancelBox) || on_close_box(g, kCardOptionsDialogX)) {
        close_dialog(g);
    }
}

}  // namespace

void JNT4CONC(Game& g, int kind) {
    if (kind == kBacksDialog) paint_card_backs(g);
    else if (kind == kOptionsDialog) paint_options(g);
}

void press_card_dialog_nt4(Game& g) {
    if (g.W31WC[kCardGameNt4] == kBacksDialog) press_card_backs(g);
    else if (g.W31WC[kCardGameNt4] == kOptionsDialog) press_options(g);
}

}  // namespace rd
