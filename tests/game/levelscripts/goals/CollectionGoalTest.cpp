/*
 * Drives colour and content goals on small drawn boards by raising the field's destruction and
 * goal-hit events by hand, then reads counts, end-of-goal notices and on-screen counters. Settings
 * go into a goal before it joins the field, because joining is when a collect-all goal may become
 * a counted one and when containers hand out counters. The flight tests install their own emitter
 * between a destroyed piece and its collection, so they decide when a piece arrives or is lost.
 * Emitter, paint hooks, texture folder and registered containers are shared state, which the tests
 * that set them undo at their end.
 */
#include "game/levelscripts/goals/ColorCollectionGoal.h"
#include "game/levelscripts/goals/ContentCollectionGoal.h"
#include "game/levelscripts/goals/GoalTypes.h"

#include "game/levelscripts/goals/CollectingFlight.h"
#include "game/levelscripts/views/GoalCounter.h"

#include "tests/game/gameplay/MatchBoardFixture.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/pages/Page.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slotcontent/PieceView.h"
#include "game/gameplay/tasks/TurnHolds.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

using namespace MatchTest;

// A blocker that spreads, named as the goals know it.
class Spreader final : public Block, public ILayered {
public:
    Korvane::Enumerator Destroying() override { co_return; }
};

class CollectionGoalTest : public MatchBoardFixture {
protected:
    void SetUp() override {
        MatchBoardFixture::SetUp();
        RegisterGoalTypes();
        auto& registry = Korvane::TypeRegistry::Instance();
        // The registry is one instance for the whole process, so the class is registered only by
        // the first test that needs it.
        if (!registry.Find(ContentCollectionGoal::spreadBlockerClass))
            registry.Register<Spreader, Block>(ContentCollectionGoal::spreadBlockerClass);
        // The order matters: a content goal without an ID falls back to the first destroyable
        // prototype, which is expected to be Chip.
        WriteCatalogue(std::vector<std::shared_ptr<LevelContent>>{
            Prototype<SlotTest::TestChip>("Chip"), Prototype<ColouredBlock>("Block"), Prototype<Spreader>("Spread")});
        // Keeps each notice in order, repeats included, so a test can tell one end of a goal from
        // two.
        field->events->onEndGoal.Add([this](const std::string& id) { endGoals.push_back(id); });
    }

    std::shared_ptr<ColorCollectionGoal> RedGoal(std::int32_t count, bool all = false) {
        auto goal = std::make_shared<ColorCollectionGoal>();
        goal->colorInfo = ItemColorInfo::ByID(0);
        goal->count = count;
        goal->all = all;
        // Joining comes last, since the goal reads its count, colour and collect-all flag from
        // here on.
        field->AddContent(goal);
        return goal;
    }
    // The count of 10 only matters for a counted goal; a collect-all goal works from the pieces on
    // the board.
    std::shared_ptr<ContentCollectionGoal> ContentGoal(std::string id, bool all, std::int32_t count = 10) {
        auto goal = std::make_shared<ContentCollectionGoal>();
        goal->contentID = std::move(id);
        goal->all = all;
        goal->count = count;
        field->AddContent(goal);
        return goal;
    }
    // Raises only the event that starts a destruction. The piece stays in its slot, so one chip
    // can be destroyed many times to drive a count.
    void Destroy(const std::shared_ptr<SlotContent>& content) {
        field->events->onStartDestroying.Invoke(content, nullptr);
    }
    /// Whether something holds the level's turn.
    bool Held() const { return TurnHolds::IsHeld(field->fieldContext); }
    // Reports a hit straight to the goals, without a destruction before it.
    void GoalHit(const std::shared_ptr<SlotContent>& content) {
        field->events->OnHitUpdateGoal.Invoke(content, nullptr);
    }
    // Puts a spreading blocker both into the field, where the goal's count can find it, and into a
    // slot, which makes it a piece on the board.
    std::shared_ptr<Spreader> Spread(int x, int y) {
        auto spreader = std::make_shared<Spreader>();
        spreader->ID("Spread");
        field->AddContent(spreader);
        At(x, y)->AddContent(spreader);
        return spreader;
    }

