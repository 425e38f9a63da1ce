// The presses inside the XP dialogs and the program windows with buttons of
// their own: the Run box and its error box, the About box, System
// Properties and its tabs, the DirectX tool's question and pages, the System
// Configuration Utility's tabs, Messenger's sign-in band, the media player's
// first-start wizard and the shared dialog's variants. Each takes the press
// on the active window; boxes are in the window's own coordinates as drawn.
#pragma once

namespace rd {

struct Game;

void press_run_box_xp(Game& g);
void press_run_error_box_xp(Game& g);
void press_about_box_xp(Game& g);
void press_system_properties_xp(Game& g);
void press_directx_xp(Game& g);
void press_system_configuration_xp(Game& g);
void press_messenger_xp(Game& g);
void press_media_player_xp(Game& g);
void press_shared_dialog_xp(Game& g);

}  // namespace rd
