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

bool shows(const nlohmann::json& state, const std::string& text) {
    const nlohmann::json& texts = state["texts"];
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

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

    // Signs in by presses, draws the main page twice, expands the first card and drags the strip, and closes
    // it. With no card, the presses on the card go to the page beneath.
    Figures play(bool withCards) {
        const TempFolder data;
        const auto shot = [&](const char* name) {
            return "shot " + (data.path() / name).string() + "\nstate\n";
        };
        const std::string script =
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
            "state\n" +
            shot("first.png") + shot("second.png") +
            (withCards ? "tap gameBoxExpandTextField\n" : "tap 1000 1300\n") + "frames 2\n" +
            shot("expanded.png") +
            "drag 1000 1300 1000 500\n"
            "frames 2\n" +
            shot("dragged.png") +
            "tap exitButton\n"
            "frames 20\n"
            "settle\n"
            "state\n";
        ChildProcess game({"/usr/bin/time", "-f", "peak %M", PLAYTEST_PROGRAM, "--server", server.address(),
                           "--data-dir", data.path(), data.write("script", script)});
        std::vector<Report> reports;
        while (const std::optional<std::string> line = game.readLine()) {
            reports.push_back({Clock::now(), nlohmann::json::parse(*line, nullptr, false)});
        }
        Figures figures{.status = game.wait()};
        const std::string errors = game.errors();
        if (const auto peak = errors.rfind("peak "); peak != std::string::npos)
            figures.peakMebibytes = std::stod(errors.substr(peak + 5)) / 1024;
        if (reports.size() < 7) {
            ADD_FAILURE() << "the game stopped early: " << errors.substr(0, 2000);
            return figures;
        }
        const auto seconds = [&](int from, int to) {
            return std::chrono::duration<double>(reports[to].at - reports[from].at).count();
        };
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
        EXPECT_EQ(figures.status, 0) << attack.name;
        EXPECT_EQ(figures.cardShows, !attack.refused) << attack.name;
        // An expanded card of a thousand entries builds a screen of them.
        EXPECT_LT(figures.nodesOpen, ordinary->nodesOpen + 1'000) << attack.name;
#ifndef __SANITIZE_ADDRESS__  // whose allocator holds on to what is freed
        EXPECT_LT(figures.peakMebibytes, ordinary->peakMebibytes + 256) << attack.name;
#endif
    }
}

}  // namespace
}  // namespace brambleroo
