/*
 * Uses the four boosters listed in offered on real levels and compares the board, the stock and
 * the play log before and after. The field hands its booster objects to a BoosterTestBar, and the
 * tests press them through OnClick. For boosters with a target, OpenLevel subscribes to the
 * board's events and UseRecord collects what they report, while the shuffle tests look at slot
 * contents and the ledger instead. A test fills ledger.held, calls OpenLevel, fetches the booster
 * from the bar and then uses it.
 */
#include "game/board/kinds/SimpleChip.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/HitContext.h"
#include "game/gameplay/boosters/FieldBoosterSlotBased.h"
#include "game/gameplay/tasks/GravityTask.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/game/screens/boosters/BoosterTestBar.h"

#include <cstdlib>
#include <map>
#include <set>

namespace ScreensTest {
namespace {

using KMatchThree::Core::FieldBooster;
using KMatchThree::Core::FieldBoosterSlotBased;
using KMatchThree::Core::HitReason;
using KMatchThree::Core::SimpleChip;
using KMatchThree::Core::Slot;
using KMatchThree::Core::SlotContent;
using Korvane::Utilities::int2;

// The bar reports these IDs to the field, and Booster() searches what the field hands back, so a
// booster has to be listed here before a test can fetch it.
const std::vector<std::string> offered{"Ingame_HammerBooster", "Ingame_PlusBooster", "Ingame_BombBooster",
                                       "Ingame_SuffleBooster"};

// What one booster use did to the board before the board fell: the pieces that started to be destroyed
// and the hits made, from the moment the target was chosen to the first gravity task.
struct UseRecord {
    // Holds one entry per destruction event, in event order, so a coordinate may appear more than
    // once; tests that check an area copy it into a set.
    std::vector<int2> destroyed;
    std::vector<HitReason> reasons;
    // Turns true when the target is chosen and stays true; done then closes the window. Neither
    // flag is reset, so a record covers one booster use per test.
    bool recording = false;
    bool done = false;
};

/// Every in-level booster kind used on a shipped level, in the full and in the fast-forward simulation:
/// the bar's icon is pressed as its button does, the target is tapped by a finger on the screen.
class InLevelBoosterTest : public ScreenFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ledger.Install();
        // Registered before a level is opened, so that the bar is already there for the field to
        // ask for its IDs and fill through SetList.
        bar = BoosterTestBar::Make(offered);
    }
    void TearDown() override {
        bar.reset();
        BoosterLedger::Uninstall();
        ScreenFixture::TearDown();
    }

    // Opens the level and starts recording what the boosters do.
    void OpenLevel(const std::string& id) {
        // The test parameter picks the simulation: false is the full one, true the fast-forward
        // one.
        Open(id, GetParam());
        const auto board = Run().Board();
        ASSERT_TRUE(board);
        const auto events = board->events;
        events->onBoosterSelectedTarget.Add([this] { record.recording = true; });
        events->onStartDestroying.Add(
            [this](const std::shared_ptr<SlotContent>& piece, const std::shared_ptr<KMatchThree::Core::HitContext>&) {
                // Pieces without a slot are skipped along with those outside the window, as they
                // have no coordinate to record.
                if (!record.recording || record.done || !piece || !piece->slotModule) return;
                if (const auto slot = piece->slotModule->Slot()) record.destroyed.push_back(slot->coordinate);
            });
        events->onHit.Add([this](const std::shared_ptr<KMatchThree::Core::HitContext>& hit) {
            if (record.recording && !record.done && hit) record.reasons.push_back(hit->reason);
        });
        events->onStartTask.Add([this](const std::shared_ptr<KMatchThree::Core::LevelGameplayTask>& task) {
            // Matches formed after the chips have fallen would destroy further pieces; closing the
            // record at the first gravity task keeps those out.
            if (record.recording && std::dynamic_pointer_cast<KMatchThree::Core::GravityTask>(task)) record.done = true;
        });
    }

