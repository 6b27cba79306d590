/*
 * Builds shipped levels as real boards and plays or inspects them. Build prepares a space with the
 * script, its extensions and the field and runs the build routine frame by frame; Play goes on
 * from there, making a swap whenever the mode waits for the player. The other tests look at the
 * built board: generators, walls, gravity, teleports, goal colours and slot ratings. One test
 * leaves the boards aside and writes the whole content catalogue back. The space and field of the
 * fixture hold one level at a time, so a test that builds several clears them and the static run
 * state in between.
 */
#include "game/board/run/PuzzleRun.h"
#include "game/levelscripts/goals/ColorCollectionGoal.h"
#include "game/levelscripts/goals/ContentCollectionGoal.h"
#include "game/levelscripts/goals/StarGoal.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"
#include "tests/game/levelscripts/ShippedLevelFixture.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/serialization/stores/TextData.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/generators/ChipGeneratorCharge.h"
#include "game/board/generators/ExtendedChipGenerator.h"
#include "game/board/kinds/ClimbBlocker.h"
#include "game/board/kinds/Ingredient.h"
#include "game/board/kinds/RanbomChip.h"
#include "game/board/ladybird/Ladybird.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/modifiers/LevelSpaceLists.h"
#include "game/board/records/CaseRecords.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/board/teleport/Teleport.h"
#include "game/gameplay/jumping/SlotRating.h"
#include "game/gameplay/moves/MoveFinder.h"
#include "game/gameplay/reactions/SpreadBlockerReaction.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"
#include "game/levelscripts/limitations/LevelMovements.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

// What one shipped level shows on its way: how many of its own piece the board held at the start,
// how many moves were played and whether the goals were reached.
struct Played {
    std::int32_t piecesAtStart = 0;
    std::int32_t piecesAtEnd = 0;
    std::int32_t moves = 0;
    bool complete = false;
    bool failed = false;
};

// The shipped level files and catalogue, played through the swap mode with the move search's first
// best move each turn until the level ends.
class PieceLevelsTest : public LevelScriptTest::ShippedLevelFixture {
protected:
    void SetUp() override {
        ShippedLevelFixture::SetUp();
        // These lists and the run's flags are static, so what an earlier test left would otherwise
        // reach this one.
        LevelSpaceLists::Reset();
        PuzzleRun::maskSpreadReaction = false;
    }
    void TearDown() override {
        // The lists are emptied before the base fixture takes its own state down.
        LevelSpaceLists::Reset();
        ShippedLevelFixture::TearDown();
    }

    /// Counts the board's pieces whose content ID is the given one.
    std::int32_t Count(const std::string& id) const {
        std::int32_t count = 0;
        for (const auto& [at, slot] : field->slots->all)
            for (const auto& piece : slot->GetAllContent())
                if (piece->ID() == id && piece->IsAlive() && !piece->destroying) ++count;
        return count;
    }

