/*
 * Mixes notes into 16-bit samples. The constructor fills one sine table, which every voice then
 * reads through a 32-bit phase counter whose overflow is the wave's next turn. render() has
 * add_note() sum each note into a shared float buffer, fades the buffer's tail, and only then
 * looks for the loudest sample to set the scale, so a note's gain counts only against the other
 * notes of the same sound.
 */
#include "assets/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/services.h"

namespace rd::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kPhaseUnits = 4294967296.0;  // one turn of a 32-bit phase

// Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880 Hz.
double frequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// A quarter of the sample rate gives 2^30, four samples to a turn. The frequency must stay below
// the sample rate, or the result no longer fits 32 bits.
uint32_t phase_step(double hz) { return static_cast<uint32_t>(hz / kSampleRate * kPhaseUnits); }

// The factor that makes a level fall to 1/e in `seconds` (1 holds it).
double falloff(double seconds) { return seconds > 0 ? std::exp(-1.0 / (seconds * kSampleRate)) : 1.0; }

}  // namespace

Synth::Synth() {
    for (size_t i = 0; i < sine_.size(); ++i)
        sine_[i] = static_cast<float>(std::sin(kTwoPi * static_cast<double>(i) / static_cast<double>(sine_.size())));
}

void Synth::add_note(std::vector<float>& mix, const Instrument& in, const Note& n) const {
    const long start = std::lround(n.at * kSampleRate);
    const long held = std::lround(n.length * kSampleRate);
    const long release = std::max(1L, std::lround(in.release * kSampleRate));
    const long attack = std::max(1L, std::lround(in.attack * kSampleRate));
    const long total = held + release;
    const long end = std::min(static_cast<long>(mix.size()), start + total);
    // A note that starts before the sound is dropped whole, while one that runs past the end is
    // cut there.
    if (start < 0 || start >= end) return;

    const double hz = frequency(n.pitch);
    const uint32_t step = phase_step(hz);
    const uint32_t step2 = phase_step(hz * std::pow(2.0, in.detune_cents / 1200.0));
    const uint32_t mod_step = phase_step(hz * in.mod_ratio);
    const bool chorus = in.detune_cents != 0;
    // Two voices at half gain add up to no more than one at full gain.
    const float voice_gain = static_cast<float>(chorus ? n.gain * 0.5 : n.gain);
    const float level_fall = static_cast<float>(falloff(in.decay));
    const float depth_fall = static_cast<float>(falloff(in.mod_decay));

    uint32_t phase = 0, phase2 = 0, mod_phase = 0;
    float level = 1.0f;
    float depth = static_cast<float>(in.mod_index * kPhaseUnits / kTwoPi);  // in phase units
    for (long i = 0; start + i < end; ++i) {
        float envelope = level;
        // Attack and release are separate factors, so a note shorter than its attack fades from
        // the level it had reached.
        if (i < attack) envelope *= static_cast<float>(i) / static_cast<float>(attack);
        if (i >= held) envelope *= static_cast<float>(total - i) / static_cast<float>(release);
        // The offset is negative for half of the modulator's turn. Going through a signed 64-bit
        // integer makes it wrap to a step backwards; a negative float cast straight to unsigned is
        // undefined.
        const auto offset = static_cast<uint32_t>(static_cast<int64_t>(depth * sine(mod_phase)));
        float v = sine(phase + offset);
        if (chorus) v += sine(phase2 + offset);
        mix[static_cast<size_t>(start + i)] += voice_gain * envelope * v;
        phase += step;
        phase2 += step2;
        mod_phase += mod_step;
        level *= level_fall;
        depth *= depth_fall;
    }
}

std::vector<int16_t> Synth::render(std::span<const Layer> layers, double seconds, double peak) const {
    std::vector<float> mix(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f);
    for (const Layer& layer : layers)
        for (const Note& n : layer.notes) add_note(mix, *layer.instrument, n);

    // Notes still sounding at the end fade out instead of stopping with a click.
    const size_t fade = std::min(mix.size(), static_cast<size_t>(kSampleRate / 50));
    // Runs backwards from the last sample, which is multiplied by 0, over at most a fiftieth of a
    // second.
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);

    float loudest = 0;
    for (float v : mix) loudest = std::max(loudest, std::abs(v));
    // Silence keeps a scale of 0 instead of dividing by zero. A peak above 1 would exceed the
    // 16-bit range.
    const float scale = loudest > 0 ? static_cast<float>(peak * 32767.0) / loudest : 0.0f;
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<int16_t>(std::lround(mix[i] * scale));
    return out;
}

}  // namespace rd::synth
