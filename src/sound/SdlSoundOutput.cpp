#include <SDL.h>

#include <climits>

#include "sound/SoundOutput.h"

namespace {

bool initAudio() {
    // The program ends on SIGTERM and SIGINT itself; SDL's own handlers would only post a quit
    // event nobody reads, and the program would ignore a log-out.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

class SdlSoundOutput final : public SoundOutput {
public:
    SdlSoundOutput() : ready_(initAudio()) {}
    ~SdlSoundOutput() override {
        if (device_ != 0) SDL_CloseAudioDevice(device_);
        if (ready_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        // SDL keeps its error text per thread; this worker thread ends now.
        SDL_TLSCleanup();
    }
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    void play(const std::vector<uint8_t>& wavImage) override {
        if (!ready_ || wavImage.empty() || wavImage.size() > INT_MAX) return;
        SDL_RWops* memory = SDL_RWFromConstMem(wavImage.data(), static_cast<int>(wavImage.size()));
        if (!memory) return;
        SDL_AudioSpec audio{};
        Uint8* samples = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV_RW(memory, 1, &audio, &samples, &length)) return;
        if (openFor(audio)) {
            SDL_ClearQueuedAudio(device_);
            SDL_QueueAudio(device_, samples, length);
            SDL_PauseAudioDevice(device_, 0);
        }
        SDL_FreeWAV(samples);
    }

private:
    // A device in the sound's own format, so the samples are queued as they are.
    bool openFor(const SDL_AudioSpec& audio) {
        if (device_ != 0 && audio.freq == open_.freq && audio.format == open_.format &&
            audio.channels == open_.channels)
            return true;
        if (device_ != 0) SDL_CloseAudioDevice(device_);
        SDL_AudioSpec wanted = audio;
        wanted.samples = 1024;
        wanted.callback = nullptr;
        wanted.userdata = nullptr;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        open_ = audio;
        return device_ != 0;
    }

    bool ready_;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec open_{};
};

}  // namespace

std::unique_ptr<SoundOutput> makeSdlSoundOutput() { return std::make_unique<SdlSoundOutput>(); }
