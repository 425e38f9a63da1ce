// NetMeeting (window 37): MULTIP[37] 0 the splash, 1 the main window. The
// splash stands until its setup is finished, which sets the release flag
// MULTIP2[37]; cancelling the setup ends NetMeeting.
#include "core/game.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/program_windows.h"

namespace rd {

namespace {

constexpr int kNetMeeting = 37;

}  // namespace

void netmeeting_configured(Game& g) { g.MULTIP2[kNetMeeting].set(1.0); }

void netmeeting_setup_cancelled(Game& g) { J95PROGCLOSER(g, kNetMeeting, kClose); }

}  // namespace rd
