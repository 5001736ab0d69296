#pragma once

#include "platform/display/node.h"
#include "platform/display/painter.h"

namespace brambleroo {

inline constexpr Size stageSize{2048, 1536};

// The root of the display tree. Its full height always shows; a screen wider than 4:3 shows more on
// both sides, up to 16:9.
class Stage : public Node {
public:
    // `screenShape` is the window's size at start-up, in any unit.
    explicit Stage(Size screenShape);

    // The part of the plane that the screen shows, in stage units.
    const Rect& shownArea() const { return shownArea_; }

    // From the stage to a window of so many pixels: as large as fits, centred between black bars.
    Matrix fitInto(Size window) const;

    Quality quality = Quality::high;

private:
    Rect shownArea_;
};

}  // namespace brambleroo
