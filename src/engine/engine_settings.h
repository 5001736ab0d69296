#pragma once

#include <cstddef>

namespace brambleroo {

enum class Orientation { landscape, portrait };

// Apple devices report their resolution upright however they are held; the others report it as held.
enum class DeviceFamily { apple, android };

// The defaults are the game's.
struct EngineSettings {
    bool deployDebuggerFlag = false;
    int numRefreshesPerFrame = 10;
    int refreshFrequency = 20;
    std::size_t maxAssets = 2000;
    bool addBadUrlListener = true;  // whether a file that fails is traced as well as fatal
    Orientation landscapeOrPortrait = Orientation::landscape;
    DeviceFamily appleOrAndroid = DeviceFamily::apple;
    bool ignoreDisplaySize = false;
};

}  // namespace brambleroo
