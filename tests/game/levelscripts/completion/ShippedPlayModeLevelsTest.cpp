/*
 * Plays the tap level 25 and the chain level 26 from launch to their result page, with simulated
 * touches in place of a player. SetUp writes a catalogue that has the move limit and colour goal,
 * Launch builds a space from the script, and PlayToTheEnd steps frames and makes a move whenever
 * the board waits and its chips lie still. Groups are rated by size and goal colour, and the
 * choice is the first one with the highest rating.
 */
#include "game/board/run/PuzzleRun.h"
#include "game/levelscripts/completion/LevelCompleteNode.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "framework/core/input/TouchStory.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/bonus/CompleteBonus.h"
#include "game/gameplay/chain/MatchChainGameplay.h"
#include "game/gameplay/tap/MatchClickGameplay.h"
#include "game/levelscripts/goals/ColorCollectionGoal.h"
#include "game/levelscripts/limitations/LevelMovements.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using namespace LevelScriptTest;
using Korvane::Utilities::int2;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped tap and chain levels, launched through their graph on the shipped catalogue and
// played to their end by a finger that takes the goal's colour first, then the biggest group.
class ShippedPlayModeLevelsTest : public LevelScriptFixture {
protected:
    void SetUp() override {
        LevelScriptFixture::SetUp();
        std::string catalogue =
            FileText(std::filesystem::path(KMT_BINARY_DIR) / "content" / "Data" / "LevelContent.ks");
        // The move limit and the colour goal of the level files, when the catalogue has none yet.
        std::string extra;
        // The quoted type name is searched for, so a record already in the catalogue is not added
        // twice. Each addition starts with a comma because it follows existing items.
        if (catalogue.find("\"KMatchThree.Core.LevelMovements\"") == std::string::npos)
            extra += ",{\"type\":\"KMatchThree.Core.LevelMovements\",\"ID\":\"LevelMovements\",\"storageElementFlags\":"
                     "\"0\",\"ID\":\"LevelMovements\"}";
        if (catalogue.find("\"KMatchThree.Core.ColorCollectionGoal\"") == std::string::npos)
            extra += ",{\"type\":\"KMatchThree.Core.ColorCollectionGoal\",\"ID\":\"ColorCollectionGoal\","
                     "\"storageElementFlags\":\"0\",\"ID\":\"ColorCollectionGoal\",\"collectingEffect\":\"\"}";
        // The last brace closes the whole object and the one before it closes the item list, so
        // the records go in front of the latter: {"items":{{A}}} becomes {"items":{{A},{B}}}. This
        // relies on the list being the last member of the file.
        const auto end = catalogue.rfind('}', catalogue.rfind('}') - 1);
        catalogue.insert(end, extra);
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the held catalogue is dropped below.
        std::ofstream(root / "content" / "Data" / "LevelContent.ks", std::ios::binary) << catalogue;
        LevelContent::SetStorage(nullptr);
        Pages({"Field", "ShowGoal", "GoalsAreReached", "LevelComplete", "LevelFailed", "LevelContinue"});
    }

    /// Launches the level's graph in a new level space with the script's extensions, as a level start does.
    std::shared_ptr<LevelScriptBase> Launch(int number) {
        const std::string text = FileText(std::filesystem::path(KMT_SOURCE_DIR) / "content" / "LevelScriptOrdered" /
                                          ("level_" + std::to_string(number) + ".ks"));
        auto script = LevelScriptBase::LoadScript(text, false);
        if (!script) return nullptr;
        space = Korvane::Spaces::Space::Create<BoardTest::TestLevelSpace>();
        space->enabled(true);
        space->context()->SetArgument<KMatchThree::LevelScriptEvents>(
            std::make_shared<KMatchThree::LevelScriptEvents>());
        score = std::make_shared<Score>();
        space->AddItem(score);
        // Extensions join the space before the script is launched. A null record, or one whose ID
        // the catalogue does not know, is passed over without failing the launch.
        for (const auto& record : script->extensions) {
            const auto prototype = record ? LevelContent::GetItem<LevelContent>(record->ID().value_or("")) : nullptr;
            if (!prototype) continue;
            // The level's design is applied to a copy, so the catalogue's prototype keeps its own
            // values for the next use.
            auto extension = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
            extension->ApplyDesign(*record);
            space->AddItem(extension);
        }
        space->context()->SetArgument<LevelScriptBase>(script);
        script->Launch(space->context());
        return script;
    }