    std::shared_ptr<FieldBooster> Booster(const std::string& id) const {
        // Reports a missing booster without stopping, because a fatal gtest assertion cannot be
        // used in a method that returns a value. Callers assert the pointer themselves.
        const auto booster = bar->Find(id);
        EXPECT_TRUE(booster) << id << " is not in the bar";
        return booster;
    }

    // A plain unchained chip well inside the board: its row and column hold other chips.
    static std::shared_ptr<Slot> InnerChipSlot() {
        const auto gameplay = Run().Gameplay();
        std::shared_ptr<Slot> best;
        // A candidate counts itself below, so it scores at least 1 and the first one replaces -1.
        // The result stays null when the board has no unchained plain chip.
        int bestScore = -1;
        for (const auto& [coordinate, slot] : gameplay->slots->all) {
            if (slot->IsChained() || !std::dynamic_pointer_cast<SimpleChip>(slot->GetCurrentContent())) continue;
            // Counts plain chips in the 3 by 3 square around the slot, itself included. On a full
            // rectangular board a corner reaches 4, an edge 6 and an inner slot 9, so the highest
            // score favours a slot surrounded by chips.
            int around = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const auto near = gameplay->slots->FindSlot({coordinate.X() + dx, coordinate.Y() + dy});
                    if (near && std::dynamic_pointer_cast<SimpleChip>(near->GetCurrentContent())) ++around;
                }
            // Strictly greater, so among equal scores the first slot met is kept.
            if (around > bestScore) {
                best = slot;
                bestScore = around;
            }
        }
        return best;
    }

    // Presses the booster's icon, taps the slot with the finger and plays until the board waits again.
    void UseOn(const std::shared_ptr<FieldBooster>& booster, const std::shared_ptr<Slot>& target) {
        booster->OnClick();
        // Gives the press two frames to take effect, since the finger's tap chooses a target just
        // while the booster is active.
        Frames(2);
        ASSERT_TRUE(booster->IsActivated()) << booster->ID() << " did not become active";
        finger.Tap(ScreenOf(*target));
        // Waiting for a move is not enough by itself, as the board could still count as waiting
        // right after the tap. record.done first requires that a target was chosen and the board
        // began to fall.
        ASSERT_TRUE(FramesUntil([this] { return record.done && WaitsForMove(); }, 3000))
            << booster->ID() << " never gave the turn back";
        // The booster's own busy flag may clear later than the turn comes back, so it gets a
        // separate limit of 600 frames.
        ASSERT_TRUE(FramesUntil([&] { return !booster->busy; }, 600));
    }

    BoosterLedger ledger;
    std::shared_ptr<BoosterTestBar> bar;
    UseRecord record;
};

TEST_P(InLevelBoosterTest, TheLollipopIsSpentFirstAndHitsOnlyTheTappedChip) {
    ledger.held["Ingame_HammerBooster"] = 2;
    OpenLevel("2");
    const auto booster = Booster("Ingame_HammerBooster");
    const auto target = InnerChipSlot();
    ASSERT_TRUE(booster && target);
    const auto turns = Run().Gameplay()->Turns();
    // Starts at -1, which the ledger's stock does not reach, so an event that did not fire differs
    // from one that fired with nothing left.
    std::int32_t heldWhenHit = -1;
    // Reads the stock at the moment of the hit: 2 held has become 1 if spending comes first, and
    // would still be 2 the other way round.
    Run().Board()->events->onBoosterHit.Add([&] { heldWhenHit = ledger.held["Ingame_HammerBooster"]; });

    UseOn(booster, target);

    EXPECT_EQ(heldWhenHit, 1) << "the lollipop is spent before its effect";
    EXPECT_EQ(ledger.held["Ingame_HammerBooster"], 1);
    // The log has three counters: this booster adds to index 0, the plus booster to 1 and the
    // shuffle to 2.
    EXPECT_EQ(ledger.logged, (std::array<std::int32_t, 3>{1, 0, 0}));
    // Compared as a list, so a second destroyed piece or a repeated event for the target fails as
    // well.
    EXPECT_EQ(record.destroyed, std::vector<int2>{target->coordinate});
    ASSERT_FALSE(record.reasons.empty());
    EXPECT_EQ(record.reasons.front(), HitReason::Player);
    EXPECT_EQ(Run().Gameplay()->Turns(), turns) << "a booster use is not a move";
}

