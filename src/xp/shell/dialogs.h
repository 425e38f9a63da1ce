// The contents of the XP dialogs (the About box, System Properties, the
// shared dialog in each of its variants, Run, the Run-error box, the drive's
// properties and the tour) as one table of parts: where each button, field,
// tab, option, card back, text and picture stands, in the window's
// coordinates as drawn, and in which of the window's sub-states (MULTIP[w])
// it shows. The painter draws from this table and the dialogs' press
// handlers test its boxes, so a press on what shows lands on what it tests.
#pragma once
#include <span>
#include <string>

#include "platform/rect.h"

namespace rd {

struct Game;

enum class DialogPartKindXp {
    Button,          // a push button some press handler answers
    Idle,            // a push button drawn greyed: nothing answers it
    Tab,             // selected while MULTIP[w] holds `value`
    Page,            // the face of the tabs' pages
    Group,           // an etched frame with its caption
    Rule,            // an etched line along the box's top
    Banner,          // a blue band with the caption in white
    RunText,         // the Run box's field: MULTIP[18], typed into
    SignInName,      // the sign-in fields: MULTIP[13] and, as stars, MULTIP2[13]
    SignInPassword,
    Field,           // a field showing its caption
    DrawMode,        // the card game's options: an option chosen while the
    Scoring,         // pending (else the present) value is `value`, and the
    Timed,           // check boxes, ticked while the value is set
    StatusBar,
    Outline,
    Cumulative,
    CardBack,        // back `value`, framed while it is the pending one
    Choice,          // an option that takes no press, chosen when `value` is 1
    Text,            // the caption from the box's top left ("#" breaks lines)
    Bold,
    UserName,        // the user's name
    RunError,        // the Run-error box's message round the Run text
    Picture,         // frame `value` of the large icons
    Wordmark,        // the Windows XP wordmark
};

inline constexpr int kAnyVariantXp = -1;

struct DialogPartXp {
    int w;
    int from, to;    // the range of MULTIP[w] it shows in; kAnyVariantXp: always
    DialogPartKindXp kind;
    Rect box;        // x1..x2 x y1..y2 as drawn, in the window's coordinates
    const char* text = "";
    int value = 0;
};

// Every part of window w's table, shown or not, in drawing order.
std::span<const DialogPartXp> dialog_parts_xp(int w);
bool dialog_part_shown_xp(const Game& g, const DialogPartXp& part);

// Draws the dialog in `window`.
void draw_dialog_xp(Game& g);

// The run-error box's message about the Run box's text, its first line
// fitted to `room` pixels in the message's face: a long name is cut, with
// "...", so the rest of the line stays whole.
std::string run_error_message_xp(Game& g, int room);

}  // namespace rd
