/*
 * Covers three blast shapes: a radius, straight lines and a spreading wave. A hit is given its
 * shape, tied to a centre slot by Around, and only then prepared, which fills its hit group with
 * the slots it will take. Running Logic as a coroutine then does the striking: the radius at once,
 * the line and the wave step by step with pauses, unless the simulation does not wait. The tests
 * compare the prepared groups with coordinate text, then step frames and look at which chips are
 * being destroyed. Tests that run Logic open a matching pool first, because hits may take tickets
 * from it.
 */
#include "game/board/hits/BombHit.h"

#include "tests/game/board/hits/HitFixture.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/hits/LinedBombHit.h"
#include "game/board/hits/WaveBombHit.h"
#include "game/board/powerups/ExplosionParameters.h"

#include <gtest/gtest.h>

namespace {

using namespace HitTest;
using Korvane::Utilities::Side;
using Distance = int2::DistanceType;

class BombHitTest : public HitFixture {};

TEST_F(BombHitTest, TheHitGroupsTakeTheSlotsTheirShapeReachesInRegistryOrder) {
    // The board: centre (2, 2), a hole at (1, 1), a hidden slot at (3, 3), an empty slot at (2, 3).
    struct RadiusCase {
        std::int32_t distance;
        Distance type;
        const char* group;
    };
    // Eight counts a diagonal neighbour as distance 1, Four counts it as 2. With Four and distance
    // 2 the diamond has 13 cells; less the hole (1, 1) and the hidden (3, 3), 11 remain. A
    // negative distance acts like 0 and leaves the centre alone.
    const std::vector<RadiusCase> radius = {
        {1, Distance::Eight, "(1, 2) (1, 3) (2, 1) (2, 2) (2, 3) (3, 1) (3, 2)"},
        {1, Distance::Four, "(1, 2) (2, 1) (2, 2) (2, 3) (3, 2)"},
        {2, Distance::Four, "(0, 2) (1, 2) (1, 3) (2, 0) (2, 1) (2, 2) (2, 3) (2, 4) (3, 1) (3, 2) (4, 2)"},
        {0, Distance::Eight, "(2, 2)"},
        {-3, Distance::Eight, "(2, 2)"},
    };
    for (const auto& entry : radius) {
        auto hit = std::make_shared<BombHit>();
        hit->distance = entry.distance;
        hit->distanceType = entry.type;
        Around(*hit, 2, 2);
        hit->Prepare();
        EXPECT_EQ(Coordinates(hit->hitGroup), entry.group) << "radius " << entry.distance;
        EXPECT_EQ(hit->hitContext->group, hit->hitGroup);
        EXPECT_EQ(hit->hitContext->reason, HitReason::BombExplosion);
    }

    // Lines: the epicentre first, then distance by distance, the lines in side order Right, TopRight,
    // Top, TopLeft, Left, BottomLeft, Bottom, BottomRight and by rising offset.
    struct LineCase {
        Side sides;
        std::int32_t offset;
        const char* group;
    };
    // An offset of n gives parallel lines from -n to n. Offset 1 on Top makes three lines, at x =
    // 3, 2 and 1, taken in that order at each distance. Offset -1 makes no line at all, so just
    // the epicentre remains.
    const std::vector<LineCase> lines = {
        {Side::Right | Side::Left, 0, "(2, 2) (3, 2) (1, 2) (4, 2) (0, 2)"},
        {Side::Top | Side::Bottom, 0, "(2, 2) (2, 3) (2, 1) (2, 4) (2, 0)"},
        // The offset -1 line of Top lies to the right of the centre (a quarter turn clockwise of Left);
        // the hidden slot is passed over and the line goes on behind it.
        {Side::Top, 1, "(2, 2) (2, 3) (1, 3) (3, 4) (2, 4) (1, 4)"},
        // The hole at (1, 1) and the hidden slot at (3, 3) are passed over.
        {Side::BottomLeft | Side::TopRight, 0, "(2, 2) (4, 4) (0, 0)"},
        {Side::Null, 3, "(2, 2)"},
        {Side::Right, -1, "(2, 2)"},
    };
    for (const auto& entry : lines) {
        auto hit = std::make_shared<LinedBombHit>();
        hit->side = entry.sides;
        hit->waveOffset = entry.offset;
        Around(*hit, 2, 2);
        // The argument says whether Logic will strike the epicentre itself. The epicentre stands
        // first in the group either way.
        hit->Prepare(false);
        EXPECT_EQ(Coordinates(hit->hitGroup), entry.group)
            << "sides " << static_cast<int>(entry.sides) << " offset " << entry.offset;
        EXPECT_EQ(hit->hitContext->group, hit->hitGroup);
        EXPECT_EQ(hit->hitContext->driver.lock().get(), static_cast<void*>(hit.get()));
    }

    // Waves skip empty slots: (2, 3) is not in the ring, but an epicentre is always struck.
    struct WaveCase {
        std::int32_t distance;
        Distance type;
        bool all;
        const char* group;
    };
    // With allSlotHit the distance no longer limits the wave: at distance 0 it still takes all 25
    // cells less the hole, the hidden slot and the empty one, which makes 22.
    const std::vector<WaveCase> waves = {
        {1, Distance::Eight, false, "(1, 2) (1, 3) (2, 1) (2, 2) (3, 1) (3, 2)"},
        {1, Distance::Four, false, "(1, 2) (2, 1) (2, 2) (3, 2)"},
        {0, Distance::Eight, true,
         "(0, 0) (0, 1) (0, 2) (0, 3) (0, 4) (1, 0) (1, 2) (1, 3) (1, 4) (2, 0) (2, 1) (2, 2) (2, 4) (3, 0) (3, 1) "
         "(3, 2) (3, 4) (4, 0) (4, 1) (4, 2) (4, 3) (4, 4)"},
    };
    for (const auto& entry : waves) {
        auto hit = std::make_shared<WaveBombHit>();
        hit->distance = entry.distance;
        hit->distanceType = entry.type;
        hit->allSlotHit = entry.all;
        Around(*hit, 2, 2);
        hit->Prepare();
        EXPECT_EQ(Coordinates(hit->hitGroup), entry.group) << "wave " << entry.distance;
    }
    // Just the place is given, so the default shape applies: one ring with diagonals. Of the eight
    // neighbours of (2, 3) the hidden (3, 3) drops out, which leaves seven, and the epicentre is
    // added although it is empty.
    auto emptyCentre = std::make_shared<WaveBombHit>();
    Around(*emptyCentre, 2, 3);
    emptyCentre->Prepare();
    EXPECT_EQ(Coordinates(emptyCentre->hitGroup), "(1, 2) (1, 3) (1, 4) (2, 2) (2, 4) (3, 2) (3, 4) (2, 3)")
        << "the empty epicentre comes last, after the ring";
}

TEST_F(BombHitTest, ALineEndsAfterTheFirstLineBreakerItStrikesAndAtTheAreasEdge) {
    // The plain chips leave first, so that the breaker is the chip GetContent finds on its slot.
    At(2, 1)->GetContent<Chip>()->HideAndKill();
    Put<BreakerChip>(At(2, 1));
    At(4, 2)->GetContent<Chip>()->HideAndKill();
    Put<BreakerChip>(At(4, 2));
    At(4, 2)->GetContent<Chip>()->breakLines = false;

    auto hit = std::make_shared<LinedBombHit>();
    hit->side = Side::Bottom | Side::Right;
    Around(*hit, 2, 2);
    hit->Prepare(true);
    // Going down, the line strikes the breaker at (2, 1) and ends, so (2, 0) is missing. Going
    // right, it runs through (3, 2) to (4, 2) at the edge of the board. Steps alternate between
    // the lines, with Right before Bottom.
    EXPECT_EQ(Coordinates(hit->hitGroup), "(2, 2) (3, 2) (2, 1) (4, 2)")
        << "the breaker's own slot is struck and nothing behind it; a breaker whose flag is off stops nothing";
    // A record's size counts the slots its line reached without the epicentre: two to the right,
    // one down.
    ASSERT_EQ(hit->lineInfos->size(), 2u);
    EXPECT_EQ((*hit->lineInfos)[0].side, Side::Right);
    EXPECT_EQ((*hit->lineInfos)[0].size, 2);
    EXPECT_EQ((*hit->lineInfos)[1].side, Side::Bottom);
    EXPECT_EQ((*hit->lineInfos)[1].size, 1);
    EXPECT_TRUE(LinedBombHit::IsLineBreaker(At(2, 1)));
    EXPECT_FALSE(LinedBombHit::IsLineBreaker(At(4, 2)));
    EXPECT_FALSE(LinedBombHit::IsLineBreaker(nullptr));

    // The line records name the lines that reached slots, with the offset as a vector across the line->
    auto wide = std::make_shared<LinedBombHit>();
    wide->side = Side::Left;
    wide->waveOffset = 1;
    wide->hitSpeed = 0.25f;
    Around(*wide, 2, 2);
    wide->Prepare(false);
    // Offsets -1, 0 and 1 give one record each, in that order. Record 0 runs along y = 3, one
    // above the centre, record 1 along y = 2 through (1, 2) and (0, 2), and record 2 along y = 1.
    ASSERT_EQ(wide->lineInfos->size(), 3u);
    EXPECT_EQ((*wide->lineInfos)[0].offset, int2(0, 1)) << "Left turned a quarter counter-clockwise is Bottom";
    EXPECT_TRUE((*wide->lineInfos)[0].Equal(Side::Left, -1));
    EXPECT_EQ((*wide->lineInfos)[2].offset, int2(0, -1));
    EXPECT_EQ((*wide->lineInfos)[1].size, 2);
    EXPECT_EQ((*wide->lineInfos)[1].hitSpeed, 0.25f);
    const auto callbacks = wide->GetDestroyingEffectCallbacks();
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<LinedBombHit::LinesCallback>(callbacks[0])->lines, wide->lineInfos)
        << "the effect reads the hit's own list";
}

