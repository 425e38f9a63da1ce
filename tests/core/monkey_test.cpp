// Drives the game with random presses, right presses, taps, keys and text
// (any bytes) through every built edition, installed and booted, and through
// the controller's own screens, checking the window lists after every frame.
// Each edition (and the controller) is a test of its own, so they run side by
// side. RETRODESK_MONKEY_FRAMES sets the frames of each (default 20000);
// RETRODESK_MONKEY_SEED repeats a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/editions.h"
#include "core/engines/card_board.h"
#include "ed95/shell/lifecycle.h"
#include "nt4/desktop/command_bank.h"
#include "nt4/desktop/lifecycle.h"
#include "support/harness.h"
#include "support/heap_in_use.h"
#include "support/monkey_run.h"
#include "support/pixels.h"
#include "support/start31.h"
#include "support/start_nt4.h"
#include "support/window_invariants.h"
#include "support/xp_first_start.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/desktop.h"
#include "vista/shell/lifecycle.h"
#include "win31/shell/window_actions.h"
#include "win31/windows/window_operations.h"
#include "xp/logon/logon_screens.h"
#include "xp/logon/power_dialogs.h"
#include "xp/setup/old_click.h"
#include "xp/shell/command_bank.h"
#include "xp/shell/desktop.h"
#include "xp/shell/desktop_xp.h"
#include "xp/shell/dialogs.h"
#include "xp/shell/lifecycle.h"

