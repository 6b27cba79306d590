#include "tests/game/screens/ScreenFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/pages/ActiveAnimation.h"
#include "game/board/events/LevelEvents.h"
#include "game/board/field/Field.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/gameplay/boosters/FieldBooster.h"
#include "game/gameplay/boosters/SlotHitting.h"
#include "game/gameplay/tasks/TurnHolds.h"
#include "game/levelscripts/goals/CollectionGoal.h"
#include "game/levelscripts/views/GoalCounter.h"
#include "game/meta/store/Inventory.h"
#include "game/render/effects/Effect.h"
#include "game/render/effects/EffectBody.h"
#include "game/screens/boosters/InGameBoosterContainer.h"
#include "game/screens/boosters/InGameBoosterIcon.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace ScreensTest {
namespace {

using KMatchThree::Core::CollectionGoal;
using KMatchThree::Core::GoalCounter;
using KMatchThree::Core::SlotContent;

bool Near(Engine::Vector2 a, Engine::Vector3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

int Shown(const GoalCounter& counter) {
    try {
        return counter.labelCount ? std::stoi(counter.labelCount->text()) : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// The shipped levels on their screen, watched from the board's side: every piece a collection goal
// takes flies from where it stood to the goal's counter, and the counter counts it when it lands.
class GoalFlightTest : public ScreenFixture, public ::testing::WithParamInterface<const char*> {
protected:
    struct Flight {
        std::shared_ptr<Korvane::Effects::Effect> effect;
        std::shared_ptr<CollectionGoal> goal;
        std::shared_ptr<GoalCounter> counter;
        Engine::Vector3 icon;
        bool landed = false;
    };

    void OpenWatched(const std::string& id) {
        Open(id);
        const auto field = Run().Board();
        ASSERT_TRUE(field);
        for (const auto& goal : field->fieldContext->GetAll<CollectionGoal>()) {
            ASSERT_FALSE(goal->collectingEffect.empty()) << goal->ID() << " has no flight";
            ASSERT_FALSE(goal->counters.counterBodies.empty());
            goals.push_back(goal);
            const auto counter = goal->counters.counterBodies.front();
            start[counter.get()] = Shown(*counter);
        }
        ASSERT_FALSE(goals.empty());
        Run().space->onAddItem.Add([this](const std::shared_ptr<Korvane::GameEntity>& item) {
            if (const auto effect = std::dynamic_pointer_cast<Korvane::Effects::Effect>(item))
                if (effect->bodyName() == "GoalFly") emitted.push_back(effect);
        });
        // Added after the goals', so it hears a piece after its goals have sent it off.
        const auto taken = [this](const std::shared_ptr<SlotContent>& piece,
                                  const std::shared_ptr<KMatchThree::Core::HitContext>&) { Taken(piece); };
        field->events->onStartDestroying.Add(taken);
        field->events->OnHitUpdateGoal.Add(taken);
    }

    /// A piece can count for several goals (a coloured block for its kind and its colour): each goal
    /// that takes it sends off a flight of its own, in the goals' order.
    void Taken(const std::shared_ptr<SlotContent>& piece) {
        const auto sent = std::exchange(emitted, {});
        std::size_t next = 0;
        for (const auto& goal : goals) {
            if (goal->IsComplete() || !goal->ContentFilter(*piece)) continue;
            ASSERT_LT(next, sent.size()) << piece->ID() << " taken by its goal flew nowhere";
            const auto effect = sent[next++];
            ASSERT_TRUE(piece->body);
            const Engine::Vector3 from = piece->body->gameObject()->transform()->position();
            EXPECT_TRUE(Near(effect->position(), from)) << piece->ID() << " flies from where it stood";
            const auto icon = effect->effectBody()->gameObject()->transform()->Find("Icon");
            const auto shown = icon ? icon->gameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
            EXPECT_TRUE(shown && shown->sprite()) << piece->ID() << " flies with a picture";
            const auto counter = goal->counters.Destination();
            flights.push_back({effect, goal, counter, counter->icon->gameObject()->transform()->position()});
        }
        EXPECT_EQ(next, sent.size()) << piece->ID() << " flew to a goal that does not take it";
    }

    /// One frame, then each flight that ended this frame must stand on its counter's icon, and each
    /// counter must show its start less what has landed on it.
    void Watch() {
        Frames(1);
        std::map<const GoalCounter*, int> landed;
        for (auto& flight : flights) {
            if (!flight.landed && !flight.effect->IsAlive()) {
                flight.landed = true;
                EXPECT_TRUE(Near(flight.effect->position(), flight.icon)) << "the flight ends on the counter's icon";
            }
            if (flight.landed) ++landed[flight.counter.get()];
        }
        for (const auto& goal : goals) {
            const auto counter = goal->counters.counterBodies.front();
            if (goal->all || counter->isPlayedComplete) continue;
            EXPECT_EQ(Shown(*counter), start[counter.get()] - landed[counter.get()])
                << goal->ID() << ": the counter counts a piece when it lands, not before";
        }
    }

    bool Live() const {
        return std::any_of(flights.begin(), flights.end(), [](const Flight& flight) { return !flight.landed; });
    }

    /// Plays the level with the greedy finger to its end, watching every frame; whether it ended.
    bool PlayWatched(int most) {
        for (int frame = 0; frame < most; frame += 200) {
            if (PlayUntil([this] { return Live() || Ended(); }, 200)) {
                if (Ended()) return true;
                // Mid-flight the turn is held: the player gets no move until every piece has landed.
                while (Live()) {
                    EXPECT_FALSE(Ended()) << "the level ends while a piece is still flying";
                    Watch();
                    // A move can set a piece off in its own frame; from the next on, the turn waits.
                    if (Live()) {
                        EXPECT_FALSE(Run().Gameplay()->IsWaitingForPlayerTurn()) << "a move while a piece flies";
                    }
                }
            }
        }
        return Ended();
    }

    /// Whether a piece is in the air now.
    bool Flying() const {
        return std::any_of(flights.begin(), flights.end(),
                           [](const Flight& flight) { return !flight.landed && flight.effect->IsAlive(); });
    }

    /// Plays on until a piece flies while the finger is free of its move and no page is coming in, as a person's
    /// quick tap after a move meets the screen (and what the tap needs holds), then taps the object at that point and
    /// watches the flights; whether its button answered with its click.
    bool TapWhileAPieceFlies(const std::shared_ptr<Engine::GameObject>& object, Engine::Vector2 at,
                             const std::function<bool()>& needs) {
        const auto button = object ? object->GetComponent<Korvane::Button>() : nullptr;
        EXPECT_TRUE(button) << "no button to tap";
        if (!button) return false;
        const bool quiet =
            PlayUntil([&] { return Flying() && !finger.Busy() && !Korvane::UI::Page::IsAnimating() && needs(); }, 6000);
        EXPECT_TRUE(quiet) << "no piece ever flies while the pages are quiet";
        if (!quiet) return false;
        bool clicked = false;
        const auto token = button->onClick.Add([&clicked] { clicked = true; });
        finger.Tap(at);
        Watch();
        EXPECT_TRUE(Flying()) << "the press went down after the pieces had landed";
        for (int frame = 0; frame < 120 && !clicked; ++frame) Watch();
        button->onClick.Remove(token);
        return clicked;
    }

    /// Watches the flights until every piece has landed, at most that many frames.
    void Land(int most) {
        for (int frame = 0; frame < most && Live(); ++frame) Watch();
        EXPECT_FALSE(Live()) << "a piece never lands";
    }

    bool Shows(const std::string& path) const {
        const auto part = screen->Part(path);
        return part && part->activeInHierarchy();
    }

    static bool Ended() {
        const std::string page = CurrentPage();
        return page == "LevelComplete" || page == "LevelFailed" || page == "LevelContinue";
    }

    std::vector<std::shared_ptr<CollectionGoal>> goals;
    std::map<const GoalCounter*, int> start;
    std::vector<std::shared_ptr<Korvane::Effects::Effect>> emitted;
    std::vector<Flight> flights;
};

// Every piece a goal takes flies to its counter and counts on landing, and the level ends only once the
// last piece has landed: a colour goal (level 1), a power-up (7), plain blockers (10), a coloured kind
// (18) and a coloured block (50), the last two beside a colour goal.
TEST_P(GoalFlightTest, EveryTakenPieceFliesToItsCounterAndCountsOnLanding) {
    OpenWatched(GetParam());
    ASSERT_TRUE(PlayWatched(40000)) << "the level never ends";
    EXPECT_FALSE(flights.empty());
    EXPECT_FALSE(Live());
    const bool won = std::all_of(goals.begin(), goals.end(), [](const auto& goal) { return goal->IsComplete(); });
    EXPECT_EQ(CurrentPage() == "LevelComplete", won) << CurrentPage();
}

// The flight holds the turn, not the interface: a quick press right after a move is taken while the move's pieces
// fly. The pause button opens its popup over the flight and the booster bar answers its tap, and every piece
// still lands on its counter and counts there.
TEST_P(GoalFlightTest, TheButtonsTakeAPressWhileAPieceFlies) {
    OpenWatched(GetParam());
    ASSERT_TRUE(TapWhileAPieceFlies(screen->Part("FieldPanel/TopBar/Pause"), ScreenOf("FieldPanel/TopBar/Pause"), [] {
        return true;
    })) << "the pause button";
    EXPECT_TRUE(FramesUntil([this] { return Shows("PausePopup/Card"); }, 60)) << "the pause popup opens";
    Land(600);
    finger.Tap(ScreenOf("PausePopup/Card/Close"));
    ASSERT_TRUE(FramesUntil([this] { return !Shows("PausePopup/Card") && WaitsForMove(); }, 600))
        << "the level goes on";

    std::shared_ptr<KMatchThree::InGameBoosterIcon> icon;
    for (const auto& bar : KMatchThree::InGameBoosterContainer::All())
        for (const auto& item : bar->items)
            if (!icon && item->gameObject()->activeInHierarchy()) icon = item;
    ASSERT_TRUE(icon) << "the booster bar shows no booster";
    EXPECT_TRUE(TapWhileAPieceFlies(icon->gameObject(), ScreenOfObject(icon->gameObject()), [] { return true; }))
        << "the booster bar";
    Land(600);
}

// A hammer picked up while the turn is held, as a piece flying late holds it, its target tapped at once, strikes
// only once the turn is the player's: the goals count the move's pieces first, and the hammer's blow is a turn of
// its own.
TEST_F(GoalFlightTest, AHammerPickedUpWhileTheTurnIsHeldStrikesOnceItIsThePlayers) {
    Open("7");
    KMatchThree::Meta::PlayerData::inventory()->EarnItems("Ingame_HammerBooster", 1);
    std::shared_ptr<KMatchThree::InGameBoosterIcon> hammer;
    for (const auto& bar : KMatchThree::InGameBoosterContainer::All())
        for (const auto& item : bar->items)
            if (item->mBooster && item->mBooster->ID() == "Ingame_HammerBooster") hammer = item;
    ASSERT_TRUE(hammer && !hammer->IsLock);
    int strikes = 0;
    Run().Board()->events->onBoosterSelectedTarget.Add([&strikes] { ++strikes; });

    const auto gameplay = Run().Gameplay();
    const int turns = gameplay->Turns();
    ASSERT_TRUE(PlayUntil([&] { return gameplay->Turns() > turns; }, 600));
    auto hold = KMatchThree::Core::TurnHolds::Get(gameplay->context())->Hold();
    ASSERT_TRUE(FramesUntil([&] { return !hammer->mBooster->CanClick(); }, 60)) << "the move's matching starts";
    ASSERT_TRUE(FramesUntil([&] { return hammer->mBooster->CanClick() && !Korvane::UI::Page::IsAnimating(); }, 600));
    EXPECT_FALSE(gameplay->IsWaitingForPlayerTurn()) << "the held turn waits";
    finger.Tap(ScreenOfObject(hammer->gameObject()));
    ASSERT_TRUE(FramesUntil([&] { return hammer->mBooster->IsActivated(); }, 120)) << "the hammer is picked up";
    std::shared_ptr<KMatchThree::Core::Slot> target;
    for (const auto& [coordinate, slot] : gameplay->slots->all)
        if (!target && KMatchThree::Core::SlotHitting::IsHittable(slot)) target = slot;
    ASSERT_TRUE(target);
    finger.Tap(ScreenOf(*target));
    Frames(60);
    EXPECT_EQ(strikes, 0) << "the hammer struck while the turn was held";
    hold.reset();
    EXPECT_TRUE(FramesUntil([&] { return strikes == 1; }, 300)) << "the hammer strikes once the turn is the player's";
    EXPECT_TRUE(FramesUntil([] { return WaitsForMove(); }, 3000));
    EXPECT_EQ(KMatchThree::Meta::PlayerData::inventory()->GetItemCount("Ingame_HammerBooster"), 0);
}

// The fast simulation has no piece bodies: nothing flies, every piece counts the moment it is taken,
// and the level plays to the same end.
TEST_F(GoalFlightTest, TheFastSimulationCountsAtOnceAndFliesNothing) {
    Open("1", true);
    const auto field = Run().Board();
    ASSERT_TRUE(field);
    const auto goal = field->fieldContext->Get<CollectionGoal>();
    ASSERT_TRUE(goal);
    int flown = 0;
    Run().space->onAddItem.Add([&flown](const std::shared_ptr<Korvane::GameEntity>& item) {
        if (const auto effect = std::dynamic_pointer_cast<Korvane::Effects::Effect>(item))
            flown += effect->bodyName() == "GoalFly";
    });
    field->events->onStartDestroying.Add(
        [&goal](const std::shared_ptr<SlotContent>&, const std::shared_ptr<KMatchThree::Core::HitContext>&) {
            EXPECT_EQ(goal->collected, std::min(goal->getCount, goal->count)) << "a taken piece counts at once";
        });
    ASSERT_TRUE(PlayToTheEnd(40000));
    EXPECT_EQ(CurrentPage(), "LevelComplete");
    EXPECT_GT(goal->getCount, 0);
    EXPECT_EQ(flown, 0);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, GoalFlightTest, ::testing::Values("1", "7", "10", "18", "50"));

} // namespace
} // namespace ScreensTest
