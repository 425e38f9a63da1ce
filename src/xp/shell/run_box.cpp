/*
 * Matches the typed text against a fixed word table and turns it into one command-bank number,
 * followed by a sound; the first match ends the search, and falling through the loop means
 * failure, as empty text does.
 */
#include "xp/shell/run_box.h"

#include <iterator>

#include "core/game.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "xp/shell/command_bank.h"
#include "xp/shell/descriptor.h"

namespace rd {

namespace {

struct RunWord {
    // Has to be lower case, since only the typed side is lowered before the comparison.
    const char* word;
    int command;
};
// clang-format off
constexpr RunWord kRunWords[] = {
    {.word = "calc",     .command = 72},  // Calculator
    {.word = "mspaint",  .command = 77},  // Paint
    {.word = "cmd",      .command = 82},  // the command prompt
    {.word = "dxdiag",   .command = 79},  // DirectX Diagnostic Tool
    {.word = "msconfig", .command = 80},  // System Configuration Utility
    {.word = "regedit",  .command = 81},  // Registry Editor
    {.word = "sol",      .command = 73},  // Solitaire
    {.word = "winmine",  .command = 70},  // Minesweeper
};
// clang-format on
static_assert(std::size(kRunWords) == 8);

constexpr int kRunErrorCommand = 89;
constexpr int kClickSound = 2, kCriticalSound = 3;

}  // namespace

void JXPRUNP(Game& g, std::string text) {
    const std::string typed = lower_case(text);
    for (const RunWord& w : kRunWords) {
        const std::string word = w.word;
        // Whole-text match: "CALC.EXE" finds calc, while "calc /x" finds nothing.
        if (typed != word && typed != word + ".exe") continue;
        JXPMCBANK(g, w.command);
        // Only a match empties the field; after a failure the typed text stays in it.
        g.MULTIP[kRunBoxXp].set("");
        JPCsnd(g, kClickSound);
        return;
    }
    JXPMCBANK(g, kRunErrorCommand);
    JPCsnd(g, kCriticalSound);
}

}  // namespace rd
