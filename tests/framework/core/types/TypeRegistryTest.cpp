/*
 * Registers a few small classes by name and checks that the registry creates, lists and looks them
 * up correctly. Which bases a class can be created through depends on the bases given at
 * registration. The fixture is built anew for each test, so a name replaced in one does not affect
 * another.
 */
#include "framework/core/types/TypeRegistry.h"

#include <gtest/gtest.h>

namespace {

struct INamed {
    virtual ~INamed() = default;
    virtual int Id() const = 0;
};
struct Piece {
    virtual ~Piece() = default;
    int weight = 1;
};
// INamed is the second base, so its subobject does not share Piece's address; a factory returning
// the unadjusted pointer would break the call to Id.
struct Chip : Piece, INamed {
    int Id() const override { return 7; }
};
struct Unrelated {};

class TypeRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry.Register<Piece>("Test.Piece");
        registry.Register<INamed>("Test.INamed");
        registry.Register<Chip, Piece, INamed>("Test.Chip");
        registry.Register<Unrelated>("Test.Unrelated");
    }
    Korvane::TypeRegistry registry;
};

TEST_F(TypeRegistryTest, CreatesThroughEveryRegisteredBaseWithTheRightAddress) {
    const auto asInterface = registry.Create<INamed>("Test.Chip");
    ASSERT_NE(asInterface, nullptr);
    EXPECT_EQ(asInterface->Id(), 7);
    const auto asBase = registry.Create<Piece>("Test.Chip");
    ASSERT_NE(asBase, nullptr);
    EXPECT_EQ(asBase->weight, 1);
}

TEST_F(TypeRegistryTest, RefusesAClassThatIsNotTheRequestedBase) {
    EXPECT_EQ(registry.Create<Piece>("Test.Unrelated"), nullptr);
    EXPECT_EQ(registry.Create<Piece>("Test.Missing"), nullptr);
    // The name is known and the type matches, but an abstract class cannot be constructed, so the
    // result is null as for a missing name.
    EXPECT_EQ(registry.Create<INamed>("Test.INamed"), nullptr) << "an interface has no factory";
}

TEST_F(TypeRegistryTest, InheritorsComeInRegistrationOrder) {
    const auto inheritors = registry.FindInheritors<Piece>();
    // Piece is registered too but is not counted as its own inheritor.
    ASSERT_EQ(inheritors.size(), 1u);
    EXPECT_EQ(inheritors[0]->fullName, "Test.Chip");
    EXPECT_EQ(inheritors[0]->Name(), "Chip");
    EXPECT_EQ(inheritors[0]->Namespace(), "Test");
}

TEST_F(TypeRegistryTest, LaterRegistrationOfANameWins) {
    struct Other : Piece {};
    registry.Register<Other, Piece>("Test.Chip");
    const auto* found = registry.Find("Test.Chip");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->type, std::type_index(typeid(Other)));
}

} // namespace