    /// A goal container on screen whose counters are made from a template of that name.
    static std::shared_ptr<GoalContainer> Container(const std::string& name,
                                                    std::vector<Engine::TemplateObject> children = {}) {
        Engine::TemplateObject counterBody;
        counterBody.name = name;
        counterBody.components.push_back({"KMatchThree.Core.GoalCounter", {}});
        counterBody.children = std::move(children);
        // Templates are registered by name, so each test passes a name of its own.
        Engine::Templates::Register(counterBody.name, counterBody);
        auto container = std::make_shared<GoalContainer>();
        container->counterTemplate = counterBody.name;
        Engine::GameObject::Create("Goals")->AddComponent(container);
        // The container is registered by hand, and the caller has to unregister it when its test
        // is done.
        Korvane::Behaviour::Register(container);
        return container;
    }

    std::vector<std::string> endGoals;
};

TEST_F(CollectionGoalTest, TenRedCompleteAfterTheTenthRedDestructionAndLaterHitsChangeNoCount) {
    // The last string is row 0, so (0, 0) is the R that starts RBR and (2, 1) the G that ends RRG.
    Picture({"RRG", "RBR"});
    const auto goal = RedGoal(10);
    const auto red = ContentAt(0, 0);
    const auto green = ContentAt(2, 1);
    EXPECT_EQ(goal->GetCounterValue(), "10");
    Destroy(green);
    // Nine events from the same red chip bring the counter from 10 to 1; the green one before them
    // changed nothing.
    for (int index = 0; index < 9; ++index) Destroy(red);
    EXPECT_FALSE(goal->IsComplete());
    EXPECT_EQ(goal->GetCounterIntValue(), 1);
    EXPECT_EQ(goal->getCount, 9) << "the green chip is not counted";
    EXPECT_TRUE(endGoals.empty());
    EXPECT_EQ(goal->GetFailReason(), goal->failReason);

    // The reason is given a text while the goal is still open, so the empty answer below must come
    // from completion and not from an empty field.
    goal->failReason = "Collect the red ones";
    Destroy(red);
    EXPECT_TRUE(goal->IsComplete());
    EXPECT_EQ(goal->GetCounterValue(), "0");
    EXPECT_EQ(goal->GetFailReason(), "") << "a complete goal gives no reason";
    EXPECT_EQ(endGoals, std::vector<std::string>{"Chip"});

    Destroy(red);
    EXPECT_EQ(goal->getCount, 10) << "destructions no longer reach a complete goal";
    // A goal hit takes another way in than a destruction and still reaches a complete goal, so the
    // totals have to hold on their own here.
    GoalHit(red);
    EXPECT_EQ(goal->collected, 10) << "a goal hit after completion changes no count";
    EXPECT_EQ(goal->GetCounterIntValue(), 0);
    EXPECT_EQ(endGoals, (std::vector<std::string>{"Chip", "Chip"})) << "but tells the end of the goal again";
    EXPECT_TRUE(goal->IsComplete());
}

TEST_F(CollectionGoalTest, ACountOfZeroOrLessIsCompleteAtTheFirstTest) {
    Picture({"RR"});
    // Neither goal sees a destruction: 0 and -3 both count as reached from the start.
    for (const std::int32_t count : {0, -3}) {
        const auto goal = RedGoal(count);
        EXPECT_TRUE(goal->IsComplete()) << count;
        EXPECT_EQ(goal->RateSlot(At(0, 0)), 0) << "a complete goal rates no slot";
    }
    // The same slot with the same red chip is worth 10 as long as one chip is still wanted.
    EXPECT_EQ(RedGoal(1)->RateSlot(At(0, 0)), 10);
}

