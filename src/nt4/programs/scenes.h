// The NT 4.0 programs drawn as a picture of themselves with, at most, a row
// of push buttons: Pinball (after its splash), the Unicode Character Map,
// Paint, the Phone Dialer, FreeCell before a deal, CD Player, Media Player and
// Sound Recorder. None of their buttons acts; the Sound Recorder raises the
// notice that no sound device is installed once each time it opens.
#pragma once

namespace rd {

struct Game;

// Contents of windows 13, 16, 22, 23, 26, 27, 28 and 29, from their corners.
void paint_pinball_nt4(Game& g);
void paint_character_map_nt4(Game& g);
void paint_paint_nt4(Game& g);
void paint_phone_dialer_nt4(Game& g);
void paint_freecell_nt4(Game& g);
void paint_cd_player_nt4(Game& g);
void paint_media_player_nt4(Game& g);
void paint_sound_recorder_nt4(Game& g);

}  // namespace rd
