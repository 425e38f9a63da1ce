// Random play on the 95 desktop aimed where the controls are: desktop icons
// pressed twice, caption boxes, title strips and icons of the active window,
// taskbar buttons and the gaps beside them, right presses, drags, and presses
// anywhere. After every frame the lists, the focus and the maximised windows
// must be sound. A player who shuts the machine down finds 95 started again
// at the next action, so the run stays on the 95 desktop. It takes a quarter of RETRODESK_MONKEY_FRAMES in actions;
// RETRODESK_MONKEY_SEED as for the game-wide monkey.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "assets/paint/paint_layout.h"
#include "core/ops.h"
#include "core/pointer.h"
#include "core/screens/machine_table.h"
#include "core/typed_fields.h"
#include "desktop95.h"
#include "ed95/setup/timing.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/desktop.h"
#include "ed95/shell/desktop_icons.h"
#include "ed95/shell/descriptor.h"
#include "ed95/shell/roles.h"
#include "ed95/windows/content.h"
#include "ed95/windows/flows/flows.h"
#include "ed95/windows/flows/host_variants.h"
#include "ed95/windows/flows/waiting_variants.h"
#include "support/monkey_run.h"
#include "support/window_invariants.h"

namespace rd::test {
namespace {

bool in_list(const WinArray<int>& list, int w) {
    for (int i = 0; i < kListCapacity; ++i)
        if (list[i] == w) return true;
    return false;
}

// No flow leaves a window that cannot be closed: a finished copy has its
// question up or waiting, the installers waiting for a copy have one, and no
// request waits while the dialog host is free.
std::string broken_flow_invariant(const Game& g) {
    const bool host = is_listed(g, kDialogHost);
    const bool copy = is_listed(g, kCopyingFiles);
    if (!host && newest_waiting_request(g) != 0) return "a request waits while the dialog host is closed";
    if (copy && g.MULTIP[kCopyingFiles].equals(1)) {
        const int v = g.MULTIP[kDialogHost].inum();
        const bool asked = host && (v == 7 || v == 8 || v == 9);
        if (!asked && !request_waiting(g, 103) && !request_waiting(g, 104)) return "a finished copy with no question";
    }
    if (is_listed(g, kInboxSetup) && g.MULTIPSRCH[kInboxSetup].equals(1) && !copy) return "Inbox Setup busy with no copy";
    if (is_listed(g, kInternetWizard) && g.MULTIP[kInternetWizard].equals(4) && !copy)
        return "the connection wizard waits for no copy";
    return {};
}

// The packed lists, and what the 95 shell keeps true on top of them.
std::string broken_95_invariant(Game& g) {
    if (std::string broken = broken_window_lists(g); !broken.empty()) return broken;
    for (int i = 0; i < kListCapacity && g.J31pmain[i] != -1; ++i)
        if (!in_list(g.PROGACTIVITY, g.J31pmain[i])) return "slot window " + std::to_string(g.J31pmain[i]) + " not listed";
    for (int i = 0; i < kListCapacity && g.PROGACTIVITY[i] != -1; ++i) {
        const int w = g.PROGACTIVITY[i];
        const std::string saved_title = g.XPWNAME;
        J95WEXT(g, w);
        const bool wants_slot = g.XPTOBAR == 1;
        g.XPWNAME = saved_title;
        if (wants_slot && !in_list(g.J31pmain, w)) return "window " + std::to_string(w) + " listed without its slot";
        if (g.W31MX[w] == 1 && (g.W31PX[w] != kMaximised95.x1 || g.W31SX[w] != kMaximised95.w()))
            return "maximised window " + std::to_string(w) + " lost its rectangle";
    }
    const int a = g.JXPWactive;
    if (a != -1 && (!in_list(g.PROGACTIVITY, a) || g.W31MZ[a] != 0))
        return "active window " + std::to_string(a) + " not listed and shown";
    // (With no button left, nothing can carry a pending press out.)
    if (g.JXPClicktskb != 0 && g.J31pmain[0] != -1) return "a taskbar press left pending after the draw";
    if (g.tick != 0) return "tick left set after a press";
    // The tools: the calculator's text fits its display, the console's line
    // its limit, and Paint's colours are cells of its colour box.
    g.cv.set_font("sans7");
    if (g.cv.text_width(g.calcdigit) > 185) return "calculator display \"" + g.calcdigit + "\" runs out of its box";
    if (typed_length(g.dost) > kConsoleChars) return "console line past its limit";
    const auto in_colour_box = [](int colour) {
        return std::any_of(std::begin(paint_box::kColours), std::end(paint_box::kColours), [colour](const auto& row) {
            return std::find(std::begin(row), std::end(row), colour) != std::end(row);
        });
    };
    if (!in_colour_box(g.pricol) || !in_colour_box(g.secol)) return "a paint colour outside the colour box";
    return broken_flow_invariant(g);
}

// Shutting down leads on to the power-off screen, the boot manager and
// perhaps another system's setup, where the 95 shell's rules do not hold
// (NT 4.0's wizard is window 0, active and unlisted); the game-wide monkey
// plays those screens, so here 95 is started again.
void keep_on_the_95_desktop(Desktop95& d) {
    if (d.g.ops != kOps95 || !desktop_phase_95(d.g)) boot_95_desktop(d.h);
}

struct DesktopMonkey {
    std::mt19937_64 rng;
    explicit DesktopMonkey(uint64_t seed) : rng(seed) {}
    int below(int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); }