TEST_P(InLevelBoosterTest, TheLinedBoosterClearsTheRowAndColumnOfTheTarget) {
    ledger.held["Ingame_PlusBooster"] = 1;
    OpenLevel("2");
    const auto booster = Booster("Ingame_PlusBooster");
    const auto target = InnerChipSlot();
    ASSERT_TRUE(booster && target);
    // Collected before the use, while the chips are still in place. Chained slots and other kinds
    // of piece are left out, so their destruction is not demanded.
    std::set<int2, KMatchThree::Core::CoordinateOrder> line;
    for (const auto& [coordinate, slot] : Run().Gameplay()->slots->all)
        if ((coordinate.X() == target->coordinate.X() || coordinate.Y() == target->coordinate.Y()) &&
            std::dynamic_pointer_cast<SimpleChip>(slot->GetCurrentContent()) && !slot->IsChained())
            line.insert(coordinate);

    UseOn(booster, target);

    EXPECT_EQ(ledger.held["Ingame_PlusBooster"], 0);
    EXPECT_EQ(ledger.logged, (std::array<std::int32_t, 3>{0, 1, 0}));
    // The set drops repeated coordinates. The loops then check both directions: no expected chip
    // was left, and nothing off the row and column was destroyed. Other pieces on the line may go
    // too.
    const std::set<int2, KMatchThree::Core::CoordinateOrder> destroyed(record.destroyed.begin(),
                                                                       record.destroyed.end());
    for (const auto& coordinate : line) EXPECT_TRUE(destroyed.count(coordinate)) << "left in the line";
    for (const auto& coordinate : destroyed)
        EXPECT_TRUE(coordinate.X() == target->coordinate.X() || coordinate.Y() == target->coordinate.Y())
            << "destroyed off the line";
}

