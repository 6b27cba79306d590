/*
 * Checks the text GameEntitySerializer writes for an entity and what reading such text changes in
 * one. Two small entity types, without and with an ID, forward both directions to the serializer,
 * and a helper returns the writer's raw output. That output has no enclosing braces, so a test
 * adds them before giving the text to a Reader.
 */
#include "framework/serialization/GameEntitySerializer.h"

#include "framework/core/GameEntity.h"
#include "framework/serialization/ISerializable.h"
#include "framework/serialization/Reader.h"
#include "framework/serialization/SerializationTypes.h"
#include "framework/serialization/Writer.h"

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
    // The registration runs before each test, so no test depends on another one having run first.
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
    // The two bits are written as one decimal number: 2 | 8 gives 10, hence "10" in the text
    // below.
    tile.storageElementFlags(2 | 8);
    EXPECT_EQ(Text(tile), " \"name\":\"Corner \\\"A\\\"\", \"ID\":\"corner\", \"storageElementFlags\":\"10\"");

    NamedTile copy;
    copy.Deserialize(Reader("{" + Text(tile) + "}"));
    EXPECT_EQ(copy.name, tile.name);
    EXPECT_EQ(copy.id, "corner");
    EXPECT_TRUE(copy.IsDefault());
}

// Reads over an entity already in use, where absent keys act differently: the name survives, while
// the ID becomes empty and the flags go back to 0.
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

} // namespace
