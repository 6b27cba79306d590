/*
 * Checks how boosters chosen for a level turn plain chips into power-ups. Two routes are used: IDs
 * in LevelBooster's static lists, placed at the level start or by a direct MakeLevelBooster call,
 * and a cloned BombsBooster with its own bomb list, added straight to the running level's space.
 * Settle plays until the placement is over, and then PowerUps and the ledger show what was placed
 * and what it cost. The static lists outlive a test, so the Uninstall call in TearDown, which
 * empties them, is needed.
 */
#include "framework/core/contexts/LiveContext.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/field/Field.h"
#include "game/board/kinds/SimpleChip.h"
#include "game/board/powerups/BombChipBase.h"
#include "game/gameplay/boosters/BombsBooster.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/game/screens/boosters/BoosterTestBar.h"

#include <map>

namespace ScreensTest {
namespace {

using KMatchThree::Core::BombChipBase;
using KMatchThree::Core::BombsBooster;
using KMatchThree::Core::ItemColorInfo;
using KMatchThree::Core::LevelBooster;
using KMatchThree::Core::SimpleChip;
using KMatchThree::Core::Slot;
using Korvane::Utilities::int2;

/// Pre-level boosters on a shipped level: chosen before it starts, placed by the wait task before the
/// first move.
class PreLevelBoosterTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ledger.Install();
    }
    void TearDown() override {
        BoosterLedger::Uninstall();
        ScreenFixture::TearDown();
    }

    // The power-ups on the board by coordinate, with their prototype IDs.
    static std::map<int2, std::shared_ptr<BombChipBase>, KMatchThree::Core::CoordinateOrder> PowerUps() {
        // Built anew from the current board on each call, so a map taken earlier does not follow
        // later changes.
        std::map<int2, std::shared_ptr<BombChipBase>, KMatchThree::Core::CoordinateOrder> found;
        for (const auto& [coordinate, slot] : Run().Gameplay()->slots->all)
            if (auto bomb = std::dynamic_pointer_cast<BombChipBase>(slot->GetCurrentContent()))
                found[coordinate] = std::move(bomb);
        return found;
    }
    // Leaves exactly that many plain chips eligible: the others get a see-through top layer.
    static void KeepEligible(std::size_t count) {
        // Slots are kept in the order the board lists them until the count is reached; a board
        // with fewer plain chips than that keeps them all.
        std::size_t kept = 0;
        for (const auto& [coordinate, slot] : Run().Gameplay()->slots->all) {
            if (!std::dynamic_pointer_cast<SimpleChip>(slot->GetCurrentContent()) || slot->IsChained()) continue;
            // The layer is cleared first so that a slot shut out by an earlier call can count
            // again: after a call with 4, a call with 5 opens one more.
            slot->SetThroughableTopLayer(false);
            if (kept < count)
                ++kept;
            else
                slot->SetThroughableTopLayer(true);
        }
    }
    // Plays until the placed boosters have handed the board back.
    void Settle() {
        // Lets the placement begin. Checked at once, the condition below could already hold
        // because no task had been added yet.
        Frames(2);
        ASSERT_TRUE(FramesUntil([] { return WaitsForMove() && Run().Gameplay()->externalTasks.empty(); }, 3000));
    }

    BoosterLedger ledger;
};

TEST_F(PreLevelBoosterTest, FiveEligibleChipsAreNeededAndFourAreNotEnough) {
    ledger.held["Pre_BombBooster"] = 1;
    Open("2");
    // Both counts run on the same board. Four comes first because it must leave the board as it
    // was, while the bomb placed with five would be counted again in a later pass.
    for (const std::size_t eligible : {4u, 5u}) {
        SCOPED_TRACE(eligible);
        LevelBooster::useBoosterIDs = {"Pre_BombBooster"};
        KeepEligible(eligible);
        const bool placed = LevelBooster::MakeLevelBooster(Run().space);
        Settle();
        // With 4 the call returns false, the ID stays chosen, no power-up appears and the stock
        // stays 1. With 5 it returns true, the list empties, one power-up appears and the stock
        // drops to 0.
        EXPECT_EQ(placed, eligible == 5);
        EXPECT_EQ(LevelBooster::useBoosterIDs.empty(), eligible == 5);
        EXPECT_EQ(PowerUps().size(), eligible == 5 ? 1u : 0u);
        EXPECT_EQ(ledger.held["Pre_BombBooster"], eligible == 5 ? 0 : 1);
    }
}