    // The context can still hand out a field that is no longer alive; that counts as no board.
    std::shared_ptr<KMatchThree::Field> PlayingField() const {
        const auto board = space->context()->Get<KMatchThree::Field>();
        return board && board->IsAlive() ? board : nullptr;
    }
    // A chip must be stable, not falling and exactly at its slot's origin. Slots without a chip do
    // not count against rest.
    static bool Resting(const Slots& registry) {
        for (const auto& [coordinate, slot] : registry.all)
            if (const auto chip = slot->GetContent<Chip>())
                if (!chip->IsStable() || chip->falling || chip->localPosition() != Engine::Vector2::zero())
                    return false;
        return true;
    }
    // The 100 puts the goal's colour ahead of size: a wanted pair rates 102 and beats another
    // colour's group of nine, which rates 9. An empty group rates 0.
    static int Rating(const std::vector<std::shared_ptr<Slot>>& group, const ItemColorInfo& goal) {
        const bool wanted = !group.empty() && group.front()->GetCurrentColor() == goal;
        return static_cast<int>(group.size()) + (wanted ? 100 : 0);
    }
    ItemColorInfo GoalColour(const KMatchThree::Field& board) const {
        const auto goal = board.fieldContext->Get<ColorCollectionGoal>();
        return goal ? goal->colorInfo : ItemColorInfo::None;
    }

    /// The longest path of one colour from the slot, at most eight slots long.
    static void LongestPath(std::vector<std::shared_ptr<Slot>>& path, std::vector<std::shared_ptr<Slot>>& best) {
        // Depth-first search that needs at least a start slot in the path and hands the path back
        // as it came. Only a strictly longer path replaces the best, so the first of equal length
        // stays.
        if (path.size() > best.size()) best = path;
        // The cap bounds the search, which otherwise grows with every slot of a large one-colour
        // area. Seven steps from the start allow at most 4 * 3^6 = 2916 full paths.
        if (path.size() >= 8) return;
        const auto last = path.back();
        for (const Side side : Sides::straight) {
            const auto next = (*last)[side];
            if (!next || std::find(path.begin(), path.end(), next) != path.end()) continue;
            const ItemColorInfo colour = next->GetCurrentColor();
            if (!colour.IsMatchableColor() || !colour.IsMatchWith(path.front()->GetCurrentColor())) continue;
            path.push_back(next);
            LongestPath(path, best);
            // Takes the slot off again, so the next side is tried from the same path.
            path.pop_back();
        }
    }

    // The mode that took the latest move, held here so its turns can still be read on the result
    // page, when the board may be gone.
    std::shared_ptr<LevelGameplay> played;
    /// Where a finger touches the slot on the screen.
    Engine::Vector2 WorldOf(const Slot& slot) const { return space->clickables.GetWorldPoint(slot.position()); }