    // The Calculator's keys and the gaps between them, the console's typed
    // lines, Paint's colour box in both touch modes; a tool is opened first
    // when it is not shown.
    void play_tools(Desktop95& d) {
        Harness& h = d.h;
        Game& g = d.g;
        const int tools[] = {14, 15, 17};
        const int w = tools[below(3)];
        if (g.JXPWactive != w) {
            d.open(w);
            return;
        }
        const int x = g.W31PX[w], y = g.W31PY[w];
        if (w == 14) {
            h.click(x + 5 + below(200), y + 40 + below(155));
        } else if (w == 15) {
            const char* lines[] = {"dir", "ver", "cls", "cd windows", "cd ..", "type autoexec.bat", "mem", "help", "echo #1", "x"};
            if (below(4) == 0) h.type(std::string(static_cast<size_t>(below(90)), static_cast<char>('!' + below(90))));
            else h.type(lines[below(static_cast<int>(std::size(lines)))]);
            h.key(below(5) == 0 ? Key::Backspace : Key::Enter);
        } else {
            g.global.touchmode = below(2), g.global.touchclick = below(2);
            const int tx = x + 20 + below(180), ty = y + 240 + below(35) - kPointerTipDrop;
            if (below(2) == 0) h.right(tx, ty);
            else h.tap(tx, ty);
            g.global.touchmode = 0, g.global.touchclick = 0;
        }
    }

    // The flows that copy, install or check: their opening commands and the
    // dialog host's boxes, and presses on the buttons of the box shown or
    // anywhere in the flow's window that is active.
    void flows(Desktop95& d, int a, int roll) {
        Game& g = d.g;
        if (roll < 106) {
            const int starts[] = {31, 32, 41, 42, 45, 46, 49, 100, 101, 102, 113, 116, 117};
            J95MCBANK(g, starts[below(static_cast<int>(std::size(starts)))]);
            d.h.frame();
        } else if (a == kDialogHost && roll < 118) {
            std::vector<HostButton> shown;
            for (auto table : {flow_message_buttons(), other_host_buttons()})
                for (const HostButton& b : table)
                    if (g.MULTIP[kDialogHost].equals(b.variant)) shown.push_back(b);
            if (shown.empty()) return;
            const HostButton& b = shown[static_cast<size_t>(below(static_cast<int>(shown.size())))];
            d.h.click(g.W31PX[a] + b.x + b.w / 2, g.W31PY[a] + b.y + 8);
        } else if (a >= 0) {
            d.h.click(g.W31PX[a] + below(std::max(1, g.W31SX[a])), g.W31PY[a] + 20 + below(std::max(1, g.W31SY[a] - 20)));
        }
    }

