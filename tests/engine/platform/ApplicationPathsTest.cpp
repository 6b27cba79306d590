/*
 * Checks where the data and content folders come from: a command line option wins over the
 * environment, and the data folder then falls back to XDG and to the home folder. The folders are
 * looked up on each call, so a test can change a variable and ask again.
 */
#include "engine/platform/ApplicationPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

class ApplicationPathsTest : public ::testing::Test {
protected:
    // Overrides and variables belong to the whole process, so a folder left set here would hide
    // the fallbacks the next test looks for.
    void TearDown() override {
        Engine::ApplicationPaths::SetContentFolder({});
        Engine::ApplicationPaths::SetDataFolder({});
        ::unsetenv("KMATCHTHREE_DATA_DIR");
        ::unsetenv("KMATCHTHREE_CONTENT_DIR");
        ::unsetenv("XDG_DATA_HOME");
    }
};

TEST_F(ApplicationPathsTest, CommandLineOptionsWinAndAreTakenOut) {
    ::setenv("KMATCHTHREE_DATA_DIR", "/from/environment", 1);
    const char* argv[] = {"game", "--headless", "--data-dir", "/tmp/data", "--frames", "3", "--content-dir", "/c"};
    // The result leaves out the program name and both options with their values; the other
    // arguments keep their order.
    const auto rest = Engine::ApplicationPaths::Configure(8, argv);
    EXPECT_EQ(rest, (std::vector<std::string>{"--headless", "--frames", "3"}));
    EXPECT_EQ(Engine::ApplicationPaths::DataFolder(), "/tmp/data");
    EXPECT_EQ(Engine::ApplicationPaths::ContentFolder(), "/c");
    // An option in last place has no value to take, so it is refused.
    const char* incomplete[] = {"game", "--data-dir"};
    EXPECT_THROW(Engine::ApplicationPaths::Configure(2, incomplete), std::invalid_argument);
}

TEST_F(ApplicationPathsTest, DataFolderFallsBackFromEnvironmentToXdgToHome) {
    ::setenv("KMATCHTHREE_DATA_DIR", "/env/data", 1);
    EXPECT_EQ(Engine::ApplicationPaths::DataFolder(), "/env/data");
    ::unsetenv("KMATCHTHREE_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(Engine::ApplicationPaths::DataFolder(), "/xdg/KMatchThree");
    // A relative XDG folder is invalid by its own rules and ignored.
    ::setenv("XDG_DATA_HOME", "relative", 1);
    const char* home = std::getenv("HOME");
    if (home) {
        EXPECT_EQ(Engine::ApplicationPaths::DataFolder(), std::filesystem::path(home) / ".local/share/KMatchThree");
    }
    ::setenv("KMATCHTHREE_CONTENT_DIR", "/env/content", 1);
    EXPECT_EQ(Engine::ApplicationPaths::ContentFolder(), "/env/content");
}

} // namespace