TEST_F(BombHitTest, EveryHitStrikesAOnceHitBlockOnceThroughItsFirstSlot) {
    // The block covers (3, 0) to (4, 1); a see-through top layer on (4, 1) leaves that slot struck.
    const auto block = PutOnceHitBlock(3, 0);
    // Five layers let the block outlive the blast, so each strike can be counted as one layer
    // lost.
    block->layer = block->layersCount = 5;
    At(4, 1)->SetThroughableTopLayer(true);
    const auto pool = OpenPool();

    // Each group is made before any strike, as a wave leaves out pieces already being destroyed.
    auto radius = std::make_shared<BombHit>();
    radius->distance = 2;
    Around(*radius, 2, 1);
    radius->Prepare();
    // Columns 0 to 4 and rows 0 to 3 are in range, 20 cells. The hole, the hidden slot and the
    // block's (3, 1) and (4, 0) drop out, leaving 16. In registry order (3, 0) is the first slot
    // of the block, so it stands for the whole block.
    EXPECT_EQ(
        Coordinates(radius->hitGroup),
        "(0, 0) (0, 1) (0, 2) (0, 3) (1, 0) (1, 2) (1, 3) (2, 0) (2, 1) (2, 2) (2, 3) (3, 0) (3, 2) (4, 1) (4, 2) "
        "(4, 3)");

    auto line = std::make_shared<LinedBombHit>();
    line->side = Side::Right;
    line->waveOffset = 1;
    Around(*line, 2, 1);
    line->Prepare(false);
    // Distance 1 meets the block at (3, 0), on the lower line, before the middle line reaches (3,
    // 1). The see-through (4, 1) is kept at distance 2.
    EXPECT_EQ(Coordinates(line->hitGroup), "(2, 1) (3, 0) (3, 2) (4, 1) (4, 2)")
        << "(3, 1) and (4, 0) belong to the block already met";

    auto wave = std::make_shared<WaveBombHit>();
    wave->distance = 1;
    Around(*wave, 3, 2);
    wave->Prepare();
    EXPECT_EQ(Coordinates(wave->hitGroup), "(2, 1) (2, 2) (3, 1) (3, 2) (4, 1) (4, 2) (4, 3)")
        << "(3, 1) is the block's first slot in range, so (4, 1) comes in only as see-through";

    // Of the three hits only the radius one is run; the line and the wave were prepared for their
    // groups alone, so the layers lost below are all its doing.
    Korvane::Enumerator radiusLogic =
        Korvane::Coroutines::CoroutineExtensions::Run(radius->Logic(), field->coroutine.get());
    EXPECT_EQ(block->layer, 3) << "once through (3, 0) and once through its see-through slot (4, 1)";
    pool->Dispose();
}