namespace rd {
namespace {

// The 95 windows drawn as folders, Find and the ActiveMovie control.
constexpr int kFolderWindows95[] = {2,  4,  5,  6,  11, 23, 25, 26, 29, 30, 41, 42, 43, 44, 45,
                                    46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 61, 63};
// The Calculator, the MS-DOS Prompt and Paint: one of them is opened last, so it
// is active and takes the presses and the typing.
constexpr int kToolWindows95[] = {14, 15, 17};
// The keys the NT 4.0 setup, logon and shut-down screens answer.
constexpr Key kScreenKeysNt4[] = {Key::Enter, Key::Escape, Key::Tab, Key::Space, Key::Next, Key::Previous};
// The NT 4.0 accessories: Pinball, then Chat to Volume Control.
constexpr int kAccessoryWindowsNt4[] = {13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

struct Monkey {
    std::mt19937_64 rng;
    explicit Monkey(uint64_t seed) : rng(seed) {}
    int below(int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); }

    int last_x = 0, last_y = 0;

    // One frame of random input for a screen of w x h.
    void act(test::Harness& h, int w, int hgt) {
        const int x = below(w + 20) - 10, y = below(hgt + 20) - 10;
        const int roll = below(100);
        if (roll < 30) h.move(x, y);
        else if (roll < 40) h.press(last_x, last_y);  // again where the last press was: opens what it selected
        else if (roll < 60) h.press(last_x = x, last_y = y);
        else if (roll < 66) h.right(x, y);
        else if (roll < 70) h.tap(x, y);
        else if (roll < 75) h.hold(x, y);
        else if (roll < 82) h.key(static_cast<Key>(below(static_cast<int>(Key::CtrlAltDel) + 1)));
        else if (roll < 88) h.type(random_text());
        else h.frame();
    }

    // The on-screen keyboard, the mouse panel and the pause screen lie over
    // the taskbar or take the presses: a player walking the menus puts them away.
    static void put_panels_away(Game& g) {
        g.global.showkb = 0;
        g.global.showmouse = 0;
        g.global.pause = 0;
    }

    // The 95 desktop's menus, walked as a player does: the Start button, a
    // Start row (most often one with a submenu), then rows of the deepest open
    // menu (most often its first, where the cascades are), now and then pressed.
    // The menu laid out last in a frame is the deepest open one. The player
    // puts the on-screen keyboard, the mouse panel and the pause screen away
    // first: they lie over the taskbar or take the presses.
    void walk_95_menus(test::Harness& h) {
        Game& g = h.g;
        put_panels_away(g);
        for (int step = 0, steps = 2 + below(7); step < steps; ++step) {
            int x = 28, y = 342;  // the Start button
            bool press = g.global._program == 0;
            if (!press && g.JXPOPENMENU == 0) {
                x = 30 + below(110);
                y = below(2) == 0 ? 80 : 66 + below(265);  // Programs, or any row
                press = below(8) == 0;
            } else if (!press) {
                const int row = below(2) == 0 ? 0 : below(std::max(1, g.mlimit));
                x = g.mposx + 2 + below(std::max(1, g.mweight - 4));
                y = g.mposy + 3 + 17 * row;
                press = below(6) == 0;
            }
            if (press) h.press(x, y);
            else h.move(x, y);
        }
    }

    // The NT 4.0 desktop walked the same way on its 800x600 screen: the Start
    // button, its rows (Programs most often), the deepest open menu's rows
    // (22 px in the Start cascades), and now and then an icon or a taskbar
    // button, pressed twice to open or bring back what it stands for.
    void walk_nt4_desktop(test::Harness& h) {
        Game& g = h.g;
        put_panels_away(g);
        for (int step = 0, steps = 2 + below(7); step < steps; ++step) {
            int x = 28, y = 580;  // the Start button
            bool press = g.global._program == 0;
            if (press && below(3) == 0) {
                // An icon of the left column or the taskbar's buttons.
                x = below(2) == 0 ? 37 : 62 + below(660);
                y = x == 37 ? 10 + below(6) * 70 : 580;
                h.press(x, y);
            } else if (!press && g.JXPOPENMENU == 0) {
                x = 30 + below(130);
                y = below(2) == 0 ? 348 : 334 + below(228);
                press = below(8) == 0;
            } else if (!press) {
                const int height = g.mposx >= 160 && g.mposy >= 240 && g.mweight != 110 ? 22 : 17;
                const int row = below(2) == 0 ? 0 : below(std::max(1, g.mlimit));
                x = g.mposx + 2 + below(std::max(1, g.mweight - 4));
                y = g.mposy + 5 + height * row;
                press = below(6) == 0;
            }
            if (press) h.press(x, y);
            else h.move(x, y);
        }
    }

    // Opens a few of the NT 4.0 accessories, some past their splash screens,
    // the last one active.
    void open_nt4_accessories(test::Harness& h) {
        for (int i = 0, n = 1 + below(4); i < n; ++i) {
            const int w = kAccessoryWindowsNt4[below(static_cast<int>(std::size(kAccessoryWindowsNt4)))];
            if (below(2) == 0) h.g.MULTIP[w].set(1.0);
            JNT4PROGOPENER(h.g, w);
        }
    }

    // A press inside the active NT 4.0 window, on its controls as often as not.
    void press_nt4_window(test::Harness& h) {
        const Game& g = h.g;
        const int w = g.JXPWactive;
        if (w < 0 || w >= kWindows || g.W31SX[w] <= 0 || g.W31SY[w] <= 0) return;
        h.click(g.W31PX[w] + below(g.W31SX[w]), g.W31PY[w] + 20 + below(std::max(1, g.W31SY[w] - 20)));
    }

    // Opens a few of the 95 folder windows, so that presses reach their
    // contents, with list pages, scroll places and tabs in and out of range.
    void open_95_folders(test::Harness& h) {
        for (int i = 0, n = 1 + below(8); i < n; ++i) {
            const int w = kFolderWindows95[below(static_cast<int>(std::size(kFolderWindows95)))];
            h.g.MULTIP[w].set(static_cast<double>(below(30) - 2));
            h.g.MULTIP2[w].set(static_cast<double>(below(5) - 1));
            J95PROGOPENER(h.g, w);
        }
    }

    // Solitaire and Minesweeper opened and played: presses on the piles and
    // the cells, the face, the Game label and its rows (the dialogs, Deal,
    // Exit), presses on the dialogs' controls, right presses for the
    // auto-play and the flags, and now and then a table one card from a win.
    void play_95_games(test::Harness& h) {
        Game& g = h.g;
        put_panels_away(g);
        const int w = below(2) == 0 ? 32 : 33;
        if (g.JXPWactive != w) J95PROGOPENER(g, w);
        if (w == 32 && below(30) == 0) {
            test::clear_board(g);
            for (int rank = 1; rank <= 13; ++rank)
                for (int suit = 1; suit <= 4; ++suit) test::put(g, 13 + suit, rank, rank, suit);
            g.JXPSOLF[17][13] = g.JXPSOLFT[17][13] = g.JXPSOLFT2[17][13] = 0;  // the King of diamonds
            test::put(g, 7, 1, 13, test::Diamonds);
        }
        for (int i = 0, n = 1 + below(12); i < n; ++i) {
            const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
            const int roll = below(10);
            if (w == 33) {
                const int cx = 16 * (1 + below(9)) + 5, cy = 86 + 16 * (1 + below(9));
                if (roll < 6) h.click(x + cx, y + cy);
                else if (roll < 9) h.right(x + cx, y + cy - 7);
                else h.click(x + (sx + 1) / 2, y + 66);
            } else if (roll < 6) {
                h.click(x + 6 + below(std::max(1, sx - 12)), y + 37 + below(std::max(1, sy - 40)));
            } else if (roll < 7) {
                h.right(x + below(std::max(1, sx)), y + below(std::max(1, sy)));
            } else if (roll < 8) {
                h.click(x + 21, y + 28);  // "Game"
            } else {
                constexpr int kGameRows[] = {45, 84, 101, 121};  // Deal, Deck..., Options..., Exit
                h.click(x + 30, y + kGameRows[below(static_cast<int>(std::size(kGameRows)))]);
            }
        }
    }

    // The keys of the NT 4.0 setup, logon and shut-down screens, a few at a
    // time as a player at the keyboard gives them, now and then with typing.
    void press_nt4_keys(test::Harness& h) {
        for (int i = 0, n = 1 + below(4); i < n; ++i)
            h.key(kScreenKeysNt4[below(static_cast<int>(std::size(kScreenKeysNt4)))]);
        if (below(4) == 0) h.type(random_text());
    }

    // The NT 4.0 games, Clock and Calculator opened and played: presses on
    // the table, the stock and the waste, on the cells and the face, the
    // card game's menu commands and its dialogs' controls, right presses for
    // the auto-play and the flags, the Clock's settings and sizes, and the
    // Calculator's keys with now and then Enter's "=" left for the controller.
    void play_nt4_programs(test::Harness& h) {
        constexpr int kPrograms[] = {7, 11, 12, 14};
        Game& g = h.g;
        put_panels_away(g);
        const int w = kPrograms[below(static_cast<int>(std::size(kPrograms)))];
        if (g.JXPWactive != w) JNT4PROGOPENER(g, w);
        for (int i = 0, n = 1 + below(12); i < n; ++i) {
            const int x = g.W31PX[w], y = g.W31PY[w], sx = std::max(1, g.W31SX[w]), sy = std::max(1, g.W31SY[w]);
            const int roll = below(10);
            if (w == 7) {
                const int cx = 16 * (1 + below(8)) + 5, cy = 86 + 16 * (1 + below(8));
                if (roll < 6) h.click(x + cx, y + cy);
                else if (roll < 9) h.right(x + cx, y + cy - 7);
                else h.click(x + (sx + 1) / 2, y + 66);
            } else if (w == 11) {
                if (roll < 6) h.click(x + 4 + below(sx - 8), y + 41 + below(std::max(1, sy - 47)));
                else if (roll < 7) h.right(x + below(sx), y + below(sy));
                else if (roll < 8) JNT4MCBANK(g, 1 + below(3));  // Deal, Deck..., Options...
                else h.click(296 + below(270), 205 + below(195));  // where the dialogs stand
            } else if (w == 12) {
                if (roll < 3) g.J31clockm = below(2);
                else if (roll < 5) JNT4MCBANK(g, 6 + below(4));
                else if (roll < 6) JNT4PROGCLOSER(g, w, g.W31MX[w] == 1 ? kUnmaximise : kMaximise);
                else h.click(x + below(sx), y + below(sy));
            } else if (roll < 8) {
                h.click(x + 14 + below(250), y + 93 + below(165));  // the keys
            } else if (roll < 9) {
                g.global.inputting = "=";
                h.frame();
            } else {
                h.click(x + below(sx), y + below(sy));
            }
        }
    }

    // The XP programs: opened by their commands, their pages and tools set
    // to any value a handler could leave (and some no handler leaves), then
    // pressed with the pointer's tip on a drawn control, on the board, the
    // field or the canvas, and right-pressed.
    void play_xp_programs(test::Harness& h) {
        constexpr int kProgramCommands[] = {70, 72, 73, 74, 75, 77, 79, 80, 81, 82, 84, 87};
        constexpr int kPagedWindows[] = {13, 19, 20, 24};
        Game& g = h.g;
        const int roll = below(8);
        if (roll == 0) JXPMCBANK(g, kProgramCommands[below(static_cast<int>(std::size(kProgramCommands)))]);
        else if (roll == 1) g.MULTIP[kPagedWindows[below(4)]].set(static_cast<double>(below(11) - 1));
        else if (roll == 2) g.MULTIP3[13].set(static_cast<double>(below(3)));
        else if (roll == 3) g.paintool = below(16), g.paintool2 = below(3);
        const int w = g.JXPWactive;
        if (w < 0) {
            h.frame();
            return;
        }
        const int x = g.W31PX[w] + below(std::max(1, g.W31SX[w])), y = g.W31PY[w] + below(std::max(1, g.W31SY[w]));
        if (roll == 4) h.right(x, y - 7);
        else h.click(x, y);
    }

    // The XP desktop's windows: commands of the bank (the explorer windows'
    // most), the closer's modes on an open window as its window menu passes
    // them (the shared dialog's codes too), presses left pending in the
    // taskbar band for the buttons to take, and presses inside an open
    // window: on its toolbar, pane, icons, caption buttons or title strip,
    // or with the pointer's tip on a dialog's drawn part, with text typed.
    void drive_xp_windows(test::Harness& h) {
        constexpr double kSharedDialogCodes[] = {14.01, 14.06, 14.11, 14.12, 14.13};
        constexpr int kExplorerCommands[] = {10, 11, 12, 13, 14, 16, 18, 20, 21, 22, 24, 31};
        constexpr int kDialogCommands[] = {2, 3, 5, 6, 7, 9, 51, 78, 85, 88, 89};
        Game& g = h.g;
        const int open = g.JXProgactmax > 0 ? g.PROGACTIVITY[below(g.JXProgactmax)] : -1;
        const int roll = below(7);
        if (roll >= 5 && open >= 0) {
            h.click(g.W31PX[open] + below(std::max(1, g.W31SX[open])), g.W31PY[open] + below(std::max(1, g.W31SY[open])));
            return;
        }
        if (roll == 3 && open >= 0 && !dialog_parts_xp(open).empty()) {
            press_dialog_part(h, open);
            return;
        }
        if (roll == 4 && below(3) == 0) JXPMCBANK(g, kDialogCommands[below(static_cast<int>(std::size(kDialogCommands)))]);
        else if (roll == 4) JXPMCBANK(g, kExplorerCommands[below(static_cast<int>(std::size(kExplorerCommands)))]);
        else if (roll == 0) JXPMCBANK(g, below(4) == 0 ? below(1010) : 1 + below(90));
        else if (roll == 1 && open == 14) JXPPROGCLOSER(g, kSharedDialogCodes[below(5)], 0);
        else if (roll == 1 && open >= 0) JXPPROGCLOSER(g, open, below(5));
        else if (roll == 2) g.JXPMWin = open;
        else if (g.J31pmain[0] != -1) g.JXPClicktskb = 1 + below(2);
        h.frame();
    }

    void press_dialog_part(test::Harness& h, int w) {
        const std::span<const DialogPartXp> parts = dialog_parts_xp(w);
        const DialogPartXp& p = parts[static_cast<size_t>(below(static_cast<int>(parts.size())))];
        if (below(4) == 0) h.type(random_text());
        if (!dialog_part_shown_xp(h.g, p)) return;
        h.click(h.g.W31PX[w] + (p.box.x1 + p.box.x2) / 2, h.g.W31PY[w] + (p.box.y1 + p.box.y2) / 2);
    }

    // The XP Start menu and the menus: the Start button, the Start menu's
    // rows and All Programs, resting on and pressing rows of the open menu
    // last laid out (cascades open as the pointer rests), right presses on
    // the desktop and the taskbar, and the active window's title-bar icon.
    void walk_xp_menus(test::Harness& h) {
        Game& g = h.g;
        put_panels_away(g);
        for (int step = 0, steps = 2 + below(8); step < steps; ++step) {
            const int roll = below(10);
            if (g.global._program == 0 && g.JXPOPENMENU == 0) {
                if (roll < 5) h.press(30, 345);  // the Start button
                else if (roll < 7) h.right(below(480), below(360));
                else if (roll < 8 && g.JXPWactive >= 0) h.click(g.W31PX[g.JXPWactive] + 12, g.W31PY[g.JXPWactive] + 12);
                else h.move(below(480), below(360));
            } else if (g.JXPOPENMENU == 0 || roll < 2) {
                // A row of the Start menu, All Programs most often.
                const bool programs = below(2) == 0;
                const int x = programs ? 50 : 5 + below(215), y = programs ? 301 : 47 + below(282);
                if (below(3) == 0) h.press(x, y);
                else h.move(x, y);
            } else {
                const int row = below(std::max(1, g.mlimit));
                const int x = g.mposx + 2 + below(std::max(1, g.mweight - 4));
                const int y = g.mposy + 3 + 13 * row + below(4);
                if (below(6) == 0) h.press(x, y);
                else h.move(x, y);
            }
        }
    }

    // The XP first start's controls, pressed with the pointer's tip on them:
    // the text mode's keys, the setup's and the welcome's page boxes, the
    // choices and account fields, the logon tiles and the dialogs' buttons;
    // and the two dialogs opened as the Start menu opens them.
    void walk_xp_first_start(test::Harness& h) {
        constexpr Rect kPageBoxes[] = {kSetupNextBox,   kSetupBackBox,   kWelcomeNextBox,   kWelcomeBackBox,
                                       kWelcomeSkipBox, kNameErrorOkBox, kNameErrorCloseBox};
        const std::span<const ChoiceBoxes> choices = welcome_choice_boxes();
        const int roll = below(12);
        if (roll == 0) {
            h.key(below(3) == 0 ? Key::Next : Key::Enter);
        } else if (roll == 1) {
            h.type(random_text());
        } else if (roll == 2) {
            if (below(2) == 0) open_log_off_xp(h.g);
            else open_turn_off_xp(h.g);
            h.frame();
        } else if (roll == 3) {
            test::press_drawn(h, logon_tile_place(below(kLogonTilesXp)));
        } else if (roll == 4) {
            test::press_drawn(h, below(4) == 0 ? power_cancel_place() : power_button_place(below(2) == 0, below(kPowerButtonsXp)));
        } else if (roll == 5) {
            const ChoiceBoxes& c = choices[static_cast<size_t>(below(static_cast<int>(choices.size())))];
            test::press_raw_box(h, below(2) == 0 ? c.first : c.second);
        } else if (roll == 6) {
            test::press_raw_box(h, account_field_box(below(kAccountFields)));
        } else if (roll == 7) {
            h.frames(1 + below(60));  // the timed steps pass
        } else {
            test::press_raw_box(h, kPageBoxes[below(static_cast<int>(std::size(kPageBoxes)))]);
        }
    }

    // Now and then one of the XP moves above (then true).
    // The windows are driven by their commands only where a player could
    // open them, on the desktop: during the setup window 0 is its wizard.
    bool maybe_drive_xp(test::Harness& h) {
        if (below(3) == 0) walk_xp_first_start(h);
        else if (desktop_phase_xp(h.g) && below(3) == 0) drive_xp_windows(h);
        else if (desktop_phase_xp(h.g) && below(2) == 0) play_xp_programs(h);
        else return false;
        return true;
    }

    // The Vista windows by number: a command of the bank (now and then one
    // without a row, a cascade, 0 or below), or the closer as its callers
    // use it: any mode on an open window, closing or minimising any number;
    // then a frame.
    void drive_vista_windows(test::Harness& h) {
        Game& g = h.g;
        const int roll = below(4);
        if (roll == 0) {
            constexpr int kFirsts[] = {1, 100, 900, -2};
            constexpr int kSpans[] = {60, 5, 8, 3};
            const int k = below(static_cast<int>(std::size(kFirsts)));
            JVIMCBANK(g, kFirsts[k] + below(kSpans[k]));
        } else if (roll == 1 && g.JXProgactmax > 0) {
            JVIPROGCLOSER(g, g.PROGACTIVITY[below(g.JXProgactmax)], below(5));
        } else if (roll == 2) {
            JVIPROGCLOSER(g, below(64) - 2, below(2));
        }
        h.frame();
    }

    // The Vista desktop as a player uses it: the Start button and a press on
    // the open Start menu's panel, a right press on the taskbar's band and a
    // press on the menu it opened, a press on the active window's title bar,
    // bars and pane, now and then some typing, and the power menu's rows.
    void walk_vista_desktop(test::Harness& h) {
        Game& g = h.g;
        put_panels_away(g);
        const int roll = below(6);
        if (roll == 0) {
            h.press(24, 345);
            h.press(below(251), 4 + below(326));
        } else if (roll == 1) {
            h.right(58 + below(333), 335 + below(25));
            h.frame();
            if (g.JXPOPENMENU > 0) h.press(g.JXPMWinX + below(125), g.JXPMWinY + below(120));
        } else if (roll == 2 && g.JXPWactive >= 0) {
            const int w = g.JXPWactive;
            h.press(g.W31PX[w] + below(std::max(1, g.W31SX[w])), g.W31PY[w] + below(300) - 10);
        } else if (roll == 3) {
            h.type(random_text());
        } else if (roll == 4) {
            h.press(24, 345);
            h.press(233, 320);
            h.press(160 + below(100), 190 + below(120));
        }
        h.frame();
    }

    std::string random_text() {
        std::string s;
        const int n = below(12);
        for (int i = 0; i < n; ++i)
            s += below(4) == 0 ? static_cast<char>(below(256)) : static_cast<char>(' ' + below(95));
        return s;
    }
};

struct Target {
    std::string name;  // an edition, or "" for the controller's screens
    StartMode mode;
    int level = 0;     // for the controller's screens: the level shown, 0 as the game starts
    double step = 0;   // with a level: the step an edition is put at
    void (*set_up)(test::Harness& h) = nullptr;  // presses that reach the state played, after the start
};

// The Vista windows random presses seldom open, put in front: Media Center
// past its welcome picture (its button pressed), Windows Update, the disk's
// property sheet on its last tab; each once the desktop is up.
void open_media_center_vista(test::Harness& h) {
    h.frames(10);
    JVIMCBANK(h.g, 31);
    h.frame();
    h.click(350, 261);
}
void open_windows_update_vista(test::Harness& h) {
    h.frames(10);
    JVIMCBANK(h.g, 34);
}
void open_disk_properties_vista(test::Harness& h) {
    h.frames(10);
    JVIMCBANK(h.g, 52);
    h.frame();
    h.click(210 + 224, 6 + 32);  // "Quota"
}

// The 3.1 states random presses seldom reach: Main's control menu open, the
// exit box up, the prompt Windows leaves at.
void open_main_control_menu_31(test::Harness& h) { test::click_control_box_31(h, 1); }
void open_exit_box_31(test::Harness& h) {
    test::click_control_box_31(h, 0);
    test::click_control_row_31(h, 0, 5);  // Close
}
void leave_for_prompt_31(test::Harness& h) {
    open_exit_box_31(h);
    h.click(198, 205);  // OK
}
// The six programs with faces opened from their icons, so random presses,
// keys and typing land in them: Write over the read-me last and active with
// its File menu open, or Notepad active to type into.
void open_programs_31(test::Harness& h, int last_group, int last_icon) {
    // clang-format off
    constexpr struct { int group, icon; } kIcons[] = {{2, 8}, {2, 9}, {3, 2}, {2, 3}, {2, 4}, {1, 8}};  // Calculator .. Read Me
    // clang-format on
    for (const auto& i : kIcons) open_icon_31(h.g, i.group, i.icon);
    open_icon_31(h.g, last_group, last_icon);
    h.frames(1);
}
void open_programs_write_menu_31(test::Harness& h) {
    open_programs_31(h, 1, 8);
    h.g.J31menuv1 = 1;
}
void open_programs_typing_notepad_31(test::Harness& h) { open_programs_31(h, 2, 4); }
// The Control Panel with an applet's dialog up (the Desktop applet, the fullest).
void open_applet_dialog_31(test::Harness& h) {
    open_icon_31(h.g, 1, 2);
    exec_J31(h.g, 15, 5);
    h.frames(1);
}

// Vista's pages that random presses seldom open: the System page, scrolled
// to its bottom, and the transfer page over the whole screen.
void open_system_vista(test::Harness& h) {
    h.frames(10);
    JVIMCBANK(h.g, 51);
    h.g.MULTIP2[2].set(1);
    h.frame();
}
void open_easy_transfer_vista(test::Harness& h) {
    h.frames(10);
    JVIMCBANK(h.g, 5);
    h.frame();
}

// The Vista windows with faces, opened as their commands open them, so
// random presses land in them: the Welcome Center (once with both groups
// shown and its tiles scrolled), Games with a game chosen, the rendering
// notice in front of it, and "Select Difficulty" in front of Purble Place.
void open_welcome_center_vista(test::Harness& h) {
    h.frames(10);
    JVIMCBANK(h.g, 2);
    h.frames(1);
}
void open_welcome_center_scrolled_vista(test::Harness& h) {
    open_welcome_center_vista(h);
    h.g.viwelcbutton[0] = h.g.viwelcbutton[1] = 1;
    h.g.MULTIP2[1].set(120);
    h.frames(1);
}
void open_games_vista(test::Harness& h) {
    h.frames(10);
    JVIMCBANK(h.g, 54);
    h.g.MULTIP[55].set(3);
    h.frames(1);
}
void open_rendering_notice_vista(test::Harness& h) {
    open_games_vista(h);
    JVIMCBANK(h.g, 103);
    h.g.MULTIP2[4].set(1);
    h.frames(1);
}
void open_select_difficulty_vista(test::Harness& h) {
    h.frames(10);
    JVIMCBANK(h.g, 44);
    JVIMCBANK(h.g, 102);
    h.frames(1);
}

// The Vista Control Panel's pages, which random presses seldom open from the
// Start menu: the home page under Hardware and Sound, or a maximised System
// and Maintenance under the two account pages.
void open_control_panel_vista(test::Harness& h) {
    h.frames(10);
    JVIMCBANK(h.g, 32);
    JVIMCBANK(h.g, 43);
    h.frames(1);
}
void open_account_pages_vista(test::Harness& h) {
    h.frames(10);
    JVIMCBANK(h.g, 39);
    JVIPROGCLOSER(h.g, 41, 3);
    JVIMCBANK(h.g, 33);
    JVIMCBANK(h.g, 47);
    h.frames(1);
}

// The Vista programs random presses seldom reach: Purble Place in its wait
// (its kitchen follows a hundred drawn frames on), or the still programs and
// the help viewer opened through the bank with Purble Place's town square in
// front.
void open_purble_place_vista(test::Harness& h) {
    h.frames(10);
    JVIMCBANK(h.g, 44);
    h.g.MULTIP[kPurblePlaceVista].set(1);
    h.frames(1);
}
void open_programs_vista(test::Harness& h) {
    h.frames(10);
    for (int command : {45, 46, 48, 49, 50, 44}) JVIMCBANK(h.g, command);
    h.frames(1);
}

// The Vista folders opened by their commands, so random presses land on
// their rows, tiles and arrows: Computer in front with its local disk
// selected, or Sample Pictures scrolled to its bottom.
void open_folders_vista(test::Harness& h, int front) {
    h.frames(10);
    for (int command : {8, 9, 10, 12, 15, 21, 24, 25, 26, 27, 16, 1, 11}) JVIMCBANK(h.g, command);
    JVIMCBANK(h.g, front);
    h.frames(1);
}
void open_computer_vista(test::Harness& h) {
    open_folders_vista(h, 1);
    h.g.MULTIP[0].set(1);
}
void open_sample_pictures_vista(test::Harness& h) {
    open_folders_vista(h, 11);
    h.g.MULTIP2[13].set(1);
}

// Vista's folders open as a run starts, one played in front: the user's
// folder scrolled down over the Welcome Center (both clip with the one
// surface in each frame), the media folders with their selections, and the
// two empty folders.
void open_user_folder_vista(test::Harness& h) {
    JVIMCBANK(h.g, 2);
    JVIMCBANK(h.g, 57);
    h.g.MULTIP2[kUserFolderVista].set(1);
    h.frames(1);
}
void open_sample_media_vista(test::Harness& h) {
    for (int command : {28, 29, 13, 30}) JVIMCBANK(h.g, command);
    h.g.MULTIP[31].set(2);
    h.g.MULTIP[15].set(11);
    h.frames(1);
}
void open_empty_folders_vista(test::Harness& h) {
    JVIMCBANK(h.g, 55);
    JVIMCBANK(h.g, 56);
    h.frames(1);
}

// What one edition's run plays through: "" is the controller's own screens.
std::vector<Target> targets_of(const std::string& edition) {
    // Level 1 is a controller screen with the overlay up.
    if (edition.empty()) return {{.name = "", .mode = StartMode::Boot}, {.name = "", .mode = StartMode::Boot, .level = 1}};
    std::vector<Target> targets;
    const EditionCatalogue editions = edition_catalogue();
    const int k = edition_index(editions, edition);
    for (StartMode m : {StartMode::Install, StartMode::Boot})
        if (edition_startable(editions, k, m)) targets.push_back({edition, m});
    // The XP first start's later screens: the setup's name and copying pages,
    // the welcome's first and account pages, the logon and the two dialogs.
    if (edition == "xp")
        for (const auto& [level, step] : {std::pair{7, 5.0}, std::pair{7, 12.0}, std::pair{9, 2.0}, std::pair{9, 6.0},
                                          std::pair{10, 1.0}, std::pair{10, 4.0}, std::pair{10, 5.0}})
            targets.push_back({.name = "xp", .mode = StartMode::Install, .level = level, .step = step});
    // The Vista installation's pages, the first-run pages and the
    // performance check, and the screens around its desktop: the Welcome
    // screen, the boot screen, logging off and shutting down.
    if (edition == "vista") {
        for (double step : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0})
            targets.push_back({.name = "vista", .mode = StartMode::Install, .level = 7, .step = step});
        for (double step : {2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0})
            targets.push_back({.name = "vista", .mode = StartMode::Boot, .level = 9, .step = step});
        for (double step : {1.0, 4.0, 6.0, 7.0})
            targets.push_back({.name = "vista", .mode = StartMode::Boot, .level = 10, .step = step});
        for (auto set_up : {open_system_vista, open_easy_transfer_vista, open_welcome_center_vista,
                            open_welcome_center_scrolled_vista, open_games_vista, open_rendering_notice_vista,
                            open_select_difficulty_vista, open_control_panel_vista, open_account_pages_vista,
                            open_purble_place_vista, open_programs_vista, open_media_center_vista,
                            open_windows_update_vista, open_disk_properties_vista, open_computer_vista,
                            open_sample_pictures_vista, open_user_folder_vista, open_sample_media_vista,
                            open_empty_folders_vista})
            targets.push_back({.name = "vista", .mode = StartMode::Boot, .set_up = set_up});
    }
    if (edition == "31")
        for (auto set_up : {open_main_control_menu_31, open_exit_box_31, leave_for_prompt_31, open_programs_write_menu_31,
                            open_programs_typing_notepad_31, open_applet_dialog_31})
            targets.push_back({.name = "31", .mode = StartMode::Boot, .set_up = set_up});
    // The 3.1 setup's copying box and its end box.
    if (edition == "31")
        for (double step : {3.0, 4.0}) targets.push_back({.name = "31", .mode = StartMode::Install, .level = 12, .step = step});
    // The NT 4.0 logon, left as it boots (the booted run logs on first), and
    // the shut-down's boxes.
    if (edition == "nt4")
        for (double step : {1.0, 4.0}) targets.push_back({.name = "nt4", .mode = StartMode::Boot, .level = 10, .step = step});
    // The server's password page, its sign-in, and its desktop with the Start menu open.
    if (edition == "server") {
        targets.push_back({.name = "server", .mode = StartMode::Install, .level = 7, .step = 3.0});
        targets.push_back({.name = "server", .mode = StartMode::Boot, .level = 10, .step = 2.0});
        targets.push_back({.name = "server", .mode = StartMode::Boot, .level = 10, .step = 5.0,
                           .set_up = [](test::Harness& h) { h.g.global._program = 1; }});
    }
    // The 95 setup's later screens, which random presses seldom reach from its start.
    if (edition == "95")
        for (const auto& [level, step] : {std::pair{4, 9.0}, std::pair{5, 0.0}, std::pair{9, 0.0}})
            targets.push_back({.name = "95", .mode = StartMode::Install, .level = level, .step = step});
    // The NT 4.0 setup's graphical pages from the copying to the restart,
    // each far from its start.
    if (edition == "nt4")
        for (double step : {2.5, 3.0, 5.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 15.0, 16.0, 17.0, 18.0, 20.0, 21.0,
                            22.0, 23.0, 24.0, 25.0, 26.0, 30.0, 31.0, 32.0, 35.0, 36.0, 38.0, 44.0, 45.0, 46.0, 48.0})
            targets.push_back({.name = "nt4", .mode = StartMode::Install, .level = 7, .step = step});
    // 2000's name page, final tasks, network wizard and the desktop with the
    // Start menu open.
    if (edition == "2000")
        for (const auto& [level, step] : {std::pair{7, 6.0}, std::pair{7, 15.0}, std::pair{9, 2.0}, std::pair{10, 2.0}})
            targets.push_back({.name = "2000", .mode = StartMode::Install, .level = level, .step = step});
    return targets;
}

// What a 2000 target's state holds besides its level and step: the wizard in
// its pages' rectangle, the window of the page active, the Start menu open.
void set_up_2000(Game& g, const Target& t) {
    if (t.level == 7) g.W31PX[0] = 148, g.W31PY[0] = 107, g.W31SX[0] = 504, g.W31SY[0] = 386;
    g.JXPWactive = t.level == 9 ? 2 : t.level == 10 ? -1 : 0;
    if (t.level == 10) g.global._program = 1;
}

// The controller and every built edition.
std::vector<std::string> monkey_editions() {
    std::vector<std::string> names{""};
    const EditionCatalogue editions = edition_catalogue();
    for (int k = 0; k < kEditionCount; ++k)
        if (edition_built(editions, k)) names.emplace_back(editions[k].name);
    return names;
}

// Starts a target's edition and puts it where the target says: the booted XP
// and NT 4.0 on their desktops.
void start_target(test::Harness& h, const Target& t) {
    if (t.name == "xp" && t.mode == StartMode::Boot) {
        ASSERT_TRUE(test::reach_xp_desktop(h));
    } else if (t.name == "nt4" && t.mode == StartMode::Boot && t.level == 0) {
        test::boot_nt4_desktop(h);
    } else if (t.name == "31" && t.mode == StartMode::Boot) {
        test::boot_31_desktop(h);
    } else if (!t.name.empty()) {
        ASSERT_TRUE(h.start(t.name, t.mode));
    }
    if (t.level != 0) h.g.global.level = t.level;
    if (t.step != 0) h.g.global._fileloader = t.step;
    if (t.set_up) t.set_up(h);
    if (t.name == "2000" && t.level != 0) set_up_2000(h.g, t);
}

// Which of the monkey's moves a target's screen takes.
struct Moves {
    bool menus_95 = false;
    bool desktop_95 = false;
    bool desktop_nt4 = false;
    bool desktop_xp = false;
};

Moves moves_of(const Target& t) {
    return {.menus_95 = t.name == "95",
            .desktop_95 = t.name == "95" && t.mode == StartMode::Boot,
            .desktop_nt4 = t.name == "nt4" && t.mode == StartMode::Boot && t.level == 0,
            .desktop_xp = t.name == "xp" && t.mode == StartMode::Boot};
}

// What is open as a random run starts: some of the time the overlay, so its
// taps are driven too; on the desktops a few folders, accessories or a tool.
void open_at_start(Monkey& monkey, test::Harness& h, const Target& t) {
    const Moves m = moves_of(t);
    if (monkey.below(4) == 0) h.g.global.showkb = 1;
    if (monkey.below(3) == 0) h.g.global.showmouse = 1;
    if (m.desktop_95) monkey.open_95_folders(h);
    if (m.desktop_nt4 && monkey.below(2) == 0) monkey.open_nt4_accessories(h);
    if (m.desktop_95 && monkey.below(2) == 0)
        J95PROGOPENER(h.g, kToolWindows95[monkey.below(static_cast<int>(std::size(kToolWindows95)))]);
}

// One of the monkey's moves on the target's screen: one frame or a few.
void play_move(Monkey& monkey, test::Harness& h, const Target& t) {
    // An edition's own moves call its code directly, so they wait while the
    // machine runs another edition (after a restart through the boot manager).
    const bool own =
        h.g.edition_slot >= 0 && std::string_view(h.g.catalogue[static_cast<size_t>(h.g.edition_slot)].name) == t.name;
    Moves m = moves_of(t);
    m.desktop_nt4 = m.desktop_nt4 && own;
    m.desktop_xp = m.desktop_xp && own;
    if (m.menus_95 && monkey.below(20) == 0) monkey.walk_95_menus(h);
    else if (m.desktop_95 && monkey.below(10) == 0) monkey.play_95_games(h);
    else if (m.desktop_nt4 && monkey.below(20) == 0) monkey.walk_nt4_desktop(h);
    else if (m.desktop_nt4 && monkey.below(10) == 0) monkey.press_nt4_window(h);
    else if (m.desktop_nt4 && monkey.below(10) == 0) monkey.play_nt4_programs(h);
    else if (t.name == "nt4" && own && !m.desktop_nt4 && monkey.below(4) == 0) monkey.press_nt4_keys(h);
    else if (m.desktop_xp && monkey.below(8) == 0) monkey.walk_xp_menus(h);
    else if (t.name == "vista" && own && desktop_phase_vista(h.g) && monkey.below(6) == 0) monkey.drive_vista_windows(h);
    else if (t.name == "vista" && own && desktop_phase_vista(h.g) && monkey.below(5) == 0) monkey.walk_vista_desktop(h);
    else if (t.name != "xp" || !own || !monkey.maybe_drive_xp(h))
        monkey.act(h, h.g.cv.screen().width(), h.g.cv.screen().height());
}

// The run's length and seed on the test's output, where a long run's log
// shows what it played.
std::string run_name(const std::string& edition) { return edition.empty() ? std::string("controller") : edition; }

void tell_run(const std::string& edition, std::string_view test, long moves, long frames, uint64_t seed) {
    std::cout << "monkey " << run_name(edition) << " " << test << ": " << moves << " moves, " << frames
              << " frames, seed " << seed << std::endl;
}

class MonkeyByEdition : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyByEdition, RandomInputKeepsTheWindowListsSound) {
    const long total = test::monkey_frames();
    const uint64_t seed = test::monkey_seed();
    SCOPED_TRACE("RETRODESK_MONKEY_SEED=" + std::to_string(seed));
    const std::vector<Target> targets = targets_of(GetParam());
    ASSERT_FALSE(targets.empty()) << "a built edition that starts neither way";
    const long per_target = std::max(1L, total / static_cast<long>(targets.size()));

