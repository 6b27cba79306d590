/*
 * Checks how level colour settings turn a palette and a count or list of IDs into a dictionary of
 * pairs, colour index first and palette index second. Reading a text finds the palette in the
 * catalogue that SetUp writes, and Initialize then fills the dictionary that conversion and random
 * draws use. Other tests compare field copies with copies made through text, and check what the
 * settings write.
 */
#include "game/board/colors/LevelColorSettings.h"

#include "tests/game/board/BoardFixture.h"

#include "framework/serialization/text/FieldCopy.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/colors/ItemColorPalette.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace KMatchThree::Core;
using Korvane::Serialization::Serializator;

using Map = std::vector<std::pair<std::int32_t, std::int32_t>>;

class LevelColorSettingsTest : public BoardTest::BoardFixture {
protected:
    // The catalogue must be in place before a test reads settings, since their text holds just a
    // palette ID. Its order and flag matter too: Five comes first and so is the fallback for a
    // missing ID, while Six is the default item.
    void SetUp() override {
        BoardFixture::SetUp();
        WriteCatalogue({Palette("Five", 5), Palette("Six", 6, true), Palette("Ten", 10)});
    }
    template <class S> static std::shared_ptr<S> Read(const std::string& text) {
        return Serializator::FromTextData<S>(text);
    }
};

