#pragma once

#include <map>
#include <string>

#include "journeys/visitor.h"
#include "support/running_arcade.h"

namespace brambleroo {

// Presses, drags and types without rhyme or reason, and switches the server off and on. A seed fixes its
// whims, but not the frame in which a reply that it does not wait for comes.
class Monkey {
public:
    Monkey(Visitor& visitor, RunningArcade& arcade, std::uint64_t seed);

    // It ends with its fingers off the screen and the game in the foreground.
    void romp(long frames);

    // For each place, how often it stood there.
    const std::map<std::string, int>& visits() const { return visits_; }

private:
    void actOnAWhim();
    void letTimePass();
    void noteWhereItIs();
    void letGo();

    void pressAControl();
    void pressTwiceOver();
    void pressAnywhere();
    void dragAnywhere();
    void useAnotherFinger();
    void typeSomething();
    void pressAKey();
    void switchApps();
    void look();
    void flipTheServer();
    void playWell();
    void tryAnAccount();
    void editTheProfile();
    void goSomewhereElse();

    Point anywhere();
    std::string someName();
    template <class Table>
    const auto& oneOf(const Table& table) {
        return table[random_.below(static_cast<int>(std::size(table)))];
    }

    Visitor& visitor_;
    Platform& platform_{visitor_.platform};
    RunningArcade& arcade_;
    Random random_;
    bool serverUp_ = true;
    bool inBackground_ = false;
    std::map<std::string, int> visits_;
};

}  // namespace brambleroo
