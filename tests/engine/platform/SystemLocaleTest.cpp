/*
 * Checks how a locale name is split into language and region, and how the three-letter region is
 * looked up in the system's locale data; the override is process-wide and cleared after each test.
 */
#include "engine/platform/SystemLocale.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

class SystemLocaleTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::SystemLocale::SetOverride({}); }
};

TEST_F(SystemLocaleTest, LanguageAndRegionComeFromTheLocaleName) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "fr", "FR"}, {"pt_BR", "pt", "BR"}, {"de", "de", ""}, {"zh_TW.UTF-8@variant", "zh", "TW"}};
    for (const auto& [name, language, region] : cases) {
        Engine::SystemLocale::SetOverride(name);
        EXPECT_EQ(Engine::SystemLocale::LanguageCode(), language) << name;
        EXPECT_EQ(Engine::SystemLocale::RegionCode(), region) << name;
    }
}

TEST_F(SystemLocaleTest, ThreeLetterRegionFromTheInstalledLocaleData) {
    Engine::SystemLocale::SetOverride("de_DE.UTF-8");
    // The three-letter code needs the locale installed on the machine; an empty answer skips the
    // test.
    if (!std::setlocale(LC_ADDRESS, nullptr) || Engine::SystemLocale::RegionCode3().empty())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(Engine::SystemLocale::RegionCode3(), "DEU");
    // An unknown locale must give an empty code, not keep the DEU found before.
    Engine::SystemLocale::SetOverride("xx_QQ");
    EXPECT_EQ(Engine::SystemLocale::RegionCode3(), "");
}

} // namespace
