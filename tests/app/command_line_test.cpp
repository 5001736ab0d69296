/*
 * Runs the game as a child process and checks its exit code and what it prints: answers that need
 * no display, reasons for not starting, and the notice of a window made smaller.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "app/virtual_desktop.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace brambleroo {
namespace {

using testing::HasSubstr;

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, answer] :
         {std::pair{"--help", "--fullscreen"}, {"--version", "brambleroo 1."}}) {
        // An empty DISPLAY names no X display, so an answer that came only after opening one would
        // fail here.
        ChildProcess game({GAME_PROGRAM, option}, {{"DISPLAY", ""}});
        EXPECT_EQ(game.wait(), 0);
        EXPECT_THAT(game.output(), HasSubstr(answer));
    }
}

TEST(CommandLine, WhatKeepsTheGameFromStartingIsToldInOneLine) {
    const struct {
        std::string option;
        Environment environment;
        std::string complaint;
    } cases[] = {
        {"--jump", {}, "--jump"},
        {"--window=wide", {}, "1280x720"},
        {"--server=ftp://arcade.example", {}, "http"},
        {"--fullscreen", {{"BRAMBLEROO_CONTENT_DIR", "/nowhere"}}, "/nowhere"},
        {"--fullscreen", {{"BRAMBLEROO_CONTENT_DIR", "/"}}, "has no BUNDLED_CONTENT"},
        {"--fullscreen", {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ""}}, "no display"},
        {"--fullscreen", {{"SDL_VIDEODRIVER", "offscreen"}}, "no display"},
    };
    for (const auto& [option, environment, complaint] : cases) {
        // Some get as far as holding their data folder, which another run's game must not hold too.
        const TempFolder data;
        Environment withData = environment;
        withData.emplace("BRAMBLEROO_DATA_DIR", data.path());
        ChildProcess game({GAME_PROGRAM, option}, withData);
        EXPECT_EQ(game.wait(), 1) << complaint;
        // The pattern has to match the whole output and [^\n]* cannot cross a line, so a second
        // line fails the test. The complaint is read as part of the pattern, so characters such as
        // ( or + in a new one would need escaping.
        EXPECT_THAT(game.errors(), testing::MatchesRegex("brambleroo: [^\n]*" + complaint + "[^\n]*\n"));
    }
}

TEST(CommandLine, AWindowLargerThanTheScreenKeepsItsShapeAndSaysItShrank) {
    VirtualDesktop desktop({320, 180});
    const TempFolder data;
    ChildProcess game({GAME_PROGRAM, "--window", "960x360", "--server", "", "--data-dir", data.path()},
                      desktop.environment());
    // The width sets the limit: 960 shrinks to 320, a third, and 360 by the same third to 120,
    // although the screen has 180 rows.
    const std::string line = "brambleroo: the window is 320x120, as 960x360 does not fit the screen\n";
    waitUntil("the line", [&] { return game.errors().find(line) != std::string::npos; });
    EXPECT_EQ(game.stop(SIGTERM), 0);
}

}  // namespace
}  // namespace brambleroo
