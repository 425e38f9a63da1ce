#include "app/sdl_audio.h"

#include <SDL.h>
#include <memory>

namespace rd {

SdlAudioSink::SdlAudioSink() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlAudioSink::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our 22050 Hz mono to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

SdlAudioSink::~SdlAudioSink() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioSink::play(const Sound& s, int priority) {
    if (device_ == 0) return;
    // Copied before taking the lock, so the audio thread waits as little as possible.
    auto samples = std::make_shared<const std::vector<int16_t>>(s.samples);
    SDL_LockAudioDevice(device_);
    mixer_.play(std::move(samples), priority);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioSink::fill(void* self, uint8_t* stream, int bytes) {
    static_cast<SdlAudioSink*>(self)->mixer_.mix(reinterpret_cast<int16_t*>(stream), bytes / 2);
}

}  // namespace rd
