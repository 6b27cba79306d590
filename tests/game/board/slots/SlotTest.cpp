/*
 * Checks how a slot keeps its pieces and what follows from them: which pieces a hit scores, which
 * piece is current, what flags stay after moves, and where chips fall. Each test builds a small
 * board through the fixture, puts pieces on its slots, then reads the slots back. Tables of rows
 * drive the larger tests, each row naming a layout and the result expected of it. Falling targets
 * come from a bake, so pieces laid after the board is built need another bake before the targets
 * are read. Waiting hits move on only as frames are run.
 */
#include "game/board/slots/Slot.h"

#include "tests/game/board/SlotFixture.h"

#include "game/board/modifiers/LevelSpaceLists.h"
#include "game/board/slots/MoveSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

using namespace SlotTest;

class SlotTest : public SlotFixture {};

// Each piece's reward is its own power of ten, so the score says exactly which pieces a hit reached.
constexpr std::int32_t chipPoints = 1;
constexpr std::int32_t blockPoints = 10;
constexpr std::int32_t jellyPoints = 100;
constexpr std::int32_t chainPoints = 1000;
constexpr std::int32_t topPoints = 10000;

// One case of the hit table: build lays the pieces on a slot of the case's own, points is what Hit
// must return for the given reason, and moveToBomb is what the slot's isMoveToBomb must read after
// that hit.
struct HitRow {
    const char* name;
    std::function<void(SlotTest&, const std::shared_ptr<Slot>&)> build;
    HitReason reason;
    std::int32_t points;
    bool moveToBomb;
};

// The returned sum names the pieces reached. For the jelly under a chip it is 100 + 1 = 101, so
// both took the hit; for the block over a chip it is 10, so the chip below gave nothing.
TEST_F(SlotTest, HitsAreRoutedToThePiecesThatTakeThem) {
    const auto chip = [](SlotTest& test, const std::shared_ptr<Slot>& slot) {
        test.Put<TestChip>(slot)->scoreReward = chipPoints;
    };
    // The jelly has two layers yet a hit is expected to return 100, not 200: one hit pays for one
    // layer. The two-layer block and chain rows rest on the same rule.
    const auto jelly = [](SlotTest& test, const std::shared_ptr<Slot>& slot) {
        test.Put<TestJelly>(slot, 2)->layerScoreReward = jellyPoints;
    };
    // The chain's own scoreReward is set to 0 so that only its layer reward can show in the sum.
    // With layers at 0 the chain is spent and the hit goes through to the chip, giving 1.
    const auto chain = [](SlotTest& test, const std::shared_ptr<Slot>& slot, std::int32_t layers) {
        const auto made = test.Put<ChainBloker>(slot, layers);
        made->layerScoreReward = chainPoints;
        made->scoreReward = 0;
    };
    const std::vector<HitRow> rows = {
        {"block over chip",
         [&](SlotTest& test, const std::shared_ptr<Slot>& slot) {
             chip(test, slot);
             test.Put<TestBlock>(slot, 2)->layerScoreReward = blockPoints;
         },
         HitReason::Matching, blockPoints, false},
        {"jelly under chip",
         [&](SlotTest& test, const std::shared_ptr<Slot>& slot) { jelly(test, slot), chip(test, slot); },
         HitReason::Matching, jellyPoints + chipPoints, true},
        {"jelly alone", jelly, HitReason::Matching, jellyPoints, true},
        {"chain over chip",
         [&](SlotTest& test, const std::shared_ptr<Slot>& slot) { chip(test, slot), chain(test, slot, 2); },
         HitReason::Matching, chainPoints, false},
        {"see-through layer over a chain",
         [&](SlotTest& test, const std::shared_ptr<Slot>& slot) {
             // Three takers are stacked here and the sum must be 10000 alone, so neither the chain
             // (1000) nor the chip (1) may be reached through the top layer.
             chip(test, slot);
             chain(test, slot, 2);
             test.Put<ThroughableBocker>(slot, 2)->layerScoreReward = topPoints;
         },
         HitReason::Matching, topPoints, false},
        {"spent chain",
         [&](SlotTest& test, const std::shared_ptr<Slot>& slot) { chip(test, slot), chain(test, slot, 0); },
         HitReason::Matching, chipPoints, true},
        {"bomb on an emptied slot",
         [&](SlotTest& test, const std::shared_ptr<Slot>& slot) {
             jelly(test, slot);
             chip(test, slot);
             // The chip still lies on the slot but is marked as being destroyed, which is what
             // makes the slot count as emptied. A bomb then reaches the jelly for 100.
             slot->GetCurrentContent()->destroying = true;
         },
         HitReason::BombExplosion, jellyPoints, false},
        {"match on an emptied slot",
         [&](SlotTest& test, const std::shared_ptr<Slot>& slot) {
             // The same pieces as in the case before, with only the reason changed: a match on a
             // slot whose chip is going scores 0 and leaves the jelly alone.
             jelly(test, slot);
             chip(test, slot);
             slot->GetCurrentContent()->destroying = true;
         },
         HitReason::Matching, 0, false},
        {"bomb on a bare slot", [](SlotTest&, const std::shared_ptr<Slot>&) {}, HitReason::BombExplosion, 0, false},
    };
    // One column for each case, so what a hit leaves behind on one slot cannot colour the result
    // of another.
    Board(static_cast<int>(rows.size()), 1);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto slot = At(static_cast<int>(index), 0);
        rows[index].build(*this, slot);
        EXPECT_EQ(slot->Hit(HitOf({slot}, rows[index].reason)), rows[index].points) << rows[index].name;
        EXPECT_EQ(slot->isMoveToBomb, rows[index].moveToBomb) << rows[index].name;
    }
}

