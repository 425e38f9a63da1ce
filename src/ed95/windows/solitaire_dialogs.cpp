// Solitaire's two dialogs, drawn inside its window: "Select Card Back" with
// the twelve backs, and "Options" with the draw mode, the scoring and four
// check boxes. Choices wait in the engine's pending values until OK; Cancel
// and the close box leave them pending.
#include "core/engines/engines.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "ed95/look/dialog_parts.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "ed95/windows/solitaire.h"

namespace rd {

namespace {

using namespace look95;

// The values W31WC[kSolitaire] takes while a dialog is shown; 0 there means that none is.
constexpr int kCardBacks = 1, kOptions = 2;
constexpr int kButtonW = 55;
// The close box is measured from the dialog's right edge, so one set of numbers serves both
// dialogs whatever their widths: in a dialog 260 px wide it would start at 241.
constexpr int kCloseFromRight = 19, kCloseW = 14, kCloseTop = 5, kCloseH = 12;

constexpr const char* kCardSet = "J95solcardset1";
constexpr const char* kOptionMark = "J95chkbox1";
constexpr const char* kCheckMark = "J95chkbox2";
// The third frame of a mark's picture, after 0 for clear and 1 for set.
constexpr int kMarkGreyed = 2;
constexpr int kChosenBand = 1;  // J31windows_1: navy round the back chosen

// Offsets from the dialog's corner.
// clang-format off
constexpr Rect kBacksOk       = Rect::sized(135, 165, kButtonW, kDialogButtonHeight);
constexpr Rect kBacksCancel   = Rect::sized(196, 165, kButtonW, kDialogButtonHeight);
constexpr Rect kOptionsOk     = Rect::sized(128, 133, kButtonW, kDialogButtonHeight);
constexpr Rect kOptionsCancel = Rect::sized(189, 133, kButtonW, kDialogButtonHeight);
// clang-format on

// The backs, six to a row: back n of row 1 is 3..8, of row 2 9..14.
constexpr int kFirstBack = 3, kBacksPerRow = 6;
// The frames are 39 px wide on a 40 px step, which leaves one pixel between neighbours. The card
// is inset 2 px on each side, so 35 + 4 and 60 + 4 make up the frame's 39 by 64; change the inset
// and the card size together.
constexpr int kBackFrameX = 11, kBackStep = 40, kBackFrameW = 39, kBackFrameH = 64;
constexpr int kBackRowTops[] = {26, 92};
constexpr int kBackInset = 2, kBackW = 35, kBackH = 60;

// The frame of back n, from the dialog's corner. Back 10 gives i = 7 % 6 = 1 and row = 7 / 6 = 1,
// so its frame starts at 51, 92. n must lie in 3..14, as a larger one would index past the two row
// tops.
Rect back_frame(int n) {
    const int i = (n - kFirstBack) % kBacksPerRow, row = (n - kFirstBack) / kBacksPerRow;
    return Rect::sized(kBackFrameX + kBackStep * i, kBackRowTops[row], kBackFrameW, kBackFrameH);
}

// ---------------------------------------------------------------- options

struct OptionControl {
    // The key handed to the engine both to ask whether the mark is set and to choose the option;
    // the table itself holds no state.
    CardOption control;
    const char* label;
    bool round;     // an option button, else a check box
    int mark_x, mark_y;
    // In each row the label starts 16 px right of its mark and 1 px below it, and the press box
    // spans both, so a press on the words counts as well.
    int label_x, label_y;
    Rect box;       // the press box, from the dialog's corner
};

// clang-format off
constexpr OptionControl kOptionControls[] = {
    {.control = CardOption::DrawOne,   .label = "Draw One",         .round = true,  .mark_x = 25,  .mark_y = 45,  .label_x = 41,  .label_y = 46,  .box = {.x1 = 24,  .y1 = 45, .x2 = 88,  .y2 = 58}},
    {.control = CardOption::DrawThree, .label = "Draw Three",       .round = true,  .mark_x = 25,  .mark_y = 66,  .label_x = 41,  .label_y = 67,  .box = {.x1 = 24,  .y1 = 65, .x2 = 88,  .y2 = 79}},
    {.control = CardOption::Standard,  .label = "Standard",         .round = true,  .mark_x = 147, .mark_y = 41,  .label_x = 163, .label_y = 42,  .box = {.x1 = 146, .y1 = 40, .x2 = 199, .y2 = 54}},
    {.control = CardOption::Vegas,     .label = "Vegas",            .round = true,  .mark_x = 147, .mark_y = 57,  .label_x = 163, .label_y = 58,  .box = {.x1 = 146, .y1 = 57, .x2 = 199, .y2 = 69}},
    {.control = CardOption::NoScore,   .label = "None",             .round = true,  .mark_x = 147, .mark_y = 73,  .label_x = 163, .label_y = 74,  .box = {.x1 = 146, .y1 = 72, .x2 = 199, .y2 = 86}},
    {.control = CardOption::Timed,     .label = "Timed game",       .round = false, .mark_x = 11,  .mark_y = 97,  .label_x = 27,  .label_y = 98,  .box = {.x1 = 10,  .y1 = 96, .x2 = 78,  .y2 = 111}},
    {.control = CardOption::StatusBar, .label = "Status bar",       .round = false, .mark_x = 11,  .mark_y = 112, .label_x = 27,  .label_y = 113, .box = {.x1 = 10,  .y1 = 112, .x2 = 78, .y2 = 125}},
    {.control = CardOption::Outline,   .label = "Outline dragging", .round = false, .mark_x = 132, .mark_y = 97,  .label_x = 148, .label_y = 98,  .box = {.x1 = 131, .y1 = 97, .x2 = 214, .y2 = 110}},
    {.control = CardOption::KeepScore, .label = "Keep Score",       .round = false, .mark_x = 132, .mark_y = 112, .label_x = 148, .label_y = 113, .box = {.x1 = 131, .y1 = 112, .x2 = 214, .y2 = 125}},
};

// These places are counted from the window's corner, unlike the marks and press boxes, so each
// adds kCardDialogX or kCardDialogY. The buttons take their corners from the press rectangles,
// which keeps what is drawn and what answers in step: OK is drawn at 6 + 128 = 134.
constexpr DialogPiece kOptionFrames[] = {
    {.kind = Piece::EtchedGroup, .x = kCardDialogX + 11,  .y = kCardDialogY + 30, .text = "Draw",    .x2 = kCardDialogX + 122, .y2 = kCardDialogY + 88},
    {.kind = Piece::EtchedGroup, .x = kCardDialogX + 132, .y = kCardDialogY + 30, .text = "Scoring", .x2 = kCardDialogX + 244, .y2 = kCardDialogY + 88},
    {.kind = Piece::Button,      .x = kCardDialogX + kOptionsOk.x1,     .y = kCardDialogY + kOptionsOk.y1,     .text = "OK",     .w = kButtonW},
    {.kind = Piece::Button,      .x = kCardDialogX + kOptionsCancel.x1, .y = kCardDialogY + kOptionsCancel.y1, .text = "Cancel", .w = kButtonW},
};
constexpr DialogPiece kBackButtons[] = {
    {.kind = Piece::Button, .x = kCardDialogX + kBacksOk.x1,     .y = kCardDialogY + kBacksOk.y1,     .text = "OK",     .w = kButtonW},
    {.kind = Piece::Button, .x = kCardDialogX + kBacksCancel.x1, .y = kCardDialogY + kBacksCancel.y1, .text = "Cancel", .w = kButtonW},
};
// clang-format on

// ---------------------------------------------------------------- drawing

void paint_card_backs(Game& g) {
    const int x = g.winchildX, y = g.winchildY;
    // A pending choice above 0 is framed in preference to the back in use. Backs start at 3, so 0
    // can stand for no pending choice.
    const int chosen = g.JXPSOLTMPBCK > 0 ? g.JXPSOLTMPBCK : g.JXPSOLBCK;
    for (int n = kFirstBack; n < kFirstBack + 2 * kBacksPerRow; ++n) {
        const Rect f = back_frame(n).moved(x, y);
        // The swatch fills the whole frame and the card is then stretched over its middle, leaving
        // a 2 px rim in the swatch's colour. Drawn the other way round, the swatch would hide the
        // card.
        swatch(g, n == chosen ? kChosenBand : kLightEdge, f.x1, f.y1, f.w(), f.h());
        g.cv.sprite_stretched(kCardSet, n, f.x1 + kBackInset, f.y1 + kBackInset, kBackW, kBackH);
    }
    paint_pieces(g, kBackButtons);
}

void paint_options(Game& g) {
    const int x = g.winchildX, y = g.winchildY;
    paint_pieces(g, kOptionFrames);
    g.cv.set_font(kLook95.body_font);
    for (const OptionControl& c : kOptionControls) {
        // Keep Score is the one control that can be greyed, and greying wins over its state: frame
        // 2 is drawn whether the option is set or not.
        const bool greyed = c.control == CardOption::KeepScore && keep_score_greyed(g);
        const int frame = greyed ? kMarkGreyed : card_option_shown(g, c.control) ? 1 : 0;
        g.cv.sprite(c.round ? kOptionMark : kCheckMark, frame, x + c.mark_x, y + c.mark_y);
        if (greyed) {
            embossed_text(g, x + c.label_x, y + c.label_y, c.label);
        } else {
            g.cv.set_colour(kBlack);
            g.cv.text(x + c.label_x, y + c.label_y, c.label);
        }
    }
}

// ---------------------------------------------------------------- presses

bool on(const Game& g, const Rect& box) {
    // Moves a box from the dialog's corner to the screen, with the same offset paint_solitaire
    // gives the dialog. With the window at 100, 50 the Options dialog's OK is tested from 234,
    // 220.
    return hit_drawn(g, box.moved(g.W31PX[kSolitaire] + kCardDialogX, g.W31PY[kSolitaire] + kCardDialogY));
}

bool on_close_box(const Game& g) {
    return on(g, Rect::sized(g.W31WCSX - kCloseFromRight, kCloseTop, kCloseW, kCloseH));
}

// With 0 here paint_solitaire draws no dialog and press_card_dialog answers nothing. The pending
// choices are not touched.
void close_dialog(Game& g) { g.W31WC[kSolitaire] = 0; }

// A press on a back only records it as pending; the card in use changes through OK. The frames
// stand clear of one another and the lower row ends at 156, above the buttons at 165, so one press
// does one thing.
void press_card_backs(Game& g) {
    if (on_close_box(g)) {
        close_dialog(g);
    } else {
        for (int n = kFirstBack; n < kFirstBack + 2 * kBacksPerRow; ++n)
            if (on(g, back_frame(n))) g.JXPSOLTMPBCK = n;
    }
    if (on(g, kBacksOk)) {
        apply_card_back(g);
        close_dialog(g);
    } else if (on(g, kBacksCancel)) {
        close_dialog(g);
    }
}

void press_options(Game& g) {
    // The loop needs no early exit because the boxes do not overlap, so a press chooses at most
    // one option. Each choice goes to the engine at once, and OK then applies them together.
    for (const OptionControl& c : kOptionControls)
        if (on(g, c.box)) choose_card_option(g, c.control);
    if (on(g, kOptionsOk)) {
        apply_card_options(g);
        close_dialog(g);
    } else if (on(g, kOptionsCancel) || on_close_box(g)) {
        close_dialog(g);
    }
}

}  // namespace

// Any other kind draws nothing. Both painters work from winchildX and winchildY, which must
// already hold the dialog's corner.
void paint_card_dialog(Game& g, int kind) {
    if (kind == kCardBacks) paint_card_backs(g);
    else if (kind == kOptions) paint_options(g);
}

// The window number is ignored, since the kind is read from Solitaire's own entry. The else keeps
// a press that closes one dialog from being tried on the other.
void press_card_dialog(Game& g, int) {
    if (g.W31WC[kSolitaire] == kCardBacks) press_card_backs(g);
    else if (g.W31WC[kSolitaire] == kOptions) press_options(g);
}

}  // namespace rd