    /// Builds the shipped level's board in a fresh space, after the change (when given) to its script;
    /// its swap mode, none when the build failed.
    std::shared_ptr<MatchThreeGameplay> Build(const std::string& level,
                                              const std::function<void(LevelScriptBase&)>& change = {}) {
        const auto script = Shipped(level);
        EXPECT_TRUE(script) << level;
        if (!script) return nullptr;
        // The change has to come before the designs and extensions are read, or the board would be
        // built from the unchanged script.
        if (change) change(*script);
        const auto designs = script->GetDesigns();
        EXPECT_FALSE(designs.empty()) << level;
        if (designs.empty()) return nullptr;

        space = Korvane::Spaces::Space::Create<BoardTest::TestLevelSpace>();
        space->enabled(true);
        // The script and its events go into the context first, so that the extensions and the
        // field added afterwards can find them there.
        space->context()->SetArgument<LevelScriptBase>(script);
        space->context()->SetArgument<KMatchThree::LevelScriptEvents>(
            std::make_shared<KMatchThree::LevelScriptEvents>());
        space->AddItem(std::make_shared<Score>());
        for (const auto& record : script->extensions) {
            if (!record || !record->Reference) continue;
            // The record points to a catalogue prototype. A copy takes the level's settings, so
            // the prototype stays unchanged for later levels.
            const auto extension = Korvane::Serialization::ISerializableExtensions::Clone(record->Reference);
            extension->ApplyDesign(*record);
            space->AddItem(extension);
        }
        // Only the first design is built, and from a copy, so building and playing do not alter
        // the script's own.
        field =
            KMatchThree::Field::Create(Korvane::Serialization::ISerializableExtensions::Clone(designs.front()), space);
        space->AddItem(field);
        // The build is a coroutine that advances with the frames; the limit of 2000 turns a build
        // that hangs into a failed expectation.
        const auto build = Korvane::Coroutines::CoroutineExtensions::Run(field->BuildStage());
        for (int frame = 0; frame < 2000 && !build->IsComplete(); ++frame) Frame();
        EXPECT_TRUE(field->IsBuilt()) << level << ": " << field->buildFailure.value_or("");
        if (!field->IsBuilt()) return nullptr;
        const auto mode = std::dynamic_pointer_cast<MatchThreeGameplay>(field->gameplay);
        EXPECT_TRUE(mode) << level;
        return mode;
    }

    Played Play(const std::string& level, const std::string& piece, int moveLimit = 80,
                const std::function<void(LevelScriptBase&)>& change = {}) {
        Played played;
        const auto mode = Build(level, change);
        // A failed build returns the default result with no moves and neither ending, which the
        // callers' expectations then reject.
        if (!mode) return played;
        played.piecesAtStart = Count(piece);
        // No continue offer: running out of moves fails the level at once.
        PuzzleRun::continueCount = -1;
        field->Start();

        // The frame limit ends a level that stops accepting moves. With the move limit it means
        // that neither complete nor failed may be set on return.
        for (int frame = 0; frame < 200000; ++frame) {
            Frame();
            if (mode->IsLevelComplete() || mode->IsLevelFailed() || played.moves >= moveLimit) break;
            // A swap is offered only on a resting board; while chips fall or a swap is running,
            // the loop just lets frames pass.
            if (!mode->IsWaitingForPlayerTurn() || mode->swapping) continue;
            // The analysis is made anew for each turn, because the last swap has changed the
            // board.
            const MoveFinder finder(MatchAnalysis(field->slots, field->fieldContext, mode->squaresMatch), mode->mixes);
            // The comparison is strict, so the earliest of equal moves wins: potentials 3, 5, 5
            // choose the second. This keeps the choice tied to the search order.
            std::optional<MatchThreeMove> best;
            for (const auto& move : finder.FindMoves())
                if (!best || move.potencial > best->potencial) best = move;
            // Without a move the turn is not spent; the next frame searches again.
            if (!best) continue;
            mode->SwapByPlayer(field->slots->FindSlot(best->A), field->slots->FindSlot(best->B));
            ++played.moves;
        }
        played.piecesAtEnd = Count(piece);
        played.complete = mode->IsLevelComplete();
        played.failed = mode->IsLevelFailed();
        return played;
    }
};

