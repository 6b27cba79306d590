#pragma once

#include "tests/game/gameplay/MatchBoardFixture.h"

#include "framework/core/input/TouchStory.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/pages/Page.h"
#include "game/board/physics/ChipPhysic.h"
#include "game/board/run/PuzzleRun.h"
#include "game/gameplay/mixes/ChipMix.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/gameplay/score/Score.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"
#include "game/gameplay/tasks/WaitTask.h"

#include <memory>
#include <string>
#include <vector>

namespace MatchTest {

/// A mix of the tests: it strikes nothing and works until the test kills it.
class TestMix final : public ChipMix {
public:
    void Prepare(const std::shared_ptr<Chip>&, const std::shared_ptr<Chip>&) override {}
    /// Works until the test kills it, so the test sees the mix hold the matching open.
    Korvane::Enumerator Logic() override {
        while (IsAlive()) co_yield nullptr;
    }
};

/// The swap mode whose matching first waits for the chips to come to rest, as the gravity task will
/// once the chips' falling is joined to it.
class SettlingSwapGameplay final : public MatchThreeGameplay {
public:
    Korvane::Enumerator Matching() override {
        while (Settling()) co_yield nullptr;
        Korvane::Enumerator matching = MatchThreeGameplay::Matching();
        co_yield matching;
    }
    /// Whether a chip is still on its way to its slot's centre. A chip that only the next gravity
    /// would move is not waited for (a mix works inside the matching and empties slots), nor a chip
    /// that a mix or a blast has taken (a mix leaves its moved chip where the swap brought it).
    bool Settling() const {
        for (const auto& [coordinate, slot] : slots->all)
            if (const auto chip = slot->GetContent<Chip>(); chip && !chip->destroyed && !chip->destroying)
                if (chip->falling || chip->localPosition() != Engine::Vector2::zero()) return true;
        return false;
    }
    bool Resting() const {
        for (const auto& [coordinate, slot] : slots->all)
            if (const auto chip = slot->GetContent<Chip>())
                if (!chip->IsStable() || chip->falling || chip->localPosition() != Engine::Vector2::zero())
                    return false;
        return true;
    }
};

/// The swap mode on a field, with a score, straight chip physics, and the board of a picture whose
/// chips are all falling-ready; every chip destroyed by a match is worth 10 points.
class SwapFixture : public MatchBoardFixture {
public:
    void SetUp() override {
        MatchBoardFixture::SetUp();
        KMatchThree::RegisterGameplayTypes();
        Korvane::UI::Page::Initialize();
        PuzzleRun::Reset();
        Korvane::TypeRegistry::Instance().Register<TestMix, ChipMix>("Test.TestMix");
        Korvane::TypeRegistry::Instance().Register<SettlingSwapGameplay, MatchThreeGameplay>(
            "Test.SettlingSwapGameplay");
        WriteCatalogue(std::vector<std::shared_ptr<LevelContent>>{
            Prototype<SlotTest::TestGenerator>("Generator"), Prototype<ChainBloker>("Chain"),
            Prototype<ThroughableBocker>("Glass"), Prototype<SlotTest::TestChip>("Chip"),
            Prototype<TestBombChip>("LineBomb"), Prototype<TestBombChip>("RadiusBomb"),
            Prototype<TestBombChip>("ColorBomb"), Prototype<ColouredBlock>("Block"),
            Prototype<TestMix>("LineLineMix")});
        Slot::ResetBaseKinds();
        field->RemoveContent(SlotFixture::gameplay);
        field->RemoveContent(registry);
        score = std::make_shared<Score>();
        space->AddItem(score);
        physic = std::make_shared<StraightChipPhysic>();
        field->AddContent(physic);
        mode = std::make_shared<SettlingSwapGameplay>();
        mode->hintDelay = 0;
        auto recipe = std::make_shared<ChipMixRecipe>();
        recipe->SetFirstChip("LineBomb");
        recipe->SetSecondChip("LineBomb");
        recipe->mix = "LineLineMix";
        mode->mixes = {recipe};
        mode->combinations = {Rule("ColorBomb", 5, MatchThreeCombination::Type::Lined_5),
                              Rule("RadiusBomb", 5, MatchThreeCombination::Type::Cross),
                              Rule("LineBomb", 4, MatchThreeCombination::Type::SingleLine),
                              Rule("RadiusBomb", 4, MatchThreeCombination::Type::Square)};
        field->AddContent(mode);
        registry = mode->slots;
        field->events->onMatchSoultion.Add(
            [this](const std::shared_ptr<MatchThreeSolution>& solution) { solutions.push_back(solution); });
    }
    void TearDown() override {
        solutions.clear();
        mode.reset();
        physic.reset();
        score.reset();
        PuzzleRun::Reset();
        Korvane::UI::Page::Reset();
        MatchBoardFixture::TearDown();
    }

