// The 3.1 setup: the text-mode welcome and its choice of Express Setup, then,
// in the 3.1 look, the box for the user's name, the copying box and the box
// that ends the setup with a restart.
#pragma once

namespace rd {

struct Game;

// clang-format off
inline constexpr int kSetupLevel31  = 12;
inline constexpr int kWelcomeStep31 = 0;   // the text-mode welcome
inline constexpr int kMethodStep31  = 1;   // Express or Custom Setup
inline constexpr int kNameStep31    = 2;   // the user's full name
inline constexpr int kCopyStep31    = 3;   // the copying box
inline constexpr int kDoneStep31    = 4;   // setup complete, Reboot
inline constexpr int kSetupBox31    = 101; // J31mactive while a setup box is up
inline constexpr int kCopyEnd31     = 400; // the counter's last value; the whole list lies below it
inline constexpr int kCopyPerFrame31 = 2;
inline constexpr int kSetupNameChars31 = 24;  // what the name field shows
// clang-format on

// The setup starts at the text-mode welcome.
void enter_31_setup(Game& g);
bool in_31_setup(const Game& g);
// The two text-mode screens show no pointer.
bool setup_shows_no_pointer_31(const Game& g);

// The copying counter of the present frame, 0 outside the copying box.
int copy_counter31(const Game& g);
// Each frame: the copying box hands over to the end box once the counter has
// run through the whole list.
void run_31_setup(Game& g);

void paint_31_setup(Game& g);
// Enter: the welcome continues, Express Setup is chosen, and a name that is
// not empty is taken as Continue takes it.
void setup_key_enter_31(Game& g);
// Continue and Reboot.
void press_31_setup(Game& g);

}  // namespace rd
