#include "game/board/slots/Slots.h"

#include "engine/scene/GameObject.h"
#include "framework/core/spaces/SpaceObject.h"
#include "game/board/slots/ISlotsBody.h"

#include "tests/game/board/SlotFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace SlotTest;

/// A board body that logs what the registry asks of it; its show and hide take three frames each.
class LoggingBody final : public Korvane::Spaces::SpaceObject, public ISlotsBody {
public:
    void Rebuild(const std::vector<int2>& points) override { rebuilds.push_back(points); }
    Korvane::Enumerator Show() override { return Play("show"); }
    Korvane::Enumerator Hide() override { return Play("hide"); }

    std::vector<std::vector<int2>> rebuilds;
    std::vector<std::string> log;

private:
    Korvane::Enumerator Play(std::string name) {
        log.push_back(name + " begins");
        for (int frame = 0; frame < 3; ++frame) co_yield nullptr;
        log.push_back(name + " ends");
    }
};

/// A modifier that lowers its slot's bottom edge by a depth that can change while it lies there.
class TestRectModifier final : public SlotModifier, public ISlotRectModifier {
public:
    Engine::Rect ModifySlotRect(Engine::Rect rect) const override {
        return {rect.x, rect.y - depth, rect.width, rect.height + depth};
    }
    float depth = 1.0f;
};

