#include "game/gameplay/mixes/ChipMix.h"

#include "tests/game/board/BoardFixture.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/pages/Page.h"
#include "game/board/chips/Chip.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/matching/MatchingPool.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/mixes/ChipMixRecipe.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/gameplay/score/Score.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

// Every recipe of the shipped swap mode, played on a board of the shipped prototypes
// through the general simulation: the swap starts the recipe's mix, the mix strikes the board, and
// the turn comes back to the player.
class ShippedMixTest : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        KMatchThree::RegisterGameplayTypes();
        Korvane::UI::Page::Initialize();
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        LevelContent::SetStorage(nullptr);
    }
    void TearDown() override {
        Close();
        Korvane::UI::Page::Reset();
        BoardFixture::TearDown();
    }

    void Close() {
        mode.reset();
        mixes.clear();
        field.reset();
        space.reset();
        Korvane::Spaces::Space::DestroyAll();
        PuzzleRun::Reset();
    }

    /// A fresh run on a 7 x 7 board of shipped chips, with a shipped generator over every column, in
    /// the shipped swap mode; no goals, so the level goes on whatever the mix strikes.
    void Open() {
        Close();
        Slot::ResetBaseKinds();
        space = Korvane::Spaces::Space::Create<BoardTest::TestLevelSpace>();
        space->enabled(true);
        auto script = std::make_shared<LevelScriptOrdered>();
        script->ID = "mixes";
        auto colors = std::make_shared<FixedSizeColorSettings>();
        colors->count = 5;
        script->colorSettings = colors;
        space->context()->SetArgument<LevelScriptBase>(script);
        space->AddItem(std::make_shared<Score>());
        auto design = std::make_shared<Level>();
        design->size = int2(size, size);
        design->gamePlay = "MatchThreeGameplay";
        design->physic = "StraightChipPhysic";
        design->randomSeed = 1027;
        auto all = std::make_shared<AllSlotsLayer>();
        all->ID = "all";
        all->isDefault = true;
        design->layers.push_back(all);
        const auto chip = LevelContent::GetItem<SlotContent>("SimpleChip");
        const auto generator = LevelContent::GetItem<SlotContent>("ChipGenerator");
        ASSERT_TRUE(chip && generator);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                auto record = std::make_shared<SlotInfo>(int2(x, y));
                if (y == size - 1) record->AddContent(generator);
                record->AddContent(chip);
                design->slots.push_back(record);
            }
        field = KMatchThree::Field::Create(design, space);
        space->AddItem(field);
        const auto build = Korvane::Coroutines::CoroutineExtensions::Run(field->BuildStage());
        for (int frame = 0; frame < 600 && !field->IsBuilt(); ++frame) Frame();
        ASSERT_TRUE(field->IsBuilt()) << field->buildFailure.value_or("");
        mode = std::dynamic_pointer_cast<MatchThreeGameplay>(field->gameplay);
        ASSERT_TRUE(mode);
        field->fieldContext->onAdd.Add([this](const Korvane::ContentManager::LiveContext::Item& item) {
            if (auto mix = std::dynamic_pointer_cast<ChipMix>(item)) mixes.push_back(mix);
        });
        field->Start();
        ASSERT_TRUE(TurnOver());
    }

    /// Steps until the player may move again with the matching pool empty.
    bool TurnOver(int limit = 3000) {
        for (int frame = 0; frame < limit; ++frame) {
            Frame();
            if (mode->IsWaitingForPlayerTurn() && !mode->swapping && MatchingPool::Get(field->fieldContext)->IsEmpty())
                return true;
        }
        return false;
    }

    /// A clone of the shipped prototype in place of the slot's chip, in that chip's colour.
    std::shared_ptr<Chip> Put(int2 at, const std::string& id) {
        const auto slot = field->slots->FindSlot(at);
        auto piece = Korvane::Serialization::ISerializableExtensions::Clone(LevelContent::GetItem<Chip>(id));
        if (!slot || !piece) return nullptr;
        if (const auto old = slot->currentContent) {
            if (dynamic_cast<const IColored*>(piece.get())) piece->colorInfo = old->colorInfo;
            old->BreakParent();
            old->Kill();
        }
        field->AddContent(piece);
        slot->AddContent(piece);
        return piece;
    }

    std::vector<std::shared_ptr<SlotContent>> BoardContents() const {
        std::vector<std::shared_ptr<SlotContent>> contents;
        for (const auto& [at, slot] : field->slots->all)
            if (slot->currentContent) contents.push_back(slot->currentContent);
        return contents;
    }

    static constexpr int size = 7;
    std::shared_ptr<MatchThreeGameplay> mode;
    std::vector<std::shared_ptr<ChipMix>> mixes;
};

TEST_F(ShippedMixTest, EveryShippedRecipeStartsItsMixInASwapAndTheMixStrikesTheBoard) {
    const auto shipped = LevelContent::GetItem<MatchThreeGameplay>("MatchThreeGameplay");
    ASSERT_TRUE(shipped);
    ASSERT_FALSE(shipped->mixes.empty());
    for (const auto& recipe : shipped->mixes) {
        for (const bool reversed : {false, true}) {
            const std::string& first = reversed ? recipe->secondChip : recipe->firstChip;
            const std::string& second = reversed ? recipe->firstChip : recipe->secondChip;
            SCOPED_TRACE(first + " swapped onto " + second);
            Open();
            const int2 a(2, 1);
            const int2 b(3, 1);
            const auto moved = Put(a, first);
            const auto standing = Put(b, second);
            ASSERT_TRUE(moved && standing);
            auto others = BoardContents();
            std::erase(others, std::static_pointer_cast<SlotContent>(moved));
            std::erase(others, std::static_pointer_cast<SlotContent>(standing));

            mode->SwapByPlayer(field->slots->FindSlot(a), field->slots->FindSlot(b));
            for (int frame = 0; frame < 60 && mode->IsWaitingForPlayerTurn(); ++frame) Frame();
            ASSERT_TRUE(TurnOver()) << "the turn of the mix never ends";

            ASSERT_EQ(mixes.size(), 1u);
            EXPECT_EQ(mixes.front()->ID(), recipe->mix);
            EXPECT_FALSE(mixes.front()->IsAlive());
            EXPECT_FALSE(moved->IsAlive());
            EXPECT_FALSE(standing->IsAlive());
            const auto struck =
                std::count_if(others.begin(), others.end(), [](const auto& content) { return !content->IsAlive(); });
            EXPECT_GT(struck, 0) << "the mix destroyed nothing else";
        }
    }
}

} // namespace
