#pragma once

#include <filesystem>
#include <string>

#include "platform/platform.h"

namespace brambleroo {

inline const std::filesystem::path contentFolder = BRAMBLEROO_SOURCE_DIR "/content";

// A platform on the real content. With no data folder its stores live in memory; with no server it is
// offline.
inline PlatformSetup gameSetup(std::filesystem::path dataFolder = {}, std::string serverAddress = "") {
    return {.settings = {.serverAddress = std::move(serverAddress),
                         .dataFolder = std::move(dataFolder),
                         .contentFolder = contentFolder}};
}

}  // namespace brambleroo
