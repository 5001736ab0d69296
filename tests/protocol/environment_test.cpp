#include "protocol/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/temp_folder.h"

namespace brambleroo::protocol {
namespace {

TEST(Environment, DataFolderFollowsXdgAndIgnoresARelativeOne) {
    setenv("HOME", "/home/hazel", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultDataFolder(), "/data/brambleroo");
    setenv("XDG_DATA_HOME", "data", 1);
    EXPECT_EQ(defaultDataFolder(), "/home/hazel/.local/share/brambleroo");
    unsetenv("HOME");
    EXPECT_THROW(defaultDataFolder(), std::runtime_error);
}

TEST(Environment, ContentFolderIsTheChosenOneElseThatOfTheSourceTree) {
    const TempFolder chosen;
    setenv("BRAMBLEROO_CONTENT_DIR", chosen.path().c_str(), 1);
    EXPECT_TRUE(equivalent(findContentFolder(), chosen.path()));
    setenv("BRAMBLEROO_CONTENT_DIR", (chosen / "missing").c_str(), 1);
    EXPECT_THROW(findContentFolder(), std::runtime_error);
    unsetenv("BRAMBLEROO_CONTENT_DIR");
    EXPECT_TRUE(equivalent(findContentFolder(), BRAMBLEROO_SOURCE_DIR "/content"));
}

}  // namespace
}  // namespace brambleroo::protocol