TEST_F(PreLevelBoosterTest, ChosenBoostersArePlacedBeforeTheFirstMoveAndFreeOnesCostNothing) {
    ledger.held["Pre_BombBooster"] = 1;
    ledger.held["Pre_RocketBooster"] = 1;
    // Chosen before Open, so the level start does the placing. The last argument marks the booster
    // as free.
    LevelBooster::SetUseBooster("Pre_RocketBooster", true, false);
    LevelBooster::SetUseBooster("Pre_BombBooster", true, true);
    // The repeated choice adds no second entry to useBoosterIDs but does add one to
    // freeBoosterIDs; a single bomb is placed all the same.
    LevelBooster::SetUseBooster("Pre_BombBooster", true, true);
    EXPECT_EQ(LevelBooster::useBoosterIDs, (std::vector<std::string>{"Pre_RocketBooster", "Pre_BombBooster"}));
    EXPECT_EQ(LevelBooster::freeBoosterIDs, (std::vector<std::string>{"Pre_BombBooster", "Pre_BombBooster"}));
    Open("2");
    Settle();

    EXPECT_EQ(Run().Gameplay()->Turns(), 0);
    EXPECT_TRUE(LevelBooster::useBoosterIDs.empty());
    std::map<std::string, int> kinds;
    for (const auto& [coordinate, bomb] : PowerUps()) ++kinds[bomb->ID()];
    EXPECT_EQ(kinds["RadiusBomb"], 1);
    // A kind that was not placed reads as 0 from the map, so the sum is 1 whichever direction the
    // rocket took.
    EXPECT_EQ(kinds["HorizontalLineBomb"] + kinds["VerticalLineBomb"], 1) << "the rocket makes one of its two";
    EXPECT_EQ(ledger.held["Pre_BombBooster"], 1) << "a free booster is not spent";
    EXPECT_EQ(ledger.held["Pre_RocketBooster"], 0);
}

TEST_F(PreLevelBoosterTest, EachListedBombTakesItsOwnSlotInTheSlotsColour) {
    Open("2");
    // Works on a clone, so the new bomb list below is not written into the booster that
    // LevelContent holds.
    auto booster = Korvane::Serialization::ISerializableExtensions::Clone(
        KMatchThree::Core::LevelContent::GetItem<BombsBooster>("Pre_BombBooster"));
    ASSERT_TRUE(booster);
    // The unknown ID sits in the middle to show that it neither ends the list nor uses up a slot:
    // three entries give two bombs.
    booster->bombIDs = {"RadiusBomb", "NoSuchBomb", "VerticalLineBomb"};
    ledger.held["Pre_BombBooster"] = 2;
    std::map<int2, ItemColorInfo, KMatchThree::Core::CoordinateOrder> colours;
    // Shares ownership of the original pieces, so the replaced ones can still be asked whether
    // they are alive after they have left the board.
    std::map<int2, std::shared_ptr<KMatchThree::Core::SlotContent>, KMatchThree::Core::CoordinateOrder> chips;
    for (const auto& [coordinate, slot] : Run().Gameplay()->slots->all) {
        colours[coordinate] = slot->GetCurrentColor();
        chips[coordinate] = slot->GetCurrentContent();
    }
    std::vector<std::string> placedOrder;
    // Subscribed before AddItem so that the first bomb is not missed. Items of other kinds pass
    // through here too, and the cast leaves them out.
    Run().Board()->fieldContext->onAdd.Add([&](const auto& item) {
        if (const auto bomb = std::dynamic_pointer_cast<BombChipBase>(item)) placedOrder.push_back(bomb->ID());
    });

    Run().space->AddItem(booster);
    Settle();

    EXPECT_EQ(placedOrder, (std::vector<std::string>{"RadiusBomb", "VerticalLineBomb"}))
        << "an unknown bomb is skipped, the others keep the listed order";
    // A replaced chip hides before it dies, and one caught mid-blink finishes the blink first.
    Frames(120);
    int killed = 0;
    for (const auto& [coordinate, chip] : chips)
        if (chip && !chip->IsAlive()) ++killed;
    EXPECT_EQ(killed, 2) << "the unknown bomb costs no chip";
    for (const auto& [coordinate, bomb] : PowerUps())
        EXPECT_EQ(bomb->colorInfo(), colours[coordinate]) << "a power-up takes the colour of the chip it replaces";
    // The stock goes from 2 to 1 although two bombs were placed: the cost is per use, not per
    // bomb.
    EXPECT_EQ(ledger.held["Pre_BombBooster"], 1) << "spent once";
}

