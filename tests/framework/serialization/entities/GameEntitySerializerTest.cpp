/*
 * Checks how an entity's random generator, name, ID and flags are written as text and restored.
 * The test entities forward to GameEntitySerializer, and the writer's output is wrapped in braces
 * to be read into a second object or over a used one. Entries come in a fixed order with the
 * generator first, and the tests compare whole strings, so a change of order or spacing fails
 * them. The later tests follow the generator's seed and state through a round trip and through
 * text that holds none or a malformed one.
 */
#include "framework/serialization/entities/GameEntitySerializer.h"

#include "framework/core/entities/GameEntity.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/ISerializable.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Writer.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Serialization::GameEntitySerializer;
using Korvane::Serialization::Reader;
using Korvane::Serialization::Writer;

// An entity written to files, as the game's content classes are.
struct Tile : Korvane::GameEntity, Korvane::Serialization::ISerializable {
    void Serialize(Writer& writer) const override { GameEntitySerializer::Serialize(*this, writer); }
    void Deserialize(const Reader& reader) override { GameEntitySerializer::Deserialize(*this, reader); }
};
// Implements ISerializableID where Tile implements ISerializable; this is what adds the ID entry
// to the output.
struct NamedTile : Korvane::GameEntity, Korvane::Serialization::ISerializableID {
    std::string ID() const override { return id; }
    void ID(std::string value) override { id = std::move(value); }
    void Serialize(Writer& writer) const override { GameEntitySerializer::Serialize(*this, writer); }
    void Deserialize(const Reader& reader) override { GameEntitySerializer::Deserialize(*this, reader); }
    std::string id;
};

std::string Text(const Korvane::Serialization::ISerializable& object) {
    Writer writer;
    object.Serialize(writer);
    return writer.ToString();
}

class GameEntitySerializerTest : public ::testing::Test {
protected:
    void SetUp() override { Korvane::RegisterSerializationTypes(); }
};

TEST_F(GameEntitySerializerTest, ABareEntityWritesOnlyItsFlags) {
    Tile tile;
    EXPECT_EQ(Text(tile), " \"storageElementFlags\":\"0\"");
    EXPECT_EQ(tile.randomIfCreated(), nullptr) << "writing makes no generator";
}

TEST_F(GameEntitySerializerTest, NameAndIDComeBeforeTheFlags) {
    NamedTile tile;
    tile.name = "Corner \"A\"";
    tile.id = "corner";
    tile.storageElementFlags(2 | 8);
    EXPECT_EQ(Text(tile), " \"name\":\"Corner \\\"A\\\"\", \"ID\":\"corner\", \"storageElementFlags\":\"10\"");

    NamedTile copy;
    // The writer returns bare entries, so the braces are added here to form the object that Reader
    // takes.
    copy.Deserialize(Reader("{" + Text(tile) + "}"));
    EXPECT_EQ(copy.name, tile.name);
    EXPECT_EQ(copy.id, "corner");
    EXPECT_TRUE(copy.IsDefault());
}

// The entity is filled beforehand because a new one could not show the difference between a value
// that is kept and one that is cleared.
TEST_F(GameEntitySerializerTest, MissingKeysKeepTheNameAndClearIDAndFlags) {
    NamedTile tile;
    tile.name = "kept";
    tile.id = "old";
    tile.storageElementFlags(2);
    tile.Deserialize(Reader(R"({"other":"1"})"));
    EXPECT_EQ(tile.name, "kept");
    EXPECT_EQ(tile.id, "");
    EXPECT_EQ(tile.storageElementFlags(), 0);
}

TEST_F(GameEntitySerializerTest, TheGeneratorIsWrittenFirstAndReadBackToTheBit) {
    NamedTile tile;
    tile.name = "corner";
    tile.random(std::make_shared<Korvane::Utilities::KRandom>(42));
    // The ID entry is written even when empty, while an entity without ID support has no such
    // entry at all.
    EXPECT_EQ(Text(tile), " \"random\":\"42\", \"name\":\"corner\", \"ID\":\"\", \"storageElementFlags\":\"0\"")
        << "a generator still at its seed is written as the seed alone";
    // Two draws move the generator off its seed, so the entry changes from the seed alone to seed,
    // dot and state.
    tile.random()->Next();
    tile.random()->Next();
    const std::int64_t state = tile.random()->last();
    EXPECT_EQ(Text(tile), " \"random\":\"42." + std::to_string(state) +
                              "\", \"name\":\"corner\", \"ID\":\"\", \"storageElementFlags\":\"0\"");

    NamedTile copy;
    copy.Deserialize(Reader("{" + Text(tile) + "}"));
    ASSERT_NE(copy.randomIfCreated(), nullptr);
    EXPECT_NE(copy.randomIfCreated(), tile.randomIfCreated()) << "the copy has a generator of its own";
    EXPECT_EQ(copy.random()->seed(), 42);
    EXPECT_EQ(copy.random()->last(), state);
    // Draws from both generators in step: equal numbers show that the restored state continues the
    // same sequence, not only that the stored fields match.
    for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(copy.random()->Next(), tile.random()->Next());
    // Both have advanced by three draws since the copy was read, so their texts must agree again.
    EXPECT_EQ(Text(copy), Text(tile));
}

TEST_F(GameEntitySerializerTest, AMissingOrUnreadableGeneratorLeavesTheEntitysOwn) {
    Tile tile;
    tile.Deserialize(Reader(R"({"name":"plain"})"));
    EXPECT_EQ(tile.randomIfCreated(), nullptr) << "reading makes no generator when the text has none";

    // Kept in a variable so that the check below can compare pointers and prove the entity still
    // holds this very object, not an equal one.
    const auto own = std::make_shared<Korvane::Utilities::KRandom>(7);
    tile.random(own);
    tile.Deserialize(Reader(R"({"random":"1.2.3"})"));
    EXPECT_EQ(tile.randomIfCreated(), own) << "three parts are no generator";
    // Unlike the three-part text, "0" is accepted and replaces the generator with seed 7; the new
    // one has seed 1 and a last state of 0.
    tile.Deserialize(Reader(R"({"random":"0"})"));
    ASSERT_NE(tile.randomIfCreated(), nullptr);
    EXPECT_EQ(tile.random()->seed(), 1) << "a seed of 0 becomes 1";
    EXPECT_EQ(tile.random()->last(), 0);
}

} // namespace