TEST_F(CollectionGoalTest, ACollectAllGoalOfAnAbsentKindStaysCollectAllAndIsComplete) {
    Picture({"RG", "GR"});
    // With no block on the board there is nothing to convert, so the goal keeps reading the board
    // and finds zero left.
    const auto goal = ContentGoal("Block", true);
    EXPECT_TRUE(goal->all);
    EXPECT_EQ(goal->GetCounterIntValue(), 0);
    EXPECT_TRUE(goal->IsComplete());
    EXPECT_FALSE(goal->CanClimbBlockerGen());
}

TEST_F(CollectionGoalTest, ACollectAllGoalOverPresentPiecesBecomesACountedGoalOverThem) {
    Picture({"XRX", "GXR"});
    // The blocks need the ID before the goal joins, because joining looks for pieces by content
    // ID.
    for (const auto& block : field->fieldContext->GetAll<ColouredBlock>()) block->ID("Block");
    const auto goal = ContentGoal("Block", true);
    EXPECT_FALSE(goal->all);
    // The three X pieces replace the count of 10 that ContentGoal passed in.
    EXPECT_EQ(goal->count, 3);
    Destroy(ContentAt(0, 0));
    EXPECT_EQ(goal->GetCounterValue(), "3") << "a chip is not a block";
    Destroy(ContentAt(0, 1));
    Destroy(ContentAt(1, 0));
    // Two of three blocks are gone, which leaves 1; the chip destroyed first took nothing off.
    EXPECT_EQ(goal->GetCounterValue(), "1");
    Destroy(ContentAt(2, 1));
    EXPECT_TRUE(goal->IsComplete());
}

TEST_F(CollectionGoalTest, ASpreadBlockerGoalKeepsCountingTheBoardSoItsCounterCanRise) {
    Picture({"RGB", "GBR"});
    Spread(0, 0);
    Spread(1, 0);
    // Joining finds two pieces, as in the block test, but this kind can grow in number, and a
    // count fixed at 2 would miss the third one added below.
    const auto goal = ContentGoal("Spread", true);
    EXPECT_TRUE(goal->all) << "spreading blockers stay collect-all";
    EXPECT_EQ(goal->GetCounterIntValue(), 2);
    Spread(2, 1);
    EXPECT_EQ(goal->GetCounterIntValue(), 3) << "a spread raises the counter";
    // The flag alone takes a piece out of the count; all three are still in their slots.
    for (const auto& piece : field->fieldContext->GetAll<Spreader>()) piece->destroying = true;
    EXPECT_EQ(goal->GetCounterIntValue(), 0) << "pieces being destroyed are no longer counted";
    EXPECT_TRUE(goal->IsComplete());
}

TEST_F(CollectionGoalTest, ACollectAllColourGoalCountsWhatIsOnTheBoard) {
    Picture({"RRG", "GBR"});
    // The count of 10 plays no part in a collect-all goal: the counter shows the three R pieces of
    // the picture.
    const auto goal = RedGoal(10, true);
    EXPECT_TRUE(goal->all) << "a colour goal never turns into a counted one";
    EXPECT_EQ(goal->GetCounterIntValue(), 3);
    // The piece at (0, 1) leaves its slot without any destruction event, so the drop from 3 to 2
    // can only come from counting the board again.
    ContentAt(0, 1)->BreakParent();
    EXPECT_EQ(goal->GetCounterIntValue(), 2) << "a piece off the board is not counted";
    EXPECT_FALSE(goal->IsComplete());
}

TEST_F(CollectionGoalTest, AContentGoalWithoutAnIdTakesTheFirstDestroyablePrototype) {
    // The goal joins no field here; the variables alone are applied to it.
    ContentCollectionGoal goal;
    ContentIDVariable named;
    // The variable has no ID yet, which selects the fallback to the catalogue.
    goal.SetupVariable(named);
    EXPECT_EQ(goal.contentID, "Chip");
    named.id = "Block";
    goal.SetupVariable(named);
    EXPECT_EQ(goal.contentID, "Block");
    CollectionSizeVariable size;
    size.colcount = 4;
    size.colall = true;
    goal.SetupVariable(size);
    EXPECT_EQ(goal.count, 4);
    EXPECT_TRUE(goal.all);
}

