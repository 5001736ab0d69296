/*
 * Checks the audio mixer by its samples, then sound without a device, MP3 decoding and the
 * system's own device. In the mixing tests a fake device passes the mixer's render callback to the
 * fixture, which pulls buffers through it and gathers the left side in `mix`. Game frames and
 * played samples thus advance separately, so a test can let the device run on while the game
 * stands still.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "platform/audio/limiter.h"
#include "platform/audio/mp3.h"
#include "platform/audio/voice.h"
#include "platform/files/disk.h"
#include "platform/platform.h"

namespace brambleroo {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;

const std::filesystem::path fixtures = BRAMBLEROO_SOURCE_DIR "/tests/platform/fixtures";

using Wave = std::function<float(std::int64_t)>;

class WaveClip : public SoundClip {
public:
    WaveClip(std::int64_t length, Wave wave) : length_(length), wave_(std::move(wave)) {}
    std::int64_t length() const override { return length_; }
    std::unique_ptr<SampleStream> stream() const override { return std::make_unique<Stream>(wave_); }

private:
    struct Stream : SampleStream {
        explicit Stream(const Wave& wave) : wave(wave) {}
        void read(std::span<Sample> samples) override {
            for (Sample& sample : samples) sample.left = sample.right = wave(next++);
        }
        // Refers to the clip's own function, so the clip must outlive its streams. Tests that pass
        // `play` a temporary clip rely on the mixer to keep it.
        const Wave& wave;
        std::int64_t next = 0;
    };

    std::int64_t length_;
    Wave wave_;
};

SoundClipPtr level(std::int64_t length, float value) {
    return std::make_shared<WaveClip>(length, [value](std::int64_t) { return value; });
}

// The fixtures hold a quarter of a second of this.
float tone(std::int64_t sample) {
    return 0.5F * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * sample / sampleRate));
}

// A device that plays when the test tells it to, into `mix`.
struct Recorder : AudioDevice {
    explicit Recorder(Render& tap) : tap(tap) {}
    void start(Render render) override { tap = std::move(render); }
    Render& tap;
};

class Mixing : public testing::Test {
protected:
    // The device plays on while the game does nothing.
    void stall(std::int64_t samples) {
        std::array<Sample, AudioDevice::bufferLength> buffer;
        // Whole buffers are played, and the surplus counts towards the next call. With buffers of
        // 512 samples, stall(700) would play 1024, and a second stall(700), due 1400, just one
        // buffer more.
        for (due += samples; played < due;) {
            render(buffer);
            for (const Sample& sample : buffer) {
                if (played++ >= std::int64_t{Limiter::blockLength}) mix.push_back(sample.left);
            }
        }
    }
    void runFrames(int count) {
        while (count-- > 0) {
            platform.runFrame();
            stall(sampleRate / frameRate);
        }
    }
    // Music clocked by a silent track, as the game plays it.
    void loop(SoundClipPtr music) {
        tick = audio.play(level(music->length(), 0)).onComplete([this, music] { loop(music); });
        audio.play(music);
    }
    float largestStep() const {
        float largest = 0;
        for (std::size_t i = 1; i < mix.size(); ++i)
            largest = std::max(largest, std::abs(mix[i] - mix[i - 1]));
        return largest;
    }

    // Declared before `platform`, because the recorder keeps a reference to it and fills it when
    // the device is started.
    AudioDevice::Render render;
    Platform platform{{.audioDevice = std::make_unique<Recorder>(render)}};
    Audio& audio = platform.audio;
    std::vector<float> mix;  // the left side, less the limiter's delay
    std::int64_t due = 0;
    std::int64_t played = 0;
    Handle tick;
};

TEST_F(Mixing, ASoundStartedOnCompletionFollowsToTheSampleThoughFramesStall) {
    // The length is prime, so the joins fall at changing places within buffers and frames.
    loop(level(10'007, 0.5F));
    for (int round = 0; round < 40; ++round) {
        runFrames(round % 3 + 1);
        stall(sampleRate * 150 / 1000);
    }
    EXPECT_THAT(mix, Each(0.5F));  // a gap would show as 0, an overlap as more
}

TEST_F(Mixing, AfterAStallBeyondTheLeadTheMusicResumesOnceNotInABurst) {
    loop(level(sampleRate, 0.25F));
    runFrames(1);
    stall(5 * sampleRate);
    mix.clear();
    runFrames(3 * frameRate);
    // The first blockLength samples still come from the silence of the stall. After them, rounds
    // missed during the stall and played together would add up to more than 0.25.
    EXPECT_THAT(std::span(mix).subspan(Limiter::blockLength), Each(0.25F));
}

TEST_F(Mixing, LoopedMp3sJoinIntoOneUnbrokenTone) {
    loop(openMp3(*readFile(fixtures / "tone.mp3")));
    runFrames(2 * frameRate);
    // A quarter of a second holds 110 whole periods at 440 Hz, so each round starts in phase and
    // one running formula fits the whole loop.
    for (std::int64_t i = 0; i < std::ssize(mix); ++i) ASSERT_NEAR(mix[i], tone(i), 0.04) << i;
}

TEST_F(Mixing, SoundsOverlapRepeatAndOutliveTheirClipsAndChannels) {
    audio.play(std::make_shared<WaveClip>(3, [](std::int64_t i) { return 0.125F * i; }), 1, 1);
    audio.play(level(4, 1), 0.5);
    runFrames(1);
    // The first clip gives 0, 0.125, 0.25 and repeats once; the second adds 0.5 for four samples.
    // The fourth value is thus 0 + 0.5, and the repeat ends alone with 0.125 and 0.25.
    EXPECT_THAT(std::span(mix).first(7), ElementsAre(0.5, 0.625, 0.75, 0.5, 0.125, 0.25, 0));
}

TEST_F(Mixing, VolumeChangesAndStopsMakeNoClickAndAMutedStartMakesNoSound) {
    Channel channel = audio.play(level(sampleRate, 0.5F), 0);
    const Handle completion = channel.onComplete([] { ADD_FAILURE() << "a stopped sound completed"; });
    runFrames(2);
    EXPECT_THAT(mix, Each(0));
    channel.setVolume(1);
    runFrames(2);
    EXPECT_EQ(mix.back(), 0.5F);
    channel.stop();
    runFrames(1);
    EXPECT_EQ(mix.back(), 0);
    // Another second runs past the clip's end, where a completion that had survived the stop would
    // be reported.
    runFrames(frameRate);
    EXPECT_LE(largestStep(), 0.5F / Voice::rampLength);
}

TEST_F(Mixing, ALoudMixIsTurnedDownNotClippedAndRecovers) {
    audio.play(level(3 * sampleRate, 0.25F));
    for (int i = 0; i < 8; ++i) audio.play(std::make_shared<WaveClip>(sampleRate / 2, tone));
    runFrames(2 * frameRate);

    EXPECT_NEAR(std::ranges::max(mix), Limiter::ceiling, 0.001);
    // The nine sounds peak together at 0.25 + 8 * 0.5 = 4.25. One steady gain must fit the whole
    // wave, since clipping would flatten the peaks instead.
    const float gain = Limiter::ceiling / 4.25F;
    for (int i = 1000; i < sampleRate / 2; ++i) ASSERT_NEAR(mix[i], gain * (0.25 + 8 * tone(i)), 0.02) << i;
    EXPECT_EQ(mix.back(), 0.25F);
}

TEST(Silence, WithoutADeviceCompletionsComeOnTheFrameClockAndDoNotDrift) {
    Platform platform({});
    std::vector<std::int64_t> frames;
    Handle tick;
    const std::function<void()> play = [&] {
        tick = platform.audio.play(level(sampleRate / 4, 0)).onComplete([&] {
            frames.push_back(platform.timeline.frame());
            play();
        });
    };
    play();
    while (platform.timeline.frame() < frameRate) platform.runFrame();
    // A quarter of a second is 7.5 frames. Exact ends at 7.5, 15, 22.5 and 30 round up to these;
    // adding up rounded lengths would drift to 8, 16, 24 and 32.
    EXPECT_THAT(frames, ElementsAre(8, 15, 23, 30));
    EXPECT_FALSE(platform.audio.play(nullptr).playing());
}

TEST(Mp3, AnyRateIsConvertedAndDamageIsSurvived) {
    const std::string bytes = *readFile(fixtures / "tone.mp3");
    EXPECT_EQ(openMp3(bytes)->length(), sampleRate / 4);
    EXPECT_NEAR(openMp3(*readFile(fixtures / "tone_48k_stereo.mp3"))->length(), sampleRate / 4, 2);
    EXPECT_EQ(openMp3(""), nullptr);
    EXPECT_EQ(openMp3(std::string(5000, 'x')), nullptr);

    const SoundClipPtr half = openMp3(bytes.substr(0, bytes.size() / 2));
    // Filled with 1 so that the final 0 proves that `read` wrote silence past the end of the
    // damaged clip.
    std::vector<Sample> samples(sampleRate, {1, 1});
    half->stream()->read(samples);
    EXPECT_NEAR(samples[1025].right, tone(1025), 0.04);
    EXPECT_EQ(samples.back().right, 0);
}

TEST(AudioDevices, TheSystemsDeviceAsksForTheMixAndAMissingOneIsNull) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_EQ(openAudioDevice(), nullptr);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = openAudioDevice();
    ASSERT_NE(device, nullptr);
    Audio audio(std::move(device));
    const Channel channel = audio.play(level(Audio::completionLead + 2000, 0.5F));
    // Bounded, so a device that asks for nothing fails the test after at least thirty seconds
    // instead of hanging it.
    for (int tries = 0; tries < 30'000 && channel.playing(); ++tries) {
        audio.pump();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(channel.playing());
}

}  // namespace
}  // namespace brambleroo