    void act(Desktop95& d) {
        keep_on_the_95_desktop(d);
        Harness& h = d.h;
        Game& g = d.g;
        if (below(10) == 0) {
            play_tools(d);
            return;
        }
        const int a = g.JXPWactive;
        const int roll = below(125);
        if (roll >= 100) {
            flows(d, a, roll);
        } else if (roll < 15) {
            const int i = below(static_cast<int>(kDesktopIcons.size()));
            const DesktopIcon& icon = kDesktopIcons[static_cast<size_t>(i)];
            const int x = (icon.x1 + icon.x2) / 2, y = desktop_icon_top(i) + 16;
            h.click(x, y);
            if (below(2) == 0) h.click(x, y);
        } else if (roll < 35 && a >= 0) {
            // A caption box, the title-bar icon or the title strip of the active window.
            const int targets[] = {11, 27, 42, 57};
            const int r = d.right(a), y = d.top(a) + 12;
            const int pick = below(5);
            if (pick < 4) h.click(r - targets[pick], y);
            else h.click(g.W31PX[a] + 12, y);
        } else if (roll < 45) {
            const int x = kTaskbar95.x + below(340);
            if (below(3) == 0) h.right(x, kTaskbar95.y + 3);
            else h.click(x, kTaskbar95.y + 10);
        } else if (roll < 50 && a >= 0) {
            h.click((g.W31PX[a] + d.right(a)) / 2, d.top(a) + 10);  // pick up or drop
        } else if (roll < 60) {
            h.right(below(480), below(360));
        } else if (roll < 80) {
            h.click(below(500) - 10, below(380) - 10);
        } else {
            h.move(below(480), below(360));
        }
    }
};

// Named so that one filter, *Monkey*, finds every random-input test.
class Desktop95Monkey : public Desktop95 {};

// Shut down through Shut Down Windows, then on the power-off screen or at the
// start of another system's setup: the next action is played on 95's desktop.
TEST_F(Desktop95Monkey, AfterAShutDownTheNextActionIsOnTheDesktopAgain) {
    constexpr int kShutDown = 22;
    for (const bool on_to_nt4_setup : {false, true}) {
        SCOPED_TRACE(on_to_nt4_setup ? "NT 4.0 setup" : "power off");
        J95PROGOPENER(g, kShutDown);
        h.frame();
        h.click(g.W31PX[kShutDown] + 91, g.W31PY[kShutDown] + 129);  // Yes
        h.frames(kShutDownWaitFrames);
        h.press(200, 200);  // safe to turn off: the press switches off
        ASSERT_EQ(g.global.level, kLevelPowerOff);
        if (on_to_nt4_setup) {
            ASSERT_TRUE(h.start("nt4", StartMode::Install));
        }
        DesktopMonkey monkey(85739116);
        monkey.act(*this);
        EXPECT_TRUE(desktop_phase_95(g));
        EXPECT_EQ(broken_95_invariant(g), "");
    }
}

TEST_F(Desktop95Monkey, RandomPlayOnTheDesktopKeepsTheShellSound) {
    const long frames = monkey_frames() / 4;
    const uint64_t seed = monkey_seed();
    SCOPED_TRACE("RETRODESK_MONKEY_SEED=" + std::to_string(seed));
    DesktopMonkey monkey(seed);
    for (long f = 0; f < frames; ++f) {
        monkey.act(*this);
        const std::string broken = broken_95_invariant(g);
        ASSERT_TRUE(broken.empty()) << broken << " after action " << f;
    }
}

// The same with the program windows in play: now and then one is opened by
// its command (the browser, mail and news, NetMeeting, the wizards, Display
// Properties, the accessories and players, Newsgroups), and most presses
// fall inside the active window, where its controls are.
TEST_F(Desktop95Monkey, RandomPlayInTheProgramWindowsKeepsTheShellSound) {
    const long frames = monkey_frames() / 4;
    const uint64_t seed = monkey_seed();
    SCOPED_TRACE("RETRODESK_MONKEY_SEED=" + std::to_string(seed));
    DesktopMonkey monkey(seed);
    const int commands[] = {21, 26, 27, 29, 30, 39, 53, 54, 55, 57, 58, 59, 60, 61, 79, 83, 86, 87};
    for (long f = 0; f < frames; ++f) {
        keep_on_the_95_desktop(*this);
        const int a = g.JXPWactive;
        const int roll = monkey.below(100);
        if (roll < 8) {
            J95MCBANK(g, commands[monkey.below(static_cast<int>(std::size(commands)))]);
            h.frame();
        } else if (roll < 60 && a >= 0) {
            h.click(g.W31PX[a] + monkey.below(std::max(g.W31SX[a], 1)), g.W31PY[a] + monkey.below(std::max(g.W31SY[a], 1)));
        } else if (roll < 70) {
            h.frames(monkey.below(20));
        } else {
            monkey.act(*this);
        }
        const std::string broken = broken_95_invariant(g);
        ASSERT_TRUE(broken.empty()) << broken << " after action " << f;
    }
}

}  // namespace
}  // namespace rd::test
