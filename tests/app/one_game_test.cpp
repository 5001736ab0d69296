// One data folder serves one game, and a save that fails is said: the real programs, started as a player
// starts them, on a data folder that each case prepares.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <optional>

#include "app/virtual_desktop.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace brambleroo {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::HasSubstr;

enum class Folder {
    plain,
    readOnly,
    fullDisk,
    damaged,     // its saved game cannot be read
    underAFile,  // as with XDG_DATA_HOME pointing at a file
};
enum class First { none, playing, killed };  // a playtest on the folder before the case's game starts
enum class Second { playtest, gameWithNoDesktop, gameOnADesktop };

struct Case {
    const char* name;
    Folder folder;
    First first;
    Second second;
    int status;                     // of the second
    std::string said;               // on stderr
    std::vector<std::string> told;  // on its screen, for one stretch only, beginning beside `where`
    const char* where = "";
};

void PrintTo(const Case& tale, std::ostream* out) {
    *out << tale.name;
}

const std::string inUse = "another Brambleroo is already using the saved game in ";
const char* const dialogTitle = "Brambleroo is already running";
const std::vector<std::string> cannotSave = {"Your progress cannot be saved now",
                                             "in ~/.local/share/brambleroo"};
const char* const onTheMenu = "HighScore:";
const char* const beneathTheGameOverSign = "High Score:";

// The whole game: the menu, two runs to their ends, and the menu again.
std::string twoRuns() {
    std::string script = "settle\nframes 2\nstate\ntap menuRun\n";
    const auto run = [&] {
        for (int step = 0; step < 24; ++step) script += "frames 30\nstate\n";
    };
    run();
    script += "tap playSmall\n";
    run();
    return script + "tap exitButton\nsettle\nframes 2\nstate\n";
}

// Each file of a folder by its name, with what it holds.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(folder, none)) {
        files[entry.path().filename()] = contentsOf(entry.path());
    }
    return files;
}

int coinsIn(const std::string& save) {
    return Json::parse(save, nullptr, false).value("playerCoins", -1);
}

// A playtest fed its script line by line, through a pipe of its data folder's.
class Player {
public:
    Player(const std::vector<std::string>& command, const fs::path& pipe, const Environment& environment)
        : made_(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR) == 0),
          process_(command, environment),
          script_(open(pipe.c_str(), O_RDWR | O_CLOEXEC)) {}
    ~Player() { end(); }

    // Does what it is told, and says where it then is.
    Json play(const std::string& lines) {
        if (!made_ || script_ < 0 || write(script_, lines.data(), lines.size()) != std::ssize(lines))
            throw std::runtime_error("cannot feed the playtest");
        const std::optional<std::string> state = process_.readLine();
        if (!state) throw std::runtime_error("the playtest ended: " + process_.errors());
        return Json::parse(*state);
    }
    void end() {
        if (script_ >= 0) close(std::exchange(script_, -1));
    }
    ChildProcess& process() { return process_; }

private:
    bool made_;
    ChildProcess process_;
    int script_;
};