TEST_F(PieceLevelsTest, EveryPieceLevelIsPlayedToItsEnd) {
    struct Row {
        const char* level;
        const char* piece;
    };
    const std::vector<Row> rows = {{"15", "Jelly"},        {"16", "Chain"},          {"17", "Glass"},
                                   {"18", "Coconut"},      {"19", "LayerBlockChip"}, {"20", "Virus"},
                                   {"21", "ClimbBlocker"}, {"22", "Ingredient"},     {"23", "Ladybird"},
                                   {"24", "Jelly"},        {"29", "MysteryChip"}};
    for (const auto& row : rows) {
        // Winning and losing both count as an end; what fails here is a level that is stuck or
        // still open after 80 moves.
        const Played played = Play(row.level, row.piece);
        EXPECT_TRUE(played.complete || played.failed)
            << "level " << row.level << " ended neither way after " << played.moves << " moves";
        EXPECT_GT(played.moves, 0) << row.level;
        // Climbing blockers and coconuts come from their generators during play.
        if (std::string(row.piece) != "ClimbBlocker" && std::string(row.piece) != "Coconut") {
            EXPECT_GT(played.piecesAtStart, 0) << row.level;
        }
        std::cout << "level " << row.level << ": " << played.moves << " moves, " << row.piece << " "
                  << played.piecesAtStart << " -> " << played.piecesAtEnd
                  << (played.complete ? ", complete"
                      : played.failed ? ", failed"
                                      : ", unfinished")
                  << "\n";
        // Lets go of this level's board and static state before the next one is built. The run
        // state matters in particular, since Play switched the continue offer off.
        field.reset();
        Korvane::Spaces::Space::DestroyAll();
        PuzzleRun::Reset();
        LevelSpaceLists::Reset();
    }
}

// The level of gravity, walls and the generators, as its source draws it: the records written from the
// source's lists, gravity rows and walls rows reach the pieces on the board.
TEST_F(PieceLevelsTest, TheGravityLevelBuildsItsGeneratorsMysteryChipsGravityAndWalls) {
    ASSERT_TRUE(Build("29"));
    std::int32_t extended = 0;
    std::int32_t charges = 0;
    std::int32_t mystery = 0;
    for (const auto& [at, slot] : field->slots->all) {
        for (const auto& piece : slot->GetAllContent()) {
            if (const auto generator = std::dynamic_pointer_cast<ExtendedChipGenerator>(piece)) {
                ++extended;
                EXPECT_TRUE(generator->isUseRandom);
                // The size is asserted before the second case is read, as an expectation alone
                // would let the index run past a shorter list.
                ASSERT_EQ(generator->randomCases.size(), 2u);
                // The second of the two random cases is the mystery chip.
                EXPECT_EQ(generator->randomCases[1]->info->ID().value_or(""), "MysteryChip");
            }
            if (const auto charge = std::dynamic_pointer_cast<ChipGeneratorCharge>(piece)) {
                ++charges;
                ASSERT_EQ(charge->chips.size(), 2u);
                EXPECT_EQ(charge->chips[0]->ID().value_or(""), "Coconut");
            }
            if (const auto chip = std::dynamic_pointer_cast<RanbomChip>(piece)) {
                ++mystery;
                // The chip's outcome is already chosen on the fresh board and must be one of the
                // three bombs named below.
                const auto next = chip->nextContent();
                ASSERT_TRUE(next) << "a mystery chip knows what it turns into";
                EXPECT_TRUE(next->ID() == "ColorBomb" || next->ID() == "RadiusBomb" || next->ID() == "VerticalLineBomb")
                    << next->ID();
            }
        }
    }
    // The totals matter as much as the checks in the loop, which would all pass on a board without
    // any of these pieces.
    EXPECT_EQ(extended, 2);
    EXPECT_EQ(charges, 1);
    EXPECT_EQ(mystery, 2);

    using Korvane::Utilities::Side;
    const auto slot = [&](int x, int y) { return field->slots->FindSlot(int2(x, y)); };
    // A wall has to cut the link from both sides; a cut in one direction would still let the other
    // column see its neighbour.
    for (int y = 2; y <= 5; ++y) {
        EXPECT_FALSE((*slot(4, y))[Side::Left]) << "the wall parts column 3 from column 4 in row " << y;
        EXPECT_FALSE((*slot(3, y))[Side::Right]) << y;
    }
    EXPECT_EQ((*slot(4, 1))[Side::Left], slot(3, 1)) << "below the wall the columns meet";
    // Slot (2, 0) hands on to (3, 0) and to no other slot, so the gravity row has replaced the
    // usual way down.
    EXPECT_EQ(slot(2, 0)->GetFallingSlots(), std::vector<std::shared_ptr<Slot>>{slot(3, 0)})
        << "the bottom row carries its chips to the right";
    // An ordinary slot for comparison: (2, 3) drops to (2, 2).
    EXPECT_EQ(slot(2, 3)->GetFallingSlots(), std::vector<std::shared_ptr<Slot>>{slot(2, 2)});
}

} // namespace

