/*
 * Places node bombs on small boards drawn as letters and checks which chips they choose, how the
 * hit reaches them and what is left afterwards. Some tests run the bomb's whole Exploding routine
 * on the field's coroutine, with the matching pool opened first so that struck chips can go.
 * Others call Initialize, Prepare and Logic on the hit in that order and watch the slots its
 * callback reports. In the pictures the last string is row 0, so a bomb at (1, 0) replaces the
 * second letter of the bottom row.
 */
#include "game/gameplay/nodebombs/NodeBomb.h"

#include "tests/game/gameplay/BombFixture.h"

#include "framework/core/extensions/ExtensionsIEnumerator.h"
#include "game/board/matching/MatchingPool.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace MatchTest {
namespace {

class NodeBombTest : public BombFixture {
protected:
    /// Opens the matching pool as a matching task would, so hits may destroy pieces.
    void OpenPool() { MatchingPool::Get(field->fieldContext)->Open(); }
    // The bomb gets no colour of its own, so it does not count among the chips of the colour it
    // hunts. The non-empty effect name puts its hit on the path with flying effects.
    std::shared_ptr<NodeBomb> ColourBomb(int x, int y) {
        auto bomb = PutPiece<NodeBomb>(x, y, "ColorBomb", ItemColorInfo::None);
        bomb->hit->nodeEffect = "Node";
        return bomb;
    }
    static std::vector<std::shared_ptr<Slot>> SlotsOf(const std::vector<std::shared_ptr<SlotContent>>& contents) {
        std::vector<std::shared_ptr<Slot>> found;
        for (const auto& content : contents) found.push_back(content->slotModule->Slot());
        return found;
    }
    /// Runs the routine on the field's core and steps frames until it has ended; false when it
    /// does not end within the limit.
    bool RunToEnd(Korvane::Enumerator routine, int limit = 120) {
        // Completion is tested before each frame, so a routine that ends inside Run costs no
        // frame, and one that hangs stops at the limit instead of blocking the test run.
        const auto running = field->coroutine->Run(std::move(routine));
        for (int frame = 0; frame < limit && !running->IsComplete(); ++frame) Frame();
        return running->IsComplete();
    }
};

TEST_F(NodeBombTest, OnABoardOfOneColourEveryOlderChipButTheBombIsATarget) {
    Picture({"RRR", "RRR"});
    const auto bomb = ColourBomb(1, 0);
    mode->matchDate(2);
    const auto newborn = At(2, 1)->currentContent;
    // The birth date equals the match date of 2 set above, which marks this chip as made by the
    // current match and keeps it out of the targets.
    newborn->birthDate = 2;
    std::vector<std::shared_ptr<SlotContent>> older;
    for (const auto& [coordinate, slot] : registry->all)
        if (slot->currentContent != bomb && slot->currentContent != newborn) older.push_back(slot->currentContent);

    EXPECT_EQ(bomb->GetNodeTargets(), older);
    // No target colour was set in this test: the query picked the board's one colour and stored it
    // on the bomb.
    EXPECT_EQ(bomb->targetColor, ItemColorInfo::ByID(0));

    OpenPool();
    ASSERT_TRUE(RunToEnd(bomb->Exploding()));
    Frames(3);
    EXPECT_TRUE(Alive(older).empty());
    EXPECT_TRUE(newborn->IsAlive()) << "a chip made by the current match is no target";
    EXPECT_EQ(bomb->hit->hitContext->reason, HitReason::Rainbow);
}

TEST_F(NodeBombTest, AUniversalTargetColourTakesEveryMatchableColour) {
    Picture({"RGU", "BYP"});
    const auto bomb = ColourBomb(0, 0);
    bomb->targetColor = ItemColorInfo::Universal;
    // The bomb replaces B at (0, 0); R, G, U, Y and P remain, which gives five.
    EXPECT_EQ(bomb->GetNodeTargets().size(), 5u);
}

TEST_F(NodeBombTest, WithoutEffectsEveryTargetIsStruckInOneStepInShuffledOrder) {
    Picture({"RGBR", "GRRB"});
    const auto bomb = ColourBomb(0, 0);
    std::vector<std::shared_ptr<SlotContent>> reds;
    for (const auto& [coordinate, slot] : registry->all)
        if (slot->currentContent->colorInfo() == ItemColorInfo::ByID(0)) reds.push_back(slot->currentContent);
    // This generator is separate from the hit's but has the same seed, 5. Sharing one object would
    // advance its state, and the two orders could no longer be compared.
    const auto expected = Korvane::Extensions::ExtensionsIEnumerator::Shuffle(
                              SlotsOf(reds), std::make_shared<Korvane::Utilities::KRandom>(5))
                              .ToVector();
    ASSERT_NE(expected, SlotsOf(reds)) << "a seed that changes the order shows the shuffle";

    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "effects not allowed" : "no node effect name");
        auto hit = std::make_shared<NodeBombHit>();
        hit->nodeEffect = fast ? "Node" : "";
        // Each pass isolates one reason for having no effects: the fast pass keeps a usable name
        // under a simulation that forbids them, the other allows them but leaves the name empty.
        field->SetSimulation(fast ? std::shared_ptr<PuzzleSimulation>(std::make_shared<FastForwardSimulation>())
                                  : std::make_shared<GeneralPuzzleSimulation>());
        hit->Initialize(bomb->slotModule, field->fieldContext);
        std::vector<std::shared_ptr<Slot>> reached;
        hit->Prepare(
            reds, [&reached](const auto&, const auto& slot, const auto&) { reached.push_back(slot); }, {},
            std::make_shared<Korvane::Utilities::KRandom>(5));
        auto logic = hit->Logic();
        EXPECT_FALSE(logic.MoveNext()) << "no frame passes";
        EXPECT_EQ(reached, expected);
        EXPECT_TRUE(emitted.empty());
    }
}