    Monkey monkey(seed);
    long frames = 0;
    for (const Target& t : targets) {
        SCOPED_TRACE("edition " + (t.name.empty() ? std::string("(controller)") : t.name) +
                     (t.mode == StartMode::Install ? " install" : " boot"));
        test::Harness h(seed);
        ASSERT_NO_FATAL_FAILURE(start_target(h, t));
        open_at_start(monkey, h, t);
        const long frames_before = h.frames_run;
        const Moves m = moves_of(t);
        int deepest_menu_seen = 0;  // 1 the Start menu, 2-4 with one to three levels open
        for (long f = 0; f < per_target; ++f) {
            play_move(monkey, h, t);
            const std::string broken = test::broken_window_lists(h.g);
            ASSERT_TRUE(broken.empty()) << broken << " after frame " << f;
            if (m.desktop_95 || m.desktop_nt4) {
                ASSERT_TRUE(test::census_ok(h.g)) << "after frame " << f;
            }
            if (h.g.global._program == 1)
                deepest_menu_seen = std::max({deepest_menu_seen, 1, h.g.JXPOPENMENU > 0 ? 2 : 0,
                                              h.g.JXPOPENMENU2 > 0 ? 3 : 0, h.g.JXPOPENMENU3 > 0 ? 4 : 0});
        }
        // Long enough a run on the booted desktop opens the Start menu and
        // cascades down to the third level.
        if ((m.desktop_95 || m.desktop_nt4) && per_target >= 2000) {
            EXPECT_EQ(deepest_menu_seen, 4);
        }
        frames += h.frames_run - frames_before;
    }
    tell_run(GetParam(), "random input", per_target * static_cast<long>(targets.size()), frames, seed);
}

