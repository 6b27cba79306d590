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
#include <cctype>
#include <vector>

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

    /// A fresh run on a square board of shipped chips, with a shipped generator over every column
    /// unless asked otherwise, in the shipped swap mode and the general or the fast simulation; no
    /// goals, so the level goes on whatever the mix strikes.
    void Open(bool fast = false, int size = 7, bool generators = true) {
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
                if (generators && y == size - 1) record->AddContent(generator);
                record->AddContent(chip);
                design->slots.push_back(record);
            }
        field = KMatchThree::Field::Create(design, space);
        if (fast) field->SetSimulation(std::make_shared<FastForwardSimulation>());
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
            if (dynamic_cast<const IColored*>(piece.get())) piece->SetColorInfo(old->colorInfo());
            old->BreakParent();
            old->Kill();
        }
        field->AddContent(piece);
        slot->AddContent(piece);
        return piece;
    }

    /// A shipped box in place of the slot's chip.
    bool PutBox(int2 at) {
        const auto slot = field->slots->FindSlot(at);
        auto box = Korvane::Serialization::ISerializableExtensions::Clone(LevelContent::GetItem<SlotContent>("Box"));
        if (!slot || !box) return false;
        if (const auto old = slot->currentContent) {
            old->BreakParent();
            old->Kill();
        }
        field->AddContent(box);
        slot->AddContent(box);
        return true;
    }

    /// Lays the rows (the top row first) over the board: "RGBY" simple chips of those colours, "C" a
    /// colour bomb, "H" and "V" line bombs, "A" a radius bomb and "J" a jumping bomb, red, or blue in
    /// lower case, and "X" a box.
    void Lay(const std::vector<std::string>& rows) {
        static constexpr std::string_view colours = "RGBY";
        const int height = static_cast<int>(rows.size());
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < static_cast<int>(rows[row].size()); ++x) {
                const char letter = rows[row][x];
                const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
                const std::string id = upper == 'C'   ? "ColorBomb"
                                       : upper == 'H' ? "HorizontalLineBomb"
                                       : upper == 'V' ? "VerticalLineBomb"
                                       : upper == 'A' ? "RadiusBomb"
                                       : upper == 'J' ? "JumpingBomb"
                                                      : "SimpleChip";
                if (letter == 'X') {
                    ASSERT_TRUE(PutBox(int2(x, height - 1 - row)));
                    continue;
                }
                const auto piece = Put(int2(x, height - 1 - row), id);
                ASSERT_TRUE(piece) << letter;
                const auto colour = colours.find(letter);
                const int blue = static_cast<int>(colours.find('B'));
                piece->SetColorInfo(ItemColorInfo::ByID(colour != std::string_view::npos ? static_cast<int>(colour)
                                                        : letter != upper                ? blue
                                                                                         : 0));
            }
    }

    /// What a turn leaves: the score, whether the player may move, then every slot column by column,
    /// its piece's ID and colour.
    std::string State() const {
        std::string state = "score " + std::to_string(space->context()->Get<Score>()->value) +
                            (mode->IsWaitingForPlayerTurn() ? " waits" : " goes on");
        int column = -1;
        for (const auto& [at, slot] : field->slots->all) {
            if (at.X() != column) state += "\n";
            column = at.X();
            const auto content = slot->currentContent;
            state += content ? " " + content->ID() + ":" + std::to_string(content->colorInfo().ID) : " -";
        }
        return state;
    }

    /// What the swap of a and b leaves in one simulation, on a 7x7 board with generators laid by the rows.
    std::string SwappedAt(bool fast, const std::vector<std::string>& rows, int2 a, int2 b) {
        Open(fast, 7);
        Lay(rows);
        mode->SwapByPlayer(field->slots->FindSlot(a), field->slots->FindSlot(b));
        for (int frame = 0; frame < 60 && mode->IsWaitingForPlayerTurn(); ++frame) Frame();
        EXPECT_TRUE(TurnOver()) << "the turn of the mix never ends";
        return State();
    }

    std::vector<std::shared_ptr<SlotContent>> BoardContents() const {
        std::vector<std::shared_ptr<SlotContent>> contents;
        for (const auto& [at, slot] : field->slots->all)
            if (slot->currentContent) contents.push_back(slot->currentContent);
        return contents;
    }

    std::shared_ptr<MatchThreeGameplay> mode;
    std::vector<std::shared_ptr<ChipMix>> mixes;
};