class OneGame : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        const Case& tale = GetParam();
        if (tale.folder == Folder::readOnly && geteuid() == 0 &&
            ChildProcess({"unshare", "-m", "true"}).wait() != 0)
            GTEST_SKIP() << "the superuser may write any folder, and here it may not mount one read-only";
        if (tale.folder == Folder::underAFile) {
            fs::create_directories(home / ".local");
            home.write(".local/share", "not a folder");
        } else {
            home.write(".local/share/brambleroo/savedData.json",
                       tale.folder == Folder::damaged ? damaged : saved);
        }
        // The user who owns a folder can always write it. The superuser can write any, and is shown one
        // that it cannot in a mount of its own.
        if (tale.folder == Folder::readOnly && geteuid() != 0)
            fs::permissions(data, fs::perms::owner_write, fs::perm_options::remove);
    }
    ~OneGame() override {
        std::error_code ignored;  // so that the folder can be deleted
        fs::permissions(data, fs::perms::owner_all, ignored);
    }

    // As the case's folder asks.
    std::vector<std::string> onTheFolder(std::vector<std::string> command) const {
        std::vector<std::string> prefix;
        if (GetParam().folder == Folder::readOnly && geteuid() == 0) {
            prefix = {"unshare",
                      "-m",
                      "sh",
                      "-c",
                      R"(mount --bind "$0" "$0" && mount -o bind,remount,ro "$0" && exec "$@")",
                      data.string()};
        } else if (GetParam().folder == Folder::fullDisk) {
            // No file of the playtest's may grow, so what it prints goes through a pipe.
            prefix = {"bash", "-c", R"(set -o pipefail; trap "" XFSZ; (ulimit -f 0; exec "$@") 2>&1 | cat)",
                      "bash"};
        }
        command.insert(command.begin(), prefix.begin(), prefix.end());
        return command;
    }
    std::vector<std::string> playtest(const std::string& script) const {
        return onTheFolder({PLAYTEST_PROGRAM, "--data-dir", data, script});
    }
    Environment environment() const { return {{"HOME", home.path()}}; }

    // Over the states that the playtest printed, the notice shows whole in one stretch, if at all.
    void expectToldOnce(const std::string& output) {
        const Case& tale = GetParam();
        std::vector<bool> showing;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with('{')) continue;
            const Json state = Json::parse(line);
            const auto texts = state["texts"].get<std::vector<std::string>>();
            const auto shows = [&](const std::string& text) { return std::ranges::count(texts, text) > 0; };
            const bool begins = std::ranges::find(showing, true) == showing.end();
            showing.push_back(!tale.told.empty() && std::ranges::all_of(tale.told, shows));
            if (showing.back() && begins) {
                EXPECT_TRUE(shows(tale.where)) << line;  // it may stay over what follows, until it fades
            }
            if (opening.is_null()) opening = state;
            last = state;
        }
        ASSERT_GT(showing.size(), 40U) << output;
        const auto first = std::ranges::find(showing, true);
        const auto after = std::find(first, showing.end(), false);
        EXPECT_EQ(first == showing.end(), tale.told.empty()) << output;
        EXPECT_EQ(std::find(after, showing.end(), true), showing.end()) << "told twice: " << output;
    }

    const std::string saved = R"({"playerCoins": 1000, "highScore": 20.0})";
    const std::string damaged = R"({"playerCoins": 1000, "highScore)";
    TempFolder home;
    fs::path data = home / ".local/share/brambleroo";
    fs::path save = data / "savedData.json";
    Json opening, last;  // the second game's first and last states
};