TEST_P(InLevelBoosterTest, TheWrappedBoosterHitsItsRadiusAndIsNotLogged) {
    ledger.held["Ingame_BombBooster"] = 3;
    OpenLevel("2");
    const auto booster = Booster("Ingame_BombBooster");
    const auto target = InnerChipSlot();
    ASSERT_TRUE(booster && target);
    // Unlike the hammer and the shuffle, this booster must not raise onBoosterHit, so the counter
    // is there to stay at 0.
    int boosterHits = 0;
    Run().Board()->events->onBoosterHit.Add([&] { ++boosterHits; });

    UseOn(booster, target);

    EXPECT_EQ(ledger.held["Ingame_BombBooster"], 2);
    EXPECT_EQ(ledger.logged, (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(boosterHits, 0);
    const std::set<int2, KMatchThree::Core::CoordinateOrder> destroyed(record.destroyed.begin(),
                                                                       record.destroyed.end());
    EXPECT_TRUE(destroyed.count(target->coordinate));
    // At most 9 cells lie within reach and some may yield no destroyed piece, so the test asks for
    // at least 4 instead of an exact number.
    EXPECT_GE(destroyed.size(), 4u);
    // The two distances are limited separately, so diagonal neighbours are inside: a target at (4,
    // 5) allows x from 3 to 5 and y from 4 to 6.
    for (const auto& coordinate : destroyed)
        EXPECT_TRUE(std::abs(coordinate.X() - target->coordinate.X()) <= 1 &&
                    std::abs(coordinate.Y() - target->coordinate.Y()) <= 1)
            << "destroyed outside the radius";
}

TEST_P(InLevelBoosterTest, TheShuffleMovesOnlyPlainUnchainedChips) {
    ledger.held["Ingame_SuffleBooster"] = 1;
    OpenLevel("16");
    const auto booster = std::dynamic_pointer_cast<FieldBoosterSlotBased>(Booster("Ingame_SuffleBooster"));
    ASSERT_TRUE(booster);
    // What must stay where it is, by coordinate: the contents of chained slots, pieces that are no
    // plain chip, and empty slots, stored as null.
    std::map<int2, std::shared_ptr<SlotContent>, KMatchThree::Core::CoordinateOrder> fixed;
    // Compares chips by address, not by colour. plainHome shares ownership of the same chips, so
    // an address noted here cannot be reused by a new piece during the test.
    std::multiset<const SlotContent*> plain;
    std::map<int2, std::shared_ptr<SlotContent>, KMatchThree::Core::CoordinateOrder> plainHome;
    int chained = 0;
    for (const auto& [coordinate, slot] : Run().Gameplay()->slots->all) {
        const auto content = slot->GetCurrentContent();
        if (std::dynamic_pointer_cast<SimpleChip>(content) && !slot->IsChained()) {
            plain.insert(content.get());
            plainHome[coordinate] = content;
        } else
            fixed[coordinate] = content;
        if (slot->IsChained()) ++chained;
    }
    // Without a chained slot on the level, the check that chains hold their chips would pass
    // without having tested anything.
    ASSERT_GT(chained, 0) << "the level has chained slots";
    const auto turns = Run().Gameplay()->Turns();
    // The moment the chips have their new slots, before they fly there and the board falls.
    int movedFixed = 0;
    std::multiset<const SlotContent*> plainAfter;
    int moved = 0;
    Run().Board()->events->onBoosterHit.Add([&] {
        for (const auto& [coordinate, slot] : Run().Gameplay()->slots->all) {
            const auto content = slot->GetCurrentContent();
            const auto before = fixed.find(coordinate);
            if (before != fixed.end()) {
                if (content != before->second) ++movedFixed;
            } else {
                plainAfter.insert(content.get());
            }
        }
        // Counts slots whose chip differs from the one noted before: two chips that trade places
        // count as 2, a chip dealt back to its own slot as 0.
        for (const auto& [coordinate, content] : plainHome)
            if (Run().Gameplay()->slots->FindSlot(coordinate)->GetCurrentContent() != content) ++moved;
    });

    booster->OnClick();
    Frames(2);
    ASSERT_TRUE(booster->IsActivated());
    // The shuffle takes no target on the board; after the icon press this call starts it, so UseOn
    // with its tap and record does not fit here.
    booster->OnClickStartShuffle();
    ASSERT_TRUE(FramesUntil([&] { return !booster->busy && WaitsForMove(); }, 3000));

    EXPECT_EQ(ledger.held["Ingame_SuffleBooster"], 0);
    EXPECT_EQ(ledger.logged, (std::array<std::int32_t, 3>{0, 0, 1}));
    EXPECT_EQ(Run().Gameplay()->Turns(), turns);
    EXPECT_EQ(movedFixed, 0) << "a chained chip or a piece that is no plain chip changed places";
    EXPECT_EQ(plainAfter, plain) << "the plain chips are the same chips, in other slots";
    EXPECT_GT(moved, 0) << "no chip changed places";
}

TEST_P(InLevelBoosterTest, AShuffleWithNothingToMoveIsNotSpentAndNotLogged) {
    ledger.held["Ingame_SuffleBooster"] = 1;
    OpenLevel("16");
    const auto booster = std::dynamic_pointer_cast<FieldBoosterSlotBased>(Booster("Ingame_SuffleBooster"));
    ASSERT_TRUE(booster);
    // Every chip held by a chain: no plain chip may move.
    for (const auto& [coordinate, slot] : Run().Gameplay()->slots->all) slot->SetChained(true);
    booster->OnClick();
    Frames(2);
    booster->OnClickStartShuffle();
    // No move is awaited here: with nothing to shuffle, the booster has to let go by itself, and
    // busy turning false is the sign of that.
    ASSERT_TRUE(FramesUntil([&] { return !booster->busy; }, 3000));
    EXPECT_EQ(ledger.held["Ingame_SuffleBooster"], 1);
    EXPECT_EQ(ledger.logged, (std::array<std::int32_t, 3>{0, 0, 0}));
}

// Runs the tests above once per value and names the runs Full for false and Fast for true. gtest
// needs these suffixes to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(BothSimulations, InLevelBoosterTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Fast" : "Full"; });

} // namespace
} // namespace ScreensTest
