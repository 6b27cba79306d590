/*
 * Checks a colour scheme as a set of keyed colours: lookup, merging, and its text form in a
 * catalogue. The first tests work on schemes made in memory or read from literal text. The last
 * fixture points the content folder at the source tree and compares the schemes stored there, so
 * it also guards the data against a key added to one scheme and forgotten in another.
 */
#include "framework/ui/colors/UIColorScheme.h"
#include "engine/platform/ApplicationPaths.h"
#include "framework/serialization/text/Serializator.h"

#include "tests/framework/ui/UIRegistryFixture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

using Engine::Color;
using Korvane::Colors::UIColorScheme;
using Korvane::Serialization::Serializator;
using Korvane::Serialization::Storage;

class UIColorSchemeTest : public UITesting::RegistryFixture {};

TEST_F(UIColorSchemeTest, LookupsSetsAndApply) {
    UIColorScheme scheme;
    // Black differs from the white fallback below. The lookup that reports failure leaves its
    // output untouched, while the one returning a colour answers white.
    Color found = Color::black();
    EXPECT_FALSE(scheme.GetColor("unknown", found));
    EXPECT_EQ(found, Color::black());
    EXPECT_EQ(scheme.GetColor("unknown"), Color::white());
    scheme.SetColor("Title", Color::red());
    scheme.SetColor("Title", Color::blue());
    EXPECT_EQ(scheme.GetColor("Title"), Color::blue());
    EXPECT_EQ(scheme.colors.at("Title").key, "Title");

    auto other = std::make_shared<UIColorScheme>();
    other->SetColor("Title", Color::green());
    other->SetColor("Text", Color::black());
    scheme.SetColor("Panel", Color::red());
    // Apply merges: "Title" is overwritten, "Text" is added, and "Panel", which the other scheme
    // lacks, stays. A null scheme changes nothing.
    scheme.Apply(other);
    scheme.Apply(nullptr);
    EXPECT_EQ(scheme.GetColor("Title"), Color::green());
    EXPECT_EQ(scheme.GetColor("Text"), Color::black());
    EXPECT_EQ(scheme.GetColor("Panel"), Color::red());
}

TEST_F(UIColorSchemeTest, TheCatalogueTextIsTheIdThenOneColourEntryPerKey) {
    auto scheme = std::make_shared<UIColorScheme>();
    scheme->ID("Dark");
    scheme->SetColor("Title", {1, 0.5f, 0, 1});
    scheme->SetColor("", Color::red());
    const std::string text =
        Serializator::ToTextData(std::static_pointer_cast<Korvane::Serialization::ISerializable>(scheme));
    // Colours are written as four bytes joined by dots, with 0.5 rounded up to 128.
    EXPECT_EQ(text, " {\n\t\"type\":\"Korvane.Colors.UIColorScheme\",\n\t\"ID\":\"Dark\",\n\t\"colors\":{\n"
                    "\t\t\"Title\":\"255.128.0.255\"\n\t}\n}");

    // "Bad" has two numbers where a colour needs four. It still gets an entry, and the rest of the
    // scheme is read as usual.
    const auto catalogue = Serializator::FromTextData<Storage<UIColorScheme>>(
        " {\"type\":\"Korvane.Serialization.Storage<Korvane.Colors.UIColorScheme>\",\"items\":{"
        "{\"type\":\"Korvane.Colors.UIColorScheme\",\"ID\":\"Light\",\"colors\":{\"Text\":\"0.0.0.255\","
        "\"Panel\":\"255.255.255.128\",\"Bad\":\"1.2\"}}}}");
    ASSERT_NE(catalogue, nullptr);
    const auto light = catalogue->GetItemByID("Light");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetColor("Text"), Color::black());
    // The alpha byte 128 reads back as 128/255, slightly more than one half, so the form does not
    // keep 0.5 exactly.
    EXPECT_EQ(light->colors.at("Panel").color, (Color{1, 1, 1, 128 / 255.0f}));
    EXPECT_EQ(light->colors.at("Bad").color, Color::clear()) << "an unreadable colour reads as all zeros";
}

TEST_F(UIColorSchemeTest, TheCurrentSchemeStartsEmpty) {
    EXPECT_TRUE(UIColorScheme::current()->colors.empty());
    EXPECT_EQ(UIColorScheme::current()->GetColor("Title"), Color::white());
}

} // namespace

namespace {

class ShippedColorSchemeTest : public UITesting::RegistryFixture {
protected:
    void TearDown() override {
        // The content folder is shared by the whole process, so it is put back before later tests
        // read from it.
        Engine::ApplicationPaths::SetContentFolder(before);
        RegistryFixture::TearDown();
    }
    // Taken when the fixture is constructed, which is before the test body changes the folder.
    std::filesystem::path before = Engine::ApplicationPaths::ContentFolder();
};

TEST_F(ShippedColorSchemeTest, TheShippedCatalogueGivesEverySchemeTheSameKeys) {
    // Has to come before the first use of storage(), so that the catalogue is looked for in this
    // folder.
    Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_SOURCE_DIR) / "content");
    const auto& schemes = UIColorScheme::storage().items();
    // With a single scheme the loop would only compare the default with itself.
    ASSERT_GE(schemes.size(), 2u);
    const auto defaults = UIColorScheme::storage().GetItemByID("Default");
    ASSERT_NE(defaults, nullptr);
    for (const auto& scheme : schemes) {
        // Equal sizes together with every default key being present mean that the key sets are the
        // same, so no check in the other direction is needed.
        ASSERT_EQ(scheme->colors.size(), defaults->colors.size()) << scheme->ID();
        for (const auto& [key, entry] : defaults->colors)
            EXPECT_TRUE(scheme->colors.contains(key)) << scheme->ID() << " " << key;
    }
    EXPECT_TRUE(log.Of(Engine::LogType::Error).empty());
}

} // namespace
