#include <gmock/gmock.h>

#include "support/child_process.h"

namespace brambleroo {
namespace {

using testing::HasSubstr;

TEST(Playtest, MissingContentEndsTheAppByNameAndLeavesTheSavedGameAlone) {
    const TempFolder data;
    const TempFolder emptyContent;
    const std::string saved = R"({"playerCoins": 12})";
    const std::filesystem::path save = data.write("savedData.json", saved);
    ChildProcess playtest({PLAYTEST_PROGRAM, "--data-dir", data.path(), data.write("script", "settle\n")},
                          {{"BRAMBLEROO_CONTENT_DIR", emptyContent.path()}});
    EXPECT_EQ(playtest.wait(), 1);
    EXPECT_THAT(playtest.errors(),
                AllOf(HasSubstr("ALERT: BAD URL"), HasSubstr("line 1: cannot load BUNDLED_CONTENT/")));
    EXPECT_EQ(contentsOf(save), saved);
}

TEST(Playtest, AScriptThatCannotBeReadIsNoSuccess) {
    const TempFolder folder;
    for (const std::filesystem::path& script : {folder / "missing", folder.path()}) {
        EXPECT_EQ(ChildProcess({PLAYTEST_PROGRAM, script}).wait(), 1) << script;
    }
}

}  // namespace
}  // namespace brambleroo
