// The 95 system's fixed dialogs: Welcome (window 0), System Properties (1),
// Run (9), Shut Down Windows (22) and Taskbar Properties (62). Their painters
// are links of the content chain and draw the window being drawn (`window`);
// the two presses are the window branches that answer.
#pragma once

namespace rd {

struct Game;

void paint_welcome(Game& g);
void paint_system_properties(Game& g);  // the page of tab MULTIP[1]
void paint_run_box(Game& g);
void paint_shut_down(Game& g);
void paint_taskbar_properties(Game& g);  // the page of tab MULTIP[62]

// System Properties' tab strip: a press on a tab selects its page.
void press_system_properties(Game& g, int w);
// Shut Down Windows' Yes and No, answered whenever the window is active.
void press_shut_down(Game& g, int w);

}  // namespace rd