TEST_F(BombHitTest, TheRadiusHitStrikesEverythingInItsFirstStepAndAddsUpThePoints) {
    for (const auto& [at, slot] : registry->all)
        if (const auto chip = slot->GetContent<SlotTest::TestChip>()) chip->scoreReward = 10;
    const auto pool = OpenPool();
    auto hit = std::make_shared<BombHit>();
    Around(*hit, 2, 2);
    hit->Prepare();
    // No frame is stepped after this, so whatever has been struck below was struck in the
    // coroutine's first step.
    Korvane::Enumerator logic = Korvane::Coroutines::CoroutineExtensions::Run(hit->Logic(), field->coroutine.get());
    // The empty (2, 3) is left out because Struck also answers true for a slot without a chip,
    // which would prove nothing there.
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            if (At(x, y) && !(x == 2 && y == 3)) {
                EXPECT_TRUE(Struck(x, y)) << x << ", " << y;
            }
    EXPECT_FALSE(Struck(0, 2));
    EXPECT_EQ(hit->scorePoints, 60) << "six chips; the empty slot scores nothing";
    EXPECT_EQ(gameplay->score, 0) << "the owner adds the points";
    pool->Dispose();
}

TEST_F(BombHitTest, ALineStrikesOneDistanceStepAfterAnotherAndHoldsTheMatchingOpen) {
    const auto pool = OpenPool();
    auto hit = std::make_shared<LinedBombHit>();
    hit->side = Side::Right | Side::Left;
    hit->hitSpeed = 0.1f;
    Around(*hit, 2, 2);
    hit->Prepare(false);
    Korvane::Enumerator logic = Korvane::Coroutines::CoroutineExtensions::Run(hit->Logic(), field->coroutine.get());
    EXPECT_FALSE(pool->IsEmpty()) << "the line holds a ticket from its first step";
    const auto frames = [](int count) {
        for (int frame = 0; frame < count; ++frame) Frame(0.02f);
    };
    // A pause of 0.1 lasts five frames of 0.02. The checks fall between the steps: after 3 frames
    // (0.06) nothing is struck, after 8 (0.16) distance 1 is, after 14 (0.28) distance 2, and
    // after 24 (0.48) the last pause is over too.
    frames(3);
    EXPECT_FALSE(Struck(2, 2)) << "without hitSelf the epicentre is not struck";
    EXPECT_FALSE(Struck(1, 2) || Struck(3, 2)) << "step 1 comes one pause after step 0";
    frames(5);
    EXPECT_TRUE(Struck(1, 2) && Struck(3, 2));
    EXPECT_FALSE(Struck(0, 2) || Struck(4, 2));
    frames(6);
    EXPECT_TRUE(Struck(0, 2) && Struck(4, 2));
    frames(10);
    EXPECT_TRUE(pool->IsEmpty()) << "the ticket is back once the last step has waited";
    EXPECT_TRUE(hit->hitGroup.empty());
    pool->Dispose();
}

