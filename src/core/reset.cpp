/*
 * Returns the shared Game record to its starting values, one group of fields per helper. resetvar
 * runs the helpers in a fixed order, because some later steps read or overwrite what earlier ones
 * set. Apart from the window surface, which is released first, fields are assigned without a look
 * at their old values. reiniciar puts the input overlay and the level into their restart state and
 * then runs the same reset.
 */
#include "core/reset.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "core/editions.h"
#include "look/look.h"

namespace rd {

namespace {

// 16777215 is 0xFFFFFF, all three colour bytes at 255, so the order of red and blue does not
// matter.
constexpr int kWhite = 16777215;

// The surface is freed only if the canvas still knows the handle. The handle is zeroed either way,
// so a second reset finds nothing to free.
void discard_window_surface(Game& g) {
    if (g.windowsurface > 0 && g.cv.surface_exists(g.windowsurface)) g.cv.surface_free(g.windowsurface);
    g.windowsurface = 0;
}

void reset_console_and_text_entry(Game& g) {
    g.global.inputting = "";
    g.global.dosp = "";
    g.dost = "";
    g.inp = "|";
    g.global.doscd = "C:\\>";
    g.dosdir = "DOS";
    g.global.dosexit = 0;
    for (int i = 1; i <= 4; ++i) g.global.cmd[i] = "";
    g.dotadd = "";
    g.inp2 = 0;
    g.tabIndex = -1;
    g.tabChoise = -1;
    g.tabLimit = -1;
    g.tabDefault = -1;
    g.global.sharps = 0;
}

// The loop blanks every entry first, so the four set after it keep their text. kIpOctets has to be
// at least 8 for index 7 to exist.
void reset_nt4_setup(Game& g) {
    for (int i = 0; i < kIpOctets; ++i) g.JNT4IP[i] = "";
    // The subnet mask starts as a class C mask.
    g.JNT4IP[4] = "255";
    g.JNT4IP[5] = "255";
    g.JNT4IP[6] = "0";
    g.JNT4IP[7] = "0";
    g.JNT4vip2 = 0;
    g.JNT4vipt = 0;
    g.JNT4run = "";
}

// The per-window arrays are parallel: index w is the same window in each. A new per-window array
// needs its line here, or a window would start with values left by the previous run. w is not
// checked and must lie from 0 to kWindows - 1.
void reset_window(Game& g, int w) {
    g.J2TXT[w] = "";
    g.APPWNT[w] = 0;
    g.APPWNTSZ[w] = 0;
    g.APPWNTD[w] = "";
    g.W31PX[w] = 0;
    g.W31PY[w] = 0;
    g.W31SX[w] = 0;
    g.W31SY[w] = 0;
    g.W31MZ[w] = 1;
    g.W31MX[w] = 0;
    g.W31TPX[w] = 0;
    g.W31TPY[w] = 0;
    g.W31TSX[w] = 0;
    g.W31TSY[w] = 0;
    g.W31BTC[w] = 0;
    g.W31BTMI[w] = 0;
    g.W31BTMA[w] = 0;
    g.W31BTAY[w] = 0;
    g.W31WC[w] = 0;
    g.M31PX[w] = 0;
    g.M31PY[w] = 0;
    g.M31SX[w] = 0;
    g.M31SY[w] = 0;
    // These entries can hold a number or a text, so storing the number 0 also replaces a text left
    // there.
    g.MULTIP[w].set(0.0);
    g.MULTIP2[w].set(0.0);
    g.MULTIP3[w].set(0.0);
    g.MULTIPSRCH[w].set(0.0);
    g.J31pmain[w] = -1;
    g.J31seliconw[w] = -1;
    g.J31stack[w] = -1;
    g.PROGACTIVITY[w] = -1;
    g.navigatorxp1[w] = 0;
    g.navigatorxp2[w] = 0;
    g.navigatorxp3[w] = 0;
}

void reset_shell_records(Game& g) {
    g.JXProgactmax = 0;
    g.W31WCSX = 0;
    g.W31WCSY = 0;
    g.W31WCT = "";
    g.J31clockm = 0;
    g.J31clocksd = 1;
    g.J31clockss = 1;
    g.J31MOV = -1;
    g.pdright = 0;
    g.pddown = 0;
    g.J31winac = 1;
    g.J31mactive = 0;
    g.J31menuv1 = 0;
    g.J31menuv2 = 0;
    g.J31selicon = -1;
    g.J31seldesk = -1;
    g.J31NTP = "";
    g.J31WRT = "";
    g.J31MSAVM = 0;
    g.J31MSAVF = "";
    // calcop is left alone: it only starts as "" with the game.
    g.calcdigit = "0";
    g.calctemp = "";
    g.calcwrite = 0;
    g.calcdot = 0;
    g.calcM = "0";
    g.calcMdot = 0;
    g.calcclpbrd = "";
    g.J31PIFDATA = pif_defaults();
}

void reset_focus_menus_tooltip(Game& g) {
    g.errorblue = 0;
    g.tick = 0;
    g.JXPColoricon = kSelectionBlue;
    g.JXPWactive = -1;
    g.JXPWprevious = -1;
    g.JXPIGNORE = 0;
    g.JXPClicktskb = 0;
    g.JXPClicknavb = 0;
    g.JXPClicknavb2 = 0;
    g.XPFULLSCREEN = 0;
    g.JXPDESKSEL = -1;
    g.JXPOPENMENU = 0;
    g.JXPOPENMENU2 = 0;
    g.JXPOPENMENU3 = 0;
    g.JXPOPENMENU2P = 0;
    g.JXPOPENMENU3P = 0;
    g.JXPMWin = -1;
    g.JXPMWinX = 0;
    g.JXPMWinY = 0;
    g.global._program = 0;
    g.mlimit = 0;
    g.nvdrwttvar = 0;
    g.nvdrwttpx = 0;
    g.nvdrwttpy = 0;
    g.nvdrwttxt = "";
    for (int i = 0; i < kTaskPaneSlots; ++i) {
        g.NVM[i] = "";
        g.NVTXT[i] = "";
        g.NVTXTI[i] = 0;
        g.NVGTO[i] = 0;
    }
}

void reset_paint(Game& g) {
    g.pricol = 0;
    g.secol = kWhite;
    g.paintool = 0;
    g.paintool2 = 0;
    g.pricolm = 0;
    g.secolm = 10;
    g.width = 4;
    g.detcol = 0;
    g.JXPdrawing = 0;
    g.JXPdrawX1 = -1;
    g.JXPdrawY1 = -1;
    g.JXPdrawX2 = 0;
    g.JXPdrawY2 = 0;
}

void reset_controller_screens(Game& g) {
    g.installani = 0;
    g.again = 0;
    g.relojmin = 0;
    g.relojseg = 0;
    g.relojhour = 0;
    g.avoidc = 0;
    g.J31menu = 0;
    g.J31menu2 = 0;
    g.J31prevactive = -1;
    g.J31bigger = 1;
    g.J31MSAVPAUSED = 0;
    g.calctMdot = 0;
    g.calctop = "";
    g.calcstring = "0";
    g.errorblue2 = 0;
    g.XPbar1 = 0;
    g.w81color = 17;
    g.JXPIGNORE3 = 0;
    g.stickytext = "";
    g.pressedme = 0;
    g.repeatme = 1;
    g.mepause = 0;
    g.flashing = "";
    g.minimize = 0;
    g.minimize2 = 0;
    g.minimize3 = 0;
    g.xpfinish = 39;
    g.minetime2 = 1;
    // Both draws come from the shared generator, ahead of the card back's draw in new_card_game.
    // Adding, removing or moving a draw changes every number that follows from the same generator
    // state.
    g.cpum = g.rng.uniform_rounded(0, 100);
    g.ramm = g.rng.uniform_rounded(0, 70);
    g._timetonormal = 0;
    g._timetoid = 0;
    g.themebckg = 0;
    g.sliding = 0;
    g.slidingtime = 0;
    g.themetime = 5999;
    g.adapter = 0;
    g.gadp.fill(0);
    g.rcliX = 0;
    g.rcliY = 0;
    g.rcliA = 0;
    g.winchanger = 0;
    g._allp = 0;
    g.global.exiting = 1;
    g.global.openprogram = 0;
    g.global.openprogram2 = 0;
    g.global.openprogram3 = 0;
    g._progtemp = 0;
    g._progtemp2 = 0;
    g._progtemp3 = 0;
    g._nockmous = 0;
    g._nockkey = 0;
    g._nocktouch = 0;
    g._timermous = 0;
    g._timerkey = 0;
    g._timertouch = 0;
    g.global._glX = 0;
    g.global._glY = 0;
    g.global._voypor = 0;
    g.contrler = 0;
    g._agif = 0;
    g.curX = 0;
    g.curY = 0;
    g.chklevel = 0;
    g.J19cont = 0;
    // The pointer is zeroed by this reset, so the remembered positions start there too.
    g.mx = 0;
    g.my = 0;
    g.mxp = 0;
    g.myp = 0;
}

void reset_profile_and_screen_values(Game& g) {
    // The accounts, the account picture and the background are the player's,
    // as the typed answers are: they last through restarts, and only a new
    // setup of their edition makes them anew.
    for (int i = 1; i <= 4; ++i) g.global.cmd[i] = "";
    g.global.rdcstr = "";
    // The boot manager keeps its highlight, countdown and stop flag in these three. A reset while
    // it shows would leave the countdown running with 0 frames, and its next paint would count to
    // -1 and choose row 0 unless a pointer move stopped it.
    g.multipurposes = 0;
    g.multipurposes2 = 0;
    g.multipurposes3 = 0;
    g.mecolor = 0;
    g.J95Pause = 0;
    g.J95msnremoved = 0;
    g.viwelcbutton.fill(0);
    g.menosY = 0;
    g.nv2 = 0;
    g.JXPSELECTED = 0;
    reset_paint(g);
    reset_controller_screens(g);
}

// The back is 3 plus the draw: 0 gives 3 and 11 gives 14. The TMP fields at -1 equal none of the
// values that the options get below.
void new_card_game(Game& g) {
    g.JXPSOLBCK = 3 + g.rng.uniform_rounded(0, 11);
    g.JXPSOLTMPBCK = 0;
    g.JXPSOLTMPDCKMO = -1;
    g.JXPSOLTMPTIMEMO = -1;
    g.JXPSOLTMPSTATUSB = -1;
    g.JXPSOLTMPOUTDRAG = -1;
    g.JXPSOLTMPSCOREMO = -1;
    g.JXPSOLDCKMO = 0;
    g.JXPSOLSCOREMO = 1;
    g.JXPSOLTIMEMO = 1;
    g.JXPSOLSTATUSB = 1;
    g.JXPSOLOUTDRAG = 0;
    JXPNGSOL(g);
}

// load_edition keeps the waiting edition and its mode in _fileloader2 and _fileloader3. Clearing
// them before start_loaded_edition has read them would turn any choice into edition 0 in Install
// mode.
void reset_phase_and_pointer(Game& g) {
    g.global._bios_time = 0;
    g.global._bios_paused = 0;
    g.global._fileloader = 0;
    g.global._fileloader2 = 0;
    g.global._fileloader3 = 0;
    g.global._posX = 0;
    g.global._posY = 0;
    g.global._busy = 0;
    g.global._vismous = 1;
    g.global._vistouch = 1;
    g.global._viskey = 1;
    g.global.touchclick = 0;
    g.global._program = 0;
    g.global._writingin = 0;
    g._gif = 0;
}

}  // namespace

// The cmd entries and global._program are each set by two helpers, to the same value. A new
// default has to go into both, or the later helper wins.
void resetvar(Game& g, int mode) {
    if (mode != 0) return;
    discard_window_surface(g);
    reset_console_and_text_entry(g);
    reset_nt4_setup(g);
    for (int w = 0; w < kWindows; ++w) reset_window(g, w);
    reset_shell_records(g);
    reset_focus_menus_tooltip(g);
    reset_profile_and_screen_values(g);
    // The field's size is the running edition's, which is already the new one.
    JMINENG(g, 0);
    // The options are set before the deal, which reads them.
    new_card_game(g);
    reset_phase_and_pointer(g);
    // Last, so the edition's defaults win over the cleared window table (NT 4.0,
    // 95, XP and Vista have one; 3.1 none, and 2000 and the server edition have
    // theirs applied by the controller after the reset).
    if (g.edition && g.edition->default_geometry) g.edition->default_geometry(g);
}

void reiniciar(Game& g) {
    g.global.clicked = 0;
    g.global.showmouse = 0;
    g.global.showkb = 0;
    g.global.movekb = 0;
    g.global.kbkey = 0;
    g.global.kbshift = 0;
    g.global.touchmode = 0;
    g.global.xkb = 0;
    g.global.ykb = 210;
    // write_boot_slot passes its slot and value through ead and eaw and sets both before each
    // write, so zeroing them loses nothing stored.
    g.global.ead = 0;
    g.global.eaw = 0;
    g.global.kbctrl = 0;
    g.global.kbcaps = 0;
    g.global.kbalt = 0;
    // At this level keep_settings stores nothing, so the switches zeroed above do not replace the
    // player's saved ones. power_on reads those back from the file.
    g.global.level = -7;
    resetvar(g, 0);
}

}  // namespace rd