TEST_F(CollectionGoalTest, EachContainerHandsTheGoalACounterThatShowsWhatIsLeftUntilCompletion) {
    Engine::TemplateObject counterBody;
    counterBody.name = "TestGoalCounter";
    counterBody.components.push_back({"KMatchThree.Core.GoalCounter", {}});
    Engine::Templates::Register(counterBody.name, counterBody);
    auto container = std::make_shared<GoalContainer>();
    container->counterTemplate = counterBody.name;
    Engine::GameObject::Create("Goals")->AddComponent(container);
    Korvane::Behaviour::Register(container);
    auto preview = std::make_shared<GoalContainer>();
    preview->counterTemplate = counterBody.name;
    // The preview uses the same template and is registered too, so only this flag separates it
    // from the container that hands out a counter.
    preview->IsDontUpdate = true;
    Engine::GameObject::Create("Preview")->AddComponent(preview);
    Korvane::Behaviour::Register(preview);

    Picture({"RR"});
    // The containers must be registered before the goal joins, since that is when it receives its
    // counters.
    const auto goal = RedGoal(2);
    ASSERT_EQ(goal->counters.counterBodies.size(), 1u) << "a container that is not updated hands out nothing";
    EXPECT_TRUE(preview->counters.empty());
    const auto counter = goal->counters.counterBodies[0];
    EXPECT_TRUE(counter->gameObject()->activeSelf());
    counter->labelCount = counter->gameObject()->AddComponent<Engine::UI::Label>();
    // The label was attached after the counter was handed out, so a refresh is needed to write its
    // first text.
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_EQ(counter->labelCount->text(), "2");
    Destroy(ContentAt(0, 0));
    EXPECT_EQ(counter->labelCount->text(), "1");
    Destroy(ContentAt(1, 0));
    EXPECT_TRUE(counter->isPlayedComplete);
    // The text went from 2 to 1 with the first chip. The second completes the goal, and the label
    // keeps its 1 where a further write would have shown 0.
    EXPECT_EQ(counter->labelCount->text(), "1") << "after completion the text is no longer written";

    field->RemoveContent(goal);
    EXPECT_FALSE(counter->gameObject()->activeSelf()) << "a goal leaving the field hides its counters";
    const auto next = RedGoal(5);
    ASSERT_EQ(next->counters.counterBodies.size(), 1u);
    // Getting the same object back shows that the container keeps hidden counters, and the
    // completion mark of the goal before must be cleared on reuse.
    EXPECT_EQ(next->counters.counterBodies[0], counter) << "a hidden counter is reused";
    EXPECT_FALSE(counter->isPlayedComplete);
    Korvane::Behaviour::Unregister(container);
    Korvane::Behaviour::Unregister(preview);
}

