#pragma once

#include <filesystem>

#include "pictures/motion.h"

namespace bake {

// The motions in the ".motion" file beside a drawing; none if it has no such file.
// art/README.md describes the format.
Motions motionsOf(const std::filesystem::path& drawing);

// A still pose from tracks written with ";" between them, as in "head rotate 10; tail y -4".
Motion parseStill(const std::string& tracks, const std::filesystem::path& writtenIn);

}  // namespace bake
