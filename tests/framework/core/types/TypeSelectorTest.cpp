/*
 * Checks that a selector turns a type name into an object through the shared registry, and that it
 * remembers a failed lookup.
 */
#include "framework/core/types/TypeSelector.h"
#include "framework/core/types/TypeRegistry.h"

#include <gtest/gtest.h>

namespace {

struct Picked {
    virtual ~Picked() = default;
};
struct PickedChip : Picked {};

TEST(TypeSelectorTest, ResolvesThroughTheRegistryAndGivesUpForGoodOnAnUnknownName) {
    auto& registry = Korvane::TypeRegistry::Instance();
    // The registry instance is shared by the whole process, so it is cleared before and after to
    // keep these names from mixing with others.
    registry.Clear();
    registry.Register<Picked>("Test.Picked");
    registry.Register<PickedChip, Picked>("Test.PickedChip");

    Korvane::TypeSelector selector("Test.PickedChip");
    EXPECT_EQ(selector.GetTypeName(), "Test.PickedChip");
    EXPECT_NE(selector.Emit<Picked>(), nullptr);
    EXPECT_EQ(Korvane::TypeSelector("Test.PickedChip", "Game").ToString(), "Test.PickedChip, Game");

    Korvane::TypeSelector missing("Test.Missing");
    // This lookup has to come before the registration below: its failure is what the selector
    // keeps.
    EXPECT_EQ(missing.GetSelectedType(), nullptr);
    EXPECT_EQ(missing.className(), "<null>");
    registry.Register<PickedChip, Picked>("Test.Missing");
    EXPECT_EQ(missing.Emit<Picked>(), nullptr) << "not tried again";
    registry.Clear();
}

} // namespace
