#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

constexpr int stageRate = 30;  // the frames that the game shows in a second

enum class Channel { x, y, rotate, skew, scale, scaleX, scaleY, squash, opacity };

struct Key {
    double frame = 0;
    double value = 0;
};

// How one channel of one part changes over the frames of a motion.
struct Track {
    enum class Curve { smooth, linear, step, wave };
    struct Wave {
        double middle = 0;
        double amplitude = 0;
        double period = 0;
        double peakFrame = 0;
    };

    std::string part;
    Channel channel = Channel::x;
    Curve curve = Curve::smooth;
    std::vector<Key> keys;  // in rising order; none for a wave
    Wave wave;
    int lap = 0;       // the frames after which the keys repeat; 0 if they do not
    double delay = 0;  // in frames

    // Smooth curves never overshoot their keys, so a foot keyed on the ground stays on it.
    double valueAt(double frame) const;
};

struct Motion {
    int frames = 1;
    bool loops = false;
    std::string sheet;  // the sprite sheet baked from it, if any
    int sheetRate = stageRate;
    std::vector<Track> tracks;

    // For each frame of the sheet, the frame of the motion that it shows. A sheet that is played faster than
    // the stage has frames skipped; those are doubles here, so that what is seen moves evenly.
    std::vector<int> sheetFrames() const;
};

using Motions = std::map<std::string, Motion>;

}  // namespace bake