TEST_F(NodeBombTest, EffectsFlyOneFrameApartAndTheHitEndsWhenAllHaveArrived) {
    Picture({"RGR", "GRR"});
    const auto bomb = ColourBomb(1, 0);
    bomb->targetColor = ItemColorInfo::ByID(0);
    flightFrames = 4;
    auto hit = bomb->hit;
    hit->Initialize(bomb->slotModule, field->fieldContext);
    int reached = 0;
    // The bomb owns the hit, so a strong pointer held in the hit's setup callback would close an
    // ownership cycle; hence the weak capture.
    hit->Prepare(
        bomb->GetNodeTargets(), [&reached](const auto&, const auto&, const auto&) { ++reached; },
        [weak = std::weak_ptr<NodeBomb>(bomb)] { return weak.lock()->NodeEffectSetup(); }, bomb->random());
    ASSERT_EQ(hit->targets.size(), 3u);
    const auto running = field->coroutine->Run(hit->Logic());
    EXPECT_EQ(emitted.size(), 1u) << "the first effect leaves at once";
    Frame();
    EXPECT_EQ(emitted.size(), 2u);
    // One frame has already run above. The launches fall on frames 0, 1 and 2, so with a flight of
    // 4 the loop has to count past 6.
    int frames = 1;
    while (!running->IsComplete() && frames < 60) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(reached, 3);
    EXPECT_GT(frames, 2 + flightFrames) << "the last effect leaves two frames after the first and flies its frames";
    for (const auto& records : emittedRecords) {
        ASSERT_EQ(records.size(), 3u);
        const auto flight = std::dynamic_pointer_cast<LinearFlightRecord>(records[0]);
        ASSERT_TRUE(flight);
        EXPECT_EQ(flight->speedMin, flight->speedMax);
        EXPECT_GE(flight->speedMin, 6.0f);
        EXPECT_LE(flight->speedMin, 9.0f);
    }
    // The bomb was not destroyed, so it still stands in a slot that its hit's group holds.
    hit->hitContext.reset();
}

TEST_F(NodeBombTest, AnEffectThatCannotBeMadeCountsAsDoneAtOnce) {
    Picture({"RGR", "GRR"});
    const auto bomb = ColourBomb(1, 0);
    bomb->targetColor = ItemColorInfo::ByID(0);
    flightFrames = -1;
    OpenPool();
    ASSERT_TRUE(RunToEnd(bomb->Exploding(), 60)) << "the hit must not wait for a completion that never comes";
    EXPECT_EQ(emitted.size(), 3u);
    Frames(3);
    // From RGR over GRR with the bomb at (1, 0), the three reds go; both greens and the bomb,
    // drawn as ?, stay.
    EXPECT_EQ(Picture(), (std::vector<std::string>{".G.", "G?."})) << "the targets are struck all the same";
}

TEST_F(NodeBombTest, AColouredNodeBombKeepsToItsOwnColour) {
    Picture({"RGB", "GRB"});
    const auto bomb = PutPiece<ColorNodeBomb>(2, 0, "ColorNodeBomb", ItemColorInfo::ByID(2));
    // Asking for colour 0 has no influence: the bomb took the place of the B at (2, 0), and its
    // one target is the other B at (2, 1).
    bomb->targetColor = ItemColorInfo::ByID(0);
    const auto targets = bomb->GetNodeTargets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets.front(), At(2, 1)->currentContent);
    const auto records = bomb->NodeEffectSetup();
    ASSERT_EQ(records.size(), 2u);
    const auto curve = std::dynamic_pointer_cast<CurveFlightRecord>(records[0]);
    ASSERT_TRUE(curve);
    EXPECT_GE(curve->duration, 0.2f);
    EXPECT_LE(curve->duration, 0.3f);
    ASSERT_TRUE(std::dynamic_pointer_cast<RepaintRecord>(records[1]));
    EXPECT_EQ(std::dynamic_pointer_cast<RepaintRecord>(records[1])->colorInfo, ItemColorInfo::ByID(2));
}

} // namespace
} // namespace MatchTest
