/*
 * Presents one still picture at the game's pace and divides the processor time spent by the time
 * elapsed. Texture creation and upload come before both clocks start, so only the frames count.
 */
#include "bench/bare_loop.h"

#include <thread>
#include <vector>

#include "bench/timing.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/texture.h"

namespace brambleroo::bench {

double bareLoopCores(Window& window, int frames) {
    constexpr int width = 1280;
    constexpr int height = 720;
    SDL_Renderer* renderer = window.renderer();
    const TexturePtr picture = makeTexture(renderer, width, height, SDL_TEXTUREACCESS_STATIC);
    const std::vector<Picture::Pixel> pixels(std::size_t{width} * height, 0xFF3A6B35);
    SDL_UpdateTexture(picture.get(), nullptr, pixels.data(),
                      width * static_cast<int>(sizeof(Picture::Pixel)));
    // Without blending, the copy simply overwrites what lies beneath.
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);

    FramePacer pacer;
    const double processorStart = processorSeconds();
    const double seconds = secondsTakenBy([&] {
        for (int frame = 0; frame < frames; ++frame) {
            pacer.frameBegan(FramePacer::Clock::now());
            SDL_PumpEvents();
            SDL_RenderCopy(renderer, picture.get(), nullptr, nullptr);
            SDL_RenderPresent(renderer);
            // Sleeping until the pacer's time keeps the wait out of the processor time.
            std::this_thread::sleep_until(pacer.nextFrame());
        }
    });
    // For example, 0.5 s of processor time over 5 s gives 0.1 cores; several busy threads can push
    // it above 1.
    return (processorSeconds() - processorStart) / seconds;
}

}  // namespace brambleroo::bench
