/*
 * Checks the enc and dec verbs, first by calling StoreCrypt::Run with string streams and then
 * through the kstool program itself. Results are compared with what CryptUtils gives for the same
 * text and key, so the tool and the library have to agree. The last test looks at the build's
 * content folder and needs the build to have filled it.
 */
#include "tools/kstool/StoreCrypt.h"

#include "engine/platform/ApplicationPaths.h"
#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/crypt/SecretSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using Korvane::Tools::StoreCrypt;
using Korvane::Utilities::CryptUtils;

class StoreCryptTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("kmt-storecrypt-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Redirected before the reload, so a reload that looks in the data folder finds the test's
        // own. TearDown keeps the same order and removes the folder last.
        Engine::ApplicationPaths::SetDataFolder(folder / "data");
        Korvane::Utilities::SecretSettings::Reload();
    }
    void TearDown() override {
        Engine::ApplicationPaths::SetDataFolder({});
        Korvane::Utilities::SecretSettings::Reload();
        std::filesystem::remove_all(folder);
    }
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // Empties both streams first, so each check sees the output of the latest call alone.
    int Run(std::string_view verb, std::vector<std::string> arguments) {
        out.str({});
        error.str({});
        return StoreCrypt::Run(verb, arguments, out, error);
    }
    std::filesystem::path folder;
    std::ostringstream out, error;
};

TEST_F(StoreCryptTest, EncryptsAndDecryptsWithTheDefaultKeyOrAStoreKey) {
    const std::string save = " {\n\t\"type\":\"Korvane.Serialization.GameData\"\n}";
    const std::string plain = Write("Player.txt", save);
    ASSERT_EQ(Run("enc", {plain, "--store", "Player"}), 0) << error.str();
    EXPECT_EQ(out.str(), CryptUtils::Encrypt(save, "Qe7VpLw3Hb9ZtRc"));
    const std::string encrypted = Write("Player.ks", out.str());
    // The option stands before the file here and after it above; both orders have to work.
    ASSERT_EQ(Run("dec", {"--store", "Player", encrypted}), 0) << error.str();
    EXPECT_EQ(out.str(), save);
    // Without a store name the default key is used. The wrong key has to end in an error and not
    // in garbled text with code 0.
    EXPECT_EQ(Run("dec", {encrypted}), 1) << "the default key does not open a store's file";
    EXPECT_NE(error.str().find("wrong key or damaged file"), std::string::npos);
    ASSERT_EQ(Run("enc", {plain}), 0);
    EXPECT_EQ(out.str(), CryptUtils::Encrypt(save));
}

TEST_F(StoreCryptTest, RefusesBadRequestsWithoutShowingSecrets) {
    const std::string plain = Write("plain.txt", "text");
    // Code 2 marks a request that makes no sense: an unknown store, an option without its value,
    // no file. Code 1 below marks a file that is missing or empty.
    EXPECT_EQ(Run("enc", {plain, "--store", "Nobody"}), 2);
    EXPECT_NE(error.str().find("unknown store"), std::string::npos);
    EXPECT_EQ(Run("enc", {plain, "--store"}), 2);
    EXPECT_EQ(Run("enc", {}), 2);
    EXPECT_EQ(Run("dec", {(folder / "missing.ks").string()}), 1);
    EXPECT_EQ(Run("enc", {Write("empty.txt", "")}), 1);
    for (const char* secret :
         {"Qe7VpLw3Hb9ZtRc", "Wq7LpZ3xKb9NdT2vRm5Y", "Tm8pKd2RvN6fLs0YhG4w", "PqLrTnEmWcXoZbDuFgKj"})
        EXPECT_EQ(error.str().find(secret), std::string::npos);
}

TEST_F(StoreCryptTest, KstoolRunsTheVerbs) {
    const std::string plain = Write("plain.txt", "through the tool");
    // The quotes keep the path in one piece when the shell reads the command.
    FILE* pipe = ::popen((std::string(KSTOOL_PATH) + " enc '" + plain + "' --store GameSettings").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    // Appends by the number of bytes read, so a zero byte in the output would not cut it short.
    // The loop ends when the tool closes its side.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    // Gives the tool's exit status, 0 for success, so it also has to come after all output is
    // read.
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(CryptUtils::Decrypt(output, "Wq7LpZ3xKb9NdT2vRm5Y"), "through the tool");
}

// The build's content folder holds the shipped records encrypted, and their plain sources in the repo
// decrypt back out of it.
TEST_F(StoreCryptTest, TheBuildEncryptsTheShippedRecordsFromTheirSources) {
    // Both files are read as raw bytes, since a changed line end would spoil the comparison and
    // the decryption.
    for (const char* name : {"Data/ProjectSettings.ks", "Data/GameParameters.ks"}) {
        std::ifstream sourceFile(std::filesystem::path(KMT_SOURCE_DIR) / "content" / name, std::ios::binary);
        std::ifstream builtFile(std::filesystem::path(KMT_BINARY_DIR) / "content" / name, std::ios::binary);
        std::stringstream source, built;
        source << sourceFile.rdbuf();
        built << builtFile.rdbuf();
        // A file that cannot be opened reads as empty, so a missing source stops the test here.
        ASSERT_FALSE(source.str().empty()) << name;
        EXPECT_NE(built.str(), source.str()) << name;
        // The key is fetched by its name from the settings, so this check follows a change of the
        // key as long as the build uses the same one.
        EXPECT_EQ(CryptUtils::Decrypt(built.str(), Korvane::Utilities::SecretSettings::Get("PropertyStorage")),
                  source.str())
            << name;
    }
}

} // namespace