// The pieces are put in the reverse of the expected order, jelly, chip, block, so each arrival
// must take over as current. Taking the block off must hand the place back to the chip and let
// gravity find it again.
TEST_F(SlotTest, TheCurrentContentIsTheEarliestOfTheFirstStackInKindOrder) {
    Board(1, 1);
    const auto slot = At(0, 0);
    const auto jelly = Put<TestJelly>(slot);
    EXPECT_EQ(slot->GetCurrentContent(), jelly);
    const auto chip = Put<TestChip>(slot);
    EXPECT_EQ(slot->GetCurrentContent(), chip);
    const auto block = Put<TestBlock>(slot);
    block->blockingType = BlockingType::Obstacle;
    EXPECT_EQ(slot->GetCurrentContent(), block);
    EXPECT_EQ(slot->GetGravityChip(), nullptr) << "an Obstacle block holds the chip";
    EXPECT_EQ(slot->GetAllContent(), (std::vector<std::shared_ptr<SlotContent>>{block, chip, jelly}));
    slot->RemoveContent(block);
    EXPECT_EQ(slot->GetCurrentContent(), chip);
    EXPECT_EQ(slot->GetGravityChip(), chip);
    EXPECT_EQ(slot->GetContent<Chip>(), chip);
    EXPECT_EQ(MoveSlot(slot, slot).chip, chip);
    EXPECT_EQ(slot->GetContent<ChainBloker>(), nullptr) << "the first modifier is the jelly";
    EXPECT_TRUE(slot->HasBaseContent<Chip>());
    EXPECT_FALSE(slot->HasBaseContent<Block>());
}

