#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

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
};

struct Motion {
    int frames = 1;
    bool loops = false;
    std::string sheet;  // the sprite sheet baked from it, if any
    std::vector<Track> tracks;

    // Smooth curves never overshoot their keys, so a foot keyed on the ground stays on it.
    double valueOf(const Track& track, double frame) const;
};

using Motions = std::map<std::string, Motion>;

}  // namespace bake
