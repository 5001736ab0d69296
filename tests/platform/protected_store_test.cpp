/*
 * Checks that a password goes to the keyring when one answers and to a sealed file when none does,
 * and that the latest change is the one read back. A store starts its look-up when it is made, and
 * wait lets the work in hand finish. A fake keyring that can refuse or stall stands in for the
 * desktop's own, which is tested in a separate session.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <future>

#include "platform/files/disk.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct FakeKeyring : Keyring {
    std::optional<std::string> lookUp(const std::string&) override {
        // A future that was never given a promise must not be waited on, so the check comes first.
        if (prompt.valid()) prompt.wait();
        return answers ? held : std::nullopt;
    }
    bool keep(const std::string&, const std::string& password) override {
        if (answers) held = password;
        return answers;
    }

    bool answers = true;
    std::optional<std::string> held;
    std::shared_future<void> prompt;  // a look-up waits for it
};

// Each of these is one run of the game.
std::string savedPassword(const fs::path& folder, std::shared_ptr<Keyring> keyring) {
    ProtectedStore store(folder, std::move(keyring));
    store.wait();
    return store.password();
}

void savePassword(const fs::path& folder, std::shared_ptr<Keyring> keyring, const std::string& password) {
    ProtectedStore store(folder, std::move(keyring));
    // The look-up is finished before the change, so it is not a password typed during loading that
    // is tested here.
    store.wait();
    store.setPassword(password);
    store.wait();
}

class Protecting : public testing::Test {
protected:
    TempFolder temp;
    const fs::path& folder = temp.path();
    std::shared_ptr<FakeKeyring> keyring = std::make_shared<FakeKeyring>();
};

TEST_F(Protecting, WithNoKeyringThePasswordIsSealedAndATamperedFileReadsAsNone) {
    savePassword(folder, nullptr, "bramble-jam");
    EXPECT_EQ(ProtectedStore(folder, nullptr).password(), "bramble-jam");
    for (const auto& file : fs::directory_iterator(folder)) {
        EXPECT_THAT(*readFile(file), Not(HasSubstr("bramble")));
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }

    std::string sealed = *readFile(folder / "password.sealed");
    // One flipped bit at the end has to spoil the whole file, as does cutting it to 10 bytes. Both
    // then read as no password.
    sealed.back() ^= 1;
    for (const std::string& tampered : {sealed, sealed.substr(0, 10)}) {
        replaceFile(folder / "password.sealed", tampered);
        EXPECT_EQ(savedPassword(folder, nullptr), "");
    }
}

TEST_F(Protecting, TheLatestChangeHoldsThoughTheKeyringComesAndGoes) {
    const std::pair<bool, const char*> changes[] = {
        {true, "first"}, {false, "second"}, {false, ""}, {true, "third"}, {true, ""}};
    for (const auto& [keyringAnswers, password] : changes) {
        keyring->answers = keyringAnswers;
        savePassword(folder, keyring, password);
        // The file exists just when the keyring refused. After "second" the keyring still holds
        // "first", so when it answers again the file has to win, and after "third" the file has to
        // be gone.
        EXPECT_EQ(exists(folder / "password.sealed"), !keyringAnswers);
        keyring->answers = true;
        EXPECT_EQ(savedPassword(folder, keyring), password);
    }
}

TEST_F(Protecting, FramesRunWhileAPromptIsOpenAndTheAnswerIsAnnounced) {
    for (const std::string typedMeanwhile : {"", "newer"}) {
        std::promise<void> user;
        // The prompt has to be in place before the platform is made, since the look-up starts with
        // it and would otherwise be answered at once.
        keyring->prompt = user.get_future();
        keyring->held = "kept";
        Platform platform({.settings = {.dataFolder = folder}, .keyring = keyring});
        std::string announced;
        ProtectedStore& store = platform.protectedStore;
        const Handle listener = store.loaded.connect([&] { announced = store.password(); });
        platform.runFrame();
        // The frame came back although the look-up still hangs on the prompt, which is answered
        // further down.
        EXPECT_TRUE(platform.busy());

        store.setPassword(typedMeanwhile);
        user.set_value();
        store.wait();
        EXPECT_FALSE(platform.busy());
        // What was typed during the look-up beats what the keyring held, and is then written to
        // it. With nothing typed, the held password stands.
        EXPECT_EQ(announced, typedMeanwhile.empty() ? "kept" : "newer");
        EXPECT_EQ(keyring->held, announced);
    }
}

TEST_F(Protecting, APromptLeftOpenNeitherHangsTheExitNorLosesThePassword) {
    std::promise<void> user;
    keyring->prompt = user.get_future();
    // The store is destroyed at the end of this statement with its look-up still waiting, so its
    // destructor may not wait for the answer and has to leave the password in the sealed file.
    // When user goes at the end of the test, its future becomes ready and frees a look-up that
    // still waits.
    ProtectedStore(folder, keyring).setPassword("typed");
    EXPECT_EQ(savedPassword(folder, nullptr), "typed");
}

// Runs the current test again inside a session of its own, away from the keyring of whoever runs it.
int rerunWithThrowawayKeyring() {
    const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    const char* script = BRAMBLEROO_SOURCE_DIR "/tests/platform/keyring_session.sh";
    // On success execl does not return: the script takes over this process and its exit code is
    // the one checked. The link is read beforehand because /proc/self/exe would name another
    // program once the script runs.
    return execl(script, script, fs::read_symlink("/proc/self/exe").c_str(), filter.c_str(), nullptr);
}

TEST(DesktopKeyring, KeepsOnePasswordForEachDataFolderAndNothingOnDisk) {
    // Without this variable the test would start itself over and over. The output is matched too,
    // since a filter that finds no test also ends with code 0.
    if (!std::getenv("THROWAWAY_KEYRING")) {
        EXPECT_EXIT(rerunWithThrowawayKeyring(), testing::ExitedWithCode(0), "PASSED.* 1 test");
        return;
    }
    const TempFolder one;
    const TempFolder other;
    savePassword(one.path(), desktopKeyring(), "brämble");
    savePassword(other.path(), desktopKeyring(), "thistle");
    EXPECT_TRUE(is_empty(one.path()));
    // The folder is spelled differently here, and still has to lead to the same password.
    EXPECT_EQ(savedPassword(one.path() / ".", desktopKeyring()), "brämble");

    savePassword(one.path(), desktopKeyring(), "");
    EXPECT_TRUE(is_empty(one.path()));
    EXPECT_EQ(savedPassword(one.path(), desktopKeyring()), "");
    EXPECT_EQ(savedPassword(other.path(), desktopKeyring()), "thistle");
}

TEST_F(Protecting, WithNoSessionBusTheDesktopKeyringGivesWayToTheSealedFile) {
    // No socket exists at this path, so the keyring cannot be reached. Reading back with no
    // keyring at all shows that the password is in the file.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "no-bus").string()).c_str(), 1);
    savePassword(folder, desktopKeyring(), "typed");
    EXPECT_EQ(savedPassword(folder, nullptr), "typed");
}

}  // namespace
}  // namespace brambleroo
