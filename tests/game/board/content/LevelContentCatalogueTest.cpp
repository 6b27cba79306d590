/*
 * Runs the content catalogue that the build ships through the serializer and checks that nothing
 * is lost on the way. The fixture points the engine at the built content folder and drops the
 * stored catalogue, so that storage() has to come from the shipped file. One case sets the raw
 * text of the file against the text of cloned prototypes, another sets two ways of cloning against
 * each other over many states of a piece and its record, and the last checks the default palette.
 * Stored prototypes are shared, so the cases change clones and records, not the prototypes.
 */
#include "game/board/content/LevelContent.h"

#include "tests/game/board/BoardFixture.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/FieldCopy.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using namespace KMatchThree::Core;

// The shipped catalogue, as the build's content folder holds it.
class LevelContentCatalogueTest : public BoardTest::BoardFixture {
protected:
    // The base fixture sets up first, then its content folder and catalogue are replaced; in the
    // other order the base could undo both settings.
    void SetUp() override {
        BoardFixture::SetUp();
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        LevelContent::SetStorage(nullptr);
    }
    // Binary mode keeps the line endings as they are on disk. A file that cannot be opened gives
    // an empty string here, not an error.
    static std::string ShippedText() {
        std::ifstream file(std::filesystem::path(KMT_BINARY_DIR) / "content" / "Data" / "LevelContent.ks",
                           std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

// The catalogue also holds prototypes of classes of the libraries above the board (the play modes);
// the board's tests know the board's classes, so they check those blocks, and each higher library's
// tests check the catalogue with its own classes as well.
TEST_F(LevelContentCatalogueTest, EveryPrototypeOfABoardClassClonesAndWritesBackItsTextByteForByte) {
    const std::string shipped = ShippedText();
    const Korvane::Serialization::Reader reader(shipped);
    ASSERT_TRUE(reader.Problems().empty());
    // This is a copy of the entry, so blocks can be erased from it while the reader stays as it
    // was read.
    Korvane::Serialization::Entry known = *reader.FindEntry("items");
    // A block is dropped when it has no type entry, when that entry has no value, or when the
    // registry does not know the class. The test for end() has to come first, because the other
    // two dereference the iterator.
    std::erase_if(known.childs, [](const Korvane::Serialization::Entry& block) {
        const auto type = std::find_if(block.childs.begin(), block.childs.end(),
                                       [](const auto& entry) { return entry.key == "type"; });
        return type == block.childs.end() || !type->value || !Korvane::TypeRegistry::Instance().Find(*type->value);
    });
    ASSERT_FALSE(known.childs.empty());
    const auto& items = LevelContent::storage().items();
    ASSERT_EQ(items.size(), known.childs.size()) << "every block of a known class reads into a prototype";
    std::vector<std::shared_ptr<LevelContent>> clones;
    for (const auto& prototype : items) {
        auto clone = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
        ASSERT_TRUE(clone) << prototype->ID();
        EXPECT_EQ(typeid(*clone), typeid(*prototype));
        clones.push_back(std::move(clone));
    }
    // Both texts are built the same way, one from the clones and one from the filtered entry, so
    // they can differ only in what reading and cloning did. The inner scopes end each subwriter
    // before ToString() is called.
    Korvane::Serialization::Writer written;
    {
        Korvane::Serialization::Writer block = written.Subwriter();
        block.Write("items", clones);
    }
    Korvane::Serialization::Writer expected;
    {
        Korvane::Serialization::Writer block = expected.Subwriter();
        block.WriteEntry(known);
    }
    EXPECT_EQ(written.ToString(), expected.ToString());
}

// A clone made field by field is the clone the text gives: every prototype as it ships, after drawing from its own
// generator, named, placed, resized and turned; a record of each with the variables it asks for, fresh and changed,
// given wrong and never made. Both ways write the same text byte for byte, and the field copies are taken where they
// exist.
TEST_F(LevelContentCatalogueTest, EveryPrototypeAndItsRecordsCloneFieldByFieldAsThroughTheirText) {
    using Korvane::Serialization::FieldCopy;
    using Korvane::Serialization::ISerializable;
    namespace Extensions = Korvane::Serialization::ISerializableExtensions;
    int copied = 0;
    // A failed ASSERT in this lambda leaves only the lambda, so the remaining states are still
    // compared.
    const auto same = [&copied](const ISerializable& object, const std::string& what) {
        const auto fieldwise = Extensions::CloneObject(object);
        const auto throughText = Extensions::CloneThroughText(object);
        ASSERT_TRUE(fieldwise && throughText) << what;
        EXPECT_EQ(typeid(*fieldwise), typeid(*throughText)) << what;
        EXPECT_EQ(BoardTest::Text(*fieldwise), BoardTest::Text(*throughText)) << what;
        // CloneObject falls back to the text when fields cannot be copied, and the texts would
        // then agree trivially. Counting the direct copies shows that the field path really ran.
        if (FieldCopy::TryCopy(object)) ++copied;
    };
    int records = 0;
    for (const auto& prototype : LevelContent::storage().items()) {
        const std::string id = prototype->ID();
        same(*prototype, id);
        // The changes below go to a clone, since the prototype belongs to the catalogue that the
        // whole process reads.
        const auto piece = std::dynamic_pointer_cast<LevelContent>(Extensions::CloneThroughText(*prototype));
        ASSERT_TRUE(piece) << id;
        piece->random(std::make_shared<Korvane::Utilities::KRandom>(-17));
        same(*piece, id + " with a generator of its own");
        // One draw moves the generator on from its fresh state; whatever the text keeps of that
        // state, the field copy has to keep as well.
        piece->random()->Next();
        piece->name = "named";
        same(*piece, id + " after a draw, named");
        piece->position({0.5f, 1.25f});
        same(*piece, id + " placed");
        piece->position({});
        // A third has no finite decimal form, so the text rounds it. The field copy has to arrive
        // at the same rounded size, not at the more exact one of its source.
        piece->size(1.0f / 3);
        same(*piece, id + " resized past the digits the text keeps");
        piece->direction(30);
        same(*piece, id + " resized and turned");
        piece->size(1);
        same(*piece, id + " turned");

        ContentInfo lazy(prototype);
        same(lazy, id + " record without variables");
        EXPECT_FALSE(lazy.HasVariables()) << "cloning a record makes no variables in it";
        ContentInfo made(prototype);
        same(made, id + " record");
        // Coloured and layered variables get values unlike those of a fresh record; other kinds
        // stay as they were made.
        for (const auto& variable : made.Variables()) {
            if (auto colored = std::dynamic_pointer_cast<ColoredVariable>(variable))
                colored->info = {ItemColor::KnownRandom, 4};
            if (auto layered = std::dynamic_pointer_cast<LayeredVariable>(variable)) layered->layers = 2;
        }
        same(made, id + " changed record");
        // The call above already counted this record in copied, so copied exceeds records only if
        // at least one more object was copied.
        if (FieldCopy::TryCopy(made)) ++records;
        ContentInfo wrong(prototype, {std::make_shared<CountVariable>()});
        same(wrong, id + " record with a variable it does not ask for");
    }
    EXPECT_GT(records, 0) << "records are copied field by field";
    EXPECT_GT(copied, records) << "and so are pieces";
}

TEST_F(LevelContentCatalogueTest, TheDefaultPaletteHasSixDistinctColours) {
    const auto palette = LevelContent::GetDefault<ItemColorPalette>();
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->ID(), "DefaultPalette");
    ASSERT_EQ(palette->colors.size(), 6u);
    // Compares each pair once: six colours give 5 + 4 + 3 + 2 + 1 = 15 comparisons.
    for (std::size_t left = 0; left < 6; ++left)
        for (std::size_t right = left + 1; right < 6; ++right) EXPECT_NE(palette->colors[left], palette->colors[right]);
    RandomColorSettings settings;
    settings.count = 6;
    settings.colorPalette = palette;
    settings.Initialize();
    EXPECT_EQ(settings.Count(), 6);
}

} // namespace
