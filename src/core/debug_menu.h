// The developer debug menu (present with --debug): a debug button that opens a
// grid of eight buttons to show a window by its number and step its three
// sub-state values. Each button is an object of its own; a press on a menu
// button acts and closes the menu, leaving the debug button again.
#pragma once
#include "platform/objects.h"

namespace rd {

struct Game;

enum class DebugAction { Open, ShowWindow, Multip1Up, Multip1Down, Multip2Up, Multip2Down, Multip3Up, Multip3Down, Quit };

class DebugButton : public Object {
public:
    // awaiting_window: this button was placed by the show-window button, whose
    // question is still open in the modal prompt; the answer is applied here.
    DebugButton(Game& g, DebugAction action, bool awaiting_window = false);
    void on_step() override;
    void on_press(int x, int y) override;
    DebugAction action() const { return action_; }

private:
    Game& g_;
    DebugAction action_;
    bool awaiting_window_;
};

// Places the first debug button (the controller does it when the main room
// starts and the menu is enabled).
void place_debug_button(Game& g);

}  // namespace rd
