#include "core/sounds.h"
#include <array>
#include "core/game.h"

namespace rd {

namespace {

struct EditionSounds {
    int ops;
    std::array<const char*, 5> by_code;  // start, shut-down, click, critical, error
};

// clang-format off
constexpr EditionSounds kEditionSounds[] = {
    {.ops = 8,  .by_code = {"snd_JXPstart", "snd_JXPturnoff", "snd_JXPclick", "snd_JXPcritical", nullptr        }},
    {.ops = 7,  .by_code = {"snd_JMEstart", "snd_JMEturnoff", nullptr,        nullptr,           nullptr        }},
    {.ops = 5,  .by_code = {"snd_J98start", "snd_J98turnoff", nullptr,        nullptr,           nullptr        }},
    {.ops = 9,  .by_code = {"snd_J7start",  "snd_J7turnoff",  nullptr,        nullptr,           nullptr        }},
    {.ops = 10, .by_code = {"snd_J7start",  "snd_J7turnoff",  nullptr,        nullptr,           nullptr        }},
    {.ops = 2,  .by_code = {nullptr,        nullptr,          "snd_JXPclick", "snd_JXPcritical", "snd_JXPerror" }},
};
// clang-format on

constexpr int kSoundPriority = 10;

}  // namespace

const char* edition_sound_name(int ops, int code) {
    if (code < 0 || code > kSoundError) return nullptr;
    for (const auto& e : kEditionSounds) {
        if (e.ops == ops) return e.by_code[static_cast<size_t>(code)];
    }
    return nullptr;
}

void JPCsnd(Game& g, int code) {
    if (g.global.sounds != 1) return;
    if (const char* name = edition_sound_name(g.ops, code)) g.audio.play(name, kSoundPriority);
}

}  // namespace rd