class SlotsTest : public SlotFixture {
protected:
    std::shared_ptr<LoggingBody> GiveBody() {
        const auto body = Engine::GameObject::Create("Board")->AddComponent<LoggingBody>();
        registry->body = body;
        return body;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
};

TEST_F(SlotsTest, TheFirstBakeDrawsTheBoardBodyOverEverySlotAndShowsIt) {
    const auto body = GiveBody();
    // The board's build ends with the first bake.
    Board(2, 2, [](int2 at) { return at != int2(1, 0); });
    EXPECT_EQ(registry->slotsBody(), body);
    ASSERT_EQ(body->rebuilds.size(), 1u);
    EXPECT_EQ(body->rebuilds[0], (std::vector<int2>{int2(0, 0), int2(0, 1), int2(1, 1)}));
    Frames(5);
    EXPECT_EQ(body->log, (std::vector<std::string>{"show begins", "show ends"}));

    registry->Bake(false);
    EXPECT_EQ(body->rebuilds.size(), 1u) << "later bakes leave the background alone";

    registry->enabled(false);
    registry->enabled(true);
    Frames(5);
    EXPECT_EQ(body->log, (std::vector<std::string>{"show begins", "show ends", "show begins", "show ends"}))
        << "enabled again, the background shows again";
}

TEST_F(SlotsTest, ABodyOfAnotherKindOrNoneIsNoBoardBody) {
    registry->enabled(false);
    registry->enabled(true);
    registry->body = Engine::GameObject::Create("Other")->AddComponent<Korvane::Spaces::SpaceObject>();
    Board(1, 1);
    EXPECT_EQ(registry->slotsBody(), nullptr);
    registry->enabled(false);
    registry->enabled(true);
    Frames(2);
}

TEST_F(SlotsTest, HideAndKillWaitsForTheBackgroundToHide) {
    const auto body = GiveBody();
    Board(1, 1);
    Frames(5);
    registry->HideAndKill();
    Frames(2);
    EXPECT_TRUE(registry->IsAlive()) << "still hiding";
    EXPECT_EQ(body->log.back(), "hide begins");
    Frames(3);
    EXPECT_EQ(body->log.back(), "hide ends");
    EXPECT_FALSE(registry->IsAlive());
}

TEST_F(SlotsTest, BakeLinksNeighboursAndBounds) {
    registry->Bake(true);
    EXPECT_FLOAT_EQ(registry->edge.width, 3.5f) << "an empty board";
    Board(3, 2);
    const auto centre = At(1, 0);
    EXPECT_EQ((*centre)[Side::Right], At(2, 0));
    EXPECT_EQ((*centre)[Side::TopLeft], At(0, 1));
    EXPECT_EQ((*centre)[Side::Bottom], nullptr);
    ASSERT_EQ(centre->nearSlot.size(), 9u);
    EXPECT_EQ(centre->nearSlot.back().first, Side::Null);
    EXPECT_FLOAT_EQ(registry->edge.x, 0.0f);
    EXPECT_FLOAT_EQ(registry->edge.width, 3 * Slot::Offset);
    EXPECT_FLOAT_EQ(registry->edge.height, 2 * Slot::Offset);
}

TEST_F(SlotsTest, EachBakeBoundsTheSlotsAsTheyAreNow) {
    // The bounds of bakes in a row: each must see what changed since the one before.
    Board(3, 2);
    const auto corner = At(2, 1);
    const Engine::Vector2 home = corner->position();
    registry->Bake(false);
    const Engine::Rect plain = registry->edge;
    EXPECT_FLOAT_EQ(plain.width, 3 * Slot::Offset);

    corner->position({home.x + Slot::Offset, home.y});
    registry->Bake(false);
    EXPECT_FLOAT_EQ(registry->edge.width, 4 * Slot::Offset) << "a slot moved";
    corner->position(home);
    registry->Bake(false);
    EXPECT_EQ(registry->edge, plain) << "the slot moved back";

    const auto modifier = Put<TestRectModifier>(At(0, 0));
    registry->Bake(false);
    EXPECT_FLOAT_EQ(registry->edge.y, plain.y - 1.0f) << "a piece that reshapes its slot arrived";
    modifier->depth = 2.0f;
    registry->Bake(false);
    EXPECT_FLOAT_EQ(registry->edge.y, plain.y - 2.0f) << "the piece reshaped its slot again";
    At(0, 0)->RemoveContent(modifier);
    registry->Bake(false);
    EXPECT_EQ(registry->edge, plain) << "the piece left";

    registry->edge = {};
    registry->Bake(false);
    EXPECT_EQ(registry->edge, plain) << "bounds written from outside are made again";
    registry->all.erase(registry->all.find(int2(2, 1)));
    registry->Bake(false);
    EXPECT_FLOAT_EQ(registry->edge.width, 3 * Slot::Offset);
    EXPECT_FLOAT_EQ(registry->edge.height, 2 * Slot::Offset) << "a column still holds two rows";
    registry->all.erase(registry->all.find(int2(2, 0)));
    registry->Bake(false);
    EXPECT_FLOAT_EQ(registry->edge.width, 2 * Slot::Offset) << "a column of slots left";
}

TEST_F(SlotsTest, ABakeOfPlainSlotsSeesEachSingleChangeOfARectangle) {
    // On a board where no piece reshapes a slot, a bake keeps the bounds while no slot moved and no
    // reshaping piece came: each way of changing one rectangle between two bakes must be seen.
    Board(3, 2);
    const auto corner = At(2, 1);
    const Engine::Vector2 home = corner->position();
    registry->Bake(false);
    const Engine::Rect plain = registry->edge;
    std::shared_ptr<TestRectModifier> modifier;
    std::shared_ptr<Slot> stranger;
    struct Change {
        const char* name;
        std::function<void()> make;
        std::function<void()> undo;
    };
    const std::vector<Change> changes = {
        {"the slot moved",
         [&] {
             corner->position({home.x + Slot::Offset, home.y});
         },
         [&] { corner->position(home); }},
        {"a reshaping piece added", [&] { modifier = Put<TestRectModifier>(corner); },
         [&] { corner->RemoveContent(modifier); }},
        {"a reshaping piece linked",
         [&] {
             modifier = std::make_shared<TestRectModifier>();
             field->AddContent(modifier);
             corner->LinkContent(modifier);
         },
         [&] { corner->RemoveContent(modifier); }},
        {"the entry given another slot elsewhere",
         [&] {
             stranger = std::make_shared<Slot>();
             stranger->coordinate = int2(2, 1);
             stranger->position({home.x + 2 * Slot::Offset, home.y});
             registry->all.find(int2(2, 1))->second = stranger;
         },
         [&] { registry->all.find(int2(2, 1))->second = corner; }},
    };
    for (const auto& change : changes) {
        registry->Bake(false);
        ASSERT_EQ(registry->edge, plain) << "before " << change.name;
        change.make();
        registry->Bake(false);
        EXPECT_NE(registry->edge, plain) << change.name;
        change.undo();
        registry->Bake(false);
        EXPECT_EQ(registry->edge, plain) << "after " << change.name;
    }
}

TEST_F(SlotsTest, AHiddenSlotIsNoNeighbourAndItsCoordinateIsEmpty) {
    registry->allBlockingType[int2(0, 1)] = BlockingType::Hole;
    Board(1, 3);
    const auto hidden = At(0, 1);
    registry->hidden[int2(0, 1)] = hidden;
    registry->all.erase(int2(0, 1));
    int baked = 0;
    registry->onBaked.Add([&] { ++baked; });
    registry->Bake(false);
    EXPECT_EQ(baked, 1);
    EXPECT_EQ((*At(0, 2))[Side::Bottom], nullptr);
    EXPECT_EQ(At(0, 2)->GetFallingSlots(), (std::vector<std::shared_ptr<Slot>>{At(0, 0)}))
        << "its Hole type lets chips pass";
    EXPECT_EQ(hidden->Falling().size(), 1u) << "keeps its directions";
    EXPECT_TRUE(hidden->GetFallingSlots().empty());
}

TEST_F(SlotsTest, ARebakeBuildsTheNeighboursAgainWhenWhatTheyFollowFromChanged) {
    Board(2, 3);
    const auto centre = At(0, 1);
    // A neighbour set from outside is put back by the next bake.
    centre->SetNear(Side::Top, nullptr);
    registry->Bake(false);
    EXPECT_EQ((*centre)[Side::Top], At(0, 2));
    // A slot added, a slot taken away and a slot put in another's place are seen by the next bake.
    const auto added = AddSlot(int2(2, 1));
    registry->Bake(false);
    EXPECT_EQ((*At(1, 1))[Side::Right], added);
    registry->all.erase(int2(0, 2));
    registry->Bake(false);
    EXPECT_EQ((*centre)[Side::Top], nullptr);
    const auto replacement = AddSlot(int2(1, 1));
    registry->Bake(false);
    EXPECT_EQ((*centre)[Side::Right], replacement);
    // A listener of the bake may change neighbours; the bake after it starts from the coordinates again.
    bool first = true;
    registry->onBaked.Add([&] {
        if (first) centre->SetNear(Side::Bottom, nullptr);
        first = false;
    });
    registry->Bake(false);
    EXPECT_EQ((*centre)[Side::Bottom], nullptr);
    registry->Bake(false);
    EXPECT_EQ((*centre)[Side::Bottom], At(0, 0));
}

// The coordinate the column's top slot falls to after a bake; none when it falls nowhere.
std::optional<int2> TopTarget(const std::shared_ptr<Slot>& top) {
    const auto targets = top->GetFallingSlots();
    return targets.empty() ? std::nullopt : std::optional<int2>(targets.front()->coordinate);
}

TEST_F(SlotsTest, ARebakeWorksTheFallingTargetsOutAgainWhenWhatTheyFollowFromChanged) {
    // A column of four with no slot at (0, 1): the top falls to (0, 2) until that slot is passed.
    Board(1, 4, [](int2 at) { return at != int2(0, 1); });
    const auto top = At(0, 3);
    const auto middle = At(0, 2);
    const auto block = [this](BlockingType type) {
        auto piece = std::make_shared<TestBlock>();
        piece->blockingType = type;
        field->AddContent(piece);
        return piece;
    };
    struct Change {
        const char* name;
        std::function<void()> make;
        std::optional<int2> target;
        std::function<void()> undo;
    };
    std::shared_ptr<TestBlock> placed;
    std::shared_ptr<ChainBloker> chain;
    const std::vector<Change> changes = {
        {"an obstacle on the slot below", [&] { middle->AddContent(placed = block(BlockingType::Obstacle)); },
         std::nullopt, [&] { middle->RemoveContent(placed); }},
        {"a chain on the slot below", [&] { chain = Put<ChainBloker>(middle); }, std::nullopt,
         [&] { middle->RemoveContent(chain); }},
        // A hole block on the slot below lets the walk on to the empty coordinate, which stops it
        // until a hole; the block is baked in first, so only the hole differs.
        {"the empty coordinate a hole by the play mode",
         [&] {
             middle->AddContent(placed = block(BlockingType::Hole));
             registry->Bake(false);
             gameplay->nullBlocking = BlockingType::Hole;
         },
         int2(0, 0),
         [&] {
             middle->RemoveContent(placed);
             gameplay->nullBlocking = BlockingType::Obstacle;
         }},
        {"the empty coordinate a hole by its own type",
         [&] {
             middle->AddContent(placed = block(BlockingType::Hole));
             registry->Bake(false);
             registry->allBlockingType[int2(0, 1)] = BlockingType::Hole;
         },
         int2(0, 0),
         [&] {
             middle->RemoveContent(placed);
             registry->allBlockingType.clear();
         }},
        {"the design area cut below the top", [&] { registry->fieldArea = area(int2(0, 3), int2(1, 1)); }, std::nullopt,
         [&] { registry->fieldArea = area(int2(0, 0), int2(1, 4)); }},
        {"the target cut from outside", [&] { top->CutFallingTargets(); }, int2(0, 2), [] {}},
        {"the gravity turned upwards",
         [&] {
             top->SetFalling({{Side::Top, std::weak_ptr<Slot>()}});
         },
         std::nullopt,
         [&] {
             top->SetFalling({{Side::Bottom, std::weak_ptr<Slot>()}});
         }},
    };
    for (const auto& change : changes) {
        registry->Bake(false);
        ASSERT_EQ(TopTarget(top), int2(0, 2)) << "before " << change.name;
        change.make();
        registry->Bake(false);
        EXPECT_EQ(TopTarget(top), change.target) << change.name;
        change.undo();
    }
    registry->Bake(false);
    ASSERT_EQ(TopTarget(top), int2(0, 2));

    // A walk of its own between two bakes, on a board changed and changed back, leaves a target the
    // board as it is now does not give.
    gameplay->nullBlocking = BlockingType::Hole;
    placed = block(BlockingType::Hole);
    middle->AddContent(placed);
    registry->Bake(false);
    ASSERT_EQ(TopTarget(top), int2(0, 0));
    middle->RemoveContent(placed);
    top->CalculateFallingSlot();
    ASSERT_EQ(TopTarget(top), int2(0, 2));
    middle->AddContent(placed);
    registry->Bake(false);
    EXPECT_EQ(TopTarget(top), int2(0, 0));

    // A bake that changes nothing still notes every slot, as each walk does.
    const std::uint64_t before = Slot::LayoutStamp();
    registry->Bake(false);
    EXPECT_EQ(Slot::LayoutStamp(), before + 1 + registry->all.size());
}

// The coordinate of the slot the column's top slot's first direction names, whether or not a chip may
// go there now; none when it names none.
std::optional<int2> RawTopTarget(const std::shared_ptr<Slot>& top) {
    const auto target = top->Falling().empty() ? nullptr : top->Falling().front().second.lock();
    return target ? std::optional<int2>(target->coordinate) : std::nullopt;
}

TEST_F(SlotsTest, ABakeAfterOneThatChangedNothingSeesEachWriteOfWhatTheWalksRead) {
    // A bake takes the last walk's targets for right while no count it noted has moved: every way of
    // changing what a walk reads, and of changing it back, must be seen by the very next bake.
    Board(1, 4, [](int2 at) { return at != int2(0, 1); });
    const auto top = At(0, 3);
    const auto middle = At(0, 2);
    const auto bottom = At(0, 0);
    std::shared_ptr<TestBlock> placed;
    std::shared_ptr<ChainBloker> chain;
    struct Write {
        const char* name;
        std::function<void()> make;
        std::optional<int2> target;
        std::function<void()> undo;
    };
    const std::vector<Write> writes = {
        {"a block laid and taken",
         [&] {
             placed = std::make_shared<TestBlock>();
             placed->blockingType = BlockingType::Obstacle;
             field->AddContent(placed);
             middle->AddContent(placed);
         },
         std::nullopt, [&] { middle->RemoveContent(placed); }},
        {"a chain laid and torn", [&] { chain = Put<ChainBloker>(middle); }, std::nullopt,
         [&] { middle->RemoveContent(chain); }},
        {"the target cut and the walk's own direction laid again", [&] { top->CutFallingTargets(); }, int2(0, 2),
         [] {}},
        {"the directions cleared and one added back", [&] { top->SetFalling({}); }, std::nullopt,
         [&] { top->AddFallingSide(Side::Bottom); }},
        {"the slot below given another slot's place in its entry",
         [&] { registry->all.find(int2(0, 2))->second = bottom; }, int2(0, 0),
         [&] { registry->all.find(int2(0, 2))->second = middle; }},
    };
    for (const auto& write : writes) {
        registry->Bake(false);
        registry->Bake(false);
        ASSERT_EQ(RawTopTarget(top), int2(0, 2)) << "before " << write.name;
        write.make();
        registry->Bake(false);
        EXPECT_EQ(RawTopTarget(top), write.target) << write.name;
        registry->Bake(false);
        write.undo();
        registry->Bake(false);
        EXPECT_EQ(RawTopTarget(top), int2(0, 2)) << "after " << write.name;
    }

    // Another registry's bake over one of the slots makes it that registry's: the next bake of the
    // board takes it back, as a walk would.
    const auto other = std::make_shared<Slots>();
    other->fieldArea = registry->fieldArea;
    // It holds the column's top two slots, whose walks there give the targets they give here.
    other->all[top->coordinate] = top;
    other->all[middle->coordinate] = middle;
    registry->Bake(false);
    other->Bake(false);
    ASSERT_EQ(top->Registry(), other);
    registry->Bake(false);
    EXPECT_EQ(top->Registry(), registry);

    // A watcher added after a bake that changed nothing hears the next one.
    int heard = 0;
    registry->Bake(false);
    const auto token = top->WatchFallingWalk([&] { ++heard; });
    registry->Bake(false);
    EXPECT_EQ(heard, 1);
    top->UnwatchFallingWalk(token);
}

TEST_F(SlotsTest, SelectionKeepsEachSlotOnce) {
    Board(2, 1);
    registry->Select(At(0, 0));
    registry->Select(At(0, 0));
    registry->Select(At(1, 0));
    EXPECT_EQ(registry->selection.size(), 2u);
    EXPECT_TRUE(At(0, 0)->isSelected);
    registry->Unselect(5);
    registry->Unselect(-1);
    EXPECT_EQ(registry->selection.size(), 2u);
    registry->Unselect(0);
    EXPECT_FALSE(At(0, 0)->isSelected);
    registry->ClearSelection();
    EXPECT_TRUE(registry->selection.empty());
    EXPECT_FALSE(At(1, 0)->isSelected);
}

} // namespace
