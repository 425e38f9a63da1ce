#include "xp/shell/dialog_clicks.h"

#include <iterator>
#include <span>

#include "core/game.h"
#include "core/hit_test.h"
#include "xp/shell/command_bank.h"
#include "xp/shell/descriptor.h"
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
constexpr Rect kRunOk          = {81,  108, 136, 125};
constexpr Rect kRunCancel      = {142, 108, 197, 125};
constexpr Rect kRunErrorOk     = {121, 77,  176, 94};
constexpr Rect kAboutOk        = {252, 241, 307, 258};
constexpr Rect kPropertiesOk   = {132, 316, 187, 333};
constexpr Rect kPropertiesCancel = {192, 316, 247, 333};

// System Properties: tabs 0 to 3 stand on the lower row while one of them is
// chosen, 4 to 6 on the upper; choosing 4 to 6 swaps the rows.
constexpr Tab kPropertiesTabs[] = {
    {.box = {7,   39, 74,  55}, .page = 0},
    {.box = {72,  39, 164, 55}, .page = 1},
    {.box = {164, 39, 234, 55}, .page = 2},
    {.box = {235, 39, 307, 55}, .page = 3},
    {.box = {8,   24, 113, 40}, .page = 4},
    {.box = {114, 24, 229, 40}, .page = 5},
    {.box = {230, 24, 306, 40}, .page = 6},
};
constexpr int kPropertiesRowSwap = 15;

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

// The sign-in dialog (variant 0).
constexpr Rect kNameField      = {84,  91,  222, 107};
constexpr Rect kPasswordField  = {84,  111, 222, 127};
constexpr Rect kSignInCancel   = {167, 150, 222, 167};
constexpr Rect kSignInOk       = {103, 150, 158, 167};
// The Messenger notice (variant 1).
constexpr Rect kNoticeRight    = {177, 73,  232, 90};
constexpr Rect kNoticeLeft     = {116, 73,  171, 90};

// The shared dialog's buttons that only close it, by its variants.
struct CloseButton {
    int from, to;  // MULTIP[14]
    Rect box;
    double code;
};
// clang-format off
constexpr CloseButton kCloseButtons[] = {
    {.from = 4,  .to = 10, .box = {199, 316, 254, 333}, .code = 14.06},
    {.from = 4,  .to = 10, .box = {139, 316, 194, 333}, .code = 14.06},
    {.from = 13, .to = 14, .box = {194, 79,  249, 96},  .code = 14.13},
};
// clang-format on

void sign_in(Game& g, int w) {
    const int m = kMessengerXp;
    if (on(g, w, kNameField)) g.MULTIP3[m].set(0.0);
    if (on(g, w, kPasswordField)) g.MULTIP3[m].set(1.0);
    if (on(g, w, kSignInCancel)) {
        JXPPROGCLOSER(g, kSharedDialogXp, kClose);
    } else if (on(g, w, kSignInOk) && !g.MULTIP[m].str().empty() && !g.MULTIP2[m].str().empty()) {
        JXPPROGCLOSER(g, kSharedDialogXp, kClose);
        g.MULTIP3[m].set(kSignedIn);
    }
}

void messenger_notice(Game& g, int w) {
    if (on(g, w, kNoticeRight)) {
        JXPPROGCLOSER(g, 14.01, kClose);
    } else if (on(g, w, kNoticeLeft)) {
        JXPPROGCLOSER(g, 14.01, kClose);
        g.MULTIP3[kMessengerXp].set(kSignedIn);
    }
}

}  // namespace

void press_run_box_xp(Game& g) {
    const int w = kRunBoxXp;
    if (on(g, w, kRunOk)) {
        if (g.MULTIP[w].str().empty()) return;
        JXPPROGCLOSER(g, w, kClose);
        JXPRUNP(g, g.MULTIP[w].str());
    } else if (on(g, w, kRunCancel)) {
        JXPPROGCLOSER(g, w, kClose);
    }
}

void press_run_error_box_xp(Game& g) {
    if (on(g, kRunErrorBoxXp, kRunErrorOk)) JXPPROGCLOSER(g, kRunErrorBoxXp, kClose);
}

void press_about_box_xp(Game& g) {
    if (on(g, kAboutBoxXp, kAboutOk)) JXPPROGCLOSER(g, kAboutBoxXp, kClose);
}

void press_system_properties_xp(Game& g) {
    const int w = kSystemProperties;
    if (on(g, w, kPropertiesOk) || on(g, w, kPropertiesCancel)) JXPPROGCLOSER(g, w, kClose);
    if (g.JXPWactive != w) return;
    const bool swapped = g.MULTIP[w].num() >= 4;
    // Each tab's row moves as the selection stands before the press.
    for (const Tab& t : kPropertiesTabs) {
        const int dy = !swapped ? 0 : t.page <= 3 ? -kPropertiesRowSwap : kPropertiesRowSwap;
        if (on(g, w, t.box.moved(0, dy))) g.MULTIP[w].set(t.page);
    }
}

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
            g.MULTIP[w].set(t.page - 1);
            return;
        }
}

void press_messenger_xp(Game& g) {
    const int w = kMessengerXp;
    const Rect band = {kSignInBandLeft, kSignInBandTop, g.W31SX[w] - kSignInBandRightOff, kSignInBandBottom};
    if (!g.MULTIP3[w].equals(kSignedIn) && on(g, w, band)) JXPMCBANK(g, kSignInCommand);
}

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
    for (const CloseButton& b : kCloseButtons)
        if (variant >= b.from && variant <= b.to && on(g, w, b.box)) {
            JXPPROGCLOSER(g, b.code, kClose);
            return;
        }
}

}  // namespace rd
