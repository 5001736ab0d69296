#pragma once

#include <string>

#include "protocol/game_state_record.h"

namespace brambleroo {

class AppRoot;

// An operation of the app root that answers some asynchronous work.
using RootAction = void (AppRoot::*)();

struct ArcadeOptions {
    std::string operatingSystem;    // "apple" or "android"
    std::string deviceOrientation;  // "landscape"; anything else is portrait
    std::string deviceType;         // "mobile" or "tablet"
    int period = 40;                // of the cycle that baseline awards advance
    int pushCycle = 20;             // the place in that cycle of the push picture
    int promptCycle = 1;            // and of the sign-in prompt
    bool test = false;              // show `numOfTestGames` boxes, whatever the server counts
    int numOfTestGames = 0;

    bool landscape() const { return deviceOrientation == "landscape"; }
};

// What the game asks of the arcade network. No call waits or fails.
class ArcadeClient {
public:
    virtual ~ArcadeClient() = default;

    virtual void init(const ArcadeOptions& options) = 0;

    // Asks what the game's awards are worth; the answer replaces the game state's amounts.
    virtual void updatePointAwards(const std::string& iGameID) = 0;

    // Sends the record when online and linked; the server may answer with other progress.
    virtual void syncGameState(const protocol::GameStateRecord& record) = 0;

    virtual void earnPoints(const std::string& userID, const std::string& gameID,
                            const std::string& awardID) = 0;
    virtual void earnBaselinePoints(const std::string& userID, const std::string& gameID,
                                    const std::string& awardID) = 0;

    // Ends in exactly one call of one of the two actions, perhaps before it returns.
    virtual void spendPoints(const std::string& numOfPoints, RootAction iSuccessFunction,
                             RootAction iFailureFunction) = 0;

    virtual bool loggedIn() const = 0;

    // Opens the arcade's overlay over whatever screen is up.
    virtual void activate() = 0;
    // While the overlay is open.
    virtual bool covering() const { return false; }
};

}  // namespace brambleroo
