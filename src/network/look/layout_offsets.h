#pragma once

#include "platform/core/geometry.h"
#include "shell/arcade_client.h"

namespace brambleroo::look {

// How far the screen reaches past the stage, leftwards and upwards: both are 0 or less.
struct LayoutOffsets {
    // `screen` is in any unit, the way round that the operating system reports it.
    static LayoutOffsets of(const ArcadeOptions& options, Size screen);

    double offsetX = 0;
    double offsetY = 0;
};

}  // namespace brambleroo::look
