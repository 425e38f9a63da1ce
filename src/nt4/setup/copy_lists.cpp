/*
 * Holds the timed lists of names the setup shows while it copies, and picks the entry for a given
 * tick. A list is a run of tick ranges, each with a file name and, where one is given, a target
 * and a progress value. The lookup finds the range holding the tick, puts the source prefix before
 * the name, replaces the target's placeholder by the user's drive or folder, and stores the
 * results in the game. Nothing is copied here; the result is text and a number. Since a row may
 * leave fields as they were, the ticks of a list should come in rising order.
 */
#include "nt4/setup/copy_lists.h"

#include <iterator>

#include "core/game.h"

namespace rd {

namespace {

// clang-format off
constexpr CopyRow kNetworkingFiles[] = {
    {.first = 1,   .last = 7,   .file = "DC21X4.SY_",                                              .progress = 0},
    {.first = 8,   .last = 11,  .file = "NETBT.SY_"},
    {.first = 12,  .last = 19,  .file = "TCPIP.SY_"},
    {.first = 20,  .last = 27,  .file = "ICMP.DL_",     .target = "L:\\D\\System32"},
    {.first = 28,  .last = 31,  .file = "IPCONFIG.EX_"},
    {.first = 32,  .last = 35,  .file = "NBSTAT.EX_"},
    {.first = 36,  .last = 43,  .file = "TCPSVCS.EX_"},
    {.first = 44,  .last = 47,  .file = "TRACERT.EX_"},
    {.first = 48,  .last = 51,  .file = "ARP.EX_"},
    {.first = 52,  .last = 55,  .file = "INETMIB1.DL_",                                            .progress = 1},
    {.first = 56,  .last = 59,  .file = "IPINFO.INF"},
    {.first = 60,  .last = 63,  .file = "LMHSVC.DL_"},
    {.first = 64,  .last = 67,  .file = "PING.EX_"},
    {.first = 68,  .last = 71,  .file = "ROUTE.EX_"},
    {.first = 72,  .last = 75,  .file = "HOSTS",        .target = "L:\\D\\System32\\drivers\\etc"},
    {.first = 76,  .last = 79,  .file = "PROTOCOL._"},
    {.first = 80,  .last = 83,  .file = "SERVICES._"},
    {.first = 84,  .last = 91,  .file = "FINGER.EX_",   .target = "L:\\D\\System32",               .progress = 2},
    {.first = 92,  .last = 95,  .file = "NSLOOKUP.EX_"},
    {.first = 96,  .last = 99,  .file = "RCP.EX_"},
    {.first = 100, .last = 107, .file = "RSH.EX_"},
    {.first = 108, .last = 111, .file = "TELNET.CN_"},
    {.first = 112, .last = 115, .file = "TELNET.HL_",                                              .progress = 4},
    {.first = 116, .last = 119, .file = "TFTP.EX_"},
    {.first = 120, .last = 123, .file = "NWLNKIPX.SY_", .target = "L:\\D\\System32\\drivers"},
    {.first = 124, .last = 127, .file = "NWLNKSPX.SY_",                                            .progress = 18},
    {.first = 128, .last = 131, .file = "NWPROVAU.DL_", .target = "L:\\D\\System32",               .progress = 26},
    {.first = 132, .last = 139, .file = "SRV.SYS",      .target = "L:\\D\\System32\\drivers",      .progress = 42},
    {.first = 140, .last = 143, .file = "BROWSER.DL_",  .target = "L:\\D\\System32"},
    {.first = 144, .last = 147, .file = "LMREPL.EX_",                                              .progress = 47},
    {.first = 148, .last = 151, .file = "LMREPL.EX_",                                              .progress = 53},
    {.first = 152, .last = 155, .file = "WKSSVC.DL_",                                              .progress = 55},
    {.first = 156, .last = 159, .file = "RDR.SY_",      .target = "L:\\D\\System32\\drivers",      .progress = 62},
    {.first = 160, .last = 177, .file = "RDR.SY_",                                                 .progress = 75},
    {.first = 178, .last = 181, .file = "NETBIOS.SY_",                                             .progress = 87},
    {.first = 182, .last = 185, .file = "LOCATOR.EX_"},
    {.first = 186, .last = 189, .file = "LOCATOR.EX_",  .target = "L:\\D\\System32"},
};
// Several rows of this list give no target and keep the folder last written to NT4dir.
// NSLOOKUP.EX_, ticks 92 to 95, shows the System32 folder that FINGER.EX_ set at tick 84. Moving a
// row, or inserting one with another target, therefore changes the folder shown for the rows after
// it that have none. Before tick 20 the list writes no folder at all, so whatever NT4dir held
// earlier stays. The count of 37 catches a lost or doubled row, but not a wrong tick.
static_assert(std::size(kNetworkingFiles) == 37);
// This list has holes: ticks 100 to 149 and 200 to 249 belong to no row. In a hole the lookup
// finds nothing and changes nothing, so inetstp.exe, matched at ticks 1 to 99, stays in NT4file
// through tick 149, and inetstp.dll through tick 249. The targets are full file names, and two of
// them rename the file: inetstp.exe arrives as setup.exe and inetstp.hlp as setup.hlp.
constexpr CopyRow kWebSetupFiles[] = {
    {.first = 1,   .last = 99,  .file = "inetstp.exe",  .target = "L:\\D\\System32\\inetsrv\\setup.exe",   .progress = 12},
    {.first = 150, .last = 199, .file = "inetstp.dll",  .target = "L:\\D\\System32\\inetsrv\\inetstp.dll", .progress = 15},
    {.first = 250, .last = 269, .file = "inetstp.hlp",  .target = "L:\\D\\System32\\inetsrv\\setup.hlp",   .progress = 16},
    {.first = 270, .last = 299, .file = "help/iis.cnt", .target = "L:\\D\\System32\\iis.cnt"},
};
static_assert(std::size(kWebSetupFiles) == 4);
// The ranges join without a gap from tick 1 to tick 484, so a new row has to take its ticks from
// its neighbours. Their lengths vary widely: inetmgr.exe stays for 49 ticks, while a good number
// of rows from tick 315 on last five. The last row has a target beginning with W, which
// copy_target places in the folder held by JNT4UDir and not below the system folder.
constexpr CopyRow kWebAdminFiles[] = {
    {.first = 1,   .last = 49,  .file = "inetmgr.exe",                 .target = "L:\\D\\System32\\inetsrv\\inetmgr.exe",                      .progress = 2},
    {.first = 50,  .last = 76,  .file = "ftpsapi2.dll",                .target = "L:\\D\\System32\\ftpsapi2.dll",                              .progress = 7},
    {.first = 77,  .last = 98,  .file = "w3svapi.dll",                 .target = "L:\\D\\System32\\w3svapi.dll"},
    {.first = 99,  .last = 124, .file = "ipudll.dll",                  .target = "L:\\D\\System32\\inetsrv\\ipudll.dll",                       .progress = 8},
    {.first = 125, .last = 154, .file = "convlog.exe",                 .target = "L:\\D\\System32\\inetsrv\\convlog.exe"},
    {.first = 155, .last = 189, .file = "keyring.exe",                 .target = "L:\\D\\System32\\inetsrv\\keyring.exe",                      .progress = 9},
    {.first = 190, .last = 239, .file = "w3key.dll",                   .target = "L:\\D\\System32\\inetsrv\\w3key.dll",                        .progress = 10},
    {.first = 240, .last = 274, .file = "help\\fscfg.cnt",             .target = "L:\\D\\System32\\inetsrv\\fscfg.cnt"},
    {.first = 275, .last = 289, .file = "help\\fscfg.hlp",             .target = "L:\\D\\System32\\inetsrv\\fscfg.hlp",                        .progress = 11},
    {.first = 290, .last = 299, .file = "help\\gscfg.hlp",             .target = "L:\\D\\System32\\inetsrv\\gscfg.hlp"},
    {.first = 300, .last = 307, .file = "help\\inetmgr.cnt",           .target = "L:\\D\\System32\\inetsrv\\inetmgr.cnt"},
    {.first = 308, .last = 314, .file = "help\\w3scfg.hlp",            .target = "L:\\D\\System32\\inetsrv\\w3scfg.hlp",                       .progress = 12},
    {.first = 315, .last = 319, .file = "htmla\\default0.htm",         .target = "L:\\D\\System32\\inetsrv\\iisadmin\\default.htm"},
    {.first = 320, .last = 324, .file = "htmldocs\\01_iis.htm",        .target = "L:\\D\\System32\\inetsrv\\iisadmin\\htmldocs\\01_iis.htm",   .progress = 13},
    {.first = 325, .last = 329, .file = "htmldocs\\02_i254c.gif",      .target = "L:\\D\\System32\\inetsrv\\iisadmin\\htmldocs\\02_i254c.gif"},
    {.first = 330, .last = 334, .file = "htmldocs\\02_i254h.gif",      .target = "L:\\D\\System32\\inetsrv\\iisadmin\\htmldocs\\02_i254h.gif", .progress = 14},
    {.first = 335, .last = 339, .file = "htmldocs\\02_i254i.gif",      .target = "L:\\D\\System32\\inetsrv\\iisadmin\\htmldocs\\02_i254i.gif"},
    {.first = 340, .last = 344, .file = "htmldocs\\03_i255d.gif",      .target = "L:\\D\\System32\\inetsrv\\iisadmin\\htmldocs\\03_i255d.gif", .progress = 15},
    {.first = 345, .last = 354, .file = "htmldocs\\03_iis.htm",        .target = "L:\\D\\System32\\inetsrv\\iisadmin\\htmldocs\\03_iis.htm",   .progress = 16},
    {.first = 355, .last = 359, .file = "htmldocs\\04_i256c.gif",      .target = "L:\\D\\System32\\inetsrv\\iisadmin\\htmldocs\\04_i256c.gif"},
    {.first = 360, .last = 376, .file = "htmldocs\\06_i258f.gif",      .target = "L:\\D\\System32\\inetsrv\\iisadmin\\htmldocs\\06_i258f.gif", .progress = 18},
    {.first = 377, .last = 386, .file = "htmldocs\\06_iis.htm",        .target = "L:\\D\\System32\\inetsrv\\iisadmin\\htmldocs\\06_iis.htm"},
    {.first = 387, .last = 396, .file = "htmldocs\\08_i260p.gif",      .target = "L:\\D\\System32\\inetsrv\\iisadmin\\htmldocs\\08_i260p.gif", .progress = 20},
    {.first = 397, .last = 406, .file = "htmldocs\\docindex.gif",      .target = "L:\\D\\System32\\inetsrv\\iisadmin\\htmldocs\\docindex.gif", .progress = 25},
    {.first = 407, .last = 424, .file = "htmldocs\\inetdocs.htm",      .target = "L:\\D\\System32\\inetsrv\\iisadmin\\htmldocs\\inetdocs.htm"},
    {.first = 425, .last = 434, .file = "infocomm.dll",                .target = "L:\\D\\System32\\inetsrv\\infocomm.dll",                     .progress = 15},
    {.first = 435, .last = 449, .file = "w3ctrs.dll",                  .target = "L:\\D\\System32\\inetsrv\\w3ctrs.dll",                       .progress = 16},
    {.first = 450, .last = 454, .file = "w3svc.dll",                   .target = "L:\\D\\System32\\inetsrv\\w3svc.dll",                        .progress = 24},
    {.first = 455, .last = 469, .file = "setkey.exe",                  .target = "L:\\D\\System32\\inetsrv\\setkey.exe",                       .progress = 26},
    {.first = 470, .last = 474, .file = "keygen.exe",                  .target = "L:\\D\\System32\\inetsrv\\keygen.exe",                       .progress = 28},
    {.first = 475, .last = 484, .file = "html\\samples\\default0.htm", .target = "W\\default.htm"},
};
// The assertion guards the row count alone. An overlap of two ranges would still compile, and the
// earlier row would win on the shared ticks, because the lookup stops at its first match. Changes
// to the ranges have to be checked by hand.
static_assert(std::size(kWebAdminFiles) == 31);
// Three kinds of target meet in this list, which runs without a gap from tick 1 to 444. Those
// under L:\InetPub hang directly on the chosen drive, those starting with W go to the folder in
// JNT4UDir, and the last three go below the system folder. Source and target names need not agree:
// html\samples\default1.htm becomes default.htm at the top of the W folder, the same target the
// previous list gives to default0.htm.
constexpr CopyRow kWebSampleFiles[] = {
    {.first = 1,   .last = 49,  .file = "scripts\\tools\\ct.htx",                       .target = "L:\\InetPub\\scripts\\tools\\ct.htx",         .progress = 0},
    {.first = 50,  .last = 76,  .file = "scripts\\tools\\dsnform.exe",                  .target = "L:\\InetPub\\scripts\\tools\\dsnform.exe",    .progress = 1},
    {.first = 77,  .last = 98,  .file = "scripts\\samples\\query.idc",                  .target = "L:\\InetPub\\scripts\\samples\\query.idc",    .progress = 3},
    {.first = 99,  .last = 124, .file = "scripts\\samples\\sample.idc",                 .target = "L:\\InetPub\\scripts\\samples\\sample.htx"},
    {.first = 125, .last = 154, .file = "scripts\\samples\\sample2.idc",                .target = "L:\\InetPub\\scripts\\samples\\sample2.idc"},
    {.first = 155, .last = 189, .file = "scripts\\samples\\viewbook.htx",               .target = "L:\\InetPub\\scripts\\samples\\viewbook.htx", .progress = 4},
    {.first = 190, .last = 239, .file = "html\\samples\\default1.htm",                  .target = "W\\default.htm"},
    {.first = 240, .last = 274, .file = "html\\samples\\isapi\\drop.htm",               .target = "W\\samples\\isapi\\drop.htm"},
    {.first = 275, .last = 289, .file = "html\\samples\\sampsite\\about.htm",           .target = "W\\samples\\sampsite\\about.htm",             .progress = 5},
    {.first = 290, .last = 299, .file = "html\\samples\\sampsite\\drums.wav",           .target = "W\\samples\\sampsite\\drums.wav",             .progress = 8},
    {.first = 300, .last = 307, .file = "html\\samples\\sampsite\\process.htm",         .target = "W\\samples\\sampsite\\process.htm"},
    {.first = 308, .last = 314, .file = "html\\samples\\sampsite\\sendme.htm",          .target = "W\\samples\\sampsite\\sendme.htm"},
    {.first = 315, .last = 319, .file = "html\\samples\\sampsite\\images\\aboutsm.gif", .target = "W\\samples\\sampsite\\images\\aboutsm.gif",   .progress = 9},
    {.first = 320, .last = 324, .file = "html\\samples\\sampsite\\images\\habout.gif",  .target = "W\\samples\\sampsite\\images\\habout.gif",    .progress = 10},
    {.first = 325, .last = 329, .file = "html\\samples\\sampsite\\avi\\cup.avi",        .target = "W\\samples\\sampsite\\avi\\cup.avi",          .progress = 16},
    {.first = 330, .last = 334, .file = "html\\samples\\dbsamp\\dbsamp.htm",            .target = "W\\samples\\dbsamp\\dbsamp.htm",              .progress = 24},
    {.first = 335, .last = 339, .file = "html\\samples\\dbsamp\\dbsamp3.htm",           .target = "W\\samples\\dbsamp\\dbsamp3.htm",             .progress = 25},
    {.first = 340, .last = 344, .file = "html\\samples\\gbook\\register.htm",           .target = "W\\samples\\gbook\\register.htm"},
    {.first = 345, .last = 354, .file = "html\\samples\\htmlsamp\\styles2.htm",         .target = "W\\samples\\htmlsamp\\styles2.htm"},
    {.first = 355, .last = 359, .file = "html\\samples\\images\\h_logo.gif",            .target = "W\\samples\\images\\h_logo.gif",              .progress = 26},
    {.first = 360, .last = 376, .file = "html\\samples\\images\\powered.gif",           .target = "W\\samples\\images\\powered.gif",             .progress = 27},
    {.first = 377, .last = 386, .file = "html\\samples\\images\\p_mh.map",              .target = "W\\samples\\images\\p_mh.map",                .progress = 28},
    {.first = 387, .last = 396, .file = "infoadmn.dll",                                 .target = "L:\\D\\System32\\infoadmn.dll",               .progress = 15},
    {.first = 397, .last = 406, .file = "gopherd.dll",                                  .target = "L:\\D\\System32\\inetsrv\\gopherd.dll",       .progress = 20},
    {.first = 407, .last = 444, .file = "gdspace.dll",                                  .target = "L:\\D\\System32\\gdspace.dll",                .progress = 22},
};
static_assert(std::size(kWebSampleFiles) == 25);
// All nine rows name both a target and a progress value, so nothing carries over from row to row,
// and the list gives the right texts from whichever tick between 1 and 289 it is entered. Progress
// keeps no fixed ratio to the ticks: tick 190 gives 41 and tick 240 gives 82. The names are bare
// because source_prefix puts the ODBC folder of the CD-ROM in front of them for list 4.
constexpr CopyRow kOdbcFiles[] = {
    {.first = 1,   .last = 49,  .file = "ODBC16GT.DLL", .target = "L:\\D\\SYSTEM32\\ODBC16GT.DLL", .progress = 0},
    {.first = 50,  .last = 89,  .file = "12520850.CPX", .target = "L:\\D\\SYSTEM32\\12520850.CPX", .progress = 5},
    {.first = 90,  .last = 129, .file = "CTL3D32.DLL",  .target = "L:\\D\\SYSTEM32\\CTL3D32.DLL",  .progress = 11},
    {.first = 130, .last = 154, .file = "DS32GT.DLL",   .target = "L:\\D\\SYSTEM32\\DS32GT.DLL",   .progress = 23},
    {.first = 155, .last = 174, .file = "MSCPXL32.DLL", .target = "L:\\D\\SYSTEM32\\MSCPXL32.DLL", .progress = 29},
    {.first = 175, .last = 189, .file = "MSVCRT20.DLL", .target = "L:\\D\\SYSTEM32\\MSVCRT20.DLL", .progress = 35},
    {.first = 190, .last = 239, .file = "MSVCRT40.DLL", .target = "L:\\D\\SYSTEM32\\MSVCRT40.DLL", .progress = 41},
    {.first = 240, .last = 274, .file = "ODBCINST.CNT", .target = "L:\\D\\SYSTEM32\\ODBCINST.CNT", .progress = 82},
    {.first = 275, .last = 289, .file = "ODBCINST.HLP", .target = "L:\\D\\SYSTEM32\\ODBCINST.HLP", .progress = 88},
};
static_assert(std::size(kOdbcFiles) == 9);
// The longest list, with 117 rows over ticks 1 to 899 and no gap. Many rows last a single tick,
// such as wangocx.cn_ at 557, so a caller that jumps over ticks never shows them. A progress value
// on such a row is then missed as well until a later row sets one: wangocxd.hl_ at 558 brings 16,
// and skipping it leaves the 15 set at tick 533 in place until tick 571 brings 17.
constexpr CopyRow kAccessoryFiles[] = {
    {.first = 1,   .last = 19,  .file = "calc.ex_",      .target = "L:\\D\\System32\\calc.exe",                                .progress = 0},
    {.first = 20,  .last = 24,  .file = "calc.cn_",      .target = "L:\\D\\System32\\calc.cnt",                                .progress = 1},
    {.first = 25,  .last = 29,  .file = "calc.hl_",      .target = "L:\\D\\System32\\calc.hlp"},
    {.first = 30,  .last = 49,  .file = "charmap.ex_",   .target = "L:\\D\\System32\\charmap.exe"},
    {.first = 50,  .last = 54,  .file = "charmap.cn_",   .target = "L:\\D\\System32\\charmap.cnt"},
    {.first = 55,  .last = 59,  .file = "charmap.hl_",   .target = "L:\\D\\System32\\charmap.hlp"},
    {.first = 60,  .last = 74,  .file = "clipbrd.ex_",   .target = "L:\\D\\System32\\clipbrd.exe",                             .progress = 2},
    {.first = 75,  .last = 79,  .file = "clipbrd.cn_",   .target = "L:\\D\\System32\\clipbrd.cnt"},
    {.first = 80,  .last = 84,  .file = "clipbrd.hl_",   .target = "L:\\D\\System32\\clipbrd.hlp"},
    {.first = 85,  .last = 94,  .file = "clock.ex_",     .target = "L:\\D\\System32\\clock.exe"},
    {.first = 95,  .last = 104, .file = "packager.ex_",  .target = "L:\\D\\System32\\packager.exe"},
    {.first = 105, .last = 109, .file = "packager.cn_",  .target = "L:\\D\\System32\\packager.cnt"},
    {.first = 110, .last = 124, .file = "mspaint.ex_",   .target = "L:\\D\\System32\\mspaint.exe",                             .progress = 3},
    {.first = 125, .last = 129, .file = "mspaint.cn_",   .target = "L:\\D\\help\\mspaint.cnt"},
    {.first = 130, .last = 134, .file = "mspaint.hl_",   .target = "L:\\D\\help\\mspaint.hlp"},
    {.first = 135, .last = 139, .file = "debmp.dl_",     .target = "L:\\D\\System32\\viewers\\debmp.dll"},
    {.first = 140, .last = 144, .file = "dehex.dl_",     .target = "L:\\D\\System32\\viewers\\dehex.dll"},
    {.first = 145, .last = 149, .file = "demet.dl_",     .target = "L:\\D\\System32\\viewers\\demet.dll",                      .progress = 4},
    {.first = 150, .last = 154, .file = "dess.dl_",      .target = "L:\\D\\System32\\viewers\\dess.dll"},
    {.first = 155, .last = 159, .file = "msviewut.dl_",  .target = "L:\\D\\System32\\viewers\\msviewut.dll"},
    {.first = 160, .last = 174, .file = "quikview.ex_",  .target = "L:\\D\\System32\\viewers\\quikview.exe"},
    {.first = 175, .last = 179, .file = "sccview.dl_",   .target = "L:\\D\\System32\\viewers\\sccview.dll",                    .progress = 5},
    {.first = 180, .last = 184, .file = "vsasc8.dl_",    .target = "L:\\D\\System32\\viewers\\vsasc8.dll"},
    {.first = 185, .last = 189, .file = "vsdrw.dl_",     .target = "L:\\D\\System32\\viewers\\vsdrw.dll"},
    {.first = 190, .last = 194, .file = "vsexe.dl_",     .target = "L:\\D\\System32\\viewers\\vsexe.dll",                      .progress = 6},
    {.first = 195, .last = 199, .file = "vsexe2.dl_",    .target = "L:\\D\\System32\\viewers\\vsexe2.dll"},
    {.first = 200, .last = 204, .file = "vsmsw.dl_",     .target = "L:\\D\\System32\\viewers\\vsmsw.dll"},
    {.first = 205, .last = 209, .file = "vsqp6.dl_",     .target = "L:\\D\\System32\\viewers\\vsqp6.dll"},
    {.first = 210, .last = 214, .file = "vsw6.dl_",      .target = "L:\\D\\System32\\viewers\\vsw6.dll"},
    {.first = 215, .last = 219, .file = "vsword.dl_",    .target = "L:\\D\\System32\\viewers\\vsword.dll",                     .progress = 7},
    {.first = 220, .last = 224, .file = "vswp5.dl_",     .target = "L:\\D\\System32\\viewers\\vswp5.dll"},
    {.first = 225, .last = 229, .file = "vswp6.dl_",     .target = "L:\\D\\System32\\viewers\\vswp6.dll"},
    {.first = 230, .last = 234, .file = "vsxl5.dl_",     .target = "L:\\D\\System32\\viewers\\vsxl5.dll"},
    {.first = 235, .last = 254, .file = "ss3dfo.sc_",    .target = "L:\\D\\System32\\ss3dfo.scr"},
    {.first = 255, .last = 274, .file = "ssmaze.sc_",    .target = "L:\\D\\System32\\ssmaze.scr",                              .progress = 8},
    {.first = 275, .last = 294, .file = "sspipes.sc_",   .target = "L:\\D\\System32\\sspipes.scr"},
    {.first = 295, .last = 314, .file = "sstext3d.sc_",  .target = "L:\\D\\System32\\sstext3d.scr"},
    {.first = 315, .last = 334, .file = "logon.sc_",     .target = "L:\\D\\System32\\logon.scr"},
    {.first = 335, .last = 354, .file = "scrnsave.sc_",  .target = "L:\\D\\System32\\scrnsave.scr",                            .progress = 9},
    {.first = 355, .last = 374, .file = "ssmarque.sc_",  .target = "L:\\D\\System32\\ssmarque.scr"},
    {.first = 375, .last = 394, .file = "ssstars.sc_",   .target = "L:\\D\\System32\\ssstars.scr",                             .progress = 10},
    {.first = 395, .last = 404, .file = "amipro.sa_",    .target = "L:\\D\\ShellNew\\amipro.sam"},
    {.first = 405, .last = 414, .file = "excel.xl_",     .target = "L:\\D\\ShellNew\\excel.xls"},
    {.first = 415, .last = 424, .file = "excel4.xl_",    .target = "L:\\D\\ShellNew\\excel4.xls"},
    {.first = 425, .last = 434, .file = "lotus.wk_",     .target = "L:\\D\\ShellNew\\lotus.wk4"},
    {.first = 435, .last = 444, .file = "powerpnt.pp_",  .target = "L:\\D\\ShellNew\\powerpnt.ppt",                            .progress = 11},
    {.first = 445, .last = 454, .file = "quattro.wb_",   .target = "L:\\D\\ShellNew\\quattro.wb2"},
    {.first = 455, .last = 464, .file = "quattro.wb_",   .target = "L:\\D\\ShellNew\\quattro.wb2"},
    {.first = 465, .last = 474, .file = "winword.do_",   .target = "L:\\D\\ShellNew\\winword.doc"},
    {.first = 475, .last = 484, .file = "wordpfct.wp_",  .target = "L:\\D\\ShellNew\\wordpfct.wpd"},
    {.first = 485, .last = 504, .file = "winchat.ex_",   .target = "L:\\D\\System32\\winchat.exe",                             .progress = 12},
    {.first = 505, .last = 509, .file = "winchat.cn_",   .target = "L:\\D\\System32\\winchat.cnt"},
    {.first = 510, .last = 514, .file = "dialer.ex_",    .target = "L:\\Program Files\\Windows NT\\dialer.exe"},
    {.first = 515, .last = 518, .file = "dialer.cn_",    .target = "L:\\D\\help\\dialer.cnt"},
    {.first = 519, .last = 522, .file = "hticons.dl_",   .target = "L:\\D\\System32\\hticons.dll",                             .progress = 13},
    {.first = 523, .last = 524, .file = "hypertrm.dl_",  .target = "L:\\D\\System32\\hypertrm.dll"},
    {.first = 525, .last = 526, .file = "hypertrm.cn_",  .target = "L:\\D\\help\\hypertrm.cnt"},
    {.first = 527, .last = 528, .file = "hypertrm.hl_",  .target = "L:\\D\\help\\hypertrm.hlp",                                .progress = 14},
    {.first = 529, .last = 530, .file = "att.ht_",       .target = "L:\\D\\Profiles\\Default User\\Start...\\ATT Mail.ht"},
    {.first = 531, .last = 532, .file = "cis.ht_",       .target = "L:\\D\\Profiles\\Default User\\...\\CompuServe.ht"},
    {.first = 533, .last = 534, .file = "mci.ht_",       .target = "L:\\D\\Profiles\\Default User\\Start...\\MCI Mail.ht",     .progress = 15},
    {.first = 535, .last = 554, .file = "wangimg.ex_",   .target = "L:\\Program Files\\Windows NT\\...\\wangimg.exe"},
    {.first = 555, .last = 556, .file = "wangocx.hl_",   .target = "L:\\D\\help\\wangocx.hlp"},
    {.first = 557, .last = 557, .file = "wangocx.cn_",   .target = "L:\\D\\help\\wangocx.cnt"},
    {.first = 558, .last = 558, .file = "wangocxd.hl_",  .target = "L:\\D\\help\\wangocxd.hlp",                                .progress = 16},
    {.first = 559, .last = 569, .file = "wangocxd.cn_",  .target = "L:\\D\\help\\wangocxd.cnt"},
    {.first = 570, .last = 570, .file = "wangimg.cn_",   .target = "L:\\D\\help\\wangimg.cnt"},
    {.first = 571, .last = 571, .file = "wangshl.hl_",   .target = "L:\\D\\help\\wangshl.hlp",                                 .progress = 17},
    {.first = 572, .last = 572, .file = "xfilexr.dl_",   .target = "L:\\D\\System32\\xfilexr.dll"},
    {.first = 573, .last = 573, .file = "wangcmn.dl_",   .target = "L:\\D\\System32\\wangcmn.dll"},
    {.first = 574, .last = 574, .file = "wangshl.dl_",   .target = "L:\\D\\System32\\wangshl.dll"},
    {.first = 575, .last = 579, .file = "jpeg2x32.dl_",  .target = "L:\\D\\System32\\jpeg2x32.dll",                            .progress = 18},
    {.first = 580, .last = 580, .file = "oigfs400.dl_",  .target = "L:\\D\\System32\\oigfs400.dll"},
    {.first = 581, .last = 581, .file = "oiadm400.dl_",  .target = "L:\\D\\System32\\oiadm400.dll"},
    {.first = 582, .last = 582, .file = "oidis400.dl_",  .target = "L:\\D\\System32\\oidis400.dll",                            .progress = 19},
    {.first = 583, .last = 583, .file = "oiprt400.dl_",  .target = "L:\\D\\System32\\oiprt400.dll"},
    {.first = 584, .last = 584, .file = "oissq400.dl_",  .target = "L:\\D\\System32\\oissq400.dll"},
    {.first = 585, .last = 585, .file = "oislb400.dl_",  .target = "L:\\D\\System32\\oislb400.dll"},
    {.first = 586, .last = 589, .file = "imgadmin.oc_",  .target = "L:\\D\\System32\\imgadmin.ocx"},
    {.first = 590, .last = 594, .file = "imgedit.oc_",   .target = "L:\\D\\System32\\imgedit.ocx",                             .progress = 20},
    {.first = 595, .last = 595, .file = "imgsampl.vb__", .target = "L:\\Program Files\\Windows NT\\...\\imgsampl.vbp"},
    {.first = 596, .last = 598, .file = "imgsamp.fr_",   .target = "L:\\Program Files\\Windows NT\\...\\imgsamp.frm"},
    {.first = 599, .last = 602, .file = "gotodlg.fr_",   .target = "L:\\Program Files\\Windows NT\\...\\gotodlg.frm"},
    {.first = 603, .last = 604, .file = "canyon.mi_",    .target = "L:\\D\\Media\\canyon.mid"},
    {.first = 605, .last = 607, .file = "passport.mi_",  .target = "L:\\D\\Media\\passport.mid",                               .progress = 21},
    {.first = 608, .last = 618, .file = "chimes.wa_",    .target = "L:\\D\\Media\\chimes.wav"},
    {.first = 619, .last = 628, .file = "chord.wa_",     .target = "L:\\D\\Media\\chord.wav",                                  .progress = 22},
    {.first = 629, .last = 638, .file = "ding.wa_",      .target = "L:\\D\\Media\\ding.wav"},
    {.first = 639, .last = 678, .file = "tada.wa_",      .target = "L:\\D\\Media\\tada.wav"},
    {.first = 679, .last = 738, .file = "DANCEO~2.RM_",  .target = "L:\\D\\...\\Dance of the Sugar-Plum Fairy.RMI",            .progress = 23},
    {.first = 739, .last = 768, .file = "HALLOF~2.RM_",  .target = "L:\\D\\...\\In the Hall of the Mountain King.RMI"},
    {.first = 769, .last = 774, .file = "cdplayer.ex_",  .target = "L:\\D\\System32\\cdplayer.exe",                            .progress = 24},
    {.first = 775, .last = 776, .file = "cdplayer.cn_",  .target = "L:\\D\\System32\\cdplayer.cnt"},
    {.first = 777, .last = 779, .file = "mplay32.ex_",   .target = "L:\\D\\System32\\mplay32.exe"},
    {.first = 780, .last = 780, .file = "mplayer.cn_",   .target = "L:\\D\\System32\\mplayer.cnt"},
    {.first = 781, .last = 788, .file = "sndrec32.ex_",  .target = "L:\\D\\System32\\sndrec32.exe"},
    {.first = 789, .last = 798, .file = "sndvol32.ex_",  .target = "L:\\D\\System32\\sndvol32.exe"},
    {.first = 799, .last = 799, .file = "sndvol32.cn_",  .target = "L:\\D\\System32\\snndvol32.cnt",                           .progress = 25},
    {.first = 800, .last = 800, .file = "sndvol32.hl_",  .target = "L:\\D\\System32\\sndvol32.hlp"},
    {.first = 801, .last = 801, .file = "access.cp_",    .target = "L:\\D\\System32\\access.cpl"},
    {.first = 802, .last = 802, .file = "access.hl_",    .target = "L:\\D\\help\\access.hlp"},
    {.first = 803, .last = 804, .file = "mswd6_32.wp_",  .target = "L:\\Program Files\\Windows NT\\...\\mswd6_32.wpc"},
    {.first = 805, .last = 824, .file = "wordpad.ex_",   .target = "L:\\Program Files\\Windows NT\\...\\wordpad.exe"},
    {.first = 825, .last = 825, .file = "write32.wp_",   .target = "L:\\Program Files\\Windows NT\\...\\write32.wpc"},
    {.first = 826, .last = 826, .file = "wordpad.cn_",   .target = "L:\\D\\help\\wordpad.cnt"},
    {.first = 827, .last = 846, .file = "write.ex_",     .target = "L:\\D\\System32\\write.exe",                               .progress = 26},
    {.first = 847, .last = 876, .file = "iexplore.ex_",  .target = "L:\\Program Files\\Plus!\\Microsoft Int...\\iexplore.exe"},
    {.first = 877, .last = 877, .file = "inetcpl.cp_",   .target = "L:\\D\\System32\\inetcpl.cpl"},
    {.first = 878, .last = 878, .file = "msnsspc.dl_",   .target = "L:\\D\\System32\\msnsspc.dll"},
    {.first = 879, .last = 879, .file = "secsspi.dl_",   .target = "L:\\D\\System32\\secsspi.dll"},
    {.first = 880, .last = 889, .file = "url.dl_",       .target = "L:\\D\\System32\\url.dll",                                 .progress = 27},
    {.first = 890, .last = 890, .file = "iexplore.cn_",  .target = "L:\\D\\help\\iexplore.cnt"},
    {.first = 891, .last = 891, .file = "iexplore.hl_",  .target = "L:\\D\\help\\iexplore.hlp"},
    {.first = 892, .last = 892, .file = "msnauth.hl_",   .target = "L:\\D\\help\\msnauth.hlp"},
    {.first = 893, .last = 893, .file = "home.ht_",      .target = "L:\\Program Files\\Plus!\\Microsoft Int...\\home.htm",     .progress = 28},
    {.first = 894, .last = 894, .file = "client.gi_",    .target = "L:\\Program Files\\Plus!\\Microsoft Int...\\client.gif"},
    {.first = 895, .last = 899, .file = "space.gi_",     .target = "L:\\Program Files\\Plus!\\Microsoft Int...\\space.gif"},
};
// Some targets contain "..." in place of folder names. The dots pass through copy_target as they
// stand, so NT4dir holds text to show and can't serve as a path to open. Unlike the networking
// list, this one gives a target in every row. quattro.wb_ fills two neighbouring rows, 445 to 454
// and 455 to 464; as the lookup goes by tick and not by name, the repeat simply keeps it in place
// for 20 ticks.
static_assert(std::size(kAccessoryFiles) == 117);
// The names here are labels such as Accessories, not file names, and list 6 takes the default
// branch of source_prefix. All four targets are non-null, so each row writes NT4dir anew; with a
// null target the folder left by an earlier list would stay. The stages grow longer towards the
// end: Accessories holds for 40 ticks, 40 to 79, and the row after it for 70, up to tick 149.
constexpr CopyRow kShortcutGroups[] = {
    {.first = 1,   .last = 19,  .file = "",            .target = "", .progress = 0},
    {.first = 20,  .last = 39,  .file = "Group (2)",   .target = ""},
    {.first = 40,  .last = 79,  .file = "Accessories", .target = ""},
    {.first = 80,  .last = 149, .file = "Group (7)",   .target = "", .progress = 9},
};
static_assert(std::size(kShortcutGroups) == 4);
// The source of these files changes partway through, and the change is tied to a row boundary:
// source_prefix switches at tick 95, where REGEDIT.HLP has just ended and NOTEPAD.EXE begins. If
// these ranges move, that constant has to move with them, or one name would change its source
// folder while it is on show. The rows cover ticks 1 to 294 without a gap, and each has its own
// target.
constexpr CopyRow kSetupFiles[] = {
    {.first = 1,   .last = 19,  .file = "SPOOLSS.EX_",  .target = "L:\\D\\System32\\SPOOLSS.EXE",  .progress = 0},
    {.first = 20,  .last = 24,  .file = "SPOOLSS.DL_",  .target = "L:\\D\\System32\\SPOOLSS.DLL",  .progress = 1},
    {.first = 25,  .last = 29,  .file = "AUTOEXEC.NT_", .target = "L:\\D\\System32\\AUTOEXEC.TMP"},
    {.first = 30,  .last = 49,  .file = "CONFIG.NT_",   .target = "L:\\D\\System32\\CONFIG.TMP",   .progress = 2},
    {.first = 50,  .last = 54,  .file = "_DEFAULT.PI_", .target = "L:\\D\\_DEFAULT.PIF"},
    {.first = 55,  .last = 59,  .file = "WINHELP.EX_",  .target = "L:\\D\\WINHELP.EXE",            .progress = 3},
    {.first = 60,  .last = 74,  .file = "WIN.IN_",      .target = "L:\\D\\WIN.INI"},
    {.first = 75,  .last = 79,  .file = "WINHELP.EX_",  .target = "L:\\D\\WINHELP.EXE",            .progress = 4},
    {.first = 80,  .last = 84,  .file = "REGEDIT.CNT",  .target = "L:\\D\\help\\REGEDIT.CNT",      .progress = 5},
    {.first = 85,  .last = 94,  .file = "REGEDIT.HLP",  .target = "L:\\D\\help\\REGEDIT.HLP",      .progress = 6},
    {.first = 95,  .last = 104, .file = "NOTEPAD.EXE",  .target = "L:\\D\\NOTEPAD.EXE"},
    {.first = 105, .last = 109, .file = "TASKMAN.EXE",  .target = "L:\\D\\TASKMAN.EXE",            .progress = 7},
    {.first = 110, .last = 124, .file = "AVICAP.DLL",   .target = "L:\\D\\SYSTEM\\AVICAP.DLL"},
    {.first = 125, .last = 129, .file = "AVIFILE.DLL",  .target = "L:\\D\\SYSTEM\\AVIFILE.DLL",    .progress = 8},
    {.first = 130, .last = 134, .file = "COMMDLG.DLL",  .target = "L:\\D\\SYSTEM\\COMMDLG.DLL"},
    {.first = 135, .last = 139, .file = "LZEXPAND.DLL", .target = "L:\\D\\SYSTEM\\LZEXPAND.DLL",   .progress = 9},
    {.first = 140, .last = 144, .file = "KEYBOARD.DRV", .target = "L:\\D\\SYSTEM\\KEYBOARD.DRV"},
    {.first = 145, .last = 149, .file = "KEYBOARD.DRV", .target = "L:\\D\\SYSTEM\\KEYBOARD.DRV",   .progress = 10},
    {.first = 150, .last = 154, .file = "MCIAVI.DRV",   .target = "L:\\D\\SYSTEM\\MCIAVI.DRV",     .progress = 11},
    {.first = 155, .last = 159, .file = "MCISEQ.DRV",   .target = "L:\\D\\SYSTEM\\MCISEQ.DRV",     .progress = 12},
    {.first = 160, .last = 174, .file = "MCIWAV.DRV",   .target = "L:\\D\\SYSTEM\\MCIWAV.DRV",     .progress = 13},
    {.first = 175, .last = 179, .file = "MMSYSTEM.DLL", .target = "L:\\D\\SYSTEM\\MMSYSTEM.DLL",   .progress = 14},
    {.first = 180, .last = 184, .file = "MMTASK.TSK",   .target = "L:\\D\\SYSTEM\\MMTASK.TSK",     .progress = 15},
    {.first = 185, .last = 189, .file = "MOUSE.DRV",    .target = "L:\\D\\SYSTEM\\MOUSE.DRV",      .progress = 16},
    {.first = 190, .last = 194, .file = "MSVIDEO.DLL",  .target = "L:\\D\\SYSTEM\\MSVIDEO.DLL",    .progress = 17},
    {.first = 195, .last = 199, .file = "OLECLI.DLL",   .target = "L:\\D\\SYSTEM\\OLECLI.DLL",     .progress = 18},
    {.first = 200, .last = 204, .file = "OLESVR.DLL",   .target = "L:\\D\\SYSTEM\\OLESVR.DLL",     .progress = 19},
    {.first = 205, .last = 209, .file = "SHELL.DLL",    .target = "L:\\D\\SYSTEM\\SHELL.DLL",      .progress = 20},
    {.first = 210, .last = 214, .file = "SOUND.DRV",    .target = "L:\\D\\SYSTEM\\SOUND.DRV",      .progress = 21},
    {.first = 215, .last = 219, .file = "SYSTEM.DRV",   .target = "L:\\D\\SYSTEM\\SYSTEM.DRV",     .progress = 22},
    {.first = 220, .last = 224, .file = "TAPI.DLL",     .target = "L:\\D\\SYSTEM\\TAPI.DLL",       .progress = 23},
    {.first = 225, .last = 229, .file = "TIMER.DRV",    .target = "L:\\D\\SYSTEM\\TIMER.DRV",      .progress = 24},
    {.first = 230, .last = 234, .file = "VER.DLL",      .target = "L:\\D\\SYSTEM\\VER.DLL",        .progress = 25},
    {.first = 235, .last = 254, .file = "VGA.DRV",      .target = "L:\\D\\SYSTEM\\VGA.DRV",        .progress = 26},
    {.first = 255, .last = 274, .file = "WFWNET.DRV",   .target = "L:\\D\\SYSTEM\\WFWNET.DRV",     .progress = 27},
    {.first = 275, .last = 294, .file = "WINSPOOL.DRV", .target = "L:\\D\\SYSTEM\\WINSPOOL.DRV",   .progress = 28},
};
// WINHELP.EX_ appears at ticks 55 to 59 and again at 75 to 79, with WIN.IN_ in between, and
// KEYBOARD.DRV fills two neighbouring rows. A name is therefore no key to a row; a row is found by
// its list and tick.
static_assert(std::size(kSetupFiles) == 36);
// clang-format on

constexpr std::span<const CopyRow> kLists[] = {
    kNetworkingFiles, kWebSetupFiles, kWebAdminFiles, kWebSampleFiles,
    kOdbcFiles,       kAccessoryFiles, kShortcutGroups, kSetupFiles,
};
// The position in kLists is the list number callers pass, and source_prefix repeats the numbers 4,
// 5 and 7 in its switch. Reordering the lists without changing that switch would put a CD-ROM
// prefix before the wrong names. The assertion ties the length to kCopyListCount, the bound
// copy_list checks against, so a list added here without raising the count stops the build instead
// of staying out of reach.
static_assert(std::size(kLists) == kCopyListCount);

// Where a list's files come from, shown before each name. The setup files come
// from the CD-ROM (D: unless the system goes on a drive other than C, then E:)
// until the setup has its own system folder to take them from.
std::string source_prefix(const Game& g, int tick, int list) {
    // The prefixes for lists 4, 5 and 7 end with their backslash, since the caller appends the
    // file name directly. The tick matters for list 7 alone; the other branches give one prefix
    // for the whole list.
    switch (list) {
        case 4: return "D:\\I386\\inetsrv\\odbc\\";
        case 5: return "D:\\i386\\";
        case 7:
            // At tick 94 the file is REGEDIT.HLP: with JNT4hddlet "C" it comes from
            // D:\i386\REGEDIT.HLP, with "F" from E:\i386\REGEDIT.HLP. The comparison is
            // case-sensitive, so a small "c" would count as another drive.
            if (tick < 95) return g.JNT4hddlet == "C" ? "D:\\i386\\" : "E:\\i386\\";
            // From tick 95 on, source and target lie on the same drive. With drive C and folder
            // WINNT, NOTEPAD.EXE comes from C:\WINNT\System32\NOTEPAD.EXE, and its row's target
            // gives C:\WINNT\NOTEPAD.EXE.
            return g.JNT4hddlet + ":\\" + g.JNT4hddDir + "\\System32\\";
        // Lists 0 to 3 and 6 end up here. A number outside the table would as well, but
        // JNT4filelist1 never asks for one, because its loop has no rows to visit then.
        default: return "";
    }
}

}  // namespace

// Returns a view of constant data that lasts for the whole run, so a caller may keep it. Both ends
// are checked because list is a signed int, and a negative number would index before the array. An
// unknown number gives an empty span: a loop over it does nothing, and no error is reported.
std::span<const CopyRow> copy_list(int list) {
    if (list < 0 || list >= kCopyListCount) return {};
    return kLists[list];
}

std::string copy_target(const Game& g, std::string_view target) {
    constexpr std::string_view kSystem = "L:\\D";
    constexpr std::string_view kDrive = "L:\\";
    // After L:\D there must be a backslash or the end of the text, so that a folder merely
    // starting with D, say L:\Data, is not taken for the system folder; it goes on to the next
    // test and becomes C:\Data on drive C. The length is compared first because reading target[4]
    // of a four-character view would go past its end. L:\D alone leaves nothing after the prefix
    // and gives the system folder with no closing backslash.
    if (target.starts_with(kSystem) && (target.size() == kSystem.size() || target[kSystem.size()] == '\\'))
        return g.JNT4hddlet + ":\\" + g.JNT4hddDir + std::string(target.substr(kSystem.size()));
    // The three characters cut off include the backslash, so it is written again after the drive
    // letter. The remaining text, such as Program Files\Windows NT\dialer.exe, is kept unchanged.
    if (target.starts_with(kDrive)) return g.JNT4hddlet + ":\\" + std::string(target.substr(kDrive.size()));
    // Cutting one character drops the W and keeps the backslash, so JNT4UDir has to come without a
    // closing one, or it would be doubled. If JNT4UDir were C:\Web, W\default.htm would become
    // C:\Web\default.htm. Asking for the backslash in the test keeps a name that merely begins
    // with W from being altered.
    if (target.starts_with("W\\")) return g.JNT4UDir + std::string(target.substr(1));
    // A target with none of the placeholders passes through as it is. The tests are
    // case-sensitive, so l:\d would also arrive here and stay plain text.
    return std::string(target);
}

// Searches the list from the front for the row whose range holds the tick, both ends included, and
// writes NT4file, plus NT4dir and NT4perc where the row has a value for them. List 4 at tick 60
// falls in the row for 50 to 89: NT4file becomes D:\I386\inetsrv\odbc\12520850.CPX, NT4perc
// becomes 5 and, with drive C and folder WINNT, NT4dir becomes C:\WINNT\SYSTEM32\12520850.CPX.
// Calling again with the same tick and settings writes the same values.
void JNT4filelist1(Game& g, int tick, int list) {
    for (const CopyRow& row : copy_list(list)) {
        // Tick 0, a tick in a hole and a tick past the last row all match nothing; the loop runs
        // out and the three fields keep what they held. After tick 189 of the networking list,
        // LOCATOR.EX_ thus stays in NT4file until something else writes it.
        if (tick < row.first || tick > row.last) continue;
        g.NT4file = source_prefix(g, tick, list) + std::string(row.file);
        // A null target means that the folder of an earlier row still holds. The test is also
        // needed because copy_target takes a string_view, and building one from a null pointer is
        // undefined behaviour.
        if (row.target != nullptr) g.NT4dir = copy_target(g, row.target);
        // Zero is a real value, used by first rows such as ODBC16GT.DLL, so a row without a value
        // is marked by a negative number. The value is written outright and not added up, so a
        // missed row doesn't upset the ones after it.
        if (row.progress >= 0) g.NT4perc = row.progress;
        // The ranges within a list don't overlap, so the first match is the sole one and the
        // remaining rows need no look.
        return;
    }
}

}  // namespace rd
