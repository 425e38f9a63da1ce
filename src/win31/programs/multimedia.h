// The two 3.1 multimedia programs, Media Player (window 9) and Sound Recorder
// (window 11): each a still picture of its face under a menu bar whose labels
// open nothing; neither answers a press.
#pragma once

namespace rd {

struct Game;

inline constexpr int kMediaPlayer31 = 9, kSoundRecorder31 = 11;

void paint_media_player31(Game& g);
void paint_sound_recorder31(Game& g);

}  // namespace rd