TEST_F(BombHitTest, WithoutWaitingEveryStepStrikesWithinOneFrame) {
    // The simulation is set before any Logic runs. No frame is stepped in this test, so all the
    // steps must finish inside the Run call.
    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    const auto pool = OpenPool();
    auto line = std::make_shared<LinedBombHit>();
    line->side = Side::Right | Side::Left;
    Around(*line, 2, 2);
    line->Prepare(true);
    Korvane::Enumerator lineLogic =
        Korvane::Coroutines::CoroutineExtensions::Run(line->Logic(), field->coroutine.get());
    EXPECT_TRUE(Struck(0, 2) && Struck(2, 2) && Struck(4, 2));
    EXPECT_TRUE(line->hitGroup.empty());

    // The line has already struck row 2, so the slots checked for the wave lie outside that row.
    // The corners (0, 4) and (4, 4) are four rings from (2, 0).
    auto wave = std::make_shared<WaveBombHit>();
    wave->allSlotHit = true;
    Around(*wave, 2, 0);
    wave->Prepare();
    Korvane::Enumerator waveLogic =
        Korvane::Coroutines::CoroutineExtensions::Run(wave->Logic(), field->coroutine.get());
    EXPECT_TRUE(Struck(0, 4) && Struck(4, 4) && Struck(2, 0));
    EXPECT_TRUE(wave->hitGroup.empty());
    pool->Dispose();
}

