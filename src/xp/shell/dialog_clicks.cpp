/*
 * Settles a left press inside the active dialog or program window, called by the desktop
 * dispatcher. Buttons found by caption or kind come from the parts table that also draws the
 * dialogs; the DirectX tool, the configuration tool, Messenger and the media player use fixed
 * boxes kept here. Most windows hold their page or variant in MULTIP, so a press turns the page by
 * setting that entry, and closing goes through JXPPROGCLOSER with a window number or a variant's
 * close code.
 */
#include "xp/shell/dialog_clicks.h"

#include <iterator>
#include <span>
#include <string_view>

#include "core/game.h"
#include "core/hit_test.h"
#include "xp/shell/command_bank.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/dialogs.h"
#include "xp/shell/lifecycle.h"
#include "xp/shell/run_box.h"

namespace rd {

namespace {

constexpr int kSystemProperties = 10;
constexpr int kSystemConfiguration = 20;
constexpr int kLastDirectXPage = 8;
constexpr int kSignInCommand = 7, kMediaConfigCommand = 6;
constexpr int kSignedIn = 2;
constexpr Rect kDirectXPages = Rect::sized(11, 7, 459, 329);

// The box x1..x2, y1..y2 of window w as drawn.
bool on(const Game& g, int w, const Rect& box) { return hit_drawn(g, box.moved(g.W31PX[w], g.W31PY[w])); }

// A tab that shows its page when pressed.
struct Tab {
    Rect box;
    int page;
};

// clang-format off
constexpr Rect kDirectXYes     = {105, 104, 160, 121};
constexpr Rect kDirectXNo      = {166, 104, 221, 121};
constexpr Rect kDirectXExit    = {356, 302, 451, 319};
constexpr Rect kDirectXNext    = {154, 302, 249, 319};
constexpr Tab kToolTabs[] = {
    {.box = {7,   23, 53,  38}, .page = 1},
    {.box = {52,  23, 118, 38}, .page = 2},
    {.box = {119, 23, 167, 38}, .page = 3},
    {.box = {168, 23, 212, 38}, .page = 4},
    {.box = {213, 23, 257, 38}, .page = 5},
    {.box = {258, 23, 302, 38}, .page = 6},
    {.box = {303, 23, 353, 38}, .page = 7},
    {.box = {354, 23, 419, 38}, .page = 8},
};
constexpr Rect kConfigOk       = {247, 261, 302, 278};
constexpr Rect kConfigCancel   = {186, 261, 241, 278};

constexpr int kSignInBandLeft = 8, kSignInBandRightOff = 5, kSignInBandTop = 96, kSignInBandBottom = 134;

constexpr Rect kPlayerNext     = {309, 311, 364, 327};
constexpr Rect kPlayerBack     = {253, 311, 308, 327};
constexpr Rect kPlayerFinish   = {366, 311, 420, 327};
constexpr Rect kPlayerSecond   = {270, 68,  415, 90};
constexpr Rect kPlayerFirst    = {120, 68,  275, 90};
constexpr Rect kPlayerConfig   = {384, 210, 443, 227};
// clang-format on

// The shared dialog's buttons that only close it, by its variants.
struct CloseButton {
    // Both ends belong to the range, so 4 to 10 covers all seven Internet Properties pages.
    int from, to;  // MULTIP[14]
    const char* caption;
    double code;
};
// clang-format off
constexpr CloseButton kCloseButtons[] = {
    {.from = 4,  .to = 10, .caption = "Cancel", .code = 14.06},
    {.from = 4,  .to = 10, .caption = "OK",     .code = 14.06},
    {.from = 13, .to = 14, .caption = "OK",     .code = 14.13},
};
// clang-format on

// The part of window w of that kind and caption that shows now lies under
// the pointer, as the dialog draws it.
bool on_part(const Game& g, int w, DialogPartKindXp kind, std::string_view caption = "") {
    // An empty caption matches a part of any text, which is how the sign-in fields are found by
    // kind alone. A part of another variant is passed over even if its box lies under the pointer.
    for (const DialogPartXp& p : dialog_parts_xp(w))
        if (p.kind == kind && (caption.empty() || p.text == caption) && dialog_part_shown_xp(g, p) && on(g, w, p.box))
            return true;
    return false;
}

bool on_button(const Game& g, int w, std::string_view caption) {
    return on_part(g, w, DialogPartKindXp::Button, caption);
}

// MULTIP3 of Messenger says which field takes the typing: 0 the name, 1 the password. OK with
// either field empty does nothing and leaves the dialog open.
void sign_in(Game& g, int w) {
    const int m = kMessengerXp;
    if (on_part(g, w, DialogPartKindXp::SignInName)) g.MULTIP3[m].set(0.0);
    if (on_part(g, w, DialogPartKindXp::SignInPassword)) g.MULTIP3[m].set(1.0);
    if (on_button(g, w, "Cancel")) {
        JXPPROGCLOSER(g, kSharedDialogXp, kClose);
    } else if (on_button(g, w, "OK") && !g.MULTIP[m].str().empty() && !g.MULTIP2[m].str().empty()) {
        JXPPROGCLOSER(g, kSharedDialogXp, kClose);
        g.MULTIP3[m].set(kSignedIn);
    }
}

// Closes with 14.01, the code the caption's close box also passes for variant 1. Sign In sets the
// signed-in state straight away, without asking for a name or password.
void messenger_notice(Game& g, int w) {
    if (on_button(g, w, "Cancel")) {
        JXPPROGCLOSER(g, 14.01, kClose);
    } else if (on_button(g, w, "Sign In")) {
        JXPPROGCLOSER(g, 14.01, kClose);
        g.MULTIP3[kMessengerXp].set(kSignedIn);
    }
}

}  // namespace

// OK on an empty line leaves the box open. The Run text is read again after the close, so closing
// the box must leave MULTIP of window 18 alone.
void press_run_box_xp(Game& g) {
    const int w = kRunBoxXp;
    if (on_button(g, w, "OK")) {
        if (g.MULTIP[w].str().empty()) return;
        JXPPROGCLOSER(g, w, kClose);
        JXPRUNP(g, g.MULTIP[w].str());
    } else if (on_button(g, w, "Cancel")) {
        JXPPROGCLOSER(g, w, kClose);
    }
}

void press_run_error_box_xp(Game& g) {
    if (on_button(g, kRunErrorBoxXp, "OK")) JXPPROGCLOSER(g, kRunErrorBoxXp, kClose);
}

void press_about_box_xp(Game& g) {
    if (on_button(g, kAboutBoxXp, "OK")) JXPPROGCLOSER(g, kAboutBoxXp, kClose);
}

void press_system_properties_xp(Game& g) {
    const int w = kSystemProperties;
    if (on_button(g, w, "OK") || on_button(g, w, "Cancel")) JXPPROGCLOSER(g, w, kClose);
    // After OK or Cancel has closed the window its tabs must not take the same press.
    if (g.JXPWactive != w) return;
    // The tabs' rows stand as the selection before the press puts them; each
    // tab is its own test, so of two that share a pixel the later one wins.
    int chosen = -1;
    for (const DialogPartXp& p : dialog_parts_xp(w))
        if (p.kind == DialogPartKindXp::Tab && dialog_part_shown_xp(g, p) && on(g, w, p.box)) chosen = p.value;
    // Set only after the loop: on page 0 a press at 50, 30 hits System Restore, and setting 4 at
    // once would bring General into the back row under the same pixel, so General would win.
    if (chosen >= 0) g.MULTIP[w].set(chosen);
}

// Page 0 is the opening question. Yes and No both lead to page 1 and give the window the pages'
// place and size; the return keeps this press from being tested against the new page's buttons.
void press_directx_xp(Game& g) {
    const int w = kDirectXXp;
    if (g.MULTIP[w].equals(0)) {
        if (!on(g, w, kDirectXYes) && !on(g, w, kDirectXNo)) return;
        g.MULTIP[w].set(1.0);
        g.W31PX[w] = kDirectXPages.x1, g.W31PY[w] = kDirectXPages.y1;
        g.W31SX[w] = kDirectXPages.w(), g.W31SY[w] = kDirectXPages.h();
        return;
    }
    if (on(g, w, kDirectXExit)) {
        JXPPROGCLOSER(g, w, kClose);
    } else if (on(g, w, kDirectXNext)) {
        // Next stops at page 8: from 7 it goes to 8, and there it changes nothing.
        if (g.MULTIP[w].num() < kLastDirectXPage) g.MULTIP[w].set(g.MULTIP[w].num() + 1);
    } else {
        for (const Tab& t : kToolTabs)
            if (on(g, w, t.box)) {
                g.MULTIP[w].set(t.page);
                return;
            }
    }
}

void press_system_configuration_xp(Game& g) {
    const int w = kSystemConfiguration;
    if (on(g, w, kConfigOk) || on(g, w, kConfigCancel)) {
        JXPPROGCLOSER(g, w, kClose);
        return;
    }
    // The first seven of the DirectX tool's tabs, for tabs 0 to 6.
    for (const Tab& t : std::span(kToolTabs).first(7))
        if (on(g, w, t.box)) {
            // This window counts its tabs from 0, so the third box, page 3 in the table, is stored
            // as 2.
            g.MULTIP[w].set(t.page - 1);
            return;
        }
}

void press_messenger_xp(Game& g) {
    const int w = kMessengerXp;
    // The right edge follows the window's width: at 200 wide the band ends at 195.
    const Rect band = {kSignInBandLeft, kSignInBandTop, g.W31SX[w] - kSignInBandRightOff, kSignInBandBottom};
    if (!g.MULTIP3[w].equals(kSignedIn) && on(g, w, band)) JXPMCBANK(g, kSignInCommand);
}

// Pages 1 and 2 are the first step with its first or second option chosen, 3 and 4 the next step
// likewise. Next, second option, Next and Finish lead from 0 through 1, 2 and 3 to 7. Back from 3
// or 4 lands on 1, whichever option was chosen before.
void press_media_player_xp(Game& g) {
    const int w = kMediaPlayerXp;
    Value& page = g.MULTIP[w];
    const auto at = [&](int a, int b) { return page.equals(a) || page.equals(b); };
    if (on(g, w, kPlayerNext)) {
        if (page.equals(0)) page.set(1.0);
        else if (at(1, 2)) page.set(3);
    }
    if (on(g, w, kPlayerBack)) {
        if (at(1, 2)) page.set(0.0);
        else if (at(3, 4)) page.set(1.0);
    }
    if (on(g, w, kPlayerFinish) && at(3, 4)) {
        page.set(kFullPlayerPageXp);
        g.MULTIP2[w].set(1.0);
    }
    if (on(g, w, kPlayerSecond)) {
        if (at(1, 2)) page.set(2);
        else if (at(3, 4)) page.set(4);
    }
    // The two option boxes overlap between x 270 and 275; this test comes later, so the first
    // option wins there.
    if (on(g, w, kPlayerFirst)) {
        if (at(1, 2)) page.set(1.0);
        else if (at(3, 4)) page.set(3);
    }
    if (on(g, w, kPlayerConfig)) JXPMCBANK(g, kMediaConfigCommand);
}

void press_shared_dialog_xp(Game& g) {
    const int w = kSharedDialogXp;
    const double variant = g.MULTIP[w].num();
    if (variant == 0) {
        sign_in(g, w);
        return;
    }
    if (variant == 1) {
        messenger_notice(g, w);
        return;
    }
    // Variants 2, 3, 11 and 12 match no row; the dispatcher calls press_card_dialog_xp right after
    // this handler.
    for (const CloseButton& b : kCloseButtons)
        if (variant >= b.from && variant <= b.to && on_button(g, w, b.caption)) {
            JXPPROGCLOSER(g, b.code, kClose);
            return;
        }
}

}  // namespace rd
