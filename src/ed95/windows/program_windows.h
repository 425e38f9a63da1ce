// The 95 programs whose windows are their faces: the Internet programs and
// their setup wizards, the modem wizard, Display Properties and the
// accessories and media players. Each painter is a link of the content chain
// and draws the window being drawn (`window`), advancing its timers; each
// press is the window branch that answers a left press in the active window.
#pragma once

namespace rd {

struct Game;

// The mail, news and conferencing configuration wizards (window 34, page
// MULTIP[34]: 0-5 mail, 6-10 news, 11-13 NetMeeting).
void paint_configuration_wizard(Game& g);
void press_configuration_wizard(Game& g, int w);
// A program asks for its setup: the wizard opens on the page `command` gives
// it, or, open already (for this program or another), is only brought forward.
void ask_for_setup(Game& g, int command);

// Install New Modem (window 39, page MULTIP[39]); the painter runs the
// detection and the installing counts.
void paint_modem_wizard(Game& g);
void press_modem_wizard(Game& g, int w);

// Display Properties (window 10): the page of tab MULTIP[10].
void paint_display_properties(Game& g);
void press_display_properties(Game& g, int w);

// The accessories and media players: Imaging (12), New Connection -
// HyperTerminal (13), Phone Dialer (16), Notepad (18), WordPad (19), Media
// Player (58), CD Player (59), ActiveMovie Settings (60). Imaging,
// HyperTerminal and WordPad run their splash first.
void paint_accessory(Game& g);

// Internet Explorer (window 24): connecting, then the blank page.
void paint_internet_explorer(Game& g);

// Internet Mail (35), Internet News (36) and the Newsgroups dialog (64).
void paint_internet_mail(Game& g);
void press_internet_mail(Game& g, int w);
void paint_internet_news(Game& g);
void press_internet_news(Game& g, int w);
void paint_newsgroups(Game& g);
void press_newsgroups(Game& g, int w);

// NetMeeting (window 37): its splash until the setup releases it, then the
// main window; a press on the splash opens the setup.
void paint_netmeeting(Game& g);
void press_netmeeting(Game& g, int w);

// What ends each configuration wizard: the program it set up is told so.
void mail_configured(Game& g);
void news_configured(Game& g);
void netmeeting_configured(Game& g);
// Cancelling NetMeeting's setup ends NetMeeting too.
void netmeeting_setup_cancelled(Game& g);

}  // namespace rd
