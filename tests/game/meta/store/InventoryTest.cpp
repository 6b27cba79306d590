/*
 * Checks that item counts stay within 0 and the largest 32-bit integer, and that reading a saved
 * inventory replaces what was there. The module is used without a store: its dirty callback only
 * raises a counter in the fixture, which shows which calls report a change.
 */
#include "tests/game/meta/MetaFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/meta/store/Inventory.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Korvane::Store::Inventory;

class InventoryTest : public MetaFixture {
protected:
    // A module outside a store that counts its marks.
    std::shared_ptr<Inventory> Counted() {
        // The callback captures the fixture, so the inventory must not be used after the test
        // ends.
        auto inventory = std::make_shared<Inventory>();
        inventory->setDirty = [this] { ++marks; };
        return inventory;
    }
    int marks = 0;
};

TEST_F(InventoryTest, CountsStayBetweenZeroAndTheIntegersLimit) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    struct Step {
        const char* name;
        bool earn;
        std::int32_t count;
        std::int32_t held;
        // The running total after the step, not the marks of that step alone.
        int marks;
    };
    // The steps build on each other, so their order matters. Spending 5 of 3 stops at 0, and
    // earning 10 at the limit stays there instead of overflowing. A positive count marks the data
    // even when the held number does not move, as in the second spending step.
    const Step steps[] = {
        {"earning 0", true, 0, 3, 0},
        {"earning a negative count", true, -4, 3, 0},
        {"spending 0", false, 0, 3, 0},
        {"spending a negative count", false, -4, 3, 0},
        {"spending 5 of 3", false, 5, 0, 1},
        {"spending what is not held", false, 1, 0, 2},
        {"earning up to the limit", true, most, most, 3},
        {"earning past the limit", true, 10, most, 4},
        {"spending from the limit", false, most - 1, 1, 5},
    };
    auto inventory = Counted();
    // Written straight into the map, so the count starts at 3 with no mark made.
    inventory->counts = {{"Coin", 3}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.earn)
            inventory->EarnItems("Coin", step.count);
        else
            inventory->SpendItems("Coin", step.count);
        EXPECT_EQ(inventory->GetItemCount("Coin"), step.held);
        EXPECT_EQ(marks, step.marks);
    }
    EXPECT_EQ(inventory->GetItemCount("Pre_BombBooster"), 0);
}

TEST_F(InventoryTest, ReadingReplacesTheCountsAndRefusesNegativeOnes) {
    Inventory inventory;
    inventory.counts = {{"Ingame_HammerBooster", 2}};
    Korvane::Serialization::Serializator::FromTextData(
        inventory, " {\n\t\"type\":\"Korvane.Store.Inventory\",\n\t\"counts\":{\n\t\t\"Coin\":\"12\",\n"
                   "\t\t\"Pre_RocketBooster\":\"-3\"\n\t}\n}");
    EXPECT_EQ(inventory.GetItemCount("Coin"), 12);
    // Held before the read and absent from the text, so it must be gone: reading does not merge.
    EXPECT_EQ(inventory.GetItemCount("Ingame_HammerBooster"), 0);
    EXPECT_EQ(inventory.GetItemCount("Pre_RocketBooster"), 0);
}

} // namespace
