/*
 * Works out how much of the screen's long side is left over once the stage fills the short side.
 */
#include "engine/device_fit.h"

#include "platform/display/stage.h"

namespace brambleroo {

double sideMargin(const EngineSettings& settings, Size resolution) {
    const bool landscape = settings.landscapeOrPortrait == Orientation::landscape;
    // Only in this case is the reported width the long side; otherwise width counts as the short
    // one.
    const bool reportedAsHeld = landscape && settings.appleOrAndroid != DeviceFamily::apple;
    const double shortSide = reportedAsHeld ? resolution.height : resolution.width;
    const double longSide = reportedAsHeld ? resolution.width : resolution.height;

    const double scale = shortSide / (landscape ? stageSize.height : stageSize.width);
    if (settings.ignoreDisplaySize || scale > 1) return 0;
    // For instance, 600 pixels at scale 0.5 are 1200 units; a stage 1000 long leaves 100 at each
    // end.
    return (longSide / scale - (landscape ? stageSize.width : stageSize.height)) / 2;
}

}  // namespace brambleroo
