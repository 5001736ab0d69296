// What the player is told of a saved game that cannot be read or written: each thing once.
#include "shell/saving_notices.h"

#include <gmock/gmock.h>

#include <optional>

#include "platform/files/disk.h"
#include "protocol/environment.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

const std::string cannotSave = "Your progress cannot be saved now\nin ";
const std::string damaged = "Your saved game could not be read;\nit is kept as savedData.json.damaged";

enum class Step { failingWrite, write, damage };

// Each step with what is then told, in full or in its start; none where no screen could tell it.
struct Case {
    const char* name;
    std::vector<std::pair<Step, std::optional<std::string>>> steps;
};

void PrintTo(const Case& tale, std::ostream* out) {
    *out << tale.name;
}

class Telling : public testing::TestWithParam<Case> {
protected:
    void run(Step step) {
        if (step == Step::damage) {
            ASSERT_TRUE(replaceFile(folder / "savedData.json", "{\"playerCoins\": 1"));
            restart();
            return;
        }
        std::optional<FullDisk> full;
        if (step == Step::failingWrite) full.emplace();
        store().set("playerCoins", ++coins_);
        store().flush();
        stores_->wait();
    }
    // As a new start of the game does.
    void restart() {
        notices_.reset();
        stores_.emplace(folder);
        notices_.emplace(store(), folder);
    }
    LocalStore& store() { return stores_->open("savedData"); }
    std::string told() { return notices_->take(); }

    TempFolder data;
    std::filesystem::path folder = data / "brambleroo";

private:
    std::optional<LocalStores> stores_{std::in_place, folder};
    std::optional<SavingNotices> notices_{std::in_place, store(), folder};
    int coins_ = 0;
};

TEST_P(Telling, EachThingOnce) {
    int number = 0;
    for (const auto& [step, said] : GetParam().steps) {
        run(step);
        ++number;
        if (!said) continue;
        const std::string words = told();
        EXPECT_EQ(said->empty() ? words : words.substr(0, said->size()), *said) << "at step " << number;
    }
}

const Case cases[] = {
    {"WritesThatKeepFailingAreToldOfOnce",
     {{Step::failingWrite, cannotSave}, {Step::failingWrite, ""}, {Step::failingWrite, ""}}},
    {"AWriteThatSucceedsBeforeItIsToldEndsItUntold", {{Step::failingWrite, std::nullopt}, {Step::write, ""}}},
    {"WritesThatFailAgainAfterOneSucceededAreToldOfAgain",
     {{Step::failingWrite, cannotSave},
      {Step::write, ""},
      {Step::write, ""},
      {Step::failingWrite, cannotSave}}},
    {"NothingIsToldWhileWritesSucceed", {{Step::write, ""}, {Step::write, ""}}},
    {"ADamagedFileIsToldOfOnceByTheNameItIsKeptUnder",
     {{Step::write, ""}, {Step::damage, damaged}, {Step::write, ""}, {Step::damage, damaged + "-2"}}},
};

INSTANTIATE_TEST_SUITE_P(SavingNotices, Telling, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(SavingNotices, TellTheFolderAsThePlayerKnowsIt) {
    const TempFolder home, elsewhere;
    const std::optional<std::string> playersHome = protocol::environmentValue("HOME");
    setenv("HOME", home.path().c_str(), 1);
    for (const auto& [folder, shown] :
         {std::pair{home / ".local/share/brambleroo", "~/.local/share/brambleroo"},
          {elsewhere / "brambleroo", ""}}) {
        LocalStores stores(folder);
        LocalStore& store = stores.open("savedData");
        SavingNotices notices(store, folder);
        {
            const FullDisk full;
            store.set("playerCoins", 1);
            store.flush();
            stores.wait();
        }
        EXPECT_EQ(notices.take(), cannotSave + (*shown ? std::string(shown) : folder.string()));
    }
    if (playersHome) setenv("HOME", playersHome->c_str(), 1);
}

}  // namespace
}  // namespace brambleroo