TEST_P(OneGame, Case) {
    const Case& tale = GetParam();
    std::optional<Player> first;
    int firstsCoins = 1000;
    if (tale.first != First::none) {
        first.emplace(playtest((home / "script").string()), home / "script", environment());
        firstsCoins = first->play("settle\ntap menuRun\nframes 720\nstate\n")["playerCoins"];
        ASSERT_GT(firstsCoins, 1000);
        if (tale.folder == Folder::plain)
            waitUntil("the first game's save", [&] { return coinsIn(contentsOf(save)) == firstsCoins; });
        if (tale.first == First::killed) first->process().stop(SIGKILL);
    }
    const auto before = filesOf(data);

    std::optional<ChildProcess> second;
    const std::vector<std::string> game = {GAME_PROGRAM, "--window",   "320x180", "--server",
                                           "",           "--data-dir", data};
    std::optional<VirtualDesktop> desktop;
    if (tale.second == Second::playtest) {
        second.emplace(playtest(home.write("twoRuns", twoRuns())), environment());
    } else if (tale.second == Second::gameWithNoDesktop) {
        second.emplace(game, Environment{{"HOME", home.path()}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    } else {
        desktop.emplace(WindowSize{640, 360});
        desktop->manageWindows();
        Environment onIt = desktop->environment();
        onIt["HOME"] = home.path();
        second.emplace(game, onIt);
        waitUntil("the dialog", [&] { return desktop->windowPlace(dialogTitle).has_value(); });
        waitUntil("the dialog to be answered", [&] {
            const std::optional<DesktopArea> dialog = desktop->windowPlace(dialogTitle);
            if (!dialog) return true;
            // Its one button, OK, stands in the middle of its foot. A click before it is drawn goes unheard.
            desktop->click({dialog->x + dialog->size.width / 2.0, dialog->y + dialog->size.height - 40.0});
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return false;
        });
    }
    EXPECT_EQ(second->wait(), tale.status) << second->errors();
    const std::string printed = second->output() + second->errors();
    EXPECT_THAT(printed, HasSubstr(tale.said));

    if (tale.status != 0) {
        EXPECT_THAT(printed, HasSubstr(inUse + data.string()));
        EXPECT_EQ(filesOf(data), before) << "the refused game touched a file";
    } else {
        expectToldOnce(second->output());
        const bool startsAfresh = tale.folder == Folder::damaged || tale.folder == Folder::underAFile;
        EXPECT_EQ(opening["playerCoins"], startsAfresh ? 0 : firstsCoins)
            << "all that was saved, and no more";
        EXPECT_GT(last["playerCoins"], opening["playerCoins"]) << "the runs were credited";
    }

    const bool keeps = tale.folder == Folder::plain || tale.folder == Folder::damaged;
    if (first && tale.first == First::playing) {
        const int earned = first->play("tap playSmall\nframes 720\nstate\n")["playerCoins"];
        EXPECT_GT(earned, firstsCoins);
        first->end();
        EXPECT_EQ(first->process().wait(), 0) << first->process().errors();
        EXPECT_EQ(coinsIn(contentsOf(save)), keeps ? earned : 1000) << "the first keeps all it earns";
    } else if (tale.status == 0 && keeps) {
        EXPECT_EQ(coinsIn(contentsOf(save)), last["playerCoins"].get<int>());
    }
    if (tale.folder == Folder::readOnly || tale.folder == Folder::fullDisk) {
        EXPECT_EQ(contentsOf(save), saved) << "left as it was";
    } else if (tale.folder == Folder::underAFile) {
        EXPECT_EQ(contentsOf(home / ".local/share"), "not a folder");
    } else if (tale.folder == Folder::damaged) {
        EXPECT_EQ(contentsOf(data / "savedData.json.damaged"), damaged);
    }
}

const Case cases[] = {
    {"ASecondPlaytestIsRefusedAndTheFirstKeepsAllItEarns", Folder::plain, First::playing, Second::playtest, 1,
     inUse},
    {"ASecondGameWithNoDesktopIsRefusedOnStderr", Folder::plain, First::playing, Second::gameWithNoDesktop, 1,
     inUse},
    {"ASecondGameOnADesktopIsRefusedInADialog", Folder::plain, First::playing, Second::gameOnADesktop, 1,
     inUse},
    {"AReadOnlyFolderRefusesASecondGameToo", Folder::readOnly, First::playing, Second::playtest, 1, inUse},
    {"AfterAKillANewGameStartsWithAllThatWasSaved", Folder::plain, First::killed, Second::playtest, 0, ""},
    {"AReadOnlyFolderIsToldOfAndLeftAsItWas", Folder::readOnly, First::none, Second::playtest, 0,
     "ALERT: cannot write", cannotSave, beneathTheGameOverSign},
    {"AFullDiskIsToldOfAndLeftAsItWas", Folder::fullDisk, First::none, Second::playtest, 0,
     "ALERT: cannot write", cannotSave, beneathTheGameOverSign},
    {"ADataHomeThatIsAFileIsToldOf", Folder::underAFile, First::none, Second::playtest, 0,
     "nothing keeps another game off", cannotSave, beneathTheGameOverSign},
    {"ADamagedSaveIsToldOfAndKeptAside",
     Folder::damaged,
     First::none,
     Second::playtest,
     0,
     "ALERT: cannot read",
     {"Your saved game could not be read;", "it is kept as savedData.json.damaged"},
     onTheMenu},
};

INSTANTIATE_TEST_SUITE_P(OneGame, OneGame, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace brambleroo
