/*
 * Checks and stores the settings of a score. A table gives each key the subjects that may use it,
 * its usual value, its range and its form. A new Settings holds the usual values of its subject,
 * and each applied statement overwrites some of them, so the last one to name a key wins. All
 * values are kept as curves; a single number is a curve of one point.
 */
#include "sounds/score/settings.h"

#include <algorithm>
#include <cmath>

#include "sounds/score/harmony.h"

namespace bake {
namespace {

// Gives each subject its own bit, so that one rule can serve several: player is 2, throat 4 and
// rustle 8, which makes `gesture` 12.
constexpr unsigned bitOf(Subject subject) {
    return 1U << static_cast<unsigned>(subject);
}

constexpr unsigned sound = bitOf(Subject::sound);
constexpr unsigned player = bitOf(Subject::player);
constexpr unsigned throat = bitOf(Subject::throat);
constexpr unsigned rustle = bitOf(Subject::rustle);
constexpr unsigned gesture = throat | rustle;

enum class Form { number, list, note };

// `usual` goes in unchecked, while `least` and `most` bound only what a statement writes. The note
// form never reads those two, hence their zeros.
struct Rule {
    std::string_view key;
    unsigned subjects;
    double usual;
    double least;
    double most;
    Form form = Form::number;
};

// art/sound/README.md says what each one means.
constexpr Rule rules[] = {
    {"tempo", sound, 128, 30, 400},
    {"meter", sound, 4, 2, 12},
    {"bars", sound, 0, 0, 200},
    {"ring", sound, 0, 0, 5},
    {"channels", sound, 1, 1, 2},
    {"loudness", sound, -20, -40, -10},

    {"level", player | gesture, 0, -40, 12},
    {"pan", player | gesture, 0, -1, 1},

    {"bank", player, 0, 0, 128},
    {"program", player, 0, 0, 127},
    {"low", player, 60, 0, 0, Form::note},
    {"tune", player, 0, -100, 100},
    {"early", player, 0, 0, 0.2},
    {"hold", player, 0.9, 0.1, 16},
    {"strum", player, 0, 0, 0.2},
    {"room", player, 0.3, 0, 1},

    {"at", gesture, 0, 0, 60, Form::list},
    {"length", gesture, 0.2, 0.01, 10},
    {"shape", gesture, 1, 0, 1, Form::list},
    {"rate", gesture, 6, 0, 400, Form::list},
    {"flutter", gesture, 0, 0, 1, Form::list},

    {"pitch", throat, 69, 0, 0, Form::note},
    {"bend", throat, 0, -36, 36, Form::list},
    {"vibrato", throat, 0, 0, 12, Form::list},
    {"jitter", throat, 0, 0, 6},
    {"mouth", throat, 800, 100, 8000, Form::list},
    {"nose", throat, 2000, 100, 12000, Form::list},
    {"tilt", throat, -6, -40, 0},
    {"breath", throat, 0, 0, 1, Form::list},
    {"growl", throat, 0, 0, 1, Form::list},

    {"band", rustle, 2000, 40, 14000, Form::list},
    {"focus", rustle, 1, 0.3, 60},
    {"crackle", rustle, 0, 0, 5000},
};

// A key of another subject fails just like an unknown one: `tempo` is in the table, but its bit 1
// shares nothing with a throat's 4.
const Rule& findRule(Subject subject, const Statement& statement, const std::string& key) {
    const auto rule = std::ranges::find(rules, key, &Rule::key);
    if (rule == std::end(rules) || !(rule->subjects & bitOf(subject))) {
        throw ScoreError(statement, "'" + statement.head + "' has no setting '" + key + "'");
    }
    return *rule;
}

Curve parseValue(const Rule& rule, const Statement& statement, const std::string& text) {
    if (rule.form == Form::note) return {{static_cast<double>(parsePitch(statement, text))}};
    Curve curve;
    // Only the list form is cut at commas, so `0,5,0` gives `bend` three points but is a faulty
    // number for `tempo`. There is at least one piece either way, so no curve ends up empty.
    for (const auto& piece : rule.form == Form::list ? split(text, ',') : std::vector{text}) {
        curve.points.push_back(parseNumber(statement, piece, rule.least, rule.most));
    }
    return curve;
}

}  // namespace

// Needs at least one point, as `last` would wrap around otherwise. For the points 0, 10, 4 a
// progress of 0.75 gives position 1.5, halfway from 10 to 4, which is 7.
double Curve::at(double progress) const {
    const std::size_t last = points.size() - 1;
    const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(last);
    const auto before = static_cast<std::size_t>(position);
    // At progress 1 `before` is already the last point; the min keeps its neighbour inside the
    // vector.
    return std::lerp(points[before], points[std::min(before + 1, last)], position - std::floor(position));
}

Settings::Settings(Subject subject) : subject_(subject) {
    for (const Rule& rule : rules) {
        // Filling in every key of the subject here is what lets `curve` look up with `at` and find
        // it.
        if (rule.subjects & bitOf(subject)) values_.emplace(rule.key, Curve{{rule.usual}});
    }
}

void Settings::apply(const Statement& statement) {
    for (const auto& [key, text] : statement.pairs) {
        // The right side is evaluated first, so an unknown key throws before `[]` can add an entry
        // for it.
        values_[key] = parseValue(findRule(subject_, statement, key), statement, text);
    }
}

}  // namespace bake
