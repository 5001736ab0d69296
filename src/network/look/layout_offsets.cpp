/*
 * Turns the reported screen size into the stage's overhang along one axis, chosen by orientation,
 * and leaves the other offset at 0.
 */
#include "network/look/layout_offsets.h"

#include <algorithm>

#include "network/look/theme.h"
#include "platform/display/stage.h"

namespace brambleroo::look {

LayoutOffsets LayoutOffsets::of(const ArcadeOptions& options, Size screen) {
    const double pibbitScale = std::min(screen.width, screen.height) / canvasWidth;
    // Half the surplus, as the stage is centred: 768 by 1536 gives scale 0.5, so the height counts
    // as 3072 units.
    const auto overhang = [&](double pixels, double stage) { return -(pixels / pibbitScale - stage) / 2; };
    if (!options.landscape()) return {.offsetY = overhang(screen.height, stageSize.height)};
    // An "apple" device reports its screen upright, however it is held.
    const double across = options.operatingSystem == "apple" ? screen.height : screen.width;
    return {.offsetX = overhang(across, stageSize.width)};
}

}  // namespace brambleroo::look
