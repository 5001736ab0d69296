#pragma once

#include <string_view>

#include "platform/core/signal.h"

namespace brambleroo {

// The device's games service. Results come between frames, never inside the call that asked.
class GamesService {
public:
    virtual ~GamesService() = default;

    // Where it is not, nothing else may be called.
    virtual bool available() const = 0;

    virtual void signIn() = 0;
    virtual bool signedIn() const = 0;

    // Unlocking what is unlocked already succeeds, and is cheap enough for every frame.
    virtual void unlock(std::string_view achievementId) = 0;

    // Each tells whether it succeeded.
    Signal<bool> signInFinished;
    Signal<bool> unlockFinished;
};

}  // namespace brambleroo
