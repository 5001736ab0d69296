// Where the player reads what befell the saved game: on the menu or beneath the game-over sign, clear of
// their buttons, on screens of both shapes, and never in a run.
#include "game/game_fixture.h"
#include "platform/files/disk.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

constexpr const char* damaged = "Your saved game could not be read;";
constexpr const char* cannotSave = "Your progress cannot be saved now";

struct Screen {
    Size size;
    const char* name;
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class SavingNotice : public testing::TestWithParam<Screen> {
protected:
    // Not done in the constructor, so that a test can first put a file into the data folder, which
    // the game reads as it is built.
    Game& start() {
        PlatformSetup setup = gameSetup(data.path());
        setup.screenShape = GetParam().size;
        return game.emplace(defaultSelection, std::move(setup));
    }

    // Both its lines are on the screen, clear of each control named.
    void expectClear(const char* line, std::initializer_list<const char*> controls) {
        const Rect screen = game->platform.stage.shownArea();
        // nextLine() steps past the entry it finds, so it is asked only once the first line is
        // known to be there. A missing line of either kind arrives as null and stops the check.
        for (const Node* shown : {game->findText(line), game->findText(line) ? nextLine(line) : nullptr}) {
            ASSERT_TRUE(shown) << line;
            const Rect bounds = shown->stageBounds();
            EXPECT_TRUE(screen.contains({bounds.x, bounds.y}) &&
                        screen.contains({bounds.right(), bounds.bottom()}))
                << shown->shownText();
            for (const char* control : controls)
                EXPECT_FALSE(bounds.overlaps(game->findControl(control)->stageBounds())) << control;
        }
    }

    // The second line of a notice, which follows its first among the texts.
    const Node* nextLine(const char* line) {
        const std::vector<std::string> texts = game->texts();
        const auto first = std::ranges::find(texts, line);
        return first + 1 < texts.end() ? game->findText(*(first + 1)) : nullptr;
    }

    // How many of the frames show the line.
    int framesShowing(const char* line, int frames) {
        // Looks before each frame, and leaves the game `frames` further on.
        int count = 0;
        for (int frame = 0; frame < frames; ++frame, game->frames(1))
            count += game->findText(line) != nullptr;
        return count;
    }

    void dieAndSave() {
        game->die();
        game->frames(Game::curtainFrames + 1);
        // The stores are waited for, so that the outcome of the save is settled before the test
        // looks for a notice.
        game->platform.stores.wait();
    }

    // Declared before the game, and so destroyed after it: the folder outlives whatever the game
    // still does with it.
    TempFolder data;
    std::optional<Game> game;
};

TEST_P(SavingNotice, ADamagedSaveIsToldOnTheMenuOnceClearOfItsButtons) {
    // The JSON breaks off before its closing brace, so it cannot be parsed.
    ASSERT_TRUE(replaceFile(data / "savedData.json", "{\"playerCoins\": 12"));
    start().frames(2);
    // An ASSERT inside a helper leaves only the helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(
        expectClear(damaged, {"menuFacebook", "menuTwitter", "menuRate", "menuOptions", "menuAchievements"}));
    EXPECT_GT(framesShowing(damaged, 10 * frameRate), 4 * frameRate) << "long enough to read";
    EXPECT_FALSE(game->findText(damaged));

    game->tap("menuRun");
    game->frames(30);
    dieAndSave();
    game->frames(Game::signFrames);
    game->tap("exitButton");
    // The notice belongs to the start of the game; coming back to the menu after a run must not
    // repeat it.
    EXPECT_EQ(framesShowing(damaged, 5 * frameRate), 0);
}

TEST_P(SavingNotice, ProgressThatCannotBeSavedIsToldOnceBeneathTheGameOverSignAndNeverInARun) {
    start().startRun();
    // Stands until the end of the test, so each save from here on fails, including those after
    // both deaths.
    const FullDisk fullDisk;
    game->root.saveSharedObjects();
    game->platform.stores.wait();
    EXPECT_EQ(framesShowing(cannotSave, 2 * frameRate), 0);

    dieAndSave();
    game->frames(2);
    ASSERT_NO_FATAL_FAILURE(expectClear(cannotSave, {"playSmall", "exitButton"}));
    // As y grows downwards, a larger y than the button's bottom edge means beneath it.
    EXPECT_GT(game->findText(cannotSave)->stageBounds().y,
              game->findControl("playSmall")->stageBounds().bottom());
    EXPECT_GT(framesShowing(cannotSave, 10 * frameRate), 4 * frameRate);
    EXPECT_FALSE(game->findText(cannotSave));

    game->tap("playSmall");
    game->frames(30);
    dieAndSave();
    // The second death fails to save just as the first did, yet no frame of ten seconds may show
    // the line.
    EXPECT_EQ(framesShowing(cannotSave, 10 * frameRate), 0) << "told already while it still fails";
}

// The lambda's result becomes part of each test's name, so the screen names must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Screens, SavingNotice,
                         testing::Values(Screen{{1280, 720}, "Wide"}, Screen{{1024, 768}, "FourByThree"}),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

}  // namespace
}  // namespace brambleroo
