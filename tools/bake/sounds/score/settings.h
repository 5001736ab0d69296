#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sounds/score/statement.h"

namespace bake {

// What a set of settings describes: a whole sound, or one of the three kinds of instrument.
enum class Subject { sound, player, throat, rustle };

// Values spread evenly over a gesture and joined by straight lines.
struct Curve {
    std::vector<double> points;

    // `progress` runs from 0 at the gesture's start to 1 at its end.
    double at(double progress) const;
    bool operator==(const Curve&) const = default;
};

// The `key=value` pairs of one subject. A key that no statement set has its usual value.
class Settings {
public:
    explicit Settings(Subject subject);

    // Takes over the statement's pairs; throws ScoreError at an unknown key or a value out of range.
    void apply(const Statement& statement);

    Subject subject() const { return subject_; }
    const Curve& curve(const std::string& key) const { return values_.at(key); }
    double number(const std::string& key) const { return curve(key).points.front(); }
    int whole(const std::string& key) const { return static_cast<int>(number(key)); }

    bool operator==(const Settings&) const = default;

private:
    Subject subject_;
    std::map<std::string, Curve> values_;
};

}  // namespace bake
