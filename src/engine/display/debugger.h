#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/display/text_box.h"
#include "engine/process_list.h"

namespace brambleroo {

class Vandrix;

// The debug overlay: memory, processes, assets, frame rate and loading, beside a wheel that turns a step
// every frame so that a stutter can be seen.
class Vx_debugger : public Node, private Process {
public:
    Vx_debugger(Node& root, Vandrix& vx);

    // Shows any text on the last line.
    void setText(std::string_view input) { lines_[messageLine].setText(input); }

private:
    enum Line { memoryLine, processLine, assetLine, frameRateLine, messageLine, lineCount };

    void idle() override;
    void showFigures();

    Vandrix& vx_;
    std::array<Vx_textBox, lineCount> lines_;
    Node frameRateConfirmation_{*this};
    Bitmap wheel_{frameRateConfirmation_};
    Handle wheelLoad_;
    int cycle_ = 0;
    std::int64_t FPS_lastTimePolled_;
};

}  // namespace brambleroo