// Every picture the game makes once and keeps, upright and turned, made
// before a run, so what two moments of the run hold differs only by what
// the run itself adds.
void make_every_picture(Game& g) {
    for (const std::string& name : g.sprites.names()) {
        const SpriteDef* def = nullptr;
        for (int f = 0; f < g.sprites.find(name)->frames; ++f) g.sprites.turned(name, f, g.fonts, def);
    }
}

// One game played long on its first screen that lasts (the desktop where
// the edition boots to one, the controller's own screens) holds no more
// memory at the end than halfway: what it keeps per window, per text and
// per frame is bounded, so an evening's play holds what a minute's does.
TEST_P(MonkeyByEdition, LongRandomPlayHoldsNoMoreMemoryInItsSecondHalf) {
    // Room for what is made once and kept besides the pictures (a sound first
    // played late, the screens of a larger view, up to 2.2 MB each, when a
    // restart leads to an 800x600 edition late in the run, a picture kept
    // stretched to its size) and for caches that fill and start again; a few
    // bytes kept per move would pass it over the million moves CI plays.
    constexpr size_t kMadeOnceBytes = size_t{8} << 20;
    const long moves = test::monkey_frames();
    const uint64_t seed = test::monkey_seed();
    SCOPED_TRACE("RETRODESK_MONKEY_SEED=" + std::to_string(seed));
    const std::vector<Target> targets = targets_of(GetParam());
    const auto lasting = std::find_if(targets.begin(), targets.end(), [](const Target& t) {
        return t.mode == StartMode::Boot && t.level == 0;
    });
    ASSERT_NE(lasting, targets.end()) << "an edition that does not boot";
    Monkey monkey(seed);
    test::Harness h(seed);
    ASSERT_NO_FATAL_FAILURE(start_target(h, *lasting));
    open_at_start(monkey, h, *lasting);
    make_every_picture(h.g);
    const long frames_before = h.frames_run;
    size_t at_half = 0;
    for (long f = 0; f < moves; ++f) {
        if (f == moves / 2) at_half = test::heap_bytes_in_use();
        play_move(monkey, h, *lasting);
    }
    const size_t at_end = test::heap_bytes_in_use();
    EXPECT_LE(at_end, at_half + kMadeOnceBytes) << "held " << at_half << " bytes halfway, " << at_end << " at the end";
    tell_run(GetParam(), "memory", moves, h.frames_run - frames_before, seed);
    std::cout << "monkey " << run_name(GetParam()) << " memory: " << at_half << " bytes halfway, " << at_end
              << " at the end" << std::endl;
}