namespace {

TEST_F(PieceLevelsTest, TheWholeCatalogueIsKnownHereAndWritesBackByteForByte) {
    // Read in binary mode, because the comparison at the end is byte for byte and line endings
    // must come through unchanged.
    std::ifstream file(std::filesystem::path(KMT_BINARY_DIR) / "content" / "Data" / "LevelContent.ks",
                       std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const std::string shipped = text.str();
    const Korvane::Serialization::Reader reader(shipped);
    ASSERT_TRUE(reader.Problems().empty());
    const auto& items = LevelContent::storage().items();
    // A block whose type is not registered would leave the storage shorter than the text. Checking
    // this first tells a missing type apart from a difference in writing.
    ASSERT_EQ(items.size(), reader.FindEntry("items")->childs.size()) << "every block reads into a prototype";
    std::vector<std::shared_ptr<LevelContent>> clones;
    // Copies are written instead of the prototypes, so a field lost in cloning shows up as a
    // difference in the text too.
    for (const auto& prototype : items)
        clones.push_back(Korvane::Serialization::ISerializableExtensions::Clone(prototype));
    Korvane::Serialization::Writer top;
    {
        // The subwriter lives in a scope of its own, which ends before the finished text is taken
        // from the top writer.
        Korvane::Serialization::Writer block = top.Subwriter();
        block.Write("items", clones);
    }
    EXPECT_EQ(top.ToString(), shipped);
}

} // namespace

namespace {

// Level 24 carries its chips over a gap with teleports; the field places them before its first bake,
// so a teleport that looked its target up too early left the lower board to drain.
TEST_F(PieceLevelsTest, TheTeleportLevelKeepsItsLowerBoardFull) {
    const auto mode = Build("24");
    ASSERT_TRUE(mode);
    std::vector<std::shared_ptr<Teleport>> teleports;
    for (const auto& [at, slot] : field->slots->all)
        for (const auto& piece : slot->GetAllContent())
            if (const auto teleport = std::dynamic_pointer_cast<Teleport>(piece)) teleports.push_back(teleport);
    ASSERT_EQ(teleports.size(), 8u);
    // Each target must be the very slot found at the teleport's coordinates, so a target that was
    // looked up too early and stayed empty fails before any move is made.
    for (const auto& teleport : teleports)
        EXPECT_EQ(teleport->targetSlot.lock(), field->slots->FindSlot(teleport->targetCoord))
            << "the teleport to " << teleport->targetCoord.X() << "," << teleport->targetCoord.Y();

    PuzzleRun::continueCount = -1;
    field->Start();
    int moves = 0;
    for (int frame = 0; frame < 50000 && moves < 6; ++frame) {
        Frame();
        if (mode->IsLevelComplete() || mode->IsLevelFailed()) break;
        if (!mode->IsWaitingForPlayerTurn() || mode->swapping) continue;
        // Looked at only while the board waits for the player, since a target may well be empty
        // while chips are falling.
        for (const auto& teleport : teleports) {
            const auto target = teleport->targetSlot.lock();
            ASSERT_TRUE(target);
            EXPECT_TRUE(target->hasChip) << "after " << moves << " moves the target " << target->coordinate.X() << ","
                                         << target->coordinate.Y() << " is empty";
        }
        const MoveFinder finder(MatchAnalysis(field->slots, field->fieldContext, mode->squaresMatch), mode->mixes);
        // The first move found is enough here: the test needs the board to be disturbed, not the
        // level to be won.
        const auto found = finder.FindMoves().ToVector();
        ASSERT_FALSE(found.empty());
        mode->SwapByPlayer(field->slots->FindSlot(found.front().A), field->slots->FindSlot(found.front().B));
        ++moves;
    }
    // Shows that six moves were really made; a level that ended or stalled early would have
    // skipped the checks on the targets.
    EXPECT_EQ(moves, 6);
}

} // namespace

namespace {

// Level 1 asks for 15 chips of its colour 0; with preset colours that colour is palette colour 4 on
// the board, and a goal still counting colour 0 could never be reached.
TEST_F(PieceLevelsTest, AColourGoalCountsTheBoardsColourUnderPresetColours) {
    const auto preset = [](LevelScriptBase& script) {
        auto colours = std::make_shared<PresetColorSettings>();
        // The position is the level's own colour and the value the palette colour: 0 becomes 4 and
        // 1 becomes 5, while 2 and 3 keep their numbers.
        colours->colorIDs = {4, 5, 2, 3};
        script.colorSettings = colours;
    };
    const auto mode = Build("1", preset);
    ASSERT_TRUE(mode);
    const auto goal = field->fieldContext->Get<ColorCollectionGoal>();
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->colorInfo, ItemColorInfo::ByID(4));
    EXPECT_GT(goal->CountValidContent(), 0) << "the board holds chips of the goal's colour";
    // The first board was only for looking at. It is cleared away with the run state, so that Play
    // starts from a fresh build.
    field.reset();
    Korvane::Spaces::Space::DestroyAll();
    PuzzleRun::Reset();

