// The edition sounds: start, shut-down, click, critical stop and error, each
// by the running edition.
#pragma once

namespace rd {

struct Game;

enum SoundCode { kSoundStart = 0, kSoundShutDown = 1, kSoundClick = 2, kSoundCritical = 3, kSoundError = 4 };

// Plays the sound of code for the running edition once, at priority 10, while
// global.sounds is 1; a code the edition has no sound for plays nothing.
void JPCsnd(Game& g, int code);

// The sound name JPCsnd would play, or nullptr.
const char* edition_sound_name(int ops, int code);

}  // namespace rd
