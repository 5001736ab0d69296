// Game boxes at every bound at once, as a server that is broken or taken over may send them, shown by the
// real game in a process of its own. HOSTILE_BOXES sets how many boxes an attack lists, up to the 100 that a
// login may list.
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <iostream>

#include "network/client_fixture.h"
#include "network/gamebox/sample_game.h"
#include "platform/display/png.h"
#include "platform/files/disk.h"
#include "support/child_process.h"
#include "support/dials.h"
#include "support/packed_picture.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

using Clock = std::chrono::steady_clock;

const std::filesystem::path shippedGame = BRAMBLEROO_SOURCE_DIR "/content/arcade/Games/1";

// The six files of a game, as the server sends them.
struct Files {
    std::string icon = readFile(shippedGame / "gameIcon.png").value();
    std::string achievementPng = readFile(shippedGame / "achievementSpriteSheet.png").value();
    std::string achievementXml = readFile(shippedGame / "achievementSpriteSheet.xml").value();
    std::string inventoryPng = readFile(shippedGame / "inventorySpriteSheet.png").value();
    std::string inventoryXml = readFile(shippedGame / "inventorySpriteSheet.xml").value();
    std::string blank = readFile(shippedGame / "../../General/emptyAchievement.png").value();
};

struct Attack {
    std::string name;
    protocol::Form record = sampleGame();
    Files files;
    int boxes = 1;
    bool refused = false;  // every box of it
};

// `count` frames, all cut from the corner of the sheet.
std::string sheetOf(std::size_t count, int side) {
    const std::string size = std::to_string(side);
    std::string xml = "<sheet>";
    for (std::size_t frame = 0; frame < count; ++frame) {
        xml += R"(<sprite x="0" y="0" w=")" + size + R"(" h=")" + size + R"(" oX="0" oY="0" oW=")" + size +
               R"(" oH=")" + size + R"("/>)";
    }
    return xml + "</sheet>";
}

std::string listOf(std::size_t count, const std::string& entry) {
    std::string list = entry;
    for (std::size_t k = 1; k < count; ++k) list += "|" + entry;
    return list;
}

std::string words(std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += "bramble ";
    return text.substr(0, bytes);
}

// As many of everything as a card may hold, all earned and owned, with short texts.
protocol::Form fullCard(const std::string& text) {
    return sampleGame({{"numOfAchievements", "1000"},
                       {"numOfInventory", "1000"},
                       {"achievementArray", std::string(1000, '1')},
                       {"inventoryArray", std::string(1000, '1')},
                       {"achievementText", listOf(1000, text)},
                       {"shapeSize", "121000"}});
}