// The text asks for 6 colours but Five holds 5, so after Initialize the count is 5 and the pairs
// run from 0 to 4.
TEST_F(LevelColorSettingsTest, FixedSizeIsCutToThePaletteAndMapsEachColourToItself) {
    const auto settings = Read<FixedSizeColorSettings>(
        R"({"type":"KMatchThree.Core.FixedSizeColorSettings","palette":"Five","count":"6"})");
    ASSERT_TRUE(settings && settings->colorPalette);
    EXPECT_EQ(settings->colorPalette->ID(), "Five");
    settings->Initialize();
    EXPECT_EQ(settings->Count(), 5);
    EXPECT_EQ(settings->dictionary, (Map{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
}

// The position in the list becomes the colour index: IDs 7 and 2 give 0 to 7 and 1 to 2. Index 2
// has no pair, so Convert returns -1, which the palette answers with white instead of failing.
TEST_F(LevelColorSettingsTest, PresetSettingsMapInListOrderAndLeaveTheRestUnmapped) {
    const auto settings =
        Read<PresetColorSettings>(R"({"type":"KMatchThree.Core.PresetColorSettings","palette":"Ten","IDs":{"7","2"}})");
    ASSERT_TRUE(settings);
    settings->Initialize();
    EXPECT_EQ(settings->dictionary, (Map{{0, 7}, {1, 2}}));
    EXPECT_EQ(settings->Convert(0), 7);
    EXPECT_EQ(settings->Convert(1), 2);
    EXPECT_EQ(settings->Convert(2), -1);
    EXPECT_EQ(settings->colorPalette->Get(settings->Convert(2)), Engine::Color::white());
    EXPECT_EQ(settings->Count(), 2);
}

// The choice is random, so the test repeats it 20 times. The first numbers stay 0, 1, 2 in order;
// the second ones must lie within 0 to 5, and a set of size 3 proves that none repeats.
TEST_F(LevelColorSettingsTest, RandomSettingsPickDifferentPaletteColours) {
    for (int run = 0; run < 20; ++run) {
        const auto settings =
            Read<RandomColorSettings>(R"({"type":"KMatchThree.Core.RandomColorSettings","palette":"Six","count":"3"})");
        ASSERT_TRUE(settings);
        settings->Initialize();
        ASSERT_EQ(settings->dictionary.size(), 3u);
        std::set<std::int32_t> chosen;
        for (std::size_t index = 0; index < 3; ++index) {
            EXPECT_EQ(settings->dictionary[index].first, static_cast<std::int32_t>(index));
            EXPECT_GE(settings->dictionary[index].second, 0);
            EXPECT_LT(settings->dictionary[index].second, 6);
            chosen.insert(settings->dictionary[index].second);
        }
        EXPECT_EQ(chosen.size(), 3u);
    }
    EXPECT_TRUE(RandomColorSettings().isDefault());
}

// An ID the catalogue lacks gives its first palette, Five, not the default one, Six. An empty or
// absent ID gives no palette at all, so callers must be ready for null.
TEST_F(LevelColorSettingsTest, ThePaletteIsResolvedByIDWithAFallbackToTheFirst) {
    struct Case {
        std::string text;
        std::string palette; // empty: none
    };
    const Case cases[] = {
        {R"({"type":"KMatchThree.Core.FixedSizeColorSettings","palette":"Ten"})", "Ten"},
        {R"({"type":"KMatchThree.Core.FixedSizeColorSettings","palette":"Missing"})", "Five"},
        {R"({"type":"KMatchThree.Core.FixedSizeColorSettings","palette":""})", ""},
        {R"({"type":"KMatchThree.Core.FixedSizeColorSettings"})", ""},
    };
    for (const Case& test : cases) {
        const auto settings = Read<FixedSizeColorSettings>(test.text);
        ASSERT_TRUE(settings) << test.text;
        EXPECT_EQ(settings->colorPalette ? settings->colorPalette->ID() : "", test.palette) << test.text;
    }
}

TEST_F(LevelColorSettingsTest, FixedSettingsCopiedFieldByFieldAreTheSettingsTheirTextGives) {
    namespace Extensions = Korvane::Serialization::ISerializableExtensions;
    // A palette of the catalogue, a copy of one (found again by its ID), one the catalogue lacks (the first
    // palette), one without an ID, none; a changed count; a dictionary, which the text leaves out.
    const auto unknown = Palette("Unknown", 7);
    const auto unnamed = Palette("", 3);
    const std::vector<std::pair<std::string, std::shared_ptr<ItemColorPalette>>> palettes = {
        {"catalogue", LevelContent::GetItem<ItemColorPalette>("Ten")},
        {"copy", Extensions::Clone(LevelContent::GetItem<ItemColorPalette>("Six"))},
        {"unknown", unknown},
        {"unnamed", unnamed},
        {"none", nullptr},
    };
    for (const auto& [what, palette] : palettes)
        for (const bool initialized : {false, true}) {
            SCOPED_TRACE(what + (initialized ? ", initialized" : ""));
            FixedSizeColorSettings settings;
            settings.colorPalette = palette;
            // Differs from the default count of 4, so a copy that lost the field would show.
            settings.count = 7;
            // Initialize is called only with a palette set, so the case without one runs
            // uninitialized both times.
            if (initialized && palette) settings.Initialize();
            const auto copy =
                std::dynamic_pointer_cast<FixedSizeColorSettings>(Korvane::Serialization::FieldCopy::TryCopy(settings));
            const auto throughText =
                std::dynamic_pointer_cast<FixedSizeColorSettings>(Extensions::CloneThroughText(settings));
            ASSERT_TRUE(copy && throughText);
            EXPECT_EQ(BoardTest::Text(*copy), BoardTest::Text(*throughText));
            // Compares addresses, not contents: both copies must end up sharing the same palette
            // object, even when the source held a separate copy of it.
            EXPECT_EQ(copy->colorPalette.get(), throughText->colorPalette.get());
            EXPECT_EQ(copy->count, throughText->count);
            EXPECT_EQ(copy->dictionary, throughText->dictionary);
        }
    // The random settings shuffle on their own, and are left to their text.
    RandomColorSettings random;
    // A null result from TryCopy means the type is not copied by field; CloneObject must still
    // return settings of the same class.
    EXPECT_FALSE(Korvane::Serialization::FieldCopy::TryCopy(random));
    EXPECT_TRUE(std::dynamic_pointer_cast<RandomColorSettings>(Extensions::CloneObject(random)));
}

TEST_F(LevelColorSettingsTest, SettingsWriteThePaletteOnlyWhenSet) {
    FixedSizeColorSettings fixed;
    EXPECT_EQ(BoardTest::Text(fixed), " \"count\":\"4\"");
    fixed.colorPalette = LevelContent::GetItem<ItemColorPalette>("Six");
    EXPECT_EQ(BoardTest::Text(fixed), " \"palette\":\"Six\", \"count\":\"4\"");
    PresetColorSettings preset;
    EXPECT_EQ(preset.Count(), 4);
    // Cloning through a base pointer must keep the derived class and its list, here the default
    // IDs 0 to 3.
    const auto copy = Korvane::Serialization::ISerializableExtensions::Clone(
        std::static_pointer_cast<LevelColorSettings>(std::make_shared<PresetColorSettings>(preset)));
    ASSERT_TRUE(std::dynamic_pointer_cast<PresetColorSettings>(copy));
    EXPECT_EQ(std::dynamic_pointer_cast<PresetColorSettings>(copy)->colorIDs, (std::vector<std::int32_t>{0, 1, 2, 3}));
}

TEST_F(LevelColorSettingsTest, ARandomColourIsOneOfTheMappedPaletteColours) {
    const auto settings = Read<PresetColorSettings>(
        R"({"type":"KMatchThree.Core.PresetColorSettings","palette":"Ten","IDs":{"7","2","9"}})");
    settings->Initialize();
    Korvane::Utilities::KRandom random(42);
    // The twin has the same seed and so gives the same numbers. Each draw must therefore use
    // exactly one Range(0, 2) call as an index into the three pairs: a result of 1 picks ID 2. An
    // extra call or another range would put the two out of step.
    Korvane::Utilities::KRandom twin(42);
    for (int draw = 0; draw < 30; ++draw) {
        const std::int32_t id = settings->GetRandomColorID(random);
        EXPECT_TRUE(id == 7 || id == 2 || id == 9) << id;
        EXPECT_EQ(id, settings->dictionary[static_cast<std::size_t>(twin.Range(0, 2))].second);
    }
    // Never initialized, so there are no pairs to draw from, and the answer is 0.
    PresetColorSettings empty;
    EXPECT_EQ(empty.GetRandomColorID(random), 0);
}

// With three colours the valid indices are 0 to 2, so -1 and 3 test both edges. White for -1 is
// what makes an unmapped colour harmless to look up.
TEST_F(LevelColorSettingsTest, APaletteGivesWhiteOutsideItsColours) {
    const auto palette = Palette("Three", 3);
    EXPECT_EQ(palette->Get(-1), Engine::Color::white());
    EXPECT_EQ(palette->Get(3), Engine::Color::white());
    EXPECT_EQ(palette->Get(1), palette->colors[1]);
    EXPECT_EQ(LevelContent::GetDefault<ItemColorPalette>()->ID(), "Six");
}

// Seven IDs against five colours leave five pairs but a Count of 7. A draw must go by the
// dictionary's size, since an index of 5 or 6 taken from Count would run past its end.
TEST_F(LevelColorSettingsTest, APresetListLongerThanThePaletteDrawsOnlyMappedColours) {
    // Count keeps the list's length, beyond what the palette could map.
    const auto settings = Read<PresetColorSettings>(
        R"({"type":"KMatchThree.Core.PresetColorSettings","palette":"Five","IDs":{"0","1","2","3","4","5","6"}})");
    settings->Initialize();
    EXPECT_EQ(settings->Count(), 7);
    ASSERT_EQ(settings->dictionary.size(), 5u);
    Korvane::Utilities::KRandom random(3);
    for (int draw = 0; draw < 50; ++draw) EXPECT_LT(settings->GetRandomColorID(random), 5);
}

} // namespace
