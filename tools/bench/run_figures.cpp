#include <SDL.h>

#include "bench/allocations.h"
#include "bench/groups.h"
#include "bench/timing.h"
#include "game/menus_visit.h"
#include "playtest/bot.h"
#include "protocol/environment.h"

namespace brambleroo::bench {
namespace {

constexpr int busyStage = 10;
constexpr WindowSize windowSize{1280, 720};

// The bot at the start of the busy stage.
struct LateRun {
    LateRun() {
        driver.settle();
        driver.tap("menuRun");
        if (!Bot(driver).playUntil(busyStage)) throw std::runtime_error("the bot died on its way");
    }

    const Gameplay& gameplay() const { return driver.app.menus.visit()->gameplay; }

    // `frame` must run one frame.
    void playStage(auto frame) {
        Bot bot(driver);
        while (gameplay().run.stageCount == busyStage) {
            bot.react();
            frame();
            if (!gameplay().underWay()) throw std::runtime_error("the bot died in the busy stage");
        }
    }

    Driver driver{{.screenShape = windowSize.shape(),
                   .seed = 1,
                   .settings = {.serverAddress = "", .contentFolder = protocol::findContentFolder()}}};
};

// What a frame may allocate for: starting a sound, changing the character's animation, placing an obstacle.
struct Excuses {
    Excuses(const Gameplay& gameplay, int soundCount)
        : soundCount(soundCount), animation(gameplay.puppet.gameplayCharacter.animSource()) {
        for (const ObstacleContainer& slot : gameplay.world.obstacles.obstacleList) obstacleXs += slot.x;
    }

    bool aroseSince(const Excuses& before) const {
        return soundCount != before.soundCount || animation != before.animation ||
               obstacleXs > before.obstacleXs;
    }

    int soundCount;
    AnimSourcePtr animation;
    double obstacleXs = 0;  // their sum grows only when one is placed
};

// The whole of the platform's frame, with its tweens and its sound. The game is offline: the arcade
// client's knock at its server every 3 s allocates, but is no part of the run.
void measureLogic(Report& report) {
    LateRun lateRun;
    int soundCount = 0;
    const Handle listener = lateRun.driver.app.root.sound.started.connect([&](auto) { ++soundCount; });
    std::vector<double> times;
    std::int64_t allocations = 0;
    lateRun.playStage([&] {
        const Excuses before(lateRun.gameplay(), soundCount);
        double seconds = 0;
        const auto made =
            allocationsMadeBy([&] { seconds = secondsTakenBy([&] { lateRun.driver.platform.runFrame(); }); });
        if (Excuses(lateRun.gameplay(), soundCount).aroseSince(before)) return;
        times.push_back(seconds * 1000);
        allocations += made;
    });
    report.note("plain frames in stage 10", static_cast<double>(times.size()), "");
    report.note("a frame's logic, median", median(times), "ms");
    report.atMost("a frame's logic, 99th percentile", percentile(times, 0.99), "ms", 0.1);
    report.atMost("allocations in those frames", static_cast<double>(allocations), "", 0);
}

// What any game of three layers has to pay, with nothing of ours in it.
class BareLayers {
public:
    explicit BareLayers(SDL_Renderer* renderer) : renderer_(renderer) {
        const std::vector<Uint32> pixels(side * side, 0x80406020);
        SDL_UpdateTexture(texture_.get(), nullptr, pixels.data(), side * sizeof(Uint32));
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }

    void show() {
        SDL_RenderClear(renderer_);
        for (int layer = 0; layer < 3; ++layer) SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

private:
    static constexpr int side = 600;  // about that of a scenery piece

    SDL_Renderer* renderer_;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_{
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side),
        SDL_DestroyTexture};
};

// Reading a pixel back makes the driver finish what it would otherwise put off.
double millisecondsToDraw(SDL_Renderer* renderer, auto draw) {
    return 1000 * secondsTakenBy([&] {
               draw();
               const SDL_Rect corner{0, 0, 1, 1};
               Uint32 pixel = 0;
               SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
           });
}

// The two take turns, so that both meet the same load on the machine.
void measureDrawing(Report& report) {
    LateRun lateRun;
    Window window("bench", windowSize, Window::Mode::offscreen);
    BareLayers bareLayers(window.renderer());
    std::vector<double> game;
    std::vector<double> bare;
    lateRun.playStage([&] {
        lateRun.driver.frames(1);
        game.push_back(
            millisecondsToDraw(window.renderer(), [&] { window.show(lateRun.driver.platform.stage); }));
        bare.push_back(millisecondsToDraw(window.renderer(), [&] { bareLayers.show(); }));
    });
    report.note("drawing three bare layers at 1280 x 720", median(bare), "ms");
    report.note("drawing a frame of stage 10", median(game), "ms");
    report.atMost("the frame against the bare layers", median(game) / median(bare), "times", 1.5);
}

}  // namespace

void measureRun(Report& report) {
    measureLogic(report);
    measureDrawing(report);
}

}  // namespace brambleroo::bench