TEST_F(ShippedMixTest, EveryShippedRecipeStartsItsMixInASwapAndTheMixStrikesTheBoard) {
    const auto shipped = LevelContent::GetItem<MatchThreeGameplay>("MatchThreeGameplay");
    ASSERT_TRUE(shipped);
    ASSERT_FALSE(shipped->mixes.empty());
    for (const auto& recipe : shipped->mixes) {
        for (const bool reversed : {false, true}) {
            const std::string& first = reversed ? recipe->secondChip() : recipe->firstChip();
            const std::string& second = reversed ? recipe->firstChip() : recipe->secondChip();
            SCOPED_TRACE(first + " swapped onto " + second);
            Open(false, 7);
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

namespace {

// The fast simulation leaves out what is only shown, not rules: every shipped recipe, swapped on one
// board, leaves the same board, score and turn in both simulations. Flights, clips and waits of the
// general one once decided the order in which a mix's hits landed.
TEST_F(ShippedMixTest, EveryShippedRecipeLeavesOneBoardInBothSimulations) {
    const auto shipped = LevelContent::GetItem<MatchThreeGameplay>("MatchThreeGameplay");
    ASSERT_TRUE(shipped);
    for (const auto& recipe : shipped->mixes) {
        SCOPED_TRACE(recipe->firstChip() + " swapped onto " + recipe->secondChip());
        std::string states[2];
        for (const bool fast : {false, true}) {
            Open(fast, 7);
            const int2 a(3, 3);
            const int2 b(3, 2);
            ASSERT_TRUE(Put(a, recipe->firstChip()) && Put(b, recipe->secondChip()));
            mode->SwapByPlayer(field->slots->FindSlot(a), field->slots->FindSlot(b));
            for (int frame = 0; frame < 60 && mode->IsWaitingForPlayerTurn(); ++frame) Frame();
            ASSERT_TRUE(TurnOver()) << "the turn of the mix never ends";
            ASSERT_EQ(mixes.size(), 1u);
            states[fast ? 1 : 0] = State();
        }
        EXPECT_EQ(states[1], states[0]);
    }
}

// A colour bomb swapped with a red line bomb turns every red chip into a line bomb; in the general
// simulation those once went off as their flights arrived and struck reds still waiting to be turned.
TEST_F(ShippedMixTest, AColourBombWithALineBombTurnsEveryTargetBeforeAnyGoesOff) {
    std::string states[2];
    for (const bool fast : {false, true}) {
        Open(fast, 5, false);
        Lay({"GBYGB", "BYGBY", "RGCHR", "GRBYR", "YBRGY"});
        mode->SwapByPlayer(field->slots->FindSlot(int2(2, 2)), field->slots->FindSlot(int2(3, 2)));
        for (int frame = 0; frame < 60 && mode->IsWaitingForPlayerTurn(); ++frame) Frame();
        // Without generators the board may be left without a move: the state is taken either way.
        TurnOver();
        states[fast ? 1 : 0] = State();
    }
    EXPECT_EQ(states[1], states[0]);
}

// A match that takes a line bomb also breaks the box beside it, in the bomb's row. The fast simulation
// lays the sweep out while the box is still on its way out, the general one a destroying delay later:
// a box on its way out stops no sweep, so both sweep past it.
TEST_F(ShippedMixTest, ALineBombsSweepPassesABoxTheSameTurnBreaksInBothSimulations) {
    const std::vector<std::string> rows = {"GBYGBYG", "YGBYGBY", "BYGRYGB", "GRHBXYG", "YBGYGBY", "GYBGYGB", "BGYBGYG"};
    const std::string general = SwappedAt(false, rows, int2(3, 4), int2(3, 3));
    EXPECT_EQ(SwappedAt(true, rows, int2(3, 4), int2(3, 3)), general);
}

// A colour bomb swapped with a red jumping bomb turns every red chip into a jumping bomb, and they go
// off together; most aim at the blue power-ups, whose sweeps cross the others' targets. Flights arrive
// in an order only the general simulation has, and without flights each bomb once struck as soon as it
// chose: every bomb now chooses first and they strike in the order they chose, in both simulations.
TEST_F(ShippedMixTest, JumpingBombsAColourBombMakesStrikeInTheOrderTheyChoseInBothSimulations) {
    const std::vector<std::string> rows = {"GBYGBYG", "YRBhGRY", "BYGRYGB", "GRCJBvG", "YBGYRGY", "GaYRGhB", "BGYBGYG"};
    const std::string general = SwappedAt(false, rows, int2(2, 3), int2(3, 3));
    EXPECT_EQ(SwappedAt(true, rows, int2(2, 3), int2(3, 3)), general);
}

} // namespace