    /// One tap on the best group.
    void TapMove(MatchClickGameplay& mode, const KMatchThree::Field& board) {
        std::vector<std::shared_ptr<Slot>> chosen;
        for (auto& group : mode.FindMoves())
            if (chosen.empty() || Rating(group, GoalColour(board)) > Rating(chosen, GoalColour(board))) chosen = group;
        if (chosen.empty()) return;
        // The touch is first sent without an end time, then with one at the same point, and then
        // ended, which makes it a tap and not a drag.
        auto story = std::make_shared<Korvane::Controls::TouchStory>();
        story->beginTime = 0.0f;
        story->currentWorldPosition = WorldOf(*chosen.front());
        mode.OnTouch(story);
        story->endTime = 0.1f;
        mode.OnTouch(story);
        mode.OnTouchEnd(story);
    }
    /// One drawn path through the best run of one colour, a slot a frame.
    void ChainMove(MatchChainGameplay& mode, const KMatchThree::Field& board) {
        std::vector<std::shared_ptr<Slot>> chosen;
        for (const auto& [coordinate, slot] : mode.slots->all) {
            if (!slot->GetCurrentColor().IsMatchableColor()) continue;
            // Every slot of a matchable colour is tried as a start, because a path found from the
            // middle of a group can be shorter than one from its end.
            std::vector<std::shared_ptr<Slot>> path{slot}, best;
            LongestPath(path, best);
            // A single slot makes no chain, so at least two are needed; with none found, no touch
            // is sent.
            if (best.size() >= 2 &&
                (chosen.empty() || Rating(best, GoalColour(board)) > Rating(chosen, GoalColour(board))))
                chosen = best;
        }
        if (chosen.empty()) return;
        auto story = std::make_shared<Korvane::Controls::TouchStory>();
        story->beginTime = 0.0f;
        story->currentWorldPosition = WorldOf(*chosen.front());
        mode.OnTouchBegin(story);
        for (const auto& slot : chosen) {
            story->currentWorldPosition = WorldOf(*slot);
            mode.OnTouch(story);
            // Lets the game run between two slots, so a path of eight takes eight frames instead
            // of arriving all at once.
            Frame();
        }
        story->endTime = 1.0f;
        mode.OnTouch(story);
        mode.OnTouchEnd(story);
    }

    /// Plays the level until a result page shows; the page's ID, or empty when it did not end.
    std::string PlayToTheEnd(int number, int& movesMade) {
        // movesMade is written only when a result page shows after at least one move attempt;
        // otherwise it keeps the caller's value.
        if (!Launch(number)) return {};
        for (int frame = 0; frame < 40000; ++frame) {
            Frame();
            const std::string page = CurrentPage();
            if (page == "LevelComplete" || page == "LevelFailed") {
                if (played) movesMade = played->Turns();
                return page;
            }
            const auto board = PlayingField();
            const auto mode = board ? std::dynamic_pointer_cast<LevelGameplay>(board->gameplay) : nullptr;
            // The wait for the player is not enough by itself: chips may still be off their slots,
            // so the move is put off to a later frame.
            if (!mode || !mode->IsWaitingForPlayerTurn() || !mode->slots || !Resting(*mode->slots)) continue;
            // The board as it stands once shown: the placement that fits it to the screen is not at work here.
            if (board->root && board->root->localScale().x == 0) board->root->SetLocalScale({1, 1, 1});
            played = mode;
            if (const auto tap = std::dynamic_pointer_cast<MatchClickGameplay>(mode)) TapMove(*tap, *board);
            if (const auto chain = std::dynamic_pointer_cast<MatchChainGameplay>(mode)) ChainMove(*chain, *board);
        }
        return {};
    }
};

TEST_F(ShippedPlayModeLevelsTest, TheTapLevelIsPlayedToItsEnd) {
    PuzzleRun::continueCount = -1;
    int moves = 0;
    const std::string result = PlayToTheEnd(25, moves);
    EXPECT_EQ(result, "LevelComplete");
    EXPECT_GT(moves, 3);
    EXPECT_LE(moves, 18);
    EXPECT_GT(score->value, 0);
    const auto limit = space->context()->Get<LevelMovements>();
    ASSERT_TRUE(limit);
    // Every counted turn must have cost exactly one of the 18 moves: after 12 turns, 6 are left.
    EXPECT_EQ(limit->movesLeft + moves, 18);
}

TEST_F(ShippedPlayModeLevelsTest, TheChainLevelIsPlayedToItsEnd) {
    PuzzleRun::continueCount = -1;
    int moves = 0;
    const std::string result = PlayToTheEnd(26, moves);
    // LevelFailed ends the loop as well, so this also checks that the simple choice of moves is
    // good enough to win.
    EXPECT_EQ(result, "LevelComplete");
    EXPECT_GT(moves, 3);
    EXPECT_LE(moves, 18);
    EXPECT_GT(score->value, 0);
}

} // namespace
