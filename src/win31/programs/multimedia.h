// The 3.1 programs that are still pictures: Media Player (window 9) and Sound
// Recorder (window 11), each under a menu bar whose labels open nothing, and
// Character Map (window 14), a picture under its title bar alone; none of
// them answers a press.
#pragma once

namespace rd {

struct Game;

inline constexpr int kMediaPlayer31 = 9, kSoundRecorder31 = 11, kCharacterMap31 = 14;

void paint_media_player31(Game& g);
void paint_sound_recorder31(Game& g);
void paint_character_map31(Game& g);

}  // namespace rd
