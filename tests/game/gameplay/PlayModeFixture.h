#pragma once

#include "tests/game/gameplay/SwapFixture.h"

#include "framework/core/input/TouchStory.h"
#include "game/board/chips/Chip.h"
#include "game/board/run/PuzzleRun.h"
#include "game/gameplay/pipeline/LevelGameplay.h"

#include <memory>
#include <string>
#include <vector>

namespace MatchTest {

/// The tap or chain play mode on a field with a score and straight chip physics, on the board of a
/// picture (the letters of MatchBoardFixture). Plain chips are default elements of their catalogue,
/// universal chips and power-ups are not; every destroyed chip is worth 10 points.
template <class Mode> class PlayModeFixture : public MatchBoardFixture {
public:
    void SetUp() override {
        MatchBoardFixture::SetUp();
        KMatchThree::RegisterGameplayTypes();
        Korvane::UI::Page::Initialize();
        PuzzleRun::Reset();
        Korvane::TypeRegistry::Instance().Register<TestMix, ChipMix>("Test.TestMix");
        auto plain = Prototype<SlotTest::TestChip>("Chip");
        plain->storageElementFlags(2);
        WriteCatalogue(std::vector<std::shared_ptr<LevelContent>>{
            Prototype<SlotTest::TestGenerator>("Generator"), Prototype<ChainBloker>("Chain"),
            Prototype<ThroughableBocker>("Glass"), plain, Prototype<TestBombChip>("LineBomb"),
            Prototype<TestBombChip>("RadiusBomb"), Prototype<TestBombChip>("ColorBomb"),
            Prototype<ColouredBlock>("Block"), Prototype<TestMix>("LineLineMix")});
        Slot::ResetBaseKinds();
        field->RemoveContent(SlotFixture::gameplay);
        field->RemoveContent(registry);
        score = std::make_shared<Score>();
        space->AddItem(score);
        physic = std::make_shared<StraightChipPhysic>();
        field->AddContent(physic);
        mode = std::make_shared<Mode>();
        mode->hintDelay = 0;
        auto recipe = std::make_shared<ChipMixRecipe>();
        recipe->SetFirstChip("LineBomb");
        recipe->SetSecondChip("LineBomb");
        recipe->mix = "LineLineMix";
        mode->mixes = {recipe};
        mode->onNextTurn = [this] { ++moves; };
    }
    void TearDown() override {
        mode.reset();
        physic.reset();
        score.reset();
        PuzzleRun::Reset();
        Korvane::UI::Page::Reset();
        MatchBoardFixture::TearDown();
    }

    /// Enters the mode into the field; its rules and recipes are set by then.
    void Enter() {
        field->AddContent(mode);
        registry = mode->slots;
    }

    /// The board of the picture; its slots are clickable and its chips fall.
    void Play(const std::vector<std::string>& rows) {
        if (!registry || registry != mode->slots) Enter();
        Picture(rows);
        for (const auto& [coordinate, slot] : registry->all) {
            space->clickables.Set(slot);
            if (auto chip = slot->template GetContent<Chip>()) {
                if (auto* destroyable = dynamic_cast<IDestroyable*>(chip.get())) destroyable->scoreReward = 10;
                const bool plain =
                    !std::dynamic_pointer_cast<TestBombChip>(chip) && chip->colorInfo().type == ItemColor::Known;
                chip->storageElementFlags(plain ? 2 : 0);
                chip->StartSimulation();
            }
        }
    }

    /// Starts the pipeline and steps until it waits for the player with every chip at rest.
    bool StartAndSettle(int limit = 600) {
        mode->Start();
        return Settle(limit);
    }
    /// Steps frames until the pipeline waits for the player's move with every chip at rest.
    bool Settle(int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            Frame();
            if (mode->IsWaitingForPlayerTurn() && Resting()) return true;
        }
        return false;
    }
    bool Resting() const {
        for (const auto& [coordinate, slot] : registry->all)
            if (const auto chip = slot->template GetContent<Chip>())
                if (!chip->IsStable() || chip->falling || chip->localPosition() != Engine::Vector2::zero())
                    return false;
        return true;
    }
    /// Leaves the wait task that a move ended, then steps until the board waits again.
    bool AfterMove(int limit = 600) {
        for (int frame = 0; frame < 10 && mode->IsWaitingForPlayerTurn(); ++frame) Frame();
        return Settle(limit);
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }

    /// A touch story of a finger at a world point.
    static std::shared_ptr<Korvane::Controls::TouchStory> Finger(Engine::Vector2 world) {
        auto story = std::make_shared<Korvane::Controls::TouchStory>();
        story->beginTime = 0.0f;
        story->currentWorldPosition = world;
        return story;
    }
    Engine::Vector2 Centre(int x, int y) const { return Slot::PositionOf(int2(x, y)); }

    std::shared_ptr<Score> score;
    std::shared_ptr<StraightChipPhysic> physic;
    std::shared_ptr<Mode> mode;
    int moves = 0;
};

} // namespace MatchTest
