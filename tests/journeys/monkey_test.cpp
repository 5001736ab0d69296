// MONKEY_FRAMES and MONKEY_SEED set the length of the romp and its whims.
#include "journeys/monkey.h"

#include <gtest/gtest.h>

#include <iostream>

#include "support/dials.h"

namespace brambleroo {
namespace {

// What is saved as soon as it changes.
auto belongingsOf(const GameState& state) {
    // The tuple holds copies and not references, so it outlives the game it was read from.
    return std::tuple(state.playerCoins, state.highScore, state.characterCosts, state.currentSelection,
                      state.userID);
}

TEST(Monkey, LeavesAGameThatCanBePlayedAndASaveThatLoads) {
    const long seed = dial("MONKEY_SEED", 1);
    const TempFolder data;
    data.write("savedData.json", R"({"playerCoins": 60000})");
    RunningArcade arcade;
    // An optional, so that the game can be ended and another started on the same folder.
    std::optional<Visitor> visitor(std::in_place, data.path(), arcade.url(), seed);

    Monkey monkey(*visitor, arcade, seed);
    monkey.romp(dial("MONKEY_FRAMES", 20000));
    for (const auto& [place, count] : monkey.visits()) std::cout << place << ": " << count << '\n';

    visitor->goToMainMenu();
    visitor->press("menuRun");
    // press() only reports failure by its result, so this is the check that the menu still starts
    // a run.
    EXPECT_TRUE(visitor->running());

    const auto belongings = belongingsOf(visitor->app.root.state);
    // Destroys the first game before it builds the second, which therefore reads what the first
    // one saved.
    visitor.emplace(data.path(), "", seed);
    EXPECT_EQ(belongingsOf(visitor->app.root.state), belongings);
    for (const auto& file : std::filesystem::directory_iterator(data.path()))
        EXPECT_NE(file.path().extension(), ".damaged") << file;
}

}  // namespace
}  // namespace brambleroo
