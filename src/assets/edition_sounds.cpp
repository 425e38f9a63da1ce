// The edition sounds: start and shut-down chimes of the 98, ME, XP and 7 sets,
// and the click, critical-stop and error sounds. Each is a short piece for the
// synthesiser, written out note by note, so every run sounds the same.
#include <array>
#include <span>

#include "assets/families.h"
#include "assets/sound_synth.h"

namespace rd {

namespace {

using synth::Instrument;
using synth::Layer;
using synth::Note;

// clang-format off

// ---------------------------------------------------------------- instruments

// A slow, warm chorus pad under the start and shut-down chimes.
constexpr Instrument kPad     = {.attack = 0.45,   .decay = 3.0,   .release = 0.6,  .mod_ratio = 1.0,  .mod_index = 0.7, .mod_decay = 1.2,   .detune_cents = 7};
// Bright struck bells with a slightly metallic overtone.
constexpr Instrument kBell    = {.attack = 0.003,  .decay = 0.9,   .release = 0.25, .mod_ratio = 3.5,  .mod_index = 1.6, .mod_decay = 0.35,  .detune_cents = 0};
// Clear glassy tines, the 7 set's voice.
constexpr Instrument kGlass   = {.attack = 0.004,  .decay = 1.3,   .release = 0.3,  .mod_ratio = 2.0,  .mod_index = 1.1, .mod_decay = 0.25,  .detune_cents = 3};
// An electric piano, the ME set's voice.
constexpr Instrument kEPiano  = {.attack = 0.004,  .decay = 1.1,   .release = 0.2,  .mod_ratio = 1.0,  .mod_index = 1.8, .mod_decay = 0.3,   .detune_cents = 4};
// A very short bright tick.
constexpr Instrument kTick    = {.attack = 0.0005, .decay = 0.004, .release = 0.004, .mod_ratio = 1.41, .mod_index = 3.0, .mod_decay = 0.003, .detune_cents = 0};
// A brassy, urgent strike for the critical stop.
constexpr Instrument kAlarm   = {.attack = 0.004,  .decay = 0.3,   .release = 0.12, .mod_ratio = 1.0,  .mod_index = 2.6, .mod_decay = 0.12,  .detune_cents = 5};
// A soft two-tone chime for the error.
constexpr Instrument kChime   = {.attack = 0.003,  .decay = 0.35,  .release = 0.12, .mod_ratio = 2.0,  .mod_index = 1.3, .mod_decay = 0.15,  .detune_cents = 0};

// ---------------------------------------------------------------- XP: Eb major, pad and rising bells

constexpr Note kXpStartPad[] = {
    {.at = 0.00, .length = 2.6, .pitch = 39, .gain = 0.45},  // Eb2
    {.at = 0.00, .length = 2.6, .pitch = 51, .gain = 0.40},  // Eb3
    {.at = 0.05, .length = 2.6, .pitch = 58, .gain = 0.35},  // Bb3
    {.at = 0.10, .length = 2.6, .pitch = 67, .gain = 0.30},  // G4
};
constexpr Note kXpStartBells[] = {
    {.at = 0.25, .length = 0.4, .pitch = 70, .gain = 0.45},  // Bb4
    {.at = 0.55, .length = 0.4, .pitch = 75, .gain = 0.45},  // Eb5
    {.at = 0.85, .length = 0.4, .pitch = 77, .gain = 0.40},  // F5
    {.at = 1.20, .length = 1.6, .pitch = 82, .gain = 0.50},  // Bb5
    {.at = 1.20, .length = 1.6, .pitch = 75, .gain = 0.30},  // Eb5
};
constexpr Note kXpOffPad[] = {
    {.at = 0.00, .length = 1.3, .pitch = 51, .gain = 0.40},  // Eb3
    {.at = 0.00, .length = 1.3, .pitch = 58, .gain = 0.35},  // Bb3
    {.at = 0.00, .length = 1.3, .pitch = 63, .gain = 0.30},  // Eb4
};
constexpr Note kXpOffBells[] = {
    {.at = 0.05, .length = 0.3, .pitch = 82, .gain = 0.45},  // Bb5
    {.at = 0.30, .length = 0.3, .pitch = 77, .gain = 0.45},  // F5
    {.at = 0.55, .length = 0.3, .pitch = 75, .gain = 0.45},  // Eb5
    {.at = 0.80, .length = 1.0, .pitch = 70, .gain = 0.50},  // Bb4
};

// ---------------------------------------------------------------- ME: electric-piano chords, D minor to C

constexpr Note kMeStartKeys[] = {
    {.at = 0.00, .length = 0.7, .pitch = 50, .gain = 0.40},  // Dm9: D3
    {.at = 0.02, .length = 0.7, .pitch = 57, .gain = 0.30},  //      A3
    {.at = 0.04, .length = 0.7, .pitch = 60, .gain = 0.30},  //      C4
    {.at = 0.06, .length = 0.7, .pitch = 64, .gain = 0.30},  //      E4
    {.at = 0.08, .length = 0.7, .pitch = 65, .gain = 0.30},  //      F4
    {.at = 0.75, .length = 0.7, .pitch = 43, .gain = 0.40},  // G:   G2
    {.at = 0.77, .length = 0.7, .pitch = 59, .gain = 0.30},  //      B3
    {.at = 0.79, .length = 0.7, .pitch = 62, .gain = 0.30},  //      D4
    {.at = 0.81, .length = 0.7, .pitch = 67, .gain = 0.30},  //      G4
    {.at = 1.50, .length = 1.0, .pitch = 48, .gain = 0.40},  // Cmaj9: C3
    {.at = 1.52, .length = 1.0, .pitch = 55, .gain = 0.30},  //      G3
    {.at = 1.54, .length = 1.0, .pitch = 59, .gain = 0.30},  //      B3
    {.at = 1.56, .length = 1.0, .pitch = 62, .gain = 0.30},  //      D4
    {.at = 1.58, .length = 1.0, .pitch = 64, .gain = 0.30},  //      E4
    {.at = 1.60, .length = 1.0, .pitch = 76, .gain = 0.25},  //      E5
};
constexpr Note kMeOffKeys[] = {
    {.at = 0.00, .length = 0.3, .pitch = 67, .gain = 0.40},  // G4
    {.at = 0.25, .length = 0.3, .pitch = 64, .gain = 0.40},  // E4
    {.at = 0.50, .length = 0.3, .pitch = 60, .gain = 0.40},  // C4
    {.at = 0.80, .length = 1.0, .pitch = 48, .gain = 0.40},  // C major: C3
    {.at = 0.82, .length = 1.0, .pitch = 55, .gain = 0.30},  //          G3
    {.at = 0.84, .length = 1.0, .pitch = 64, .gain = 0.30},  //          E4
};

// ---------------------------------------------------------------- 98: C major swell and shimmering bells

constexpr Note k98StartPad[] = {
    {.at = 0.00, .length = 2.5, .pitch = 36, .gain = 0.40},  // C2
    {.at = 0.00, .length = 2.5, .pitch = 48, .gain = 0.35},  // C3
    {.at = 0.10, .length = 2.5, .pitch = 55, .gain = 0.35},  // G3
    {.at = 0.20, .length = 2.5, .pitch = 64, .gain = 0.30},  // E4
    {.at = 0.30, .length = 2.5, .pitch = 71, .gain = 0.25},  // B4
};
constexpr Note k98StartBells[] = {
    {.at = 0.90, .length = 0.3, .pitch = 79, .gain = 0.30},  // G5
    {.at = 1.10, .length = 0.3, .pitch = 84, .gain = 0.30},  // C6
    {.at = 1.30, .length = 0.3, .pitch = 88, .gain = 0.28},  // E6
    {.at = 1.50, .length = 0.3, .pitch = 91, .gain = 0.26},  // G6
    {.at = 1.75, .length = 1.2, .pitch = 83, .gain = 0.30},  // B5
};
constexpr Note k98OffPad[] = {
    {.at = 0.00, .length = 1.6, .pitch = 53, .gain = 0.35},  // F3
    {.at = 0.00, .length = 1.6, .pitch = 57, .gain = 0.30},  // A3
    {.at = 0.00, .length = 1.6, .pitch = 60, .gain = 0.30},  // C4
};
constexpr Note k98OffBells[] = {
    {.at = 0.10, .length = 0.3, .pitch = 81, .gain = 0.35},  // A5
    {.at = 0.40, .length = 0.3, .pitch = 77, .gain = 0.35},  // F5
    {.at = 0.70, .length = 0.3, .pitch = 72, .gain = 0.35},  // C5
    {.at = 1.00, .length = 1.0, .pitch = 65, .gain = 0.40},  // F4
};

// ---------------------------------------------------------------- 7: A major glass cascade

constexpr Note k7StartGlass[] = {
    {.at = 0.00, .length = 0.2, .pitch = 69, .gain = 0.40},  // A4
    {.at = 0.12, .length = 0.2, .pitch = 73, .gain = 0.40},  // C#5
    {.at = 0.24, .length = 0.2, .pitch = 76, .gain = 0.40},  // E5
    {.at = 0.36, .length = 0.2, .pitch = 81, .gain = 0.40},  // A5
    {.at = 0.60, .length = 1.5, .pitch = 85, .gain = 0.35},  // C#6
    {.at = 0.60, .length = 1.5, .pitch = 76, .gain = 0.25},  // E5
};
constexpr Note k7StartPad[] = {
    {.at = 0.30, .length = 2.0, .pitch = 45, .gain = 0.40},  // A2
    {.at = 0.30, .length = 2.0, .pitch = 57, .gain = 0.35},  // A3
    {.at = 0.35, .length = 2.0, .pitch = 64, .gain = 0.30},  // E4
    {.at = 0.40, .length = 2.0, .pitch = 73, .gain = 0.25},  // C#5
};
constexpr Note k7OffGlass[] = {
    {.at = 0.00, .length = 0.5, .pitch = 76, .gain = 0.35},  // E major: E5
    {.at = 0.00, .length = 0.5, .pitch = 68, .gain = 0.30},  //          G#4
    {.at = 0.00, .length = 0.5, .pitch = 71, .gain = 0.30},  //          B4
    {.at = 0.55, .length = 1.0, .pitch = 69, .gain = 0.35},  // A major: A4
    {.at = 0.55, .length = 1.0, .pitch = 64, .gain = 0.30},  //          E4
    {.at = 0.55, .length = 1.0, .pitch = 61, .gain = 0.30},  //          C#4
    {.at = 0.55, .length = 1.0, .pitch = 45, .gain = 0.35},  //          A2
};

// ---------------------------------------------------------------- click, critical stop, error

constexpr Note kClickTick[] = {
    {.at = 0.0, .length = 0.012, .pitch = 94, .gain = 1.0},
};
constexpr Note kCriticalStrikes[] = {
    {.at = 0.00, .length = 0.15, .pitch = 67, .gain = 0.35},  // G4
    {.at = 0.00, .length = 0.15, .pitch = 72, .gain = 0.35},  // C5
    {.at = 0.00, .length = 0.15, .pitch = 75, .gain = 0.35},  // Eb5
    {.at = 0.16, .length = 0.35, .pitch = 60, .gain = 0.40},  // C4
    {.at = 0.16, .length = 0.35, .pitch = 66, .gain = 0.35},  // F#4
    {.at = 0.16, .length = 0.35, .pitch = 72, .gain = 0.30},  // C5
};
constexpr Note kErrorChime[] = {
    {.at = 0.00, .length = 0.10, .pitch = 76, .gain = 0.45},  // E5
    {.at = 0.12, .length = 0.25, .pitch = 72, .gain = 0.45},  // C5
    {.at = 0.12, .length = 0.25, .pitch = 64, .gain = 0.30},  // E4
};

constexpr Layer kXpStart[]    = {{.instrument = &kPad,    .notes = kXpStartPad},  {.instrument = &kBell,  .notes = kXpStartBells}};
constexpr Layer kXpOff[]      = {{.instrument = &kPad,    .notes = kXpOffPad},    {.instrument = &kBell,  .notes = kXpOffBells}};
constexpr Layer kMeStart[]    = {{.instrument = &kEPiano, .notes = kMeStartKeys}};
constexpr Layer kMeOff[]      = {{.instrument = &kEPiano, .notes = kMeOffKeys}};
constexpr Layer k98Start[]    = {{.instrument = &kPad,    .notes = k98StartPad},  {.instrument = &kBell,  .notes = k98StartBells}};
constexpr Layer k98Off[]      = {{.instrument = &kPad,    .notes = k98OffPad},    {.instrument = &kBell,  .notes = k98OffBells}};
constexpr Layer k7Start[]     = {{.instrument = &kGlass,  .notes = k7StartGlass}, {.instrument = &kPad,   .notes = k7StartPad}};
constexpr Layer k7Off[]       = {{.instrument = &kGlass,  .notes = k7OffGlass}};
constexpr Layer kClick[]      = {{.instrument = &kTick,   .notes = kClickTick}};
constexpr Layer kCritical[]   = {{.instrument = &kAlarm,  .notes = kCriticalStrikes}};
constexpr Layer kError[]      = {{.instrument = &kChime,  .notes = kErrorChime}};

struct SoundRecipe {
    const char* name;
    double seconds;
    std::span<const Layer> layers;
};

constexpr std::array<SoundRecipe, 11> kEditionSounds = {{
    {.name = "snd_JXPstart",    .seconds = 3.6,  .layers = kXpStart},
    {.name = "snd_JXPturnoff",  .seconds = 2.3,  .layers = kXpOff},
    {.name = "snd_JMEstart",    .seconds = 3.0,  .layers = kMeStart},
    {.name = "snd_JMEturnoff",  .seconds = 2.2,  .layers = kMeOff},
    {.name = "snd_J98start",    .seconds = 3.5,  .layers = k98Start},
    {.name = "snd_J98turnoff",  .seconds = 2.5,  .layers = k98Off},
    {.name = "snd_J7start",     .seconds = 3.0,  .layers = k7Start},
    {.name = "snd_J7turnoff",   .seconds = 2.0,  .layers = k7Off},
    {.name = "snd_JXPclick",    .seconds = 0.03, .layers = kClick},
    {.name = "snd_JXPcritical", .seconds = 0.8,  .layers = kCritical},
    {.name = "snd_JXPerror",    .seconds = 0.6,  .layers = kError},
}};
// clang-format on

constexpr double kPeak = 0.7;  // of full scale: loud enough, never clipped

}  // namespace

void register_edition_sounds(Audio& audio) {
    // Synthesised when first played: most runs play few of them, the headless
    // ones none.
    for (const SoundRecipe& r : kEditionSounds)
        audio.add(r.name, [recipe = &r] { return synth::Synth{}.render(recipe->layers, recipe->seconds, kPeak); });
}

}  // namespace rd