// The goal's counter with an icon, and a red chip whose body shows an icon: what a flight needs.
TEST_F(CollectionGoalTest, ACollectedPieceFliesToItsCounterAndTheLockGoesWhenTheFlightEndsOrIsKilled) {
    const auto container = Container("FlightGoalCounter");

    std::vector<CollectingFlight::Actions> flights;
    std::vector<std::shared_ptr<Korvane::GameEntity>> effects;
    // Takes the place of the effect system: it builds a body with an icon child, lets the flight
    // dress it, and keeps the callbacks and the effect so that the test can end each flight as it
    // likes. It captures locals by reference, so it must be removed before they go out of scope.
    CollectingFlight::SetEmitter([&](const std::shared_ptr<Korvane::Spaces::Space>&, const std::string& name,
                                     Engine::Vector2, float, CollectingFlight::Actions actions) {
        EXPECT_EQ(name, "GoalFly");
        const auto body = Engine::GameObject::Create("Flight");
        const auto icon = Engine::GameObject::Create("Icon");
        icon->transform()->SetParent(body->transform(), false);
        icon->AddComponent<Engine::SpriteRenderer>();
        actions.setupBody(body);
        flights.push_back(std::move(actions));
        effects.push_back(std::make_shared<Korvane::GameEntity>());
        return effects.back();
    });

    Picture({"RRR"});
    const auto goal = RedGoal(3);
    goal->collectingEffect = "GoalFly";
    const auto counter = goal->counters.counterBodies.at(0);
    // The counter needs an icon of its own as the flight's destination.
    counter->icon = counter->gameObject()->AddComponent<Engine::UI::Image>();
    const auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture>(4, 4, Engine::Color32{}));
    for (int x = 0; x < 3; ++x) {
        const auto chip = ContentAt(x, 0);
        // The piece has to ask for the goal animation; its body and icon supply the picture that
        // flies.
        chip->useGoalAni = true;
        chip->body = Engine::GameObject::Create("Chip")->AddComponent<Korvane::Spaces::SpaceObject>();
        const auto icon = Engine::GameObject::Create("Icon");
        icon->transform()->SetParent(chip->body->gameObject()->transform(), false);
        icon->AddComponent<Engine::SpriteRenderer>()->SetSprite(sprite);
    }

    Destroy(ContentAt(0, 0));
    ASSERT_EQ(flights.size(), 1u);
    // The destruction has been reported, but nothing is collected until the flight's callbacks
    // have run.
    EXPECT_EQ(goal->collected, 0) << "the piece is collected when it arrives";
    EXPECT_TRUE(Held()) << "the flight holds the turn";
    EXPECT_FALSE(Korvane::UI::Page::HasActiveAnimations()) << "and leaves the interface free";
    // An arrival runs both callbacks, and the collection and the released turn are checked only
    // after the pair.
    flights[0].onEvent();
    flights[0].onComplete();
    EXPECT_EQ(goal->collected, 1);
    EXPECT_FALSE(Held());

    Destroy(ContentAt(1, 0));
    Destroy(ContentAt(2, 0));
    ASSERT_EQ(flights.size(), 3u);
    EXPECT_TRUE(Held());
    // Flights 1 and 2 are in the air together. Killing one effect must release only that flight's
    // hold, and the frame after it gives the hold a chance to notice.
    effects[1]->Kill();
    Frame();
    EXPECT_TRUE(Held()) << "the other flight still holds the turn";
    // The second early end: the effect object itself goes away instead of being killed.
    effects[2].reset();
    Frame();
    EXPECT_FALSE(Held()) << "a killed or vanished flight lets the turn go";
    // Drops the callbacks without running them; a callback that is merely destroyed must not count
    // as an arrival.
    flights.clear();
    EXPECT_EQ(goal->collected, 1) << "pieces that never arrived are not collected";

    CollectingFlight::SetEmitter({});
    // The same chip again: its lost flight collected nothing, so the direct way now brings the
    // total from 1 to 2.
    Destroy(ContentAt(1, 0));
    EXPECT_EQ(goal->collected, 2) << "without an emitter the piece is collected at once";
    Korvane::Behaviour::Unregister(container);
}

