/*
 * Checks how items placed in a space, flat or three-dimensional, are written as text and read
 * back, alone and as the contents of a whole space. Item entries follow those of the plain entity,
 * and values equal to their defaults are left out, so the tests also fix what a missing entry
 * means on reading. Items inside a space are recreated by their registered class name, which is
 * why setup registers one of the test types. Spaces, routines, the scene and the player loop are
 * shared by the process and are cleared after each test.
 */
#include "framework/serialization/entities/SpaceItemSerializer.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Scene.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpacePhysicalItem.h"
#include "framework/core/spaces/SpacePhysicalItem3D.h"
#include "framework/serialization/entities/SpaceSerializer.h"
#include "framework/serialization/text/ISerializable.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Korvane::Serialization::ISerializable;
using Korvane::Serialization::Reader;
using Korvane::Serialization::SpaceItemSerializer;
using Korvane::Serialization::Writer;

// Items written to files, as the game's level objects are.
struct Marker : Korvane::Spaces::SpacePhysicalItem, ISerializable {
    void Serialize(Writer& writer) const override { SpaceItemSerializer::Serialize(*this, writer); }
    void Deserialize(const Reader& reader) override { SpaceItemSerializer::Deserialize(*this, reader); }
};
struct Cube : Korvane::Spaces::SpacePhysicalItem3D, ISerializable {
    void Serialize(Writer& writer) const override { SpaceItemSerializer::Serialize(*this, writer); }
    void Deserialize(const Reader& reader) override { SpaceItemSerializer::Deserialize(*this, reader); }
};

struct Level : Korvane::Spaces::Space {
    // The co_return makes this a coroutine that ends without doing any work, which is all these
    // tests need to create a space.
    Korvane::Enumerator Complete() override { co_return; }
};

std::string Text(const ISerializable& object) {
    Writer writer;
    object.Serialize(writer);
    return writer.ToString();
}

class SpaceItemSerializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::MainThread::Record();
        Korvane::RegisterCoreTypes();
        Korvane::RegisterSerializationTypes();
        // Needed for the space test, where reading has to create a Marker from its class name.
        // Cube is only read into objects that already exist, so it is not registered.
        Korvane::TypeRegistry::Instance().Register<Marker, Korvane::Spaces::SpacePhysicalItem, ISerializable>(
            "SpaceTest.Marker");
    }
    void TearDown() override {
        // Spaces are destroyed first, while the routines, scene and player loop they may use are
        // still there.
        Korvane::Spaces::Space::DestroyAll();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
    }
};

TEST_F(SpaceItemSerializerTest, ADefaultItemWritesOnlyTheEntityEntries) {
    // Body, size, position and direction are all at their defaults and leave no entry; the flags
    // are written even at 0.
    EXPECT_EQ(Text(Marker()), " \"storageElementFlags\":\"0\"");
    EXPECT_EQ(Text(Cube()), " \"storageElementFlags\":\"0\"");
}

TEST_F(SpaceItemSerializerTest, ItemEntriesFollowTheEntityEntriesAndReadBackWithoutEvents) {
    Marker marker;
    marker.name = "exit";
    marker.bodyName("Door");
    marker.size(2.5f);
    marker.position({1.5f, -2});
    marker.direction(90);
    const std::string text = Text(marker);
    // The numbers of a vector are joined by "x" and a minus sign stays with its number: 1.5 and -2
    // become "1.5x-2".
    EXPECT_EQ(text, " \"name\":\"exit\", \"storageElementFlags\":\"0\", \"body\":\"Door\", \"size\":\"2.5\", "
                    "\"position\":\"1.5x-2\", \"direction\":\"90\"");

    Marker copy;
    int events = 0;
    // Attached before reading, so a position set through the notifying path would be counted.
    copy.onChangePosition.Add([&](const std::shared_ptr<Korvane::Spaces::SpacePhysicalItem>&) { ++events; });
    copy.Deserialize(Reader("{" + text + "}"));
    EXPECT_EQ(copy.bodyName(), "Door");
    EXPECT_EQ(copy.size(), 2.5f);
    EXPECT_EQ(copy.position(), (Engine::Vector2{1.5f, -2}));
    EXPECT_EQ(copy.direction(), 90);
    EXPECT_EQ(events, 0);

    // Reads over the filled copy, where missing entries act in two ways: body and size return to
    // their defaults, position and direction stay as they were.
    copy.Deserialize(Reader(R"({"name":"other"})"));
    EXPECT_EQ(copy.bodyName(), "") << "a missing body name is none";
    EXPECT_EQ(copy.size(), 1) << "a missing size is 1";
    EXPECT_EQ(copy.position(), (Engine::Vector2{1.5f, -2})) << "a missing position is kept";
    EXPECT_EQ(copy.direction(), 90);
}

TEST_F(SpaceItemSerializerTest, ThreeDimensionalPositionsAndRotationsRoundTrip) {
    Cube cube;
    cube.position({1, 2, 3});
    std::string text = Text(cube);
    EXPECT_NE(text.find("\"position\":\"1x2x3\""), std::string::npos) << text;
    EXPECT_EQ(text.find("rotation"), std::string::npos) << "the identity is not written";
    Cube copy;
    copy.Deserialize(Reader("{" + text + "}"));
    EXPECT_EQ(copy.position(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(copy.rotation(), Engine::Quaternion::identity());

    // The squares add up to 0.25 + 0.5625 = 0.8125, so this is not a unit quaternion. Getting the
    // same four numbers back shows that neither writing nor reading normalizes them.
    cube.rotation({0, 0.5f, 0, 0.75f});
    text = Text(cube);
    EXPECT_NE(text.find("\"rotation\":\"0x0.5x0x0.75\""), std::string::npos) << text;
    copy.Deserialize(Reader("{" + text + "}"));
    EXPECT_EQ(copy.rotation(), (Engine::Quaternion{0, 0.5f, 0, 0.75f}));
}

TEST_F(SpaceItemSerializerTest, ASpaceWritesItsSerializableItemsAndReadsThemBackIntoItself) {
    auto level = Korvane::Spaces::Space::Create<Level>();
    auto marker = std::make_shared<Marker>();
    marker->name = "start";
    level->AddItem(marker);
    // This item does not implement ISerializable, so the space holds two items but writes one.
    level->AddItem(std::make_shared<Korvane::Spaces::SpacePhysicalItem3D>());
    Writer writer;
    Korvane::Serialization::SpaceSerializer::Serialize(*level, writer);
    const std::string text = writer.ToString();
    EXPECT_NE(text.find("\"start\""), std::string::npos) << text;
    EXPECT_EQ(text.find("SpacePhysicalItem3D"), std::string::npos) << "only serializable items are written";

    auto copy = Korvane::Spaces::Space::Create<Level>();
    // Fills a space that already exists instead of creating one, so the items read must end up
    // belonging to this object.
    Korvane::Serialization::SpaceSerializer::Deserialize(*copy, Reader("{" + text + "}"));
    const auto read = copy->context()->GetAll<Marker>();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->name, "start");
    // Reading must attach the item to the space as well as restore its fields: it points back to
    // the new space and is enabled.
    EXPECT_EQ(read[0]->space(), copy);
    EXPECT_TRUE(read[0]->enabled());
}

} // namespace