    // The second half plays the level with the same colours; a goal that counted the wrong colour
    // would stay open to the move limit.
    const Played played = Play("1", "SimpleChip", 80, preset);
    EXPECT_TRUE(played.complete) << "after " << played.moves << " moves";
}

// The jumping bomb aims at what the goals want: on level 19 the two block-chip goals rate the slots
// of their pieces, and a star goal adds the points each piece is worth.
TEST_F(PieceLevelsTest, TheGoalsOfAShippedLevelRateTheSlotsTheJumpingBombAimsAt) {
    ASSERT_TRUE(Build("19"));
    ASSERT_EQ(field->fieldContext->GetAll<ContentCollectionGoal>().size(), 2u);
    // An empty slot is not wanted either, so it must not appear among the top rated.
    const auto wanted = [](const std::shared_ptr<Slot>& slot) {
        return slot->currentContent &&
               (slot->currentContent->ID() == "BlockChip" || slot->currentContent->ID() == "LayerBlockChip");
    };
    const auto rating = SlotRating::CreateOrFind(field->fieldContext);
    // The rating is a stored result, so it has to be refreshed before it is read and again after a
    // goal is added.
    rating->Refresh();
    const auto top = rating->GetTopRated();
    ASSERT_FALSE(top.empty());
    for (const auto& slot : top) EXPECT_TRUE(wanted(slot)) << slot->coordinate.X() << "," << slot->coordinate.Y();

    // The star goal is a copy, so the catalogue's prototype does not itself join the field.
    const auto stars =
        Korvane::Serialization::ISerializableExtensions::Clone(LevelContent::GetItem<StarGoal>("StarGoal"));
    ASSERT_TRUE(stars);
    field->AddContent(stars);
    // Saves the values under their coordinates, because the second refresh writes into the same
    // rating.
    std::map<int2, std::int32_t, CoordinateOrder> before;
    for (const auto& [slot, value] : rating->rating) before[slot->coordinate] = value;
    rating->Refresh();
    for (const auto& [slot, value] : rating->rating) {
        // An empty slot gives a null pointer and so does content that cannot be destroyed; in both
        // cases the star goal must add nothing.
        const auto* piece = dynamic_cast<const IDestroyable*>(slot->currentContent.get());
        // A slot rated 10 before whose piece is worth 5 must now stand at 15. A slot missing from
        // the first rating counts as 0 there, since the map creates its entry on reading.
        EXPECT_EQ(value, before[slot->coordinate] + (piece ? piece->scoreReward : 0))
            << slot->coordinate.X() << "," << slot->coordinate.Y();
    }
}

} // namespace