TEST_F(BombHitTest, AWaveWaitsBetweenRingsAndStrikesGoalPiecesThatAreNotDestroyable) {
    At(4, 2)->GetContent<Chip>()->HideAndKill();
    const auto goal = Put<GoalChip>(At(4, 2));
    const auto pool = OpenPool();
    auto wave = std::make_shared<WaveBombHit>();
    wave->distance = 2;
    wave->hitSpeed = 0.1f;
    Around(*wave, 2, 2);
    wave->Prepare();
    Korvane::Enumerator logic = Korvane::Coroutines::CoroutineExtensions::Run(wave->Logic(), field->coroutine.get());
    // Unlike a line prepared without hitSelf, the wave strikes its epicentre, and it does so
    // before the first pause.
    EXPECT_TRUE(Struck(2, 2));
    EXPECT_FALSE(Struck(1, 2)) << "ring 1 waits for the pause after ring 0";
    // Eight frames are 0.16, past the first pause of 0.1 but short of the second. Ring 1 is struck
    // while the goal chip at (4, 2), in ring 2, still has no hit.
    for (int frame = 0; frame < 8; ++frame) Frame(0.02f);
    EXPECT_TRUE(Struck(1, 2));
    EXPECT_EQ(goal->hits, 0);
    for (int frame = 0; frame < 10; ++frame) Frame(0.02f);
    // The goal chip is never destroyed, so its own counter is the evidence. Exactly 1 means that
    // the wave reached it and did not count it twice.
    EXPECT_EQ(goal->hits, 1);
    EXPECT_TRUE(Struck(0, 0));
    pool->Dispose();
}

TEST_F(BombHitTest, HitsWriteTheirKeysInOrderAndReadThemBack) {
    using Korvane::Serialization::Serializator;
    auto radius = std::make_shared<BombHit>();
    radius->distance = 2;
    radius->distanceType = Distance::Four;
    radius->explosion->radius = 1.5f;
    const std::string radiusText =
        Serializator::ToTextData(static_cast<const Korvane::Serialization::ISerializable&>(*radius));
    // The shorter key is also the start of the longer one. Were distanceType written first, both
    // searches would find the same position and the strict comparison would fail.
    EXPECT_LT(radiusText.find("distance"), radiusText.find("distanceType"));
    EXPECT_LT(radiusText.find("distanceType"), radiusText.find("explosion"));

    auto line = std::make_shared<LinedBombHit>();
    line->side = Side::Top | Side::Bottom;
    line->waveOffset = 1;
    line->hitSpeed = 0.08f;
    const std::string lineText =
        Serializator::ToTextData(static_cast<const Korvane::Serialization::ISerializable&>(*line));
    // The field waveOffset is stored under the key "offset", so the text is searched for that
    // name.
    EXPECT_LT(lineText.find("side"), lineText.find("offset"));
    EXPECT_LT(lineText.find("offset"), lineText.find("explosion"));
    EXPECT_LT(lineText.find("explosion"), lineText.find("hitSpeed"));

    LinedBombHit lineCopy;
    Serializator::FromTextData(lineCopy, lineText);
    EXPECT_EQ(lineCopy.side, Side::Top | Side::Bottom);
    EXPECT_EQ(lineCopy.waveOffset, 1);
    // The floats are compared exactly, so the text must keep enough digits to give back the same
    // value.
    EXPECT_EQ(lineCopy.hitSpeed, 0.08f);
    BombHit radiusCopy;
    Serializator::FromTextData(radiusCopy, radiusText);
    EXPECT_EQ(radiusCopy.distance, 2);
    EXPECT_EQ(radiusCopy.distanceType, Distance::Four);
    ASSERT_TRUE(radiusCopy.explosion);
    EXPECT_EQ(radiusCopy.explosion->radius, 1.5f);
}

} // namespace
