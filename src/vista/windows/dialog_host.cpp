/*
 * Draws the message box for the number held in MULTIP of the current window, by looking that
 * number up in a constant table of faces. The message goes first because it paints the white and
 * grey ground, and the buttons or choice rows then go on top of it. Their places come from two
 * sources: panel_box gives the boxes shared with the press handler, while idle buttons carry their
 * own. A number without a face draws nothing.
 */
#include "vista/windows/dialog_host.h"

#include <span>
#include <string_view>

#include "core/game.h"
#include "core/hit_test.h"
#include "vista/look/widgets.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/panel_clicks.h"

namespace rd {

namespace {

// Colours hold blue in the high byte and red in the low one: 10040064 is 0x993300, so blue 0x99,
// green 0x33 and red 0.
constexpr int kWhite = 16777215, kBlack = 0, kInstructionBlue = 10040064;
constexpr int kBandFace = 15790320, kBandRule = 14671839;
constexpr int kBandH = 32;  // the grey band along the foot, from SY - kBandH
constexpr int kIconX = 14, kIconY = 32, kTextX = 56;
// Text under a lead line starts at 32 + 18 = 50; without a lead line it starts at 40.
constexpr int kInstructionY = 32, kTextBelowInstruction = 18, kTextAloneY = 40;

// What one of the handler's boxes shows, in the order of its rows.
struct BoxFace {
    std::string_view caption;
    std::string_view detail = {};  // a choice row's line under its caption
    // The default of -1 also marks the box as a push button: has_buttons and handler_boxes both go
    // by the sign.
    int picture = -1;              // a choice row's cake (JVIdifficulty1)
};

// A button on which no press acts, from the window's right and bottom edges.
struct IdleButton {
    std::string_view caption;
    // Counted from kSX and kSY, so it has to pass through window_box before it can be drawn.
    Rect box;
};

struct DialogFace {
    int variant;
    int icon = -1;                          // JVInoticeicon1 frame
    std::string_view instruction = {};      // the blue lead line
    std::string_view text = {};             // "#" breaks the line
    std::span<const BoxFace> boxes = {};    // the handler's boxes, buttons unless a row has a picture
    std::span<const IdleButton> idle = {};  // the buttons of a variant without a handler
};

// clang-format off
constexpr Rect kLastButton  = {kSX - 71,  kSY - 26, kSX - 10, kSY - 9};
// Ends at kSX - 76, five pixels short of the last button's left edge at kSX - 71. Both start at
// kSY - 26, six pixels below the top of the band.
constexpr Rect kFirstButton = {kSX - 137, kSY - 26, kSX - 76, kSY - 9};

// Takes its place from the handler's box, unlike kClose, which shows the same caption at a place
// fixed here.
constexpr BoxFace kOk[] = {{"OK"}};
constexpr BoxFace kDifficulties[] = {
    {"Beginner",     "A few orders at a gentle pace.",        0},
    {"Intermediate", "More layers, and the belt moves faster.", 1},
    {"Advanced",     "Every topping, and no time to spare.",  2},
};
constexpr IdleButton kYesNo[] = {{"Yes", kFirstButton}, {"No", kLastButton}};
constexpr IdleButton kClose[] = {{"OK", kLastButton}};
constexpr IdleButton kWonButtons[] = {
    {"Exit",       {kSX - 147, kSY - 26, kSX - 86, kSY - 9}},
    {"Play again", {kSX - 81,  kSY - 26, kSX - 10, kSY - 9}},
};

// Found by variant, so the order is free, but a number should occur once because face_of stops at
// the first match.
constexpr DialogFace kDialogFaces[] = {
    {.variant = 1, .icon = 0, .instruction = "Get the latest online Help?",
     .text = "When you search, Windows Help and#Support can include the newest#answers from the Internet.#You can change this later in Options.",
     .idle = kYesNo},
    {.variant = kDialogInsertDisk,      .icon = 1, .text = "Please insert a disc into drive D:.", .boxes = kOk},
    {.variant = kDialogInsertOtherDisk, .icon = 2, .text = "Please insert a disk into drive E:.", .boxes = kOk},
    {.variant = 4, .icon = 3, .instruction = "Windows Movie Maker cannot start.",
     .text = "This computer's video card does not#support the features it needs.#Updating the card's driver may help.",
     .idle = kClose},
    {.variant = kDialogRendering, .icon = 4, .instruction = "Your video card cannot speed up this game.",
     .text = "The game draws its pictures without the#card's help, so it may run more slowly and#show fewer effects.",
     .boxes = kOk},
    {.variant = kDialogDifficulty, .text = "Choose how hard the game will be:", .boxes = kDifficulties},
    {.variant = 7, .icon = 5, .instruction = "Congratulations, you won the game!",
     .text = "Time: 97 seconds#Games played: 1#Games won: 1#Percentage: 100%",
     .idle = kWonButtons},
};
// clang-format on

const DialogFace* face_of(int variant) {
    for (const DialogFace& f : kDialogFaces)
        if (f.variant == variant) return &f;
    return nullptr;
}

bool has_buttons(const DialogFace& f) {
    // The first box decides for the whole list, so one face must not mix buttons and choice rows.
    // The difficulty face has no idle buttons and starts with picture 0, which gives false and no
    // band; a face with kOk has picture -1 and gives true.
    return !f.idle.empty() || (!f.boxes.empty() && f.boxes.front().picture < 0);
}

void message(Game& g, const DialogFace& f, int px, int py, int sx, int sy) {
    Canvas& c = g.cv;
    // With sy = 150 and buttons, white covers rows 22 to 117, the rule is row 118 and the band
    // fills 119 to 145. Without buttons band_top is 146, so white runs down to the same last row,
    // 145.
    const int band_top = has_buttons(f) ? sy - kBandH : sy - 4;
    c.rect_colour(px + 4, py + 22, px + sx - 5, py + band_top - 1, kWhite);
    if (has_buttons(f)) {
        c.rect_colour(px + 4, py + band_top, px + sx - 5, py + band_top, kBandRule);
        c.rect_colour(px + 4, py + band_top + 1, px + sx - 5, py + sy - 5, kBandFace);
    }
    // Without an icon the words move left into its column, to x 14 in place of 56.
    const int text_x = f.icon >= 0 ? kTextX : kIconX;
    if (f.icon >= 0) c.sprite("JVInoticeicon1", f.icon, px + kIconX, py + kIconY);
    c.set_halign(HAlign::Left);
    int text_y = kTextAloneY;
    if (!f.instruction.empty()) {
        c.set_font("sans8");
        c.text_colour(px + text_x, py + kInstructionY, f.instruction, kInstructionBlue);
        text_y = kInstructionY + kTextBelowInstruction;
    }
    c.set_font("sans7");
    c.text_colour(px + text_x, py + text_y, f.text, kBlack);
}

void choice_row(Game& g, const Rect& r, const BoxFace& face) {
    Canvas& c = g.cv;
    // The highlight fills the box that is tested and goes first, so that the picture and words lie
    // on top of it.
    if (hit_drawn(g, r)) JVISEL1(g, r.x1, r.y1, kHighlightHover, r.w(), r.h());
    c.sprite("JVIdifficulty1", face.picture, r.x1 + 6, r.y1 + 2);
    c.set_halign(HAlign::Left);
    c.set_font("sans8b");
    c.text_colour(r.x1 + 46, r.y1 + 6, face.caption, kInstructionBlue);
    c.set_font("sans7");
    c.text_colour(r.x1 + 46, r.y1 + 21, face.detail, kBlack);
}

// The handler's boxes of this variant, each shown as its face says.
void handler_boxes(Game& g, const DialogFace& f, int variant) {
    for (size_t k = 0; k < f.boxes.size(); ++k) {
        // Entry k of the face is paired with the handler's box k, so reordering one list alone
        // puts captions on the wrong boxes.
        const Rect box = panel_box(kDialogHostVista, variant, static_cast<int>(k));
        // An empty box ends the whole loop, so later entries of the face are not drawn either.
        if (box.empty()) return;
        const Rect r = window_box(g, kDialogHostVista, box);
        const BoxFace& face = f.boxes[k];
        if (face.picture >= 0) choice_row(g, r, face);
        else JVIBT(g, r.x1, r.y1, kButtonNormal, r.w(), r.h(), face.caption, 0, 0, kBlack);
    }
}

}  // namespace

void draw_dialog_host_vista(Game& g) {
    const int w = g.window;
    const int variant = g.MULTIP[w].inum();
    const DialogFace* f = face_of(variant);
    if (!f) return;
    message(g, *f, g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w]);
    handler_boxes(g, *f, variant);
    for (const IdleButton& b : f->idle) {
        const Rect r = window_box(g, w, b.box);
        JVIBT(g, r.x1, r.y1, kButtonNormal, r.w(), r.h(), b.caption, 0, 0, kBlack);
    }
}

}  // namespace rd
