/*
 * Decodes MP3 data held in memory through libmpg123. openMp3() builds a clip, which measures
 * itself with a short-lived stream, and turns it down if no length comes out. Each stream() call
 * then makes a decoder with its own offset into the clip's bytes, so plays do not disturb one
 * another.
 */
#include "platform/audio/mp3.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

#include "platform/core/pinned.h"

namespace brambleroo {
namespace {

// Gives stereo at the mix's rate, whatever the file holds.
class Mp3Stream : public SampleStream, Pinned {
public:
    explicit Mp3Stream(std::string_view bytes) : bytes_(bytes) {
        mpg123_param(decoder_.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO,
                     0);
        mpg123_param(decoder_.get(), MPG123_FORCE_RATE, sampleRate, 0);
        // Clears the accepted output formats, so that the one added next is the only choice and
        // the decoded bytes match the layout of Sample.
        mpg123_format_none(decoder_.get());
        mpg123_format(decoder_.get(), sampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
        mpg123_replace_reader_handle(decoder_.get(), readBytes, seekBytes, nullptr);
        // The callbacks get this object's address back as their handle, so it must stay where it
        // is. Asking for the format makes the decoder look for a first frame now.
        readable_ = mpg123_open_handle(decoder_.get(), this) == MPG123_OK &&
                    mpg123_getformat(decoder_.get(), nullptr, nullptr, nullptr) == MPG123_OK;
    }

    // Walks every frame's header without decoding it. Not positive when the file is no MP3.
    std::int64_t measure() {
        return readable_ && mpg123_scan(decoder_.get()) == MPG123_OK ? mpg123_length(decoder_.get()) : 0;
    }

    void read(std::span<Sample> samples) override {
        std::size_t bytesRead = 0;
        // The status is not needed, because bytesRead tells how much arrived. If 100 samples (800
        // bytes) are wanted and 480 bytes come, 60 samples are kept and 40 become silence.
        mpg123_read(decoder_.get(), samples.data(), samples.size_bytes(), &bytesRead);
        std::ranges::fill(samples.subspan(bytesRead / sizeof(Sample)), Sample{});
    }

private:
    static mpg123_ssize_t readBytes(void* handle, void* target, std::size_t count) {
        auto& self = *static_cast<Mp3Stream*>(handle);
        // copy() takes no more than what is left and gives 0 at the end, which the decoder reads
        // as end of file. It would throw for an offset beyond the size, which seekBytes() never
        // sets.
        const std::size_t copied = self.bytes_.copy(static_cast<char*>(target), count, self.offset_);
        self.offset_ += copied;
        return static_cast<mpg123_ssize_t>(copied);
    }

    static off_t seekBytes(void* handle, off_t offset, int whence) {
        auto& self = *static_cast<Mp3Stream*>(handle);
        // Turns the offset into one from the start: with 1000 bytes, SEEK_END and -128 give 872. A
        // target out of range leaves offset_ as it was.
        if (whence == SEEK_CUR) offset += static_cast<off_t>(self.offset_);
        if (whence == SEEK_END) offset += std::ssize(self.bytes_);
        if (offset < 0 || offset > std::ssize(self.bytes_)) return -1;
        self.offset_ = offset;
        return offset;
    }

    std::string_view bytes_;
    std::size_t offset_ = 0;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder_{mpg123_new(nullptr, nullptr),
                                                                      mpg123_delete};
    bool readable_ = false;
};

class Mp3Clip : public SoundClip {
public:
    explicit Mp3Clip(std::string bytes) : bytes_(std::move(bytes)), length_(Mp3Stream(bytes_).measure()) {}

    std::int64_t length() const override { return length_; }
    std::unique_ptr<SampleStream> stream() const override { return std::make_unique<Mp3Stream>(bytes_); }

private:
    // Must stay declared before length_, whose initialiser reads it.
    std::string bytes_;
    std::int64_t length_;
};

}  // namespace

SoundClipPtr openMp3(std::string bytes) {
    auto clip = std::make_shared<Mp3Clip>(std::move(bytes));
    return clip->length() > 0 ? clip : nullptr;
}

}  // namespace brambleroo
