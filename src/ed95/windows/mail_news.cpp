// Internet Mail (window 35) and Internet News (36). Mail: MULTIP[35] 0 an
// empty inbox, 1 the welcome message listed, 2 listed and selected, shown in
// the preview; MULTIP2[35] its read flag. News: MULTIP[36] 0 no news server,
// 1 a server set up, no messages. Their setup wizards move them on.
#include "core/game.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/program_windows.h"

namespace rd {

namespace {

constexpr int kMail = 35, kNews = 36;
constexpr double kMessageListed = 1, kServerSetUp = 1;

}  // namespace

// The welcome message waits, unread, in the inbox the wizard set up.
void mail_configured(Game& g) {
    g.MULTIP[kMail].set(kMessageListed);
    g.MULTIP2[kMail].set(0.0);
    J95PROGOPENER(g, kMail);
}

void news_configured(Game& g) {
    g.MULTIP[kNews].set(kServerSetUp);
    J95PROGOPENER(g, kNews);
}

}  // namespace rd
