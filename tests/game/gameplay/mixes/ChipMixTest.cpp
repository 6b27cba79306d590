/*
 * Follows a chip mix from its entry on the field to its end, with small test doubles that record
 * what they were given. Entry prepares the two chips at once, while the mix's own routine waits
 * until a matching task has opened the matching pool. The end of the mix kills both chips. Further
 * tests cover how the mix picks its colour, which of two mixable chips leads, and what happens
 * when there is no mixable chip or no free slot to jump to.
 */
#include "game/gameplay/mixes/ChipMix.h"

#include "tests/game/gameplay/BombFixture.h"

#include "game/board/matching/MatchingPool.h"
#include "game/gameplay/jumping/SlotRating.h"
#include "game/gameplay/mixes/JumpingMix.h"
#include "game/gameplay/mixes/MixableChipMix.h"

#include <gtest/gtest.h>

namespace MatchTest {
namespace {

/// A mix of the tests that notes what it saw.
class NotingMix final : public ChipMix {
public:
    void Prepare(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) override {
        prepared = {centre, second};
    }
    Korvane::Enumerator Logic() override {
        ran = true;
        // The pool's state is noted at the moment the routine runs, because the pool may be shut
        // again by the time the test looks.
        poolOpen = MatchingPool::Get(context())->IsOpen();
        co_return;
    }
    std::vector<std::shared_ptr<Chip>> prepared;
    bool ran = false;
    bool poolOpen = false;
};

/// A mixable chip of the tests.
class MixableChip final : public SlotTest::TestChip, public IMixableChip {
public:
    std::int32_t MixPriority() const override { return priority; }
    void MixPriority(std::int32_t value) override { priority = value; }
    // Only the leading chip gets this call, with itself as centre, whichever of the two stood in
    // the middle of the mix.
    void PrepareMixWith(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) override {
        prepared = {centre.get(), second.get()};
    }
    Korvane::Enumerator MixLogic() override { co_return; }
    std::int32_t priority = 0;
    // Plain pointers are enough for comparing. The leader is passed to itself, so shared pointers
    // here would make it own itself and never be freed.
    std::vector<const Chip*> prepared;
};

/// A matching task that is current for a frame before it opens the pool, as a task whose routine
/// starts a step late is.
class LateOpeningMatchingTask final : public MatchingTask {
public:
    Korvane::Enumerator Logic() override {
        // Holds the task for one step while it is already the current one, leaving the pool shut
        // for that time. A mix that looked only for a current task would ask for its ticket too
        // early.
        co_yield nullptr;
        Korvane::Enumerator matching = MatchingTask::Logic();
        // The base routine is handed over as a nested step, so this task goes on to do the
        // ordinary matching work.
        co_yield matching;
    }
};

class ChipMixTest : public BombFixture {
protected:
    void SetUp() override {
        BombFixture::SetUp();
        Play({"RGBY", "GBYR", "BYRG"});
        StartAndSettle();
    }
    template <class M>
    std::shared_ptr<M> Mix(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) {
        auto mix = std::make_shared<M>();
        mix->slot = centre->slotModule->Slot();
        mix->position(centre->position());
        // The chips, slot and position are set before the mix is added, because it prepares its
        // chips during AddContent and kills itself if it does not have two.
        mix->SetChips(centre, second);
        field->AddContent(mix);
        return mix;
    }
    std::shared_ptr<Chip> ChipAt(int x, int y) const { return std::dynamic_pointer_cast<Chip>(ContentAt(x, y)); }
};

TEST_F(ChipMixTest, AMixWaitsForTheMatchingPoolToOpenBeforeItTakesItsTicket) {
    const auto centre = ChipAt(1, 1);
    const auto second = ChipAt(2, 1);
    const auto mix = Mix<NotingMix>(centre, second);
    EXPECT_EQ(mix->prepared, (std::vector<std::shared_ptr<Chip>>{centre, second})) << "prepared at its entry";
    Frames(3);
    EXPECT_FALSE(mix->ran) << "no matching task yet";
    // Capturing starts before the task does, so an exception from any frame of the wait is seen.
    Engine::LogCapture log;
    mode->NextTask<LateOpeningMatchingTask>();
    // Runs until the mix is over, but for 120 frames at most, so a mix that never ends fails the
    // checks below instead of hanging the test.
    for (int frame = 0; frame < 120 && mix->IsAlive(); ++frame) Frame();
    EXPECT_TRUE(log.Of(Engine::LogType::Exception).empty()) << "the ticket was asked for while the pool was shut";
    EXPECT_TRUE(mix->ran) << "the mix was lost after its chips were prepared";
    EXPECT_TRUE(mix->poolOpen);
    EXPECT_FALSE(mix->IsAlive());
    EXPECT_FALSE(centre->IsAlive()) << "the mix's end kills its chips";
    EXPECT_FALSE(second->IsAlive());
    EXPECT_TRUE(Settle());
}

TEST_F(ChipMixTest, AMixWithoutTwoChipsKillsItselfAtOnce) {
    auto mix = std::make_shared<NotingMix>();
    // The single chip is written straight into the list. The mix must die before Prepare, so the
    // chip is not prepared for a mix that cannot happen.
    mix->mixedChips = {ChipAt(0, 0)};
    field->AddContent(mix);
    EXPECT_FALSE(mix->IsAlive());
    EXPECT_TRUE(mix->prepared.empty());
}

TEST_F(ChipMixTest, TheColourComesFromTheFirstKnownColour) {
    auto mix = std::make_shared<NotingMix>();
    auto none = std::make_shared<SlotTest::TestChip>();
    none->SetColorInfo(ItemColorInfo::None);
    // Three cases in turn: two coloured chips give the first one's colour, a colourless first chip
    // passes the choice to the second, and two colourless chips give Unknown rather than None.
    mix->ApplyColor(ChipAt(0, 0), ChipAt(1, 0));
    EXPECT_EQ(mix->colorInfo, ChipAt(0, 0)->colorInfo());
    mix->ApplyColor(none, ChipAt(1, 0));
    EXPECT_EQ(mix->colorInfo, ChipAt(1, 0)->colorInfo());
    mix->ApplyColor(none, none);
    EXPECT_EQ(mix->colorInfo, ItemColorInfo::Unknown);
}

TEST_F(ChipMixTest, TheLowerPriorityLeadsAndTheSecondChipWinsATie) {
    struct Case {
        int centre, second;
        bool centreLeads;
    };
    // Priorities 2 and 1 make the second chip lead, 1 and 2 the centre chip, and the tie of 1 and
    // 1 the second again. The centre chip therefore needs a strictly lower number to lead.
    for (const Case test : {Case{2, 1, false}, Case{1, 2, true}, Case{1, 1, false}}) {
        SCOPED_TRACE(std::to_string(test.centre) + " against " + std::to_string(test.second));
        const auto centre = PutPiece<MixableChip>(0, 0, "A", ItemColorInfo::ByID(0));
        const auto second = PutPiece<MixableChip>(1, 0, "B", ItemColorInfo::ByID(1));
        centre->priority = test.centre;
        second->priority = test.second;
        auto mix = std::make_shared<MixableChipMix>();
        mix->slot = At(0, 0);
        mix->SetChips(centre, second);
        // Prepare is called directly and the mix is never added to the field, so the results come
        // from this one call and no frame has to pass.
        mix->Prepare(centre, second);
        const auto leader = test.centreLeads ? centre : second;
        const auto other = test.centreLeads ? second : centre;
        EXPECT_EQ(mix->center, leader);
        EXPECT_EQ(mix->mixable, std::dynamic_pointer_cast<IMixableChip>(leader));
        // The leader comes first in its own call, so the pair is turned round when the second chip
        // leads.
        EXPECT_EQ(leader->prepared, (std::vector<const Chip*>{leader.get(), other.get()}));
        EXPECT_TRUE(centre->destroyed && second->destroyed);
        EXPECT_EQ(mix->colorInfo, leader->colorInfo());
    }
}

TEST_F(ChipMixTest, WithoutAMixableChipTheMixLogsAndStrikesNothing) {
    auto mix = std::make_shared<MixableChipMix>();
    mix->slot = At(0, 0);
    Engine::LogCapture log;
    mix->Prepare(ChipAt(0, 0), ChipAt(1, 0));
    EXPECT_EQ(mix->mixable, nullptr);
    // The missing mixable chip is noticed before either chip is marked destroyed, so the pieces
    // stay usable on the board.
    EXPECT_FALSE(ChipAt(0, 0)->destroyed);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, MixableChipMix::noMixableError));
}

