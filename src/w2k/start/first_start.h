// 2000's first start and every start after it, as the controller runs them:
// the network identification wizard (level 9) with its buttons, then the
// start-up wait box until its last line has shown a while, then the desktop;
// and at the end the shut-down wait box, then power-off or the restart.
#pragma once
namespace rd {

struct Game;

// The first start after the setup: the wizard's welcome page.
void start_network_wizard(Game& g);

// The start-up wait box (also the way in for a later start).
void start_wait_box(Game& g);

// The shut-down wait box; with restart the machine starts again at its end,
// else it switches off.
void start_shutting_down(Game& g, bool restart);

// Each frame: the wait boxes' ends.
void start_phase_2000(Game& g);

// The phase's screen at level 9 and while a wait box shows.
void paint_start_2000(Game& g);

void first_start_click_2000(Game& g);

}  // namespace rd
