/*
 * Fits the fixed-height stage to a screen's proportions, then scales the part shown into a window.
 */
#include "platform/display/stage.h"

#include <algorithm>

namespace brambleroo {

Stage::Stage(Size screenShape) {
    constexpr double widest = stageSize.height * 16 / 9;
    // A 1920 by 1080 screen gives 2730.67 units, so the area starts at x = -341.33, keeping the
    // stage's middle in the centre.
    const double width =
        std::clamp(stageSize.height * screenShape.width / screenShape.height, stageSize.width, widest);
    shownArea_ = {(stageSize.width - width) / 2, 0, width, stageSize.height};
}

Matrix Stage::fitInto(Size window) const {
    const double scale = std::min(window.width / shownArea_.width, window.height / shownArea_.height);
    const Point middle = shownArea_.center();
    return {scale, 0, 0, scale, window.width / 2 - middle.x * scale, window.height / 2 - middle.y * scale};
}

}  // namespace brambleroo
