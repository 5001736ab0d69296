#pragma once

#include <optional>

#include "game/gameplay.h"
#include "playtest/driver.h"

namespace brambleroo {

// Plays a run as a sharp player would: it goes by what is on the screen, and does nothing but press the
// animal buttons, wherever they are.
class Bot {
public:
    // Throws std::runtime_error unless a run is under way. It must not outlast the screen's visit.
    explicit Bot(Driver& driver);

    // Runs frames until the stage begins (true) or the character dies (false).
    bool playUntil(int stage);

    // Looks, and perhaps presses a button. It runs no frame.
    void react();

private:
    struct Hazard {
        Kind kind;
        double x;
    };

    Animal choose() const;
    std::optional<Hazard> nextHazard() const;
    bool triggerCoinBefore(const std::optional<Hazard>& hazard) const;
    bool couldDropPast(const Rect& gap) const;
    bool onScreen(const Node& node) const;

    Driver& driver_;
    const Gameplay& gameplay_;
};

}  // namespace brambleroo
