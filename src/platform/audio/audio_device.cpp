/*
 * Connects a render function to SDL's default output. The constructor opens the device paused,
 * with this object as the callback's user data. start() lets it run, after which SDL calls fill()
 * on its own thread to have each buffer rendered.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>

#include "platform/core/pinned.h"
#include "platform/core/trace.h"

namespace brambleroo {
namespace {

class SdlAudioDevice : public AudioDevice, Pinned {
public:
    SdlAudioDevice() {
        const SDL_AudioSpec format{.freq = sampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = 2,
                                   .samples = bufferLength,
                                   .callback = fill,
                                   .userdata = this};
        // With no change allowed, SDL converts to whatever the hardware wants.
        if (initialised_) id_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    }

    ~SdlAudioDevice() override {
        // Closing also ends the callbacks, so render_ is not destroyed while fill() is using it.
        if (isOpen()) SDL_CloseAudioDevice(id_);
        if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return id_ != 0; }

    void start(Render render) override {
        // Set before the device is unpaused, since fill() calls render_ without checking that it
        // holds anything.
        render_ = std::move(render);
        SDL_PauseAudioDevice(id_, SDL_FALSE);
    }

private:
    static void fill(void* device, Uint8* bytes, int) {
        // The byte count can be ignored: the fixed format gives 512 frames of 8 bytes, 4096 in
        // each call.
        const std::span<Sample, bufferLength> buffer(reinterpret_cast<Sample*>(bytes), bufferLength);
        static_cast<SdlAudioDevice*>(device)->render_(buffer);
    }

    bool initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_AudioDeviceID id_ = 0;
    Render render_;
};

}  // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    auto device = std::make_unique<SdlAudioDevice>();
    if (device->isOpen()) return device;
    trace("No audio device: playing silently.");
    return nullptr;
}

}  // namespace brambleroo
