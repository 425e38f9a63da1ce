// The window menu's commands through every edition's command bank: each
// command asks the running edition's closer for its mode on JXPMWin, and a
// window that is no window or is no longer listed is left alone.
#include "core/window_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/window_lifecycle.h"
#include "ed95/shell/command_bank.h"
#include "nt4/desktop/command_bank.h"
#include "xp/shell/command_bank.h"

namespace rd::test {
namespace {

// The closer of a stand-in edition notes what it was asked in window 80's sub-states.
constexpr int kNoteWindow = 80;
constexpr int kNotAsked = -1;
void noting_closer(Game& g, int w, int mode) {
    g.MULTIP[kNoteWindow].set(static_cast<double>(w));
    g.MULTIP2[kNoteWindow].set(static_cast<double>(mode));
}

struct Bank {
    const char* edition;
    void (*bank)(Game& g, int n);
};
const Bank kBanks[] = {{"95", J95MCBANK}, {"nt4", JNT4MCBANK}, {"xp", JXPMCBANK}};

struct CommandCase {
    int n;
    int mode;
};
// clang-format off
constexpr CommandCase kCommands[] = {
    {kCommandRestoreMinimised, kRestore},
    {kCommandMinimise,         kMinimise},
    {kCommandMaximise,         kMaximise},
    {kCommandClose,            kClose},
    {kCommandRestoreMaximised, kUnmaximise},
};
// clang-format on

constexpr int kListed = 12;

struct Target {
    const char* what;
    int w;
    bool acted_on;
};
// clang-format off
constexpr Target kTargets[] = {
    {"the listed window",   kListed,  true},
    {"a window not listed", 13,       false},
    {"no window (-1)",      -1,       false},
    {"the last window",     kWindows - 1, false},  // not listed either
    {"one past the last",   kWindows, false},
};
// clang-format on

TEST(WindowMenuCommands, EveryBankAsksTheRunningEditionsCloserForTheListedWindow) {
    EditionRoles noting;
    noting.window_closer = noting_closer;
    for (const Bank& b : kBanks) {
        for (const Target& t : kTargets) {
            for (const CommandCase& c : kCommands) {
                SCOPED_TRACE(std::string(b.edition) + ", " + t.what + ", command " + std::to_string(c.n));
                Game g(1);
                g.edition = &noting;
                g.PROGACTIVITY[0] = kListed;
                g.JXProgactmax = 1;
                g.JXPMWin = t.w;
                g.MULTIP2[kNoteWindow].set(static_cast<double>(kNotAsked));
                g.JXPOPENMENU = kWindowMenu;
                b.bank(g, c.n);
                EXPECT_TRUE(g.MULTIP2[kNoteWindow].equals(t.acted_on ? c.mode : kNotAsked));
                if (t.acted_on) {
                    EXPECT_TRUE(g.MULTIP[kNoteWindow].equals(kListed));
                }
                EXPECT_EQ(g.JXPOPENMENU, 0);  // the menus close after the command
            }
        }
    }
}

}  // namespace
}  // namespace rd::test