TEST_F(ChipMixTest, AJumpingMixWithNoFreeSlotStrikesNothing) {
    auto mix = std::make_shared<JumpingMix>();
    mix->count = 0;
    mix->nodeEffectName = "Jump";
    const auto rating = SlotRating::CreateOrFind(field->fieldContext);
    rating->Refresh();
    // Each rated slot is claimed in advance, which leaves the jump nothing to choose.
    for (const auto& [slot, value] : rating->rating) rating->SetBusy(slot, true);
    std::vector<std::shared_ptr<SlotContent>> others;
    // The two chips of the mix are left out, since they are used up even when the jump strikes
    // nothing.
    for (const auto& [coordinate, slot] : registry->all)
        if (coordinate != int2(0, 0) && coordinate != int2(1, 0)) others.push_back(slot->currentContent);
    flightFrames = 2;
    mix->slot = At(0, 0);
    mix->SetChips(ChipAt(0, 0), ChipAt(1, 0));
    field->AddContent(mix);
    mode->NextTask<MatchingTask>();
    for (int frame = 0; frame < 120 && mix->IsAlive(); ++frame) Frame();
    EXPECT_FALSE(mix->IsAlive());
    EXPECT_EQ(emitted, std::vector<std::string>{"Jump"}) << "count 0 makes one jump";
    EXPECT_EQ(Alive(others), others);
    EXPECT_EQ(rating->busySlots.size(), rating->rating.size()) << "the flight freed nothing it had not taken";
}

} // namespace
} // namespace MatchTest