// A piece that is not coloured flies as its mini icon; the flight holds the turn as with any icon.
TEST_F(CollectionGoalTest, APieceWithAMiniIconFliesAsItsMiniIcon) {
    const auto container = Container("MiniGoalCounter");
    // The process ID keeps test processes running side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("kmt-mini-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The file name has to match the mini icon's name, since the texture is looked up by name in
    // this folder.
    ASSERT_TRUE(Engine::Texture::SavePNG((folder / "MiniSpread.png").string(), 2, 2,
                                         std::vector<Engine::Color32>(4, Engine::Color32{1, 2, 3, 255})));
    Engine::Texture::SetFolder(folder.string());

    std::shared_ptr<Engine::SpriteRenderer> shown;
    CollectingFlight::SetEmitter([&](const std::shared_ptr<Korvane::Spaces::Space>&, const std::string&,
                                     Engine::Vector2, float, CollectingFlight::Actions actions) {
        const auto body = Engine::GameObject::Create("Flight");
        const auto icon = Engine::GameObject::Create("Icon");
        icon->transform()->SetParent(body->transform(), false);
        // Keeps the flight's renderer, so the picture it was given can be read after the flight
        // has started.
        shown = icon->AddComponent<Engine::SpriteRenderer>();
        actions.setupBody(body);
        return std::make_shared<Korvane::GameEntity>();
    });
    Picture({"RR"});
    // A counted goal for one piece, made before any spreader is on the board.
    const auto goal = ContentGoal("Spread", false, 1);
    goal->collectingEffect = "GoalFly";
    goal->counters.counterBodies.at(0)->icon =
        goal->counters.counterBodies.at(0)->gameObject()->AddComponent<Engine::UI::Image>();
    const auto spreader = Spread(0, 0);
    spreader->miniIcon = "MiniSpread";
    spreader->useGoalAni = true;
    // The body has no icon child, unlike the chips of the flight test, so the picture can only
    // come from the mini icon.
    spreader->body = Engine::GameObject::Create("Spreader")->AddComponent<Korvane::Spaces::SpaceObject>();
    Destroy(spreader);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->sprite());
    EXPECT_EQ(shown->sprite()->texture()->name(), "MiniSpread");
    EXPECT_TRUE(Held()) << "the flight holds the turn";

    // The emitter holds a reference to a local and the folder is about to be deleted, so both
    // settings are cleared first.
    CollectingFlight::SetEmitter({});
    Engine::Texture::SetFolder({});
    std::filesystem::remove_all(folder);
    Korvane::Behaviour::Unregister(container);
}

// A colour goal's counter shows the goal's colour: tinted with the palette and its colour sprites set.
TEST_F(CollectionGoalTest, AColourGoalPaintsItsCounterInItsColour) {
    Engine::TemplateObject tint;
    tint.name = "Tint";
    // The counter itself has no sprite; this child gives the palette tint something to colour.
    tint.components.push_back({"Engine.SpriteRenderer", {}});
    const auto container = Container("PaintedGoalCounter", {tint});
    auto palette = field->fieldContext->Get<ItemColorPalette>();
    // A palette that the field already has is used as it is, and one is added only when there is
    // none.
    if (!palette) {
        palette = Palette("Painted", 4);
        field->AddContent(palette);
    }
    std::vector<std::pair<std::shared_ptr<Engine::GameObject>, std::int32_t>> sprites;
    const PieceView::Hooks before = PieceView::InstalledHooks();
    // Starts from a copy of the installed hooks, so only the sprite repaint is replaced and the
    // others keep working.
    PieceView::Hooks hooks = before;
    hooks.spriteRepaint = [&](const std::shared_ptr<Engine::GameObject>& object, std::int32_t colour) {
        sprites.emplace_back(object, colour);
    };
    // Must come before the goal joins, because the counter is painted while it is handed out.
    PieceView::Install(hooks);

    auto goal = std::make_shared<ColorCollectionGoal>();
    ColoredVariable colour;
    colour.info = ItemColorInfo::ByID(2);
    goal->SetupVariable(colour);
    field->AddContent(goal);
    ASSERT_EQ(goal->counters.counterBodies.size(), 1u);
    const auto counter = goal->counters.counterBodies[0]->gameObject();
    const auto renderers = counter->GetComponentsInChildren<Engine::SpriteRenderer>(true);
    ASSERT_EQ(renderers.size(), 1u);
    // Read back after joining instead of assuming 2, because a goal's colour is the one used on
    // the board, which level colour settings can change.
    const std::int32_t board = goal->colorInfo.ID;
    EXPECT_EQ(renderers[0]->color(), palette->Get(board));
    // Exactly one repaint is expected, for the counter's root object and not for its children.
    EXPECT_EQ(sprites, (std::vector<std::pair<std::shared_ptr<Engine::GameObject>, std::int32_t>>{{counter, board}}));

    // The recording hook refers to the local list, so the earlier hooks have to be back before the
    // test returns.
    PieceView::Install(before);
    Korvane::Behaviour::Unregister(container);
}

} // namespace
