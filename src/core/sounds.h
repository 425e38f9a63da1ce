// The edition sounds: start, shut-down, click, critical stop and error, each
// by the running edition, or by the three ops codes that choose no more than
// the start and shut-down sounds.
#pragma once
#include <array>

namespace rd {

struct Game;

enum SoundCode { kSoundStart = 0, kSoundShutDown = 1, kSoundClick = 2, kSoundCritical = 3, kSoundError = 4 };

// The sound played for each code, nullptr where there is none.
struct SoundSet {
    std::array<const char*, 5> by_code{};  // start, shut-down, click, critical, error
};

// Plays the sound of code once, at priority 10, while global.sounds is 1: the
// set of a sound-only ops code when ops holds one, else the running edition's.
// A code with no sound plays nothing.
void JPCsnd(Game& g, int code);

}  // namespace rd
