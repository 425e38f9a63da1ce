/*
 * Moves the setup from screen to screen, holding its place as a level and a step number in
 * g.global. Enter and presses ask for the next step, while run_31_setup ends the copying by
 * itself. Each move passes through go_to, which restarts the time the copying counter is worked
 * out from, so the counter needs no field of its own.
 */
#include "win31/setup/setup_phase.h"

#include "core/game.h"
#include "core/reset.h"
#include "core/screens/boot_record.h"
#include "win31/setup/setup_boxes.h"
#include "win31/setup/setup_text_screens.h"

namespace rd {

namespace {

void go_to(Game& g, int step) {
    g.global.level = kSetupLevel31;
    g.global._fileloader = step;
    g.global._bios_time = 0;
    // Steps 2 to 4 are boxes and set the flag to 101; the text steps 0 and 1 clear it.
    g.J31mactive = step >= kNameStep31 ? kSetupBox31 : 0;
}

bool at(const Game& g, int step) { return in_31_setup(g) && g.global._fileloader == step; }

bool name_given(const Game& g) { return !g.global._username.empty(); }

void take_name(Game& g) {
    if (name_given(g)) go_to(g, kCopyStep31);
}

void reboot(Game& g) {
    complete_setup(g);
    reiniciar(g);
}

}  // namespace

void enter_31_setup(Game& g) { go_to(g, kWelcomeStep31); }

bool in_31_setup(const Game& g) { return g.global.level == kSetupLevel31; }

bool setup_shows_no_pointer_31(const Game& g) { return at(g, kWelcomeStep31) || at(g, kMethodStep31); }

int copy_counter31(const Game& g) {
    if (!at(g, kCopyStep31)) return 0;
    // A time of 150 gives 300, and 200 gives the full 400. The limit is tested before the cast, so
    // a long wait cannot overflow the int.
    const double counter = g.global._bios_time * kCopyPerFrame31;
    return counter < kCopyEnd31 ? static_cast<int>(counter) : kCopyEnd31;
}

void run_31_setup(Game& g) {
    if (at(g, kCopyStep31) && copy_counter31(g) >= kCopyEnd31) go_to(g, kDoneStep31);
}

void paint_31_setup(Game& g) {
    switch (static_cast<int>(g.global._fileloader)) {
        case kWelcomeStep31: paint_setup_welcome31(g); break;
        case kMethodStep31: paint_setup_method31(g); break;
        case kNameStep31: paint_name_box31(g, name_given(g)); break;
        case kCopyStep31: paint_copying_box31(g, copy_counter31(g)); break;
        case kDoneStep31: paint_done_box31(g); break;
        default: break;
    }
}

void setup_key_enter_31(Game& g) {
    // The else chain moves one step per key: separate tests would see the step just set and run on
    // past the next screen.
    if (at(g, kWelcomeStep31)) go_to(g, kMethodStep31);
    else if (at(g, kMethodStep31)) go_to(g, kNameStep31);
    else if (at(g, kNameStep31)) take_name(g);
}

void press_31_setup(Game& g) {
    if (at(g, kNameStep31) && press_continue31(g)) take_name(g);
    else if (at(g, kDoneStep31) && press_reboot31(g)) reboot(g);
}

}  // namespace rd
