#pragma once

#include <filesystem>
#include <vector>

#include "pictures/motion.h"
#include "pictures/sheet.h"

// The two ways to get a sheet's frames from a drawing. Both trim as its data-trim says.
namespace bake {

// The drawing posed at each frame of the motion.
std::vector<Sprite> motionFrames(const std::filesystem::path& file, const Motion& motion,
                                 const Renderer& renderer);

// One frame for each element with a data-frame; what is outside those elements shows in all of them.
std::vector<Sprite> listedFrames(const std::filesystem::path& file, const Renderer& renderer);

}  // namespace bake
