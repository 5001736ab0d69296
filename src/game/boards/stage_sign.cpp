/*
 * Takes a sign through a chain in which the end of each step starts the next: slide in, hold,
 * slide out, hide. `open` dresses the sign and starts the chain. The cues come at the end of the
 * slide in and after the sign is hidden. One tween and one timer carry all the steps, so `cancel`
 * has to stop both to break the chain wherever it stands.
 */
#include "game/boards/stage_sign.h"

#include <algorithm>

namespace brambleroo {
namespace {

constexpr double aboveScreen = -1201;
constexpr Motion stageSignTweenIn{Property::y, aboveScreen, 0, 0.75};
constexpr Motion stageSignTweenOut{Property::y, 0, aboveScreen, 0.75};
constexpr std::chrono::milliseconds hold{2000};

constexpr std::array boards{"mnSign0", "mnSign1", "mnSign2", "mnSign3"};
constexpr int messageCount = 7;  // the last serves every later stage
constexpr Label::Style numberStyle{"gpStageFont", 500, 1};

std::string messageOf(int stage) {
    // Stage 3 gives "gpStageMessage3", while stage 9 gives min(9, 7) = 7 and so "gpStageMessage7".
    return "gpStageMessage" + std::to_string(std::min(stage, messageCount));
}

}  // namespace

StageSign::StageSign(Node& parent, AppRoot& root, Cues cues)
    : root_(root),
      cues_(std::move(cues)),
      stageSign_(parent, root.vx, boards.front(), {boardX, aboveScreen}),
      stageNumberText_(stageSign_, root.vx, numberStyle, {570, 155}),
      stageStageText_(stageSign_, root.vx, "mnStage", {65, 190}),
      stageGraphic_(stageSign_, root.vx, messageOf(1), {60, 390}),
      slide_(root.platform.timeline, stageSign_, stageSignTweenIn),
      stageSignTimer_(root.platform.timeline, hold) {
    stageSign_.name = "stageSign";
    stageSign_.visible = false;
}

void StageSign::open(int stage) {
    stageSign_.visible = true;
    stageSign_.relink(root_.platform.random.among(boards));
    stageNumberText_.setText(std::to_string(stage));
    stageGraphic_.relink(messageOf(stage));
    tweenStageSignIn();
    root_.sound.playEffect(stage == 1 ? "StageSignSoundInitial" : "StageSignSound");
}

void StageSign::cancel() {
    slide_.stop();
    stageSignTimer_.stop();
    stageSign_.visible = false;
}

void StageSign::tweenStageSignIn() {
    slide_.start(stageSignTweenIn, [this] { stageSignTimerStart(); });
}

void StageSign::stageSignTimerStart() {
    // The hold is started before the cue runs, so a cue that calls `cancel` stops this timer as
    // well.
    stageSignTimer_.start([this] { tweenStageSignOut(); });
    cues_.whenIn();
}

void StageSign::tweenStageSignOut() {
    slide_.start(stageSignTweenOut, [this] {
        stageSign_.visible = false;
        cues_.whenOut();
    });
}

}  // namespace brambleroo