std::vector<Attack> attacks(int boxes) {
    Attack full{
        "1,000 achievements and items from sheets of 178 x 178 frames", fullCard("Achievement"), {}, boxes};
    full.files.achievementPng = full.files.inventoryPng = packedPicture(Picture(178, 178));
    full.files.achievementXml = full.files.inventoryXml = sheetOf(1000, 178);

    Attack shortEntries{"1,000 short entries", fullCard("a"), {}, boxes};
    shortEntries.files.achievementXml = sheetOf(1000, 114);
    shortEntries.files.inventoryXml = sheetOf(1000, 114);

    Attack large{"pictures of 1280 x 1024", sampleGame(), {}, boxes};
    const std::string largePicture = packedPicture(Picture(1280, 1024));
    large.files.icon = large.files.blank = large.files.achievementPng = large.files.inventoryPng =
        largePicture;

    Attack fillerXml{"sheets of 16 MiB of XML around their frames", sampleGame(), {}, boxes, true};
    std::string& sheet = fillerXml.files.achievementXml;
    std::string filler;
    while (filler.size() + sheet.size() < (16 << 20) - 64) filler += "<filler/>";
    sheet.insert(sheet.find("<sprite"), filler);

    return {
        {"ordinary", sampleGame(), {}, 1},
        {"ordinary", sampleGame(), {}, boxes},
        full,
        {"1,000 texts of 4,096 letters without a space", fullCard(std::string(4096, 'W')), {}, 1},
        {"1,000 texts of 4,096 bytes of words", fullCard(words(4096)), {}, std::min(boxes, 10)},
        {"a time stamp of 16.7 MB",
         sampleGame({{"timeStamp", std::string(16'700'000, '7')}}),
         {},
         boxes,
         true},
        {"refused, with 1,000 statistics of 16.5 KB",
         sampleGame({{"highlightedAchievements", "0|1|2|0|1|2|0|1|9"},
                     {"gameStats", listOf(1000, std::string(16'500, 's'))}}),
         {},
         boxes,
         true},
        large,
        shortEntries,
        fillerXml,
    };
}

// What the game reports of itself after a step of its script, and when.
struct Report {
    Clock::time_point at;
    nlohmann::json state;
};

struct Figures {
    int status = 0;
    std::string errors;  // what the game said when it failed
    double peakMebibytes = 0;
    double openSeconds = 0;
    double firstDrawingSeconds = 0;
    double drawingSeconds = 0;
    double expandingSeconds = 0;  // with a drawing
    double draggingSeconds = 0;   // the same
    double closeSeconds = 0;
    int nodesOpen = 0;
    bool cardShows = false;
};

long countOf(const nlohmann::json& state, const std::string& text) {
    const nlohmann::json& texts = state["texts"];
    return std::count(texts.begin(), texts.end(), text);
}

bool shows(const nlohmann::json& state, const std::string& text) {
    return countOf(state, text) > 0;
}

// What a game in a process of its own did.
struct GameRun {
    int status = 0;
    double peakMebibytes = 0;
    std::vector<Report> reports;
    std::string errors;

    double seconds(std::size_t from, std::size_t to) const {
        return std::chrono::duration<double>(reports[to].at - reports[from].at).count();
    }
};

// Up to the main page, signed in by presses, and reported once.
const std::string signingIn =
    "settle\n"
    "tap menuAchievements\n"
    "settle\n"
    "tap loginPageUsernameTextInput\n"
    "type Hazel\n"
    "tap loginPagePasswordTextInput\n"
    "type hedgerow-42\n"
    "state\n"
    "tap loginPageLoginButton\n"
    "settle\n"
    "frames 90\n"
    "settle\n"
    "frames 30\n"
    "state\n";

// A card's height up the strip, or down, with the finger on a card below the ticker band. Going down from the
// end, it starts as far down the second box from the bottom as going up starts down the top one, so neither
// meets the gap between two.
const std::string dragUp = "drag 1000 1300 1000 610\n";
const std::string dragDown = "drag 1000 900 1000 1590\n";
// The place of "expand ¬", and of the "collapse ¬" that takes its place, on the box at the top of the strip.
const std::string tapFoldLabel = "tap 450 1430\n";

class CrowdedArcade : public ClientTest {
protected:
    void serve(const Attack& attack) {
        std::string list = "1";
        for (int game = 2; game <= attack.boxes; ++game) list += "|" + std::to_string(game);
        server.reply(script::login,
                     changed(ScriptedArcade::welcome(),
                             {{"numberOfGames", std::to_string(attack.boxes)}, {"listOfActiveGames", list}}));
        server.reply(script::gameBox, attack.record);
        const auto at = [](const std::string& path) { return std::string(protocol::arcadeFolder) + path; };
        server.on(at("Games/time.txt"), {.status = 404});  // no news picture over the page
        server.on(at("General/emptyAchievement.png"), {attack.files.blank});
        for (int game = 1; game <= attack.boxes; ++game) {
            const std::string folder = "Games/" + std::to_string(game) + "/";
            server.on(at(folder + "gameIcon.png"), {attack.files.icon});
            server.on(at(folder + "achievementSpriteSheet.png"), {attack.files.achievementPng});
            server.on(at(folder + "achievementSpriteSheet.xml"), {attack.files.achievementXml});
            server.on(at(folder + "inventorySpriteSheet.png"), {attack.files.inventoryPng});
            server.on(at(folder + "inventorySpriteSheet.xml"), {attack.files.inventoryXml});
        }
    }

    // Plays the script in a game of its own, which reports after each "state".
    GameRun run(const TempFolder& data, const std::string& script) {
        ChildProcess game({"/usr/bin/time", "-f", "peak %M", PLAYTEST_PROGRAM, "--server", server.address(),
                           "--data-dir", data.path(), data.write("script", script)});
        GameRun done;
        while (const std::optional<std::string> line = game.readLine()) {
            done.reports.push_back({Clock::now(), nlohmann::json::parse(*line, nullptr, false)});
        }
        done.status = game.wait();
        done.errors = game.errors();
        if (const auto peak = done.errors.rfind("peak "); peak != std::string::npos)
            done.peakMebibytes = std::stod(done.errors.substr(peak + 5)) / 1024;
        return done;
    }

    // The peak of a game that shows one ordinary box.
    double onePeak() {
        serve({"ordinary", sampleGame(), {}, 1});
        const TempFolder data;
        return run(data, signingIn + "shot " + (data.path() / "one.png").string() + "\n").peakMebibytes;
    }

    // Signs in by presses, draws the main page twice, expands the first card and drags the strip, and closes
    // it. With no card, the presses on the card go to the page beneath.
    Figures play(bool withCards) {
        const TempFolder data;
        const auto shot = [&](const char* name) {
            return "shot " + (data.path() / name).string() + "\nstate\n";
        };
        const std::string script = signingIn + shot("first.png") + shot("second.png") +
                                   (withCards ? "tap gameBoxExpandTextField\n" : "tap 1000 1300\n") +
                                   "frames 2\n" + shot("expanded.png") +
                                   "drag 1000 1300 1000 500\n"
                                   "frames 2\n" +
                                   shot("dragged.png") +
                                   "tap exitButton\n"
                                   "frames 20\n"
                                   "settle\n"
                                   "state\n";
        const GameRun done = run(data, script);
        const std::vector<Report>& reports = done.reports;
        Figures figures{.status = done.status,
                        .errors = done.status == 0 ? "" : done.errors.substr(0, 4000),
                        .peakMebibytes = done.peakMebibytes};
        if (reports.size() < 7) {
            ADD_FAILURE() << "the game stopped early: " << done.errors.substr(0, 2000);
            return figures;
        }
        const auto seconds = [&](int from, int to) { return done.seconds(from, to); };
        figures.openSeconds = seconds(0, 1);
        figures.firstDrawingSeconds = seconds(1, 2);
        figures.drawingSeconds = seconds(2, 3);
        figures.expandingSeconds = seconds(3, 4);
        figures.draggingSeconds = seconds(4, 5);
        figures.closeSeconds = seconds(5, 6);
        for (int report = 1; report <= 5; ++report) {
            figures.nodesOpen = std::max(figures.nodesOpen, reports[report].state.value("numNodes", 0));
        }
        figures.cardShows = shows(reports[1].state, "GAME STATS");
        EXPECT_FALSE(shows(reports[6].state, "GAME STATS"));  // closed
        return figures;
    }
};

std::ostream& operator<<(std::ostream& out, const Figures& figures) {
    return out << "peak " << figures.peakMebibytes << " MiB, open in " << figures.openSeconds
               << " s, first drawing " << figures.firstDrawingSeconds << " s, next " << figures.drawingSeconds
               << " s, expanded and drawn in " << figures.expandingSeconds << " s, dragged and drawn in "
               << figures.draggingSeconds << " s, closed in " << figures.closeSeconds << " s, at most "
               << figures.nodesOpen << " nodes";
}

TEST_F(CrowdedArcade, CostsWhatItsScreenShowsWhateverTheServerSends) {
    const int boxes = static_cast<int>(dial("HOSTILE_BOXES", 10));
    std::optional<Figures> ordinary;  // of one box
    for (const Attack& attack : attacks(boxes)) {
        serve(attack);
        const Figures figures = play(!attack.refused);
        std::cout << attack.boxes << " boxes, " << attack.name << ": " << figures << '\n';
        if (!ordinary) ordinary = figures;
        EXPECT_EQ(figures.status, 0) << attack.name << ": " << figures.errors;
        EXPECT_EQ(figures.cardShows, !attack.refused) << attack.name;
        // An expanded card of a thousand entries builds a screen of them.
        EXPECT_LT(figures.nodesOpen, ordinary->nodesOpen + 1'000) << attack.name;
#ifndef __SANITIZE_ADDRESS__  // whose allocator holds on to what is freed
        EXPECT_LT(figures.peakMebibytes, ordinary->peakMebibytes + 256) << attack.name;
#endif
    }
}

// Walked as a player with many games would, a card's height at a time: to the end of the strip and back, then
// expanding and collapsing the third and the eighth box, each once it is at the top, and finding it collapsed
// again. The boxes are titled in the order in which they show, "Game 1" on top, and a card is built only
// while it is in view.
TEST_F(CrowdedArcade, EveryBoxIsWithinReachAndFoundAsItWasLeft) {
    std::vector<int> counts{1, 4, 10};
    if (const int asked = static_cast<int>(dial("HOSTILE_BOXES", 10)); asked > 10) counts.push_back(asked);
    std::optional<double> oneBoxPeak;
    for (const int boxes : counts) {
        serve({"ordinary", sampleGame(), {}, boxes});
        server.onEach(ScriptedArcade::pathOf(script::gameBox), [](const auto& request) {
            const std::string game = protocol::Cipher({}).openRequest(request.body)->text("gameID");
            const int order = std::stoi(game);
            return ScriptedServer::Reply{.body = sampleGame({{"gameTitle", "Game " + game},
                                                             {"timeStamp", std::to_string(1000 - order)}})
                                                     .encode()};
        });
        const TempFolder data;
        const std::string shot = "shot " + (data.path() / "step.png").string() + "\n";
        const std::string step = "frames 1\n" + shot + "state\n";
        std::string script = signingIn + shot;  // which opens the window that draws
        constexpr int stillSteps = 3;           // what drawing and writing a picture cost alone
        for (int still = 0; still < stillSteps; ++still) script += step;
        for (int drag = 0; drag <= boxes; ++drag) script += dragUp + step;
        for (int drag = 0; drag <= boxes; ++drag) script += dragDown + step;
        const std::vector<int> folded = boxes > 7 ? std::vector{3, 8} : std::vector<int>{};
        for (const int box : folded) {
            for (int drag = 1; drag < box; ++drag) script += dragUp + "frames 1\n";
            script += tapFoldLabel + step + tapFoldLabel + step;  // collapsing sends the strip home
            for (int drag = 1; drag < box; ++drag) script += dragUp + "frames 1\n";
            script += step;
            for (int drag = 1; drag < box; ++drag) script += dragDown + "frames 1\n";
        }
        const GameRun done = run(data, script);
        ASSERT_EQ(done.status, 0) << done.errors.substr(0, 2000);
        const std::vector<Report>& reports = done.reports;
        ASSERT_EQ(reports.size(), 2 + stillSteps + 2 * (boxes + 1) + 3 * folded.size());

        const std::size_t home = 1 + stillSteps;
        const std::size_t end = home + boxes + 1;
        const std::string last = "Game " + std::to_string(boxes);
        EXPECT_EQ(shows(reports[home].state, last), boxes <= 2) << boxes;
        EXPECT_TRUE(shows(reports[end].state, last)) << boxes;
        EXPECT_TRUE(shows(reports[end + boxes + 1].state, "Game 1")) << "home again";
        for (std::size_t fold = 0; fold < folded.size(); ++fold) {
            const nlohmann::json& found = reports[end + boxes + 4 + 3 * fold].state;
            EXPECT_TRUE(shows(found, "Game " + std::to_string(folded[fold]))) << folded[fold];
            EXPECT_GT(countOf(found, "expand ¬"), 0) << folded[fold];
            EXPECT_EQ(countOf(found, "collapse ¬"), 0) << folded[fold];
        }

        const auto slowest = [&](std::size_t from, std::size_t to) {
            double seconds = 0;
            for (std::size_t report = from; report < to; ++report)
                seconds = std::max(seconds, done.seconds(report, report + 1));
            return seconds;
        };
        std::cout << boxes << " boxes walked: peak " << done.peakMebibytes << " MiB; the slowest step "
                  << slowest(home, reports.size() - 1) << " s, and of those that move nothing "
                  << slowest(2, home) << " s, each with its drawing and its picture written\n";
        if (!oneBoxPeak) oneBoxPeak = done.peakMebibytes;
#ifndef __SANITIZE_ADDRESS__
        EXPECT_LT(done.peakMebibytes, *oneBoxPeak + 256) << boxes;
#endif
    }
}

// The largest card that our own server makes: a thousand achievements, whose body is some 73,800 units high.
// Expanded when it is at the top, it is dragged a card's height at a time to the end of its list, and
// collapsed there.
TEST_F(CrowdedArcade, ACardOfAThousandAchievementsIsWalkedToItsEndAndBack) {
    std::string texts = "Achievement 1";
    for (int entry = 2; entry <= 1000; ++entry) texts += "|Achievement " + std::to_string(entry);
    Attack tall{"a thousand achievements",
                sampleGame({{"numOfAchievements", "1000"},
                            {"achievementArray", std::string(1000, '1')},
                            {"achievementText", texts},
                            {"shapeSize", "73581"}}),
                {},
                3};
    tall.files.achievementXml = sheetOf(1000, 114);
    serve(tall);
    server.onEach(ScriptedArcade::pathOf(script::gameBox), [&](const auto& request) {
        const std::string game = protocol::Cipher({}).openRequest(request.body)->text("gameID");
        const protocol::Form record = game == "3" ? tall.record : sampleGame();
        return ScriptedServer::Reply{.body =
                                         changed(record, {{"gameTitle", "Game " + game},
                                                          {"timeStamp", std::to_string(9 - std::stoi(game))}})
                                             .encode()};
    });

    const TempFolder data;
    const auto step = [&](const std::string& picture) {
        return "frames 1\nshot " + (data.path() / picture).string() + "\nstate\n";
    };
    constexpr int dragsDownTheList = 73'900 / 690 + 1;
    std::string script = signingIn + dragUp + dragUp + "frames 1\n" + tapFoldLabel + step("expanded.png");
    for (int drag = 1; drag <= dragsDownTheList; ++drag) script += dragUp + step("walked.png");
    // The strip ends where the drag heights take it: 912 less the expanded card, and 490 for each collapsed
    // box. Its third box then stands two pitches lower, and its bottom "collapse ¬" 77.5 above its card's
    // end.
    constexpr double card = 73'581 + 260;
    constexpr double stripEnd = 912 - (40 + card) - 2 * 490;
    constexpr double bottomCollapse = stripEnd + 2 * 690 + 40 + card - 77.5 + 32;
    script += "tap 450 " + std::to_string(bottomCollapse) + "\n" + step("collapsed.png");
    const GameRun done = run(data, script);
    ASSERT_EQ(done.status, 0) << done.errors.substr(0, 2000);
    const std::vector<Report>& reports = done.reports;
    ASSERT_EQ(reports.size(), 3 + dragsDownTheList + 1);

    const std::size_t expanded = 2;
    const std::size_t end = expanded + dragsDownTheList;
    EXPECT_TRUE(shows(reports[expanded].state, "collapse ¬"));
    EXPECT_TRUE(shows(reports[end].state, "Achievement 1000"));
    EXPECT_FALSE(shows(reports[end].state, "Achievement 1"));
    EXPECT_TRUE(shows(reports[end + 1].state, "Game 1")) << "home, collapsed";
    EXPECT_FALSE(shows(reports[end + 1].state, "collapse ¬"));

    double slowest = 0;
    for (std::size_t report = expanded; report < end; ++report)
        slowest = std::max(slowest, done.seconds(report, report + 1));
    std::cout << "A card of a thousand achievements walked: peak " << done.peakMebibytes
              << " MiB, the slowest step " << slowest << " s with its drawing and its picture written\n";
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(done.peakMebibytes, onePeak() + 256);
#endif
}

}  // namespace
}  // namespace brambleroo