    static std::shared_ptr<MatchThreeCombination> Rule(std::string bomb, int count, MatchThreeCombination::Type type) {
        auto rule = std::make_shared<MatchThreeCombination>();
        rule->bomb = std::move(bomb);
        rule->count = count;
        rule->type = type;
        return rule;
    }

    /// The board of the picture; its slots are clickable and its chips fall.
    void Play(const std::vector<std::string>& rows) {
        Picture(rows);
        for (const auto& [coordinate, slot] : registry->all) {
            space->clickables.Set(slot);
            if (auto chip = slot->GetContent<Chip>()) {
                if (auto* destroyable = dynamic_cast<IDestroyable*>(chip.get())) destroyable->scoreReward = 10;
                // As long as a shipped chip takes to go, so what falls does not arrive before a power-up.
                chip->destroyingDelay = 0.2f;
                chip->StartSimulation();
            }
        }
    }

    /// Starts the pipeline and steps until it waits for the player's move.
    void StartAndSettle(int limit = 600) {
        mode->Start();
        Settle(limit);
    }
    /// Steps frames until the pipeline waits for the player's move with every chip at rest.
    bool Settle(int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            Frame();
            if (mode->IsWaitingForPlayerTurn() && !mode->swapping && Resting()) return true;
        }
        return false;
    }
    bool Resting() const { return std::static_pointer_cast<SettlingSwapGameplay>(mode)->Resting(); }
    /// Chips made from now on wear the shipped chip body, so their clips (the hint's flashing) play.
    void UseShippedChipBody() {
        const auto file = std::filesystem::path(KMT_BINARY_DIR) / "content" / "Templates" / "SimpleChip.ks";
        ASSERT_TRUE(Korvane::Serialization::TemplateReader::LoadFile(file, "SimpleChip"));
        Korvane::ContentManager::AssetManager::Reset(std::make_shared<Korvane::ContentManager::AssetManager>(
            std::vector<Korvane::ContentManager::AssetManager::Item>{{"SimpleChip", "Templates/SimpleChip.ks"}}));
        chipBody = "SimpleChip";
    }

    /// Steps through a move that counts: the swap, the end of the wait for it, then the turn it set off.
    bool AfterMove(int limit = 600) {
        WhileSwapping();
        for (int frame = 0; frame < 10 && mode->IsWaitingForPlayerTurn(); ++frame) Frame();
        return Settle(limit);
    }

    /// Steps frames while a swap runs.
    void WhileSwapping(int limit = 120) {
        for (int frame = 0; frame < limit && mode->swapping; ++frame) Frame();
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }

    /// A touch story of a finger at a world point.
    static std::shared_ptr<Korvane::Controls::TouchStory> Finger(int id, Engine::Vector2 world) {
        auto story = std::make_shared<Korvane::Controls::TouchStory>();
        story->fingerId = id;
        story->beginTime = 0.0f;
        story->currentWorldPosition = world;
        return story;
    }
    /// The finger goes down, moves through the points one frame each, and lifts at the last one.
    void Drag(int id, const std::vector<Engine::Vector2>& points) {
        auto story = Finger(id, points.front());
        mode->OnTouchBegin(story);
        for (std::size_t index = 0; index < points.size(); ++index) {
            story->currentWorldPosition = points[index];
            if (index + 1 == points.size()) story->endTime = 1.0f;
            mode->OnTouch(story);
            if (story->endTime) mode->OnTouchEnd(story);
        }
    }
    Engine::Vector2 Centre(int x, int y) const { return At(x, y)->position(); }

    std::shared_ptr<Score> score;
    std::shared_ptr<StraightChipPhysic> physic;
    std::shared_ptr<MatchThreeGameplay> mode;
    std::vector<std::shared_ptr<MatchThreeSolution>> solutions;
};

} // namespace MatchTest
