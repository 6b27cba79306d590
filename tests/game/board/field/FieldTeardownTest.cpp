#include "game/board/field/Field.h"

#include "tests/game/board/FallingFixture.h"

#include "framework/core/spaces/Space.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

namespace {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

class FieldTeardownTest : public FallingTest::FallingFixture<> {
protected:
    static std::string Where(const std::shared_ptr<Slot>& slot) {
        return std::to_string(slot->coordinate.X()) + "," + std::to_string(slot->coordinate.Y());
    }

    // Every observer of a death writes one line, so a teardown that skips or reorders one shows in the trace.
    void Watch(const std::shared_ptr<Korvane::GameEntity>& entity, const std::string& label) {
        labels[entity.get()] = label;
        entity->onRemoveFromSpace.Add([this, label] { trace.push_back("leave " + label); });
        entity->onKill.Add([this, label] { trace.push_back("kill " + label); });
    }

    std::map<const void*, std::string> labels;
    std::vector<std::string> trace;
};

// The board's end tells every observer of every piece what a piece's death in play tells it, slot by slot and
// before any slot dies: the slot lets go of it, it leaves the space, its context drops it and it is killed.
TEST_F(FieldTeardownTest, ALeavingBoardTellsEveryObserverOfEachPieceAndSlotInTurn) {
    Board(3, 2);
    std::vector<std::shared_ptr<Slot>> slotsInOrder;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) slotsInOrder.push_back(At(x, y));
    for (const auto& slot : slotsInOrder) {
        Resting(slot);
        if (slot->coordinate == int2(1, 0)) Put<SlotTest::TestJelly>(slot);
    }
    std::vector<std::shared_ptr<SlotContent>> pieces;
    for (const auto& slot : slotsInOrder) {
        Watch(slot, "slot " + Where(slot));
        // The label, not the slot: a slot holding its own handler would never be freed.
        slot->onRemoveContent.Add([this, name = "slot " + Where(slot)](const std::shared_ptr<SlotContent>& piece) {
            trace.push_back(name + " lets go of " + labels[piece.get()]);
        });
        for (const auto& piece : slot->GetAllContent()) {
            Watch(piece, (Korvane::IsKind<Chip>(piece.get()) ? "chip " : "jelly ") + Where(slot));
            pieces.push_back(piece);
        }
    }
    field->fieldContext->onRemove.Add([this](const Korvane::ContentManager::LiveContext::Item& item) {
        if (const auto known = labels.find(item.get()); known != labels.end())
            trace.push_back("context drops " + known->second);
    });
    ASSERT_EQ(pieces.size(), 7u) << "a chip on every slot and a jelly under one";
    const std::size_t clickablesBefore = space->clickables.all.size();

    std::vector<std::string> expected;
    for (const auto& slot : registry->all | std::views::values)
        for (const auto& piece : slot->GetAllContent()) {
            const std::string label = labels[piece.get()];
            expected.push_back("slot " + Where(slot) + " lets go of " + label);
            for (const char* step : {"leave ", "context drops ", "kill "}) expected.push_back(step + label);
        }
    for (const auto& slot : slotsInOrder)
        for (const char* step : {"leave ", "context drops ", "kill "}) expected.push_back(step + labels[slot.get()]);

    space->RemoveItem(field);
    EXPECT_EQ(trace, expected);
    for (const auto& piece : pieces) EXPECT_TRUE(piece->isKilled());
    for (const auto& slot : slotsInOrder) {
        EXPECT_TRUE(slot->isKilled());
        EXPECT_TRUE(slot->GetAllContent().empty()) << Where(slot);
    }
    EXPECT_EQ(space->clickables.all.size(), clickablesBefore - slotsInOrder.size()) << "every slot left the clicks";
}

// A level may end while chips are falling: their routines stop with the board, nothing runs on them afterwards,
// and once the test lets go of them nothing keeps them alive (the sanitizer build sees any read of a freed one).
TEST_F(FieldTeardownTest, ABoardEndedMidFallStopsEveryFallingChipAndLetsItGo) {
    Board(1, 5);
    std::vector<std::weak_ptr<Chip>> watched;
    {
        std::vector<std::shared_ptr<FallingTest::LandingChip>> chips{Drop(At(0, 3)), Drop(At(0, 4))};
        Frame();
        Frame();
        const bool midFall = std::any_of(chips.begin(), chips.end(),
                                         [](const auto& chip) { return chip->falling || !chip->IsStable(); });
        ASSERT_TRUE(midFall) << "the chips must still be on their way down";
        for (const auto& chip : chips) watched.push_back(chip);

        space->RemoveItem(field);
        for (const auto& chip : chips) {
            EXPECT_TRUE(chip->isKilled());
            EXPECT_EQ(chip->landings, 0) << "a dead chip never lands";
        }
        for (int frame = 0; frame < 60; ++frame) Frame();
        for (const auto& chip : chips) EXPECT_EQ(chip->landings, 0) << "no routine runs on a dead chip";
    }
    for (const auto& chip : watched) EXPECT_TRUE(chip.expired()) << "a stopped fall keeps no share of its chip";
}

} // namespace
