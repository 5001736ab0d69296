#include "playtest/script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "platform/display/png.h"
#include "platform/files/disk.h"
#include "platform/text/text_field.h"
#include "platform/text/text_input.h"
#include "support/game_setup.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

using testing::HasSubstr;

std::string outputOf(Driver& driver, const std::string& commands) {
    std::istringstream script(commands);
    std::ostringstream output;
    runScript(driver, script, output);
    return output.str();
}

std::string outputOf(const std::string& commands) {
    Driver driver(gameSetup());
    return outputOf(driver, commands);
}

TEST(Script, DrivesTheAppAndReportsWhatItShows) {
    const TempFolder folder;
    const std::filesystem::path shot = folder.path() / "a shot.png";
    EXPECT_THAT(outputOf("# to the menu\nsettle\n\nshot " + shot.string() + "\nstate\n"),
                HasSubstr(R"("screen":"menus")"));
    EXPECT_EQ(decodePng(readFile(shot).value())->width(), 1280);
}

TEST(Script, TapsGoThroughHitTestingAndOnlyWhatShowsIsReported) {
    Driver driver(gameSetup());
    Platform& platform = driver.platform;
    TextInput password(platform.stage, {{600, 80}, {.size = 50}, true}, platform.timeline, platform.pointers,
                       platform.keyboard);
    password.name = "password";
    TextField cover(platform.stage, {.size = 50}, {.width = 600, .height = 80}, "Keep out");
    const Handle uncover = cover.clicked.connect([&] { cover.visible = false; });

    EXPECT_THAT(outputOf(driver, "tap password\ntype lost\ntap password\ntype a b\nstate\n"),
                HasSubstr(R"("texts":["•••"])"));
    EXPECT_EQ(password.text(), "a b");
    EXPECT_EQ(platform.timeline.frame(), 0);
}

TEST(Script, ABadCommandEndsItWithTheNumberOfItsLine) {
    for (const std::string bad : {"jump", "frames", "frames -1", "frames 1.5", "settle now", "tap 1 x",
                                  "tap nothing", "taptext nothing", "drag 1 2 3", "type"}) {
        EXPECT_THAT([&] { outputOf("frames 1\n" + bad + "\nstate\n"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 2: ")))
            << bad;
    }
}

}  // namespace
}  // namespace brambleroo