// The same random input in twin games, one keeping its screen between frames
// (drawing only where a frame differs from the last) and one drawing every
// frame whole: their screens match after every move. The XP moves drive its
// first start, desktop and windows too.
TEST_P(MonkeyByEdition, KeptFramesShowWhatWholeFramesShow) {
    const long total = std::max(1L, test::monkey_frames() / 10);
    const uint64_t seed = test::monkey_seed();
    SCOPED_TRACE("RETRODESK_MONKEY_SEED=" + std::to_string(seed));
    const std::vector<Target> targets = targets_of(GetParam());
    const long per_target = std::max(1L, total / static_cast<long>(std::max<size_t>(1, targets.size())));
    long frames = 0;
    for (const Target& t : targets) {
        SCOPED_TRACE("edition " + (t.name.empty() ? std::string("(controller)") : t.name) +
                     (t.mode == StartMode::Install ? " install" : " boot"));
        test::Harness kept(seed), whole(seed);
        whole.whole_frames = true;
        Monkey kept_monkey(seed), whole_monkey(seed);
        for (test::Harness* h : {&kept, &whole}) ASSERT_NO_FATAL_FAILURE(start_target(*h, t));
        const long frames_before = kept.frames_run;
        for (long f = 0; f < per_target; ++f) {
            for (auto [h, m] : {std::pair{&kept, &kept_monkey}, std::pair{&whole, &whole_monkey}})
                if (t.name != "xp" || !m->maybe_drive_xp(*h)) m->act(*h, h->g.cv.screen().width(), h->g.cv.screen().height());
            const Bitmap& a = kept.g.cv.screen();
            const Bitmap& b = whole.g.cv.screen();
            ASSERT_EQ(a.width(), b.width());
            ASSERT_EQ(a.height(), b.height());
            if (test::same_pixels(a, b)) continue;
            const test::PixelBox box = test::box_of_differences(a, b);
            FAIL() << "after frame " << f << " the screens differ in " << box.x1 << "," << box.y1 << " - " << box.x2
                   << "," << box.y2;
        }
        frames += kept.frames_run - frames_before;
    }
    tell_run(GetParam(), "kept frames", per_target * static_cast<long>(targets.size()), frames, seed);
}

INSTANTIATE_TEST_SUITE_P(Editions, MonkeyByEdition, ::testing::ValuesIn(monkey_editions()),
                         [](const ::testing::TestParamInfo<std::string>& p) {
                             return p.param.empty() ? std::string("controller") : "edition_" + p.param;
                         });

}  // namespace
}  // namespace rd
