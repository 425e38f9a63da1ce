// A small FM synthesiser for the game's sounds: notes of sine voices, each with
// an attack, an exponential decay, a release, an optional FM modulator whose
// depth fades (bells and electric pianos get brighter at the strike), and an
// optional second voice tuned a few cents sharp (a soft chorus).
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace rd::synth {

struct Instrument {
    double attack = 0.005;      // seconds to full level
    double decay = 0;           // seconds for the level to fall to 1/e; 0 holds it
    double release = 0.05;      // seconds of fade at the note's end
    double mod_ratio = 1;       // modulator frequency over the note's
    double mod_index = 0;       // FM depth in radians at the strike; 0 a pure sine
    double mod_decay = 0;       // seconds for the depth to fall to 1/e; 0 holds it
    double detune_cents = 0;    // a second voice this much sharp; 0 none
};

struct Note {
    double at;       // seconds from the sound's start
    double length;   // seconds until the release begins
    double pitch;    // MIDI note number (69 = A 440 Hz)
    double gain;     // relative loudness
};

struct Layer {
    const Instrument* instrument;
    std::span<const Note> notes;
};

class Synth {
public:
    Synth();
    // Renders `seconds` of sound at the game's sample rate, scaled so its
    // loudest sample lies at `peak` of full scale.
    std::vector<int16_t> render(std::span<const Layer> layers, double seconds, double peak) const;

private:
    void add_note(std::vector<float>& mix, const Instrument& in, const Note& n) const;
    float sine(uint32_t phase) const { return sine_[phase >> kPhaseShift]; }

    static constexpr int kTableBits = 12;
    static constexpr int kPhaseShift = 32 - kTableBits;
    std::array<float, size_t{1} << kTableBits> sine_{};
};

}  // namespace rd::synth