// The hint's flashing loop sits in front of a one-shot clip: a chip replaced while it flashed waited
// behind it for ever, neither hidden nor killed, drawn under the bomb that took its slot.
TEST_F(PreLevelBoosterTest, AChipFlashingForTheHintIsHiddenAndKilledWhenABombTakesItsSlot) {
    Open("2");
    const auto swapMode = std::dynamic_pointer_cast<KMatchThree::Core::MatchThreeGameplay>(Run().Gameplay());
    ASSERT_TRUE(swapMode);
    swapMode->ShowHint();
    std::vector<std::shared_ptr<KMatchThree::Core::SlotContent>> flashing;
    for (const auto& [coordinate, slot] : Run().Gameplay()->slots->all) {
        const auto chip = slot->GetCurrentContent();
        const bool lit = chip && chip->flashingAnimationLayer;
        if (lit) flashing.push_back(chip);
        // Slots without a flashing chip get the see-through layer, which leaves the flashing chips
        // as the places where a bomb can land.
        slot->SetThroughableTopLayer(!lit);
    }
    ASSERT_FALSE(flashing.empty()) << "the hint lights the chips of a move";
    // Lets the flashing get under way, so the chips are replaced in the middle of it.
    Frames(30);
    auto booster = Korvane::Serialization::ISerializableExtensions::Clone(
        KMatchThree::Core::LevelContent::GetItem<BombsBooster>("Pre_BombBooster"));
    ASSERT_TRUE(booster);
    // One bomb per flashing chip, so that none of them is left out: three lit chips give three
    // entries.
    booster->bombIDs = std::vector<std::string>(flashing.size(), "RadiusBomb");
    ledger.held["Pre_BombBooster"] = 1;

    Run().space->AddItem(booster);
    // Once the bombs have their slots, the rest of the board takes moves again.
    ASSERT_TRUE(FramesUntil([] { return !PowerUps().empty(); }, 600));
    for (const auto& [coordinate, slot] : Run().Gameplay()->slots->all) slot->SetThroughableTopLayer(false);
    Settle();
    // Leaves time for the replaced chips to finish hiding before their state is checked.
    Frames(120);

    EXPECT_EQ(PowerUps().size(), flashing.size());
    for (const auto& chip : flashing) {
        EXPECT_FALSE(chip->IsAlive()) << "the replaced chip is gone";
        EXPECT_FALSE(chip->enabled()) << "and no longer drawn";
    }
}

TEST_F(PreLevelBoosterTest, AChosenIDWithoutABoosterIsDroppedAndTheRealOneIsPlacedOnce) {
    ledger.held["Pre_BombBooster"] = 3;
    // The unknown ID comes first, so the real booster is reached just when the unknown one does
    // not end the pass.
    LevelBooster::useBoosterIDs = {"Pre_NoSuchBooster", "Pre_BombBooster"};
    Open("2");
    Settle();
    // The list is empty by now, so these calls must place nothing more; a leftover ID would show
    // as extra power-ups or as a stock below 2.
    for (int again = 0; again < 3; ++again) {
        LevelBooster::MakeLevelBooster(Run().space);
        Settle();
    }
    EXPECT_TRUE(LevelBooster::useBoosterIDs.empty());
    EXPECT_EQ(PowerUps().size(), 1u);
    EXPECT_EQ(ledger.held["Pre_BombBooster"], 2);
}

} // namespace
} // namespace ScreensTest
