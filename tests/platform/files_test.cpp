#include <gmock/gmock.h>

#include "platform/platform.h"

namespace brambleroo {
namespace {

TEST(LoadingFiles, EachArrivesBetweenFramesAndOnlyAsWhatItIs) {
    const std::pair<const char*, const char*> cases[] = {{"Art/gpCoin.png", "BP"},
                                                         {"Sounds/Jump.mp3", "BS"},
                                                         {"Art/gpDigSheet1.xml", "B"},
                                                         {"Art/none.png", ""},
                                                         {"Art", ""}};
    Platform platform({.settings = {.contentFolder = BRAMBLEROO_SOURCE_DIR "/content/BUNDLED_CONTENT"}});
    for (const auto& [path, readableAs] : cases) {
        std::vector<std::string> heard;
        const auto note = [&](const char* kind) {
            return [&heard, kind](const auto& loaded) { heard.push_back(loaded ? kind : ""); };
        };
        const Handle loads[] = {platform.files.bytes(path, note("B")),
                                platform.files.picture(path, note("P")),
                                platform.files.sound(path, note("S"))};
        platform.files.bytes(path, note("dropped")).reset();
        platform.awaitArrivals({});
        EXPECT_TRUE(heard.empty() && platform.busy());

        platform.runFrame();
        ASSERT_EQ(heard.size(), 3) << path;
        std::ranges::sort(heard);
        EXPECT_EQ(heard[0] + heard[1] + heard[2], readableAs) << path;
    }
}

}  // namespace
}  // namespace brambleroo
