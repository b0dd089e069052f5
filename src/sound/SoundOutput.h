#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// Where the sound worker's sounds are heard. Made and used on the worker's own thread.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts playing a complete WAV file image and returns at once; a sound still playing
    // is cut off. A sound that cannot be played is dropped without a word.
    virtual void play(const std::vector<uint8_t>& wavImage) = 0;
};

// The system's audio through SDL2; silent where there is no audio device.
std::unique_ptr<SoundOutput> makeSdlSoundOutput();
