#include "sounds/studio/mp3.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kilobitsPerChannel = 64;  // any less, and the gapless header no longer fits in a frame
constexpr int nearBestQuality = 2;
constexpr std::size_t encoderSlack = 16384;  // bytes

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result) {
    if (result < 0) throw std::runtime_error("the MP3 encoder failed with code " + std::to_string(result));
    return result;
}

Encoder newEncoder(int channels) {
    Encoder encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_num_channels(encoder.get(), channels);
    lame_set_brate(encoder.get(), kilobitsPerChannel * channels);
    lame_set_quality(encoder.get(), nearBestQuality);
    // LAME turns the input down by 5% at these rates, which would undo the mastering.
    lame_set_scale(encoder.get(), 1 / 0.95F);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

}  // namespace

std::vector<unsigned char> encodeMp3(const Audio& audio, int channels) {
    const Encoder encoder = newEncoder(channels);
    std::vector<unsigned char> bytes(audio.frames() + encoderSlack);
    const int room = static_cast<int>(bytes.size());
    int size = checked(lame_encode_buffer_ieee_float(encoder.get(), audio.left.data(), audio.right.data(),
                                                     static_cast<int>(audio.frames()), bytes.data(), room));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, room - size));
    bytes.resize(size);
    // The encoder left the first frame blank for the header, which only now knows the length.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return bytes;
}

}  // namespace bake
