#include "core/sounds.h"

#include "core/editions.h"
#include "core/game.h"

namespace rd {

namespace {

// The ops codes that are no edition of their own: each picks the start and
// shut-down sounds, whichever edition runs.
struct SoundOnlyCode {
    int ops;
    SoundSet sounds;
};

// clang-format off
constexpr SoundOnlyCode kSoundOnlyCodes[] = {
    {.ops = kOpsMeSounds,    .sounds = {{"snd_JMEstart", "snd_JMEturnoff", nullptr, nullptr, nullptr}}},
    {.ops = kOps98Sounds,    .sounds = {{"snd_J98start", "snd_J98turnoff", nullptr, nullptr, nullptr}}},
    {.ops = kOpsVistaSounds, .sounds = {{"snd_J7start",  "snd_J7turnoff",  nullptr, nullptr, nullptr}}},
};
// clang-format on

constexpr int kSoundPriority = 10;

const SoundSet* running_sounds(const Game& g) {
    for (const SoundOnlyCode& c : kSoundOnlyCodes)
        if (c.ops == g.ops) return &c.sounds;
    return g.edition ? &g.edition->sounds : nullptr;
}

}  // namespace

void JPCsnd(Game& g, int code) {
    if (g.global.sounds != 1 || code < kSoundStart || code > kSoundError) return;
    const SoundSet* set = running_sounds(g);
    if (const char* name = set ? set->by_code[static_cast<size_t>(code)] : nullptr) g.audio.play(name, kSoundPriority);
}

}  // namespace rd
