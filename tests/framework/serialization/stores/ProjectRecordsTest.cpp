/*
 * Checks the records that come with the project: game parameters, made of registered modules, and
 * project settings. GameParameters loads on first access and fills in defaults for registered
 * modules that the file does not mention. Both it and PropertyStorage keep what they have loaded,
 * so the fixture resets them around each test and a test has to write its file before the first
 * access.
 */
#include "tests/framework/serialization/StorageFixture.h"

#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/stores/GameParameters.h"
#include "framework/serialization/stores/ProjectSettings.h"

namespace {

using namespace StorageTest;
using Korvane::GameParameters;
using Korvane::GameParametersGeneral;
using Korvane::Core::ProjectSettings;
using Korvane::Utilities::CryptUtils;

// Once registered, this module stands for one that an older parameter file does not know: it shows
// up with a fade of 0.5 although no test writes it to a file.
struct AudioParameters : GameParameters::Module {
    float fade = 0.5f;
    std::string GetName() const override { return "Audio"; }
    void Serialize(Writer& writer) const override { writer.Write("fade", fade); }
    void Deserialize(const Reader& reader) override { reader.Read("fade", fade); }
};
// Derives from the same base but is never registered, so asking for it gives null and not a
// default object.
struct UnregisteredParameters : GameParameters::Module {
    std::string GetName() const override { return "Unregistered"; }
    void Serialize(Writer&) const override {}
    void Deserialize(const Reader&) override {}
};

class ProjectRecordsTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        Korvane::TypeRegistry::Instance().Register<AudioParameters, GameParameters::Module>("Test.AudioParameters");
        PropertyStorage::Reset();
        GameParameters::Reset();
    }
    void TearDown() override {
        PropertyStorage::Reset();
        GameParameters::Reset();
        StorageFixture::TearDown();
    }
    // Encrypts with the key of PropertyStorage, because the parameters are read back through it.
    // Call this before the first use of GameParameters in a test.
    void ShipParameters(const std::string& text) {
        WriteFile(content / "Data/GameParameters.ks", CryptUtils::Encrypt(text, PropertyStorage::KEY()));
    }
};

TEST_F(ProjectRecordsTest, ModulesMissingFromTheFileGetTheirDefaults) {
    ShipParameters(
        " {\n\t\"type\":\"Korvane.GameParameters\",\n\t\"modules\":{\n\t\t{\n\t\t\t\"type\":\"Korvane."
        "GameParametersGeneral\",\n\t\t\t\"privacyPolicy\":\"https://example.org/p\",\n\t\t\t\"maxDeltaTime\""
        ":\"0.05\"\n\t\t}\n\t}\n}");
    const auto general = GameParameters::GetModule<GameParametersGeneral>();
    ASSERT_TRUE(general);
    EXPECT_EQ(general->maxDeltaTime, 0.05f);
    // The key in the text is "privacyPolicy" while the field is privacyPolicyURL; renaming the key
    // would lose the value in existing files.
    EXPECT_EQ(general->privacyPolicyURL, "https://example.org/p");
    ASSERT_TRUE(GameParameters::GetModule<AudioParameters>());
    EXPECT_EQ(GameParameters::GetModule<AudioParameters>()->fade, 0.5f);
    EXPECT_EQ(GameParameters::GetModule<UnregisteredParameters>(), nullptr);
    // One module comes from the file and one is the default AudioParameters; the failed request
    // for the unregistered type has added nothing.
    EXPECT_EQ(GameParameters::Instance()->GetModules().size(), 2u);
}

TEST_F(ProjectRecordsTest, WithoutModulesOrWithoutFileEveryModuleIsADefault) {
    ShipParameters(" {\n\t\"type\":\"Korvane.GameParameters\"\n}");
    EXPECT_EQ(GameParameters::GetModule<GameParametersGeneral>()->maxDeltaTime, 1.0f / 30.0f);
    EXPECT_TRUE(GameParameters::GetModule<AudioParameters>());
    // Both caches have to be emptied, or the next access would still see the record loaded above
    // and not the missing file.
    PropertyStorage::Reset();
    GameParameters::Reset();
    std::filesystem::remove(content / "Data/GameParameters.ks");
    EXPECT_EQ(GameParameters::GetModule<GameParametersGeneral>()->GetName(), "General");
    EXPECT_EQ(Serializator::ToTextData(*GameParameters::Instance()),
              " {\n\t\"type\":\"Korvane.GameParameters\",\n\t\"modules\":{\n\t\t{\n\t\t\t\"type\":\"Korvane."
              "GameParametersGeneral\",\n\t\t\t\"privacyPolicy\":\"\",\n\t\t\t\"maxDeltaTime\":\"0.03333334\"\n\t\t},"
              "\n\t\t{\n\t\t\t\"type\":\"Test.AudioParameters\",\n\t\t\t\"fade\":\"0.5\"\n\t\t}\n\t}\n}");
}

TEST_F(ProjectRecordsTest, ProjectSettingsKeysAndVersion) {
    ProjectSettings settings;
    settings.versionName = "2.0";
    settings.buildCode = 17;
    settings.supportEmail = "help@example.org";
    settings.IsTestMode = true;
    // The version is the name, a dot and the build code: "2.0" and 17 give "2.0.17".
    EXPECT_EQ(settings.Version(), "2.0.17");
    // Fields are written even when they are empty, such as appStoreAppID, and a true flag is
    // written as "1".
    EXPECT_EQ(
        Serializator::ToTextData(settings),
        " {\n\t\"type\":\"Korvane.Core.ProjectSettings\",\n\t\"buildCode\":\"17\",\n\t\"versionName\":\"2.0\",\n\t"
        "\"appStoreAppID\":\"\",\n\t\"supportEmail\":\"help@example.org\",\n\t\"IsTestMode\":\"1\"\n}");
}

TEST_F(ProjectRecordsTest, TheShippedRecordsReadFromTheBuildContentFolder) {
    // Uses the content folder of the build tree, not the one in the source tree, so the records
    // have to be built before this test can pass.
    Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
    const auto settings = PropertyStorage::Load<ProjectSettings>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Version(), "0.1.1");
    EXPECT_FALSE(settings->IsTestMode);
    // The literal differs from the 1.0f / 30.0f used above: 1/30 is stored as about 0.033333335,
    // but the seven digits 0.03333334 round to the next float, about 0.033333339. A value that has
    // been through the text therefore has to be compared with this literal.
    EXPECT_EQ(GameParameters::GetModule<GameParametersGeneral>()->maxDeltaTime, 0.03333334f);
}

} // namespace
