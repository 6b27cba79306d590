/*
 * Plays one booster use from the opening of a level to the return of the turn, at both simulation
 * speeds. The order matters: wait for the player's turn, activate, run a frame, take the target,
 * tap it, then run frames until finger, hands and board are all at rest.
 */
#include "game/autoplay/bots/BoosterHands.h"
#include "engine/render/Camera.h"
#include "game/autoplay/launch/LevelLaunch.h"
#include "game/autoplay/run/Finger.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "tests/game/autoplay/AutoplayFixture.h"

namespace AutoplayTest {
namespace {

// The bot's hands aim the first slot-aimed booster of the level at the fullest part of the board
// and tap it with the finger; the booster acts and the turn comes back without a move.
TEST_F(AutoplayFixture, TheBotsHandsUseAnInLevelBoosterThroughTheFinger) {
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "fast" : "full");
        Fresh();
        // The list is static and outlives a level, so entries left by earlier play are cleared for
        // each pass.
        KMatchThree::Core::LevelBooster::infiniteBoosterIDs.clear();
        BoosterHands hands;
        const auto level = LevelLaunch::Open(Shipped("26"), fast);
        // The gameplay is fetched anew on each call, since it can still be null in the first
        // frames after opening.
        const auto waiting = [&level] {
            const auto gameplay = level.Gameplay();
            return gameplay && gameplay->IsWaitingForPlayerTurn() && gameplay->externalTasks.empty();
        };
        // The limit ends a wait that never succeeds: 3000 frames are 50 s of game time.
        int frames = 0;
        while (!waiting() && frames++ < 3000) Engine::PlayerLoop::RunFrame(1.0f / 60);
        ASSERT_TRUE(waiting());
        const auto gameplay = level.Gameplay();
        const auto turns = gameplay->Turns();

        ASSERT_TRUE(hands.Activate(*gameplay));
        Engine::PlayerLoop::RunFrame(1.0f / 60);
        const auto target = hands.PendingTarget(*gameplay);
        ASSERT_TRUE(target);
        // Taken before the tap, because the slot may hold another piece once the booster has
        // acted.
        const auto piece = target->GetCurrentContent();
        EXPECT_FALSE(hands.PendingTarget(*gameplay)) << "one tap per use";
        // The finger works in screen points, so the slot's position goes through world space and
        // the level's camera.
        const Engine::Vector2 world = level.space->clickables.GetWorldPoint(target->position());
        const Engine::Vector3 screen = level.Camera()->WorldToScreenPoint({world.x, world.y, 0});
        Finger finger;
        finger.Tap({screen.x, screen.y});
        frames = 0;
        while ((finger.Busy() || hands.Busy() || !waiting()) && frames++ < 3000) {
            if (finger.Busy()) finger.Step();
            Engine::PlayerLoop::RunFrame(1.0f / 60);
        }
        EXPECT_FALSE(hands.Busy());
        EXPECT_EQ(hands.used, 1);
        EXPECT_FALSE(piece->IsAlive()) << "the aimed chip was hit";
        EXPECT_EQ(gameplay->Turns(), turns) << "a booster use is not a move";
        level.space->Destroy();
    }
}

} // namespace
} // namespace AutoplayTest
