// Sound output through SDL: the game's sounds go to a small mixer that the audio
// device's thread reads. Without an audio device the game goes on silently.
#pragma once
#include <cstdint>
#include "app/mixer.h"
#include "platform/services.h"

namespace rd {

class SdlAudioSink : public AudioSink {
public:
    SdlAudioSink();   // opens the default output device, if there is one
    ~SdlAudioSink() override;
    SdlAudioSink(const SdlAudioSink&) = delete;
    SdlAudioSink& operator=(const SdlAudioSink&) = delete;

    bool is_open() const { return device_ != 0; }
    void play(const Sound& s, int priority) override;

private:
    static void fill(void* self, uint8_t* stream, int bytes);

    Mixer mixer_;
    uint32_t device_ = 0;
    bool subsystem_ = false;
};

}  // namespace rd
