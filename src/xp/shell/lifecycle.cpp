#include "xp/shell/lifecycle.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "xp/shell/command_bank.h"
#include "xp/shell/descriptor.h"

namespace rd {

namespace {

// clang-format off
constexpr double kSharedDialogCodes[] = {14, 14.01, 14.06, 14.11, 14.12, 14.13};

constexpr WindowLifecycle kLifecycleXp = {
    .describe               = [](Game& g, int w) { JXPWEXT(g, w); },
    .maximised              = kMaximisedXp,
    .remaximise_keeps_saved = true,
};
// clang-format on

// The run-error box's OK brings the Run box back with its text. The box keeps
// its hidden list entry, which its next opening finds again, and leaves the
// active window to the Run box; when the full lists refuse the Run box, no
// window is active rather than the hidden box.
void close_run_error_box(Game& g) {
    JXPWEXT(g, kRunErrorBoxXp);
    JXPMCBANK(g, kCommandRunAgainXp);
    g.W31MZ[kRunErrorBoxXp] = 1;
    g.JXPWprevious = -1;
    if (g.JXPWactive == kRunErrorBoxXp) g.JXPWactive = -1;
}

}  // namespace

bool shared_dialog_code_xp(double w) {
    return std::find(std::begin(kSharedDialogCodes), std::end(kSharedDialogCodes), w) != std::end(kSharedDialogCodes);
}

void JXPPROGOPENER(Game& g, int w) { open_window(g, kLifecycleXp, w); }

void JXPPROGCLOSER(Game& g, double w, int mode) {
    if (w == kRunErrorBoxXp) {
        close_run_error_box(g);
        return;
    }
    int window = static_cast<int>(w);
    if (shared_dialog_code_xp(w)) {
        // Every way of leaving the shared dialog closes it, whatever the mode.
        JXPWEXT(g, w);
        window = kSharedDialogXp;
        mode = kClose;
    } else if (window != w || window < 0 || window > kLastWindowXp) {
        return;  // no window has that number
    }
    close_window(g, kLifecycleXp, window, mode);
    if ((window == kSolitaireXp || window == kMessengerXp) && g.W31MZ[kSharedDialogXp] == 0)
        JXPPROGCLOSER(g, kSharedDialogXp, kClose);
}

}  // namespace rd
