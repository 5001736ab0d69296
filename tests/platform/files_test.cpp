/*
 * Runs a Platform's file loads and store writes against real folders and checks that their outcome
 * is known after the expected frame, however the disk behaves.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/platform.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

TEST(LoadingFiles, EachArrivesBetweenFramesAndOnlyAsWhatItIs) {
    // The second value joins the kinds that load, in sorted order. A load that fails is heard as
    // an empty string, so the coin's bytes, picture and sound give "B", "P" and "", which sort and
    // join to "BP".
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
        // Its handle is dropped at once, so this load must stay silent; were it heard, the count
        // below would be four rather than three.
        platform.files.bytes(path, note("dropped")).reset();
        platform.awaitArrivals({});
        // Waiting lets the loads finish but calls no handler, and the platform stays busy until a
        // frame hands them out.
        EXPECT_TRUE(heard.empty() && platform.busy());

        platform.runFrame();
        ASSERT_EQ(heard.size(), 3) << path;
        std::ranges::sort(heard);
        EXPECT_EQ(heard[0] + heard[1] + heard[2], readableAs) << path;
    }
}

// However long the disk takes, so that a scripted game meets what a write tells after the same frames.
TEST(WritingFiles, EachEndsWithinAFrameOfAVirtualClock) {
    const TempFolder data;
    Platform platform({.settings = {.dataFolder = data.path()}});
    LocalStore& store = platform.stores.open("savedData");
    {
        // Holds for the enclosing block, so the write meets both the delay and the full disk.
        const FullDisk slowAndFull([](int) { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
        store.set("playerCoins", 1);
        store.flush();
        platform.fastForward(1);
    }
    EXPECT_TRUE(store.failing());
}

}  // namespace
}  // namespace brambleroo
