/*
 * Shows the engine's figures as lines of text beside a turning wheel. The constructor stacks the
 * lines, asks for the wheel's picture and registers the overlay as a process. From then on `idle`
 * turns the wheel in every frame and refreshes the figures at intervals through `showFigures`.
 */
#include "engine/display/debugger.h"

#include <algorithm>
#include <cmath>

#include "engine/vandrix.h"
#include "platform/core/memory.h"
#include "protocol/text.h"

namespace brambleroo {
namespace {

constexpr int lineWidth = 500;
constexpr int framesPerUpdate = 20;

// With two decimals, 12.3456 becomes 1234.56, then 1235, then 12.35.
std::string rounded(double number, int decimals) {
    const double shift = std::pow(10, decimals);
    return protocol::numberText(std::round(number * shift) / shift);
}

}  // namespace

Vx_debugger::Vx_debugger(Node& root, Vandrix& vx)
    : Node(root),
      vx_(vx),
      lines_(makeArray<lineCount>(
          [&](std::size_t) { return Vx_textBox(*this, vx.font("VxDebugFont"), lineWidth); })),
      FPS_lastTimePolled_(vx.platform.now()) {
    takesPointer = false;
    for (std::size_t line = 1; line < lineCount; ++line) lines_[line].y = lines_[line - 1].bounds().bottom();
    wheelLoad_ =
        vx.platform.files.picture("embedded/VisualFrameRateConfirmation.png", [this](PicturePtr picture) {
            wheel_.picture = std::move(picture);
            wheel_.center();
            // Uses the position that centring gave the wheel. If that is -30, -30, the node goes
            // to 530, 30, and the wheel's left edge meets the end of the text lines at 500.
            frameRateConfirmation_.moveTo({lineWidth - wheel_.x, -wheel_.y});
        });
    vx.addProcess(*this);
}

void Vx_debugger::idle() {
    // The first update comes on the 21st call. The increment below follows the reset, so later
    // ones are 20 calls apart, as the frame rate figure assumes.
    if (cycle_ == framesPerUpdate) {
        cycle_ = 0;
        showFigures();
        parent()->addChild(*this);
    }
    // Replaces whatever `setText` put on the line while a load runs; afterwards the last text
    // stays.
    if (vx_.loader.loading())
        setText("Loading: " + protocol::numberText(100 * vx_.loader.loadingProgress()) + "%");
    frameRateConfirmation_.rotation += 360.0 / frameRate;
    ++cycle_;
}

void Vx_debugger::showFigures() {
    const std::int64_t now = vx_.platform.now();
    // At least 1, so that the division below holds even if the clock has not moved.
    const auto milliseconds = static_cast<double>(std::max<std::int64_t>(now - FPS_lastTimePolled_, 1));
    FPS_lastTimePolled_ = now;

    lines_[memoryLine].setText("MemUsage: " + rounded(privateMebibytes(), 3));
    lines_[processLine].setText("Processes: " + std::to_string(vx_.numProcesses()));
    lines_[assetLine].setText("Assets Loaded: " + std::to_string(vx_.loader.numLoadedItems()) + " of " +
                              std::to_string(vx_.catalogue.nAss()));
    // 20 frames in 400 ms give 50.
    lines_[frameRateLine].setText("FPS: " + rounded(framesPerUpdate * 1000 / milliseconds, 2));
}

}  // namespace brambleroo
