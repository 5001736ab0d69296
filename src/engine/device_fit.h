#pragma once

#include "engine/engine_settings.h"
#include "platform/core/geometry.h"

namespace brambleroo {

// Art is held in memory at the size of its files, on every device.
inline constexpr double targetDeviceAssetScaler = 1;

// Files are made at 0.3 of their size on the stage, so every engine bitmap shows at this scale.
inline constexpr double containerScaler = (1 / targetDeviceAssetScaler) * (1 / 0.3);

// How far the screen reaches past each side of the stage (in portrait: past its top), in stage units.
double sideMargin(const EngineSettings& settings, Size resolution);

}  // namespace brambleroo
