/*
 * Turns the setup's copy counter into the names shown in the copying box. One constant table
 * splits the counter into adjoining stretches, each with a component and a file, and both lookups
 * run through the same search, so equal counters give names from the same row. The search also
 * leaves its result in Game's loaddriver, which therefore holds whichever name was asked for last.
 * The rows must stay in order without gaps: moving one row's `below` means moving the next row's
 * `from` to the same value.
 */
#include "win31/setup/copy_list.h"

#include <iterator>

#include "core/game.h"

namespace rd {

namespace {

// clang-format off
constexpr CopyRow31 kCopyList[] = {
    {.from =   2, .below =       10, .component = "Windows Drivers", .file = "MAIN.CPL"},
    {.from =  10, .below =       15, .component = "Microsoft Diagnostics", .file = "MSD.EXE"},
    {.from =  15, .below =       18, .component = "Object Packager", .file = "PAACKAGER.EXE"},
    {.from =  18, .below =       21, .component = "PaintBrush", .file = "PBRUSH.EXE"},
    {.from =  21, .below =       25, .component = "Solitaire", .file = "SOL.EXE"},
    {.from =  25, .below =       28, .component = "Terminal", .file = "TERMINAL.EXE"},
    {.from =  28, .below =       39, .component = "386 Enhanced Mode files", .file = "WIN386.EXE"},
    {.from =  39, .below =       50, .component = "File Manager", .file = "WINFILE.EXE"},
    {.from =  50, .below =       55, .component = "Windows Tutorial", .file = "WINTUTOR.EXE"},
    {.from =  55, .below =       65, .component = "Write Word Processor", .file = "WRITE.EXE"},
    {.from =  65, .below =       70, .component = "Windows Drivers", .file = "APPS.INF"},
    {.from =  70, .below =       73, .component = "Calculator", .file = "CALC.EXE"},
    {.from =  73, .below =       75, .component = "Calendar", .file = "CALENDAR.EXE"},
    {.from =  75, .below =       77, .component = "Calendar Help", .file = "CALENDAR.HLP"},
    {.from =  77, .below =       80, .component = "Cardfile", .file = "CARDFILE.EXE"},
    {.from =  80, .below =       84, .component = "Chord Sound", .file = "CHORD.WAV"},
    {.from =  84, .below =       88, .component = "Windows Drivers", .file = "COMMDLG.DLL"},
    {.from =  88, .below =       98, .component = "Character Map", .file = "CHARMAP.EXE"},
    {.from =  98, .below =      101, .component = "Windows Drivers", .file = "DDEML.DLL"},
    {.from = 101, .below =      115, .component = "Glossary Help", .file = "GLOSSARY.HLP"},
    {.from = 115, .below =      117, .component = "Windows Drivers", .file = "MIDIMAP.DRV"},
    {.from = 117, .below =      119, .component = "Windows Drivers", .file = "MMSYSTEM.DLL"},
    {.from = 119, .below =      123, .component = "Windows Drivers", .file = "OLECLI.DLL"},
    {.from = 123, .below =      127, .component = "Windows Drivers", .file = "OLESVR.DLL"},
    {.from = 127, .below =      129, .component = "Object Packager Help", .file = "PACKAGER.HLP"},
    {.from = 129, .below =      132, .component = "Print Manager Help", .file = "PRINTMAN.HLP"},
    {.from = 132, .below =      152, .component = "Program Manager", .file = "PROGMAN.EXE"},
    {.from = 152, .below =      170, .component = "General Readme", .file = "README.WRI"},
    {.from = 170, .below =      173, .component = "Recorder", .file = "RECORDER.EXE"},
    {.from = 173, .below =      175, .component = "Recorder Help", .file = "RECORDER.HLP"},
    {.from = 175, .below =      177, .component = "Registration Help", .file = "REGEDIT.HLP"},
    {.from = 177, .below =      185, .component = "Registration Advanced Help", .file = "REGEDITV.HLP"},
    {.from = 185, .below =      187, .component = "Networks Readme", .file = "NETWORKS.WRI"},
    {.from = 187, .below =      192, .component = "System.ini Readme", .file = "SYSINI.WRI"},
    {.from = 192, .below =      195, .component = "LIM Expanded Memory Manager", .file = "EMM386.EXE"},
    {.from = 195, .below =      200, .component = "Windows Drivers", .file = "MCISEQ.DRV"},
    {.from = 200, .below =      210, .component = "Program Manager", .file = "MORICONS.DLL"},
    {.from = 210, .below =      218, .component = "Sound Recorder", .file = "SOUNDREC.EXE"},
    {.from = 218, .below =      228, .component = "Notepad", .file = "NOTEPAD.EXE"},
    {.from = 228, .below =      238, .component = "PIF Editor", .file = "PIFEDIT.EXE"},
    {.from = 238, .below =      243, .component = "Windows Drivers", .file = "SHELL.DLL"},
    {.from = 243, .below =      245, .component = "Help Utility Help", .file = "WINHELP.HLP"},
    {.from = 245, .below =      248, .component = "Write Word Processor Help", .file = "WRITE.HLP"},
    {.from = 248, .below =      268, .component = "256-Color Wallpaper", .file = "256COLOR.BMP"},
    {.from = 268, .below =      271, .component = "Arial (TrueType)", .file = "ARIAL.TTF"},
    {.from = 271, .below =      273, .component = "Arial Bold (TrueType)", .file = "ARIALBD.TTF"},
    {.from = 273, .below =      277, .component = "Arial Bold Italic (TrueType)", .file = "ARIALBI.TTF"},
    {.from = 277, .below =      279, .component = "Arial Italic (TrueType)", .file = "ARIALI.TTF"},
    {.from = 279, .below =      288, .component = "Clipboard Viewer Help", .file = "CLIPBRD.HLP"},
    {.from = 288, .below =      290, .component = "Courier New (TrueType)", .file = "COUR.TTF"},
    {.from = 290, .below =      292, .component = "Courier New Bold (TrueType)", .file = "COURBD.TTF"},
    {.from = 292, .below =      295, .component = "Courier New Bold Italic (TrueType)", .file = "COURBI.TTF"},
    {.from = 295, .below =      298, .component = "Courier New Italic (TrueType)", .file = "COURI.TTF"},
    {.from = 298, .below =      308, .component = "Windows Drivers", .file = "MIDIMAP.CFG"},
    {.from = 308, .below =      310, .component = "Notepad Help", .file = "NOTEPAD.HLP"},
    {.from = 310, .below =      315, .component = "Windows Drivers", .file = "SND.CPL"},
    {.from = 315, .below =      328, .component = "Symbol (TrueType)", .file = "SYMBOL.TTF"},
    {.from = 328, .below =      343, .component = "Chimes Sound", .file = "CHIMES.WAV"},
    {.from = 343, .below =      350, .component = "Clock", .file = "CLOCK.EXE"},
    {.from = 350, .below =      354, .component = "Solitaire Help", .file = "SOL.HLP"},
    {.from = 354, .below =      375, .component = "Thatch Wallpaper", .file = "THATCH.BMP"},
    {.from = 375, .below =      376, .component = "Times New Roman (TrueType)", .file = "TIMES.TTF"},
    {.from = 376, .below =      378, .component = "Times New Roman Bold (TrueType)", .file = "TIMESBD.TTF"},
    {.from = 378, .below =      380, .component = "Times New Roman Bold Italic (TrueType)", .file = "TIMESBI.TTF"},
    {.from = 380, .below =      383, .component = "Times New Roman Italic (TrueType)", .file = "TIMESI.TTF"},
    {.from = 383, .below = kNoBound, .component = "Win.ini Readme", .file = "WININI.WRI"},
};
// clang-format on
static_assert(std::size(kCopyList) == 66);

// Finds the row for counter n and lets `name` pick which of its texts to return. Taking the picker
// as a template parameter keeps a single search for both columns, so their bounds cannot drift
// apart. The component is no key to a row, since "Windows Drivers" and "Program Manager" occur in
// several; only the counter tells them apart.
template <typename Name>
std::string name_of(Game& g, double n, Name name) {
    // Cleared first because a counter below 2 matches no row; without this the name left by the
    // previous call would be returned instead of "".
    g.loaddriver = "";
    for (const CopyRow31& row : kCopyList) {
        // The lower bound is included and the upper one is not, so a shared bound belongs to the
        // later row: 10 fails 10 < 10 in the MAIN.CPL row and gives MSD.EXE. As n is a double,
        // fractions find a row too: 14.5 is still MSD.EXE, and 375.5 falls in the one-step row of
        // TIMES.TTF. A NaN fails every comparison and gives "".
        if (n >= row.from && n < row.below) {
            // The table holds views of string literals; the copy made here gives loaddriver text
            // of its own.
            g.loaddriver = std::string(name(row));
            // With adjoining rows at most one can match, so the search ends here. If rows ever
            // overlapped, the earlier one would win.
            break;
        }
    }
    // Returned by value, so the caller's string stays as it is when the next lookup overwrites
    // loaddriver.
    return g.loaddriver;
}

}  // namespace

// The span refers to the constant table itself, which lives as long as the program, so callers may
// keep it but cannot change the rows through it.
std::span<const CopyRow31> copy_list31() { return kCopyList; }

// For example, 200 gives "Program Manager", and so does 132, though the two belong to different
// files. Calling this replaces a file name that loading31_f left in loaddriver.
std::string loading31_d(Game& g, double n) {
    return name_of(g, n, [](const CopyRow31& row) { return row.component; });
}

// For the same counters, 200 gives "MORICONS.DLL" and 132 gives "PROGMAN.EXE". From 383 on it
// stays at "WININI.WRI". The copying box calls this after loading31_d, so once that box is painted
// loaddriver holds the file name.
std::string loading31_f(Game& g, double n) {
    return name_of(g, n, [](const CopyRow31& row) { return row.file; });
}

}  // namespace rd