// A removal in any order leaves the front of the first non-empty stack current and the chip and block flags
// true to what is left, whether the piece taken was current, behind another of its stack or in a later stack.
TEST_F(SlotTest, EveryOrderOfRemovalsKeepsTheCurrentContentAndFlagsTrueToTheStacks) {
    Board(1, 1);
    const auto slot = At(0, 0);
    // Two jellies share a stack, so some orders take a piece that stands behind, or in front of,
    // another of its own stack.
    std::vector<std::shared_ptr<SlotContent>> pieces{Put<TestBlock>(slot), Put<TestChip>(slot), Put<TestJelly>(slot),
                                                     Put<TestJelly>(slot)};
    // The indices must start in ascending order: next_permutation stops after the last order, 3 2
    // 1 0, so only a sorted start runs through all 24.
    std::vector<std::size_t> order{0, 1, 2, 3};
    do {
        // Each round takes all four pieces off, so they are laid again here. In the first round
        // they are still on the slot from the setup, and adding them again must not list them
        // twice.
        for (const auto& piece : pieces) slot->AddContent(piece);
        std::string taken;
        for (const std::size_t index : order) {
            slot->RemoveContent(pieces[index]);
            taken += std::to_string(index);
            const auto left = slot->GetAllContent();
            // After taking "20", the first jelly and the block are gone, so the chip must be
            // current, hasChip true and HasBlock false.
            EXPECT_EQ(slot->GetCurrentContent(), left.empty() ? nullptr : left.front()) << "after taking " << taken;
            EXPECT_EQ(slot->hasChip, std::count(left.begin(), left.end(), pieces[1]) == 1) << "after taking " << taken;
            EXPECT_EQ(slot->HasBlock(), std::count(left.begin(), left.end(), pieces[0]) == 1)
                << "after taking " << taken;
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(SlotTest, ASecondChipDisplacesTheFirstWithoutTellingAnyone) {
    Board(2, 1);
    const auto first = Put<TestChip>(At(0, 0));
    std::vector<std::shared_ptr<SlotContent>> removed;
    // The listener is added between the two chips, so a removal told while the second one
    // displaces the first would land in the list.
    At(0, 0)->onRemoveContent.Add([&](std::shared_ptr<SlotContent> piece) { removed.push_back(piece); });
    const auto second = Put<TestChip>(At(0, 0));
    EXPECT_EQ(At(0, 0)->GetAllContent(), (std::vector<std::shared_ptr<SlotContent>>{second}));
    EXPECT_TRUE(first->IsAlive());
    EXPECT_TRUE(removed.empty());
    EXPECT_FALSE(first->slotModule->HasSlot());

    // Moving a chip takes it off its old slot, with the removal told there.
    At(1, 0)->AddContent(second);
    // Two chips have left this slot by now, but only the second is listed: a move tells of the
    // removal, a displacement does not.
    EXPECT_EQ(removed, (std::vector<std::shared_ptr<SlotContent>>{second}));
    EXPECT_FALSE(At(0, 0)->hasChip);
    EXPECT_EQ(second->slotModule->Slot(), At(1, 0));
    At(1, 0)->AddContent(second);
    EXPECT_EQ(At(1, 0)->GetAllContent().size(), 1u) << "adding again never lists a piece twice";
}

// What a slot records of each piece that comes and goes: its flags and the board's run-wide lists.
struct SlotFlags {
    bool chip = false;
    bool block = false;
    // Obstacle is also what FlagsOf starts from, so a slot without a block compares equal to a
    // default SlotFlags.
    BlockingType blocking = BlockingType::Obstacle;
    bool chained = false;
    bool throughable = false;
    bool generator = false;
    // Counts the layers listed for the whole run, not those on this slot, so it can be 1 for a
    // slot that holds nothing.
    std::size_t throughables = 0;

    bool operator==(const SlotFlags&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const SlotFlags& flags) {
        return out << "chip " << flags.chip << ", block " << flags.block << " (" << static_cast<int>(flags.blocking)
                   << "), chained " << flags.chained << ", see-through " << flags.throughable << ", generator "
                   << flags.generator << ", listed layers " << flags.throughables;
    }
};

// IsBlocked hands the blocking type back through its argument, so it is called before the result
// is put together. The values are listed in the order of the fields; two bools swapped there would
// still compile.
SlotFlags FlagsOf(const Slot& slot) {
    BlockingType blocking = BlockingType::Obstacle;
    const bool block = slot.IsBlocked(blocking);
    return {slot.hasChip,
            block,
            blocking,
            slot.IsChained(),
            slot.HasThroughableTopLayer(),
            slot.hasChipGenerator,
            LevelSpaceLists::Throughables().size()};
}

// put lays a new piece on the given slot and returns it, so the test can move, remove and link
// that same piece; held is what the slot must show while it has it.
struct MoveRow {
    const char* name;
    std::function<std::shared_ptr<SlotContent>(SlotTest&, const std::shared_ptr<Slot>&)> put;
    SlotFlags held;
};

TEST_F(SlotTest, EveryPieceSetsItsOwnFlagsOnTheSlotsItMovesThrough) {
    // Two pieces of each class in turn, the second with a different blocking type where it has one: what is
    // known of a class must neither be taken from another class nor stand for what a single piece holds.
    const auto block = [this](BlockingType type) {
        // The type is captured by value because the returned function runs long after this call
        // has ended. The block is made by hand so that its blocking type is set before the slot is
        // given it.
        return [this, type](SlotTest&, const std::shared_ptr<Slot>& slot) -> std::shared_ptr<SlotContent> {
            auto made = std::make_shared<TestBlock>();
            made->blockingType = type;
            field->AddContent(made);
            slot->AddContent(made);
            return made;
        };
    };
    // The argument only carries the piece's class, so a row can name a class without making a
    // piece; the piece itself is made when the row runs.
    const auto put = [](auto kind) {
        return [](SlotTest& test, const std::shared_ptr<Slot>& slot) -> std::shared_ptr<SlotContent> {
            return test.Put<typename decltype(kind)::type>(slot);
        };
    };
    const std::vector<MoveRow> rows = {
        {"chip", put(std::type_identity<TestChip>{}), {.chip = true}},
        {"top block", block(BlockingType::Top), {.block = true, .blocking = BlockingType::Top}},
        {"chip again", put(std::type_identity<TestChip>{}), {.chip = true}},
        {"obstacle block", block(BlockingType::Obstacle), {.block = true, .blocking = BlockingType::Obstacle}},
        {"chain", put(std::type_identity<ChainBloker>{}), {.chained = true}},
        {"see-through layer", put(std::type_identity<ThroughableBocker>{}), {.throughable = true, .throughables = 1}},
        {"jelly", put(std::type_identity<TestJelly>{}), {}},
        {"generator", put(std::type_identity<TestGenerator>{}), {.generator = true}},
        {"chain again", put(std::type_identity<ChainBloker>{}), {.chained = true}},
        {"see-through layer again",
         put(std::type_identity<ThroughableBocker>{}),
         {.throughable = true, .throughables = 1}},
        {"generator again", put(std::type_identity<TestGenerator>{}), {.generator = true}},
    };
    // The lists outlive a single board, so they are emptied first; a layer left in them would add
    // to the count in every row.
    LevelSpaceLists::Reset();
    // The first slot receives the piece, the second takes it by a move, and the third gets it by a
    // link.
    Board(3, 1);
    for (const auto& row : rows) {
        const auto piece = row.put(*this, At(0, 0));
        EXPECT_EQ(FlagsOf(*At(0, 0)), row.held) << row.name << " put";
        At(1, 0)->AddContent(piece);
        EXPECT_EQ(FlagsOf(*At(1, 0)), row.held) << row.name << " moved";
        // The run-wide lists hold the piece wherever it stands; the slot it left keeps nothing of it.
        const SlotFlags left{.throughables = row.held.throughables};
        EXPECT_EQ(FlagsOf(*At(0, 0)), left) << row.name << " left behind";
        At(1, 0)->RemoveContent(piece);
        // A default SlotFlags has a count of 0, so this also expects the removal to take a
        // see-through layer off the run-wide list.
        EXPECT_EQ(FlagsOf(*At(1, 0)), SlotFlags{}) << row.name << " taken off";
        // A piece linked to a slot sets the same flags on it as one added; the run-wide lists are the adding's.
        At(2, 0)->LinkContent(piece);
        SlotFlags linked = row.held;
        linked.throughables = 0;
        EXPECT_EQ(FlagsOf(*At(2, 0)), linked) << row.name << " linked";
        At(2, 0)->RemoveContent(piece);
        EXPECT_EQ(FlagsOf(*At(2, 0)), SlotFlags{}) << row.name << " taken off after the link";
        piece->Kill();
    }
}

// Columns from the top down: S slot, C chained slot, O/H/T slot with such a block, o/h/t empty
// coordinate of that blocking type, - empty coordinate with the play mode's default (Obstacle).
struct FallRow {
    const char* column;
    int target; // row from the top the top slot's chip falls to; -1 for none
};

TEST_F(SlotTest, FallingWalksPassHolesAndStopAtObstaclesChainsAndTopCoordinates) {
    // "SHhHS" gives 4 because hole blocks and hole coordinates are all passed. "STS" gives 1,
    // since a slot with a Top block can be landed on, while "StS" gives -1, since an empty Top
    // coordinate ends the walk.
    const std::vector<FallRow> rows = {
        {"SS", 1},   {"SHS", 2},  {"ShS", 2}, {"SOS", -1},  {"StS", -1}, {"SoS", -1},
        {"S-S", -1}, {"SCS", -1}, {"STS", 1}, {"SHhHS", 4}, {"S", -1},
    };
    int height = 0;
    for (const auto& row : rows) height = std::max<int>(height, static_cast<int>(std::string(row.column).size()));
    // Rows count up from the bottom but the strings read from the top, so y is turned round. With
    // height 5, y = 4 is the first letter; in "SS", y = 2 is the third place, past the end, and
    // reads as '-'.
    const auto cell = [&](int x, int y) {
        const std::string column = rows[static_cast<std::size_t>(x)].column;
        const int fromTop = height - 1 - y;
        return fromTop < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(fromTop)] : '-';
    };
    for (int x = 0; x < static_cast<int>(rows.size()); ++x)
        for (int y = 0; y < height; ++y) {
            const char kind = cell(x, y);
            // A '-' gets no entry here, which is what leaves it to the play mode's default. The
            // types are written before the board is built.
            if (kind == 'o') registry->allBlockingType[int2(x, y)] = BlockingType::Obstacle;
            if (kind == 'h') registry->allBlockingType[int2(x, y)] = BlockingType::Hole;
            if (kind == 't') registry->allBlockingType[int2(x, y)] = BlockingType::Top;
        }
    // Only the capital letters get a slot; the small letters and '-' stay empty coordinates.
    Board(static_cast<int>(rows.size()), height,
          [&](int2 point) { return std::string("SCOHT").find(cell(point.X(), point.Y())) != std::string::npos; });
    for (int x = 0; x < static_cast<int>(rows.size()); ++x)
        for (int y = 0; y < height; ++y) {
            const char kind = cell(x, y);
            if (kind == 'C') Put<ChainBloker>(At(x, y));
            const BlockingType types[] = {BlockingType::Obstacle, BlockingType::Hole, BlockingType::Top};
            // The letter's place in "OHT" is the index into types, so the string and the array
            // must keep the same order.
            if (const auto at = std::string("OHT").find(kind); at != std::string::npos) {
                auto block = std::make_shared<TestBlock>();
                block->blockingType = types[at];
                field->AddContent(block);
                At(x, y)->AddContent(block);
            }
        }
    // The chains and blocks were laid after the board was built, so the targets are worked out
    // again before they are read.
    registry->Bake(false);
    for (int x = 0; x < static_cast<int>(rows.size()); ++x) {
        const auto top = At(x, height - 1);
        ASSERT_TRUE(top) << rows[static_cast<std::size_t>(x)].column;
        const auto targets = top->GetFallingSlots();
        const int expected = rows[static_cast<std::size_t>(x)].target;
        if (expected < 0) {
            EXPECT_TRUE(targets.empty()) << rows[static_cast<std::size_t>(x)].column;
        } else {
            ASSERT_EQ(targets.size(), 1u) << rows[static_cast<std::size_t>(x)].column;
            // For "ShS" the top slot is at y = 4 and the target is 2 rows down, so the chip must
            // land at y = 5 - 1 - 2 = 2, in its own column.
            EXPECT_EQ(targets[0]->coordinate, int2(x, height - 1 - expected))
                << rows[static_cast<std::size_t>(x)].column;
        }
    }
}

TEST_F(SlotTest, AHoleDefaultLetsChipsPassEveryUnlistedEmptyCoordinate) {
    // The middle coordinate has neither a slot nor a type of its own, so the default alone
    // decides. Under Obstacle the same column is "S-S" in the table above, where nothing falls.
    gameplay->nullBlocking = BlockingType::Hole;
    Board(1, 3, [](int2 point) { return point.Y() != 1; });
    EXPECT_EQ(At(0, 2)->GetFallingSlots(), (std::vector<std::shared_ptr<Slot>>{At(0, 0)}));
}

TEST_F(SlotTest, ModifiersAtMatchingWaitOnTheFieldsCoreAndStopWithTheField) {
    Board(2, 1);
    const auto jelly = Put<TestJelly>(At(0, 0), 3);
    jelly->layerScoreReward = jellyPoints;
    // This only starts the wait. The layer goes from 3 to 2, and the 100 points arrive, in the
    // first frame after matching is set.
    At(0, 0)->HitModifierAndScore(HitOf({At(0, 0)}, HitReason::Matching));
    Frame();
    EXPECT_EQ(jelly->layer, 3) << "waits for the matching task";
    gameplay->matching = true;
    Frame();
    EXPECT_EQ(jelly->layer, 2);
    EXPECT_EQ(gameplay->score, jellyPoints);

    // Matching is switched off again so that the second hit is still waiting when its field is
    // removed.
    gameplay->matching = false;
    const auto second = Put<TestJelly>(At(1, 0), 3);
    At(1, 0)->HitModifierAndScore(HitOf({At(1, 0)}, HitReason::Matching));
    space->RemoveItem(field);
    gameplay->matching = true;
    // One frame was enough for the first hit, so two give a wait that outlived its field time to
    // show itself by lowering the layer.
    Frame();
    Frame();
    EXPECT_EQ(second->layer, 3) << "the wait ended with its field";
}

TEST_F(SlotTest, GravityFindsEachSlotsChipWhereverItsStacksLie) {
    // A slot that had a chip stack before it was added lays its stacks out in another order; each
    // slot keeps where its own chip stack lies, so asking the two in turn must give each one's chip.
    Board(1, 1);
    const auto plain = At(0, 0);
    const auto early = std::make_shared<Slot>();
    early->coordinate = int2(1, 0);
    early->content.emplace_back(typeid(Chip), std::vector<std::shared_ptr<SlotContent>>{});
    registry->all[early->coordinate] = early;
    field->AddContent(early);
    // Guards the test's own setup: with equal layouts, a stack position taken from the wrong slot
    // would still find the right chip.
    ASSERT_NE(early->content.front().first, plain->content.front().first) << "the layouts must differ";
    const auto first = Put<TestChip>(plain);
    const auto second = Put<TestChip>(early);
    // The second round asks the plain slot right after the early one, so a position carried over
    // in either direction would show.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(plain->GetGravityChip(), first);
        EXPECT_EQ(early->GetGravityChip(), second);
    }
    plain->RemoveContent(first);
    EXPECT_FALSE(plain->hasChip);
    EXPECT_EQ(plain->GetGravityChip(), nullptr);
    EXPECT_EQ(early->GetGravityChip(), second);
}

// Asking twice gives the same module, and neither a new centre nor the removal of its own slot may
// change it: it must still hold just the slot at (0, 0).
TEST_F(SlotTest, OwnModuleStaysOnItsSlot) {
    Board(2, 1);
    const auto module = At(0, 0)->GetTempModule();
    EXPECT_EQ(module, At(0, 0)->GetTempModule());
    module->SetCenterSlot(At(1, 0));
    module->Remove(At(0, 0));
    EXPECT_EQ(module->Slots(), (std::vector<std::shared_ptr<Slot>>{At(0, 0)}));
    EXPECT_EQ(module->Center(), int2(0, 0));
}

} // namespace
