/*
 * Checks how generators turn records into chips on small boards, from the choice of a record to
 * the finished chip in its slot. The controller's Generate runs one step over its generators and
 * reports whether a chip was made; a generator that is actual and empty picks a record, by index,
 * weight, charge or default, and builds and paints the chip from it. Some tests go through the
 * controller, others ask a generator directly to leave the step out. What a generator makes
 * depends on shared state that the tests change between calls: the slot's contents, the colour
 * settings, the catalogue's flags and the random streams.
 */
#include "game/board/generators/ChipGenerator.h"

#include "tests/game/board/GeneratorFixture.h"

#include "engine/platform/Debug.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/FieldCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

namespace {

using namespace GeneratorTest;

class ChipGeneratorTest : public GeneratorFixture {
protected:
    /// An extended generator's record with index cases of those IDs and counts, random cases of
    /// those IDs and weights, and the two switches.
    static std::shared_ptr<ContentInfo> Extended(const std::vector<std::pair<std::string, int>>& index,
                                                 const std::vector<std::pair<std::string, float>>& random,
                                                 bool useIndex, bool useRandom) {
        // The cases go onto the record before a generator is placed from it. The switches are
        // independent of the lists, so a test can list cases and leave them switched off, as
        // Extended({}, {{"Red", 1}}, false, false) does.
        auto record = Record("Extended");
        for (const auto& [id, count] : index) {
            auto entry = std::make_shared<ExtendedChipGeneratorIndexCase>();
            entry->info = Record(id);
            entry->count = count;
            record->GetVariable<IndexECGCasesVariable>()->cases.push_back(entry);
        }
        for (const auto& [id, weight] : random) {
            auto entry = std::make_shared<ExtendedChipGeneratorCase>();
            entry->info = Record(id);
            entry->weight = weight;
            record->GetVariable<ECGCasesVariable>()->cases.push_back(entry);
        }
        record->GetVariable<GeneratorIndexVariable>()->index = useIndex;
        record->GetVariable<GeneratorIndexVariable>()->random = useRandom;
        return record;
    }
};

/// The colours of the board, column by column from the bottom.
std::vector<std::string> Colours(const Slots& slots) {
    // An empty slot writes a word of its own instead of being skipped, so an entry keeps its
    // position and two boards with different gaps cannot compare equal.
    std::vector<std::string> colours;
    for (const auto& [coordinate, slot] : slots.all) {
        const auto chip = slot->GetContent<Chip>();
        colours.push_back(chip ? chip->colorInfo().ToString() : "empty");
    }
    return colours;
}

TEST_F(ChipGeneratorTest, GeneratorsOnTopFillAnEmptyBoardSlotBySlotTheSameWayForOneSeed) {
    // Each run kills the current field and builds field, registry, physic and controller anew from
    // the given seed, so draws or chips from an earlier run cannot leak into the next and the seed
    // is what differs between runs.
    const auto fill = [this](std::int64_t seed) {
        registry->all.clear();
        field->Kill();
        OpenField(seed);
        field->AddContent(gameplay);
        registry = std::make_shared<Slots>();
        field->AddContent(registry);
        // The new registry is published both as a context argument and on the field, before the
        // physic and the controller join, so neither finds the registry of the run before.
        field->fieldContext->SetArgument<Slots>(registry);
        field->slots = registry;
        field->fieldContext->SetArgument<LevelColorSettings>(settings);
        physic = std::make_shared<StraightChipPhysic>();
        field->AddContent(physic);
        controller = std::make_shared<ChipGeneratorController>();
        field->AddContent(controller);
        Board(8, 8);
        // Generators stand in the top row alone, y = 7. The other 56 of the 64 slots can be filled
        // only by chips that fall from there, so a full board also proves the falling.
        for (int x = 0; x < 8; ++x) PlaceDefault(At(x, 7));
        EXPECT_GT(FillUntilRest(), 0);
        std::set<const Chip*> seen;
        for (const auto& [coordinate, slot] : registry->all) {
            const auto chips = slot->GetContents<Chip>();
            EXPECT_EQ(chips.size(), 1u) << coordinate.ToString();
            if (chips.empty()) continue;
            // The insert fails when the same chip was already met in another slot. Together with
            // the count in the context, 64 distinct chips in 64 slots leave no chip over.
            EXPECT_TRUE(seen.insert(chips.front().get()).second) << "no chip holds two slots";
            EXPECT_EQ(chips.front()->slotModule->Slot(), slot);
            EXPECT_EQ(chips.front()->position(), slot->position());
            EXPECT_EQ(chips.front()->emitType, EmitType::Generated);
        }
        EXPECT_EQ(seen.size(), 64u);
        EXPECT_EQ(field->fieldContext->GetAll<Chip>().size(), 64u) << "no chip was left without a slot";
        return Colours(*registry);
    };
    const auto first = fill(41);
    EXPECT_EQ(fill(41), first) << "the same seed, the same colours";
    EXPECT_NE(fill(42), first);
    // More than two distinct colours shows that the seed comparison is not passing on a board of
    // one colour, and no chip may still carry the unresolved KnownRandom.
    std::set<std::string> palette(first.begin(), first.end());
    EXPECT_GT(palette.size(), 2u);
    for (const std::string& colour : palette) EXPECT_NE(colour, "KnownRandom");
}

TEST_F(ChipGeneratorTest, AGeneratorThatANeighbourFeedsStaysIdleUnlessAnObstacleStandsThere) {
    // Two slots side by side; the right one falls to the left into the generator's slot.
    Board(2, 1);
    // Only the side is named here and the target pointer is left empty; CalculateFallingSlot has
    // to follow so that the falling slot is worked out from that side.
    At(1, 0)->SetFalling({{Side::Left, std::weak_ptr<Slot>()}});
    At(1, 0)->CalculateFallingSlot();
    const auto generator = PlaceDefault(At(0, 0));
    EXPECT_FALSE(generator->IsActual());
    EXPECT_FALSE(controller->Generate());
    // The obstacle goes into the neighbour, not into the generator's own slot. It cuts off the
    // feed, and IsActual must turn true although nobody told the generator.
    Put<SlotTest::TestBlock>(At(1, 0))->blockingType = BlockingType::Obstacle;
    EXPECT_TRUE(generator->IsActual());
    EXPECT_TRUE(controller->Generate());
    EXPECT_TRUE(At(0, 0)->hasChip);
    generator->enabled(false);
    EXPECT_FALSE(generator->IsActual()) << "a disabled generator makes nothing";
}

TEST_F(ChipGeneratorTest, AStepThatMadeNothingIsTakenAgainOnceASlotOrAGeneratorChanges) {
    Board(1, 1);
    const auto generator = PlaceDefault(At(0, 0));
    // A step that returned false may not be remembered past a change. The calls walk through full,
    // emptied, disabled and enabled again, and expect true, false, true, false, true.
    EXPECT_TRUE(controller->Generate());
    EXPECT_FALSE(controller->Generate()) << "a full slot makes nothing";
    At(0, 0)->RemoveContent(At(0, 0)->GetContent<Chip>());
    EXPECT_TRUE(controller->Generate()) << "the emptied slot is filled";
    // Disabled before the slot is emptied, so that the slot's change alone, which would otherwise
    // call for a chip, has to meet a generator that is switched off.
    generator->enabled(false);
    At(0, 0)->RemoveContent(At(0, 0)->GetContent<Chip>());
    EXPECT_FALSE(controller->Generate()) << "a disabled generator makes nothing";
    generator->enabled(true);
    EXPECT_TRUE(controller->Generate()) << "switched on again, it fills its slot";
}

TEST_F(ChipGeneratorTest, ATopBlockLeavesTheGeneratorEmptyAnyOtherBlockFillsIt) {
    // Each pass clears the registry and builds a fresh slot, so the block of the pass before
    // cannot decide the result.
    for (const auto type : {BlockingType::Top, BlockingType::Hole, BlockingType::Obstacle}) {
        SCOPED_TRACE(static_cast<int>(type));
        registry->all.clear();
        Board(1, 1);
        const auto generator = PlaceDefault(At(0, 0));
        auto block = std::make_shared<SlotTest::TestBlock>();
        block->blockingType = type;
        field->AddContent(block);
        At(0, 0)->AddContent(block);
        // IsEmpty and the direct Generate have to agree: with a Top block the slot counts as empty
        // and a chip comes out, with Hole or Obstacle it counts as filled and the result is null.
        EXPECT_EQ(generator->IsEmpty(), type == BlockingType::Top);
        EXPECT_EQ(static_cast<bool>(generator->Generate(generator->GetNext())), type == BlockingType::Top);
    }
}

TEST_F(ChipGeneratorTest, TheGeneratorSlotIsEmptyExactlyWhileItsChipStackIs) {
    // Every way a chip leaves or replaces another: the generator must see the slot as the stack holds it.
    Board(2, 1);
    const auto generator = PlaceDefault(At(0, 0));
    const auto first = Put<SlotTest::TestChip>(At(0, 0));
    EXPECT_FALSE(generator->IsEmpty());
    // The chip is added to the other slot without being removed from the first. Taking it out of
    // its old slot is part of the move, and the generator has to see that.
    At(1, 0)->AddContent(first);
    EXPECT_TRUE(generator->IsEmpty()) << "a chip that moves on leaves the slot";
    At(0, 0)->AddContent(first);
    const auto second = Put<SlotTest::TestChip>(At(0, 0));
    EXPECT_FALSE(generator->IsEmpty()) << "a chip that takes another's place fills the slot";
    // The first chip was already displaced by the second when it moves on. Leaving must take out
    // that chip alone; clearing the whole slot would make the generator drop a new chip onto the
    // second one.
    At(1, 0)->AddContent(first);
    EXPECT_FALSE(generator->IsEmpty()) << "the displaced chip moving on leaves the new one";
    At(0, 0)->RemoveContent(second);
    EXPECT_TRUE(generator->IsEmpty());
    At(0, 0)->AddContent(second);
    // Adding a chip to the slot it is already in must not run as a departure that leaves the slot
    // marked empty.
    At(0, 0)->AddContent(second);
    EXPECT_FALSE(generator->IsEmpty()) << "a chip added again to its own slot stays";
}

TEST_F(ChipGeneratorTest, TheGenerationEventNamesTheGeneratorAndTheNewChip) {
    Board(1, 1);
    const auto generator = PlaceDefault(At(0, 0));
    std::vector<std::pair<ChipGenerator*, Chip*>> raised;
    field->events->onGenerate.Add([&](std::shared_ptr<ChipGenerator> from, std::shared_ptr<Chip> chip) {
        raised.emplace_back(from.get(), chip.get());
    });
    EXPECT_TRUE(controller->Generate());
    const auto chip = At(0, 0)->GetContent<Chip>();
    ASSERT_TRUE(chip);
    EXPECT_TRUE(chip->IsNewGen);
    EXPECT_EQ(chip->ID(), "Chip");
    // Exactly one pair is expected, and the chip in it is the very one in the slot. The further
    // step on the full slot must raise nothing.
    EXPECT_EQ(raised, (std::vector<std::pair<ChipGenerator*, Chip*>>{{generator.get(), chip.get()}}));
    EXPECT_FALSE(controller->Generate()) << "a full slot makes nothing";
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(ChipGeneratorTest, EachGeneratorDrawsFromAStreamOfTheSeedAndItsCoordinateAlone) {
    Board(3, 3);
    // One draw is taken from the field's generator before the first placing. If a generator's seed
    // hung on how far that stream had run, it would no longer match the one derived from a fresh
    // generator by key.
    field->random()->Next();
    const auto generator = PlaceDefault(At(2, 1));
    Korvane::Utilities::KRandom fresh(field->seed());
    EXPECT_EQ(ChipGenerator::RandomKey(int2(2, 1)), "Generator_(2, 1)");
    EXPECT_EQ(generator->random()->seed(), fresh.NewRandom("Generator_(2, 1)")->seed());
    EXPECT_NE(PlaceDefault(At(1, 1))->random()->seed(), generator->random()->seed());
}

TEST_F(ChipGeneratorTest, IndexCasesRepeatInTurnOrHandOverToTheWeightedDraw) {
    Board(2, 1);
    // The counts add up to 2 + 1 = 3 positions: draws 0 and 1 give Red, draw 2 gives Chip, and
    // with the random switch off draw 3 starts again at Red.
    const auto repeating = Place<ExtendedChipGenerator>(At(0, 0), Extended({{"Red", 2}, {"Chip", 1}}, {}, true, false));
    EXPECT_EQ(repeating->indexOrderMax, 3);
    EXPECT_EQ(Next(*repeating, 7), (std::vector<std::string>{"Red", "Red", "Chip", "Red", "Red", "Chip", "Red"}));

    // With the random switch on, the same three positions are used once and not repeated. From the
    // fourth draw on the weighted cases decide, and Jelly is the only one, so the result needs no
    // luck.
    const auto handing =
        Place<ExtendedChipGenerator>(At(1, 0), Extended({{"Red", 2}, {"Chip", 1}}, {{"Jelly", 1}}, true, true));
    EXPECT_EQ(Next(*handing, 6), (std::vector<std::string>{"Red", "Red", "Chip", "Jelly", "Jelly", "Jelly"}));
}

TEST_F(ChipGeneratorTest, WithoutCasesOrEnabledCasesTheExtendedGeneratorGivesThePlainChip) {
    Board(3, 1);
    // Red is listed as a random case here, yet with its switch clear it must not be drawn.
    EXPECT_EQ(Next(*Place<ExtendedChipGenerator>(At(0, 0), Extended({}, {{"Red", 1}}, false, false)), 2),
              (std::vector<std::string>{"Chip", "Chip"}))
        << "both switches clear";
    EXPECT_EQ(Next(*Place<ExtendedChipGenerator>(At(1, 0), Extended({}, {}, true, false)), 2),
              (std::vector<std::string>{"Chip", "Chip"}))
        << "no index cases and no random cases";
    const auto disabled = Place<ExtendedChipGenerator>(At(2, 0), Extended({}, {{"Red", 1}}, false, true));
    // Switched off on the placed generator, not in the record, so the list is not empty and it is
    // the draw itself that has to pass over the case.
    disabled->randomCases.front()->enabled = false;
    EXPECT_EQ(Next(*disabled, 1), std::vector<std::string>{"Chip"}) << "the only case disabled";
}

TEST_F(ChipGeneratorTest, TheWeightedDrawFollowsTheGeneratorsOwnStream) {
    Board(1, 1);
    const auto generator =
        Place<ExtendedChipGenerator>(At(0, 0), Extended({}, {{"Red", 1}, {"Chip", 3}, {"Jelly", 0}}, false, true));
    // Seed and last value together put the copy at the same point of the stream without drawing
    // from the generator, so both give the same numbers from here on.
    Korvane::Utilities::KRandom copy(generator->random()->seed(), generator->random()->last());
    std::map<std::string, int> made;
    for (int draw = 0; draw < 200; ++draw) {
        // The weights sum to 1 + 3 + 0 = 4, and each case takes its weight off the drawn number
        // until it falls to zero or below. A draw of 0.6 becomes -0.4 at Red; 2.5 becomes 1.5 at
        // Red and -1.5 at Chip. Jelly weighs nothing and comes last, so it is never reached.
        float rest = copy.Range(0.0f, 4.0f);
        const std::string expected = (rest -= 1) <= 0 ? "Red" : "Chip";
        const std::string id = generator->GetNextChipInfo()->ID().value_or("?");
        ASSERT_EQ(id, expected) << draw;
        ++made[id];
    }
    EXPECT_GT(made["Chip"], made["Red"]);
    EXPECT_EQ(made.count("Jelly"), 0u);
}

TEST_F(ChipGeneratorTest, AChargeHandsOutItsRecordsFirstThenGoesAway) {
    Board(1, 1);
    const auto generator = PlaceDefault(At(0, 0));
    auto record = Record("Charge");
    // Two records are loaded and four are asked for, so the third and fourth must come from the
    // generator's own choice, the plain chip.
    record->GetVariable<ChipGeneratorChargeVariable>()->cases = {Record("Red"), Record("Red")};
    // The charge is built by hand: a clone of the record's prototype, then the design applied to
    // it, which brings in the cases, and only then the field and the slot.
    auto charge = Korvane::Serialization::ISerializableExtensions::Clone(record->Reference);
    charge->ApplyDesign(*record);
    field->AddContent(charge);
    At(0, 0)->AddContent(std::static_pointer_cast<SlotContent>(charge));
    EXPECT_EQ(Next(*generator, 4), (std::vector<std::string>{"Red", "Red", "Chip", "Chip"}));
    EXPECT_FALSE(charge->IsAlive());
    EXPECT_FALSE(At(0, 0)->GetContent<ChipGeneratorCharge>());
}

TEST_F(ChipGeneratorTest, AChargeWhoseDeathFillsTheSlotLeavesTheStepWithoutAChip) {
    // The controller finds the slot empty before the charge is asked; its death then blocks the slot.
    Board(1, 1);
    PlaceDefault(At(0, 0));
    auto record = Record("Charge");
    auto charge = Korvane::Serialization::ISerializableExtensions::Clone(record->Reference);
    charge->ApplyDesign(*record);
    field->AddContent(charge);
    At(0, 0)->AddContent(std::static_pointer_cast<SlotContent>(charge));
    // The handler runs while the controller's step is still under way, between the check that the
    // slot is empty and the making of the chip. The step has to look at the slot again after the
    // charge was asked; otherwise a chip would end up with the block.
    charge->onKill.Add([this] {
        auto block = std::make_shared<SlotTest::TestBlock>();
        block->blockingType = BlockingType::Obstacle;
        field->AddContent(block);
        At(0, 0)->AddContent(block);
    });
    EXPECT_FALSE(controller->Generate());
    EXPECT_FALSE(charge->IsAlive());
    EXPECT_FALSE(At(0, 0)->GetContent<Chip>()) << "a chip made under the block";
}

TEST_F(ChipGeneratorTest, TheDefaultRecordIsTheFlaggedPlainChipElseTheFirstAsTheCatalogueIsNow) {
    // The flags change between the asks: each ask reads the catalogue as it is.
    const auto flagged = [](const std::vector<std::string>& ids) {
        // Every item's flag is written, to zero where the ID is not named, so a flag from an
        // earlier case cannot survive into the next.
        for (const auto& item : LevelContent::storage().items())
            item->storageElementFlags(std::find(ids.begin(), ids.end(), item->ID()) != ids.end()
                                          ? Korvane::GameEntity::defaultElementFlag
                                          : 0);
    };
    // With no flags the first plain chip of the catalogue, Red, is given. When Red and Chip are
    // both flagged, Red wins again; flagged items that are no plain chips, such as Block and
    // Generator, are passed over. The last row repeats the first, so an answer kept from the row
    // before would show.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"Chip"}, "Chip"}, {{}, "Red"},        {{"Red", "Chip"}, "Red"}, {{"Block", "Generator", "Chip"}, "Chip"},
        {{"Block"}, "Red"}, {{"Chip"}, "Chip"},
    };
    for (const auto& [ids, expected] : cases) {
        flagged(ids);
        const auto record = DefaultChipGenerator::DefaultChipRecord();
        ASSERT_TRUE(record && record->Reference) << expected;
        EXPECT_EQ(record->ID(), expected);
        EXPECT_EQ(record->Reference, LevelContent::GetDefault<SimpleChip>()) << expected;
    }
}

TEST_F(ChipGeneratorTest, AGeneratedColourIsThePaletteColourOfItsLevelColour) {
    Board(2, 1);
    const auto generator = PlaceDefault(At(0, 0));
    const auto known = generator->Generate(Colored("Red", 2));
    ASSERT_TRUE(known);
    EXPECT_EQ(known->colorInfo(), ItemColorInfo::ByID(3)) << "level colour 2 is palette colour 3 here";
    // The record is built and altered in a lambda called on the spot. A universal colour has no
    // level colour of its own and is painted as level colour 0, which these settings turn into
    // palette colour 1.
    const auto universal = PlaceDefault(At(1, 0))->Generate([] {
        auto record = Record("Red");
        record->GetVariable<ColoredVariable>()->info = ItemColorInfo::Universal;
        return record;
    }());
    ASSERT_TRUE(universal);
    EXPECT_EQ(universal->colorInfo(), ItemColorInfo::ByID(1)) << "a universal colour is level colour 0";
}

TEST_F(ChipGeneratorTest, ARecordDrawnAgainIsPaintedAfreshOnceItsColourOrTheSettingsChanged) {
    Board(1, 1);
    const auto generator = PlaceDefault(At(0, 0));
    const auto record = Colored("Red", 2);
    // The chip is killed once its colour is read, so the slot is empty for the next call. A
    // refused record shows as None instead of a null access.
    const auto make = [&] {
        const auto chip = generator->Generate(record);
        if (!chip) return ItemColorInfo::None;
        const ItemColorInfo colour = chip->colorInfo();
        chip->Kill();
        return colour;
    };
    EXPECT_EQ(make(), ItemColorInfo::ByID(3));
    EXPECT_EQ(make(), ItemColorInfo::ByID(3)) << "an unchanged record paints the same";
    // The same record object is changed in place, so a painting kept for the record may be used
    // again only while its colour is unchanged. Level colour 4 becomes palette colour 5.
    record->GetVariable<ColoredVariable>()->info = ItemColorInfo::ByID(4);
    EXPECT_EQ(make(), ItemColorInfo::ByID(5)) << "the record's new colour, not the first painting";
    record->GetVariable<ColoredVariable>()->info = ItemColorInfo::Universal;
    EXPECT_EQ(make(), ItemColorInfo::ByID(1)) << "a kind change with the same ID paints again too";

    auto reversed = std::make_shared<PresetColorSettings>();
    reversed->colorIDs = {5, 4, 3, 2, 1};
    reversed->colorPalette = settings->colorPalette;
    reversed->Initialize();
    // A guard for the last check: if both settings turned level colour 0 into the same palette
    // colour, a painting kept from the old settings would pass unnoticed.
    ASSERT_NE(reversed->Convert(0), settings->Convert(0));
    generator->colorSettings = reversed;
    // The record is still universal from the step before, so the expected colour is what the new
    // settings make of level colour 0.
    EXPECT_EQ(make(), ItemColorInfo::ByID(reversed->Convert(0))) << "other settings paint their own way";
}

TEST_F(ChipGeneratorTest, ARecordOfAPieceThatIsNoChipIsRefusedBeforeItIsMadeAndLoggedOnce) {
    Board(1, 1);
    const auto generator = PlaceDefault(At(0, 0));
    // Counted over all contents, not just chips, so a block that was made and then left without a
    // slot would raise the number.
    const std::size_t before = field->fieldContext->GetAll<LevelContent>().size();
    Engine::LogCapture log;
    EXPECT_FALSE(generator->Generate(Record("Block")));
    EXPECT_FALSE(generator->Generate(Record("Block")));
    EXPECT_EQ(field->fieldContext->GetAll<LevelContent>().size(), before) << "no piece without a slot";
    // Two refusals of the same kind leave one error. The count is read before the null and the
    // empty record are tried, so it says nothing about logging for those.
    EXPECT_EQ(log.Of(Engine::LogType::Error).size(), 1u);
    EXPECT_FALSE(generator->Generate(nullptr));
    EXPECT_FALSE(generator->Generate(std::make_shared<ContentInfo>()));
    EXPECT_TRUE(generator->Generate(Record("Red"))) << "the generator goes on with chips";
}

TEST_F(ChipGeneratorTest, AnExtendedGeneratorFacesTheWayItsSlotFallsAndStretchesTheSlotBack) {
    Board(3, 3);
    const auto generator = Place<ExtendedChipGenerator>(At(1, 1), Extended({}, {}, false, false));
    // The orientation is read only after the registry is baked, as the generator takes it from the
    // way its slot falls.
    registry->Bake(false);
    EXPECT_EQ(generator->orientationSide, Side::Bottom);
    EXPECT_EQ(generator->direction(), 0);
    EXPECT_FALSE(generator->body) << "it has no body of its own";
    const Engine::Rect plain = At(1, 1)->GetRect();
    // The slot is stretched on the side away from the fall: falling to the bottom moves the upper
    // edge, and falling to the right, further down, moves the left edge.
    EXPECT_FLOAT_EQ(plain.yMax(), generator->position().y + Slot::Offset);
    At(1, 1)->SetFalling({{Side::Right, std::weak_ptr<Slot>()}});
    At(1, 1)->CalculateFallingSlot();
    EXPECT_EQ(generator->orientationSide, Side::Right);
    EXPECT_EQ(generator->direction(), -270);
    EXPECT_FLOAT_EQ(At(1, 1)->GetRect().xMin(), generator->position().x - Slot::Offset);
    At(1, 1)->SetFalling({});
    At(1, 1)->CalculateFallingSlot();
    EXPECT_EQ(generator->orientationSide, Side::Null);
    // Direction 0 also stands for a fall to the bottom, so the side has to be checked too to tell
    // a slot that falls nowhere.
    EXPECT_EQ(generator->direction(), 0);
}

TEST_F(ChipGeneratorTest, GeneratorsLeaveTheControllerWhenTheyLeaveTheField) {
    Board(2, 1);
    const auto first = PlaceDefault(At(0, 0));
    const auto second = PlaceDefault(At(1, 0));
    ASSERT_EQ(controller->generators.size(), 2u);
    first->Kill();
    // The local still holds the killed generator, so its weak pointer would not expire by itself.
    // The entry must be taken off the list when the generator leaves.
    ASSERT_EQ(controller->generators.size(), 1u);
    EXPECT_EQ(controller->generators.front().lock(), second);
}

// A chip's arrival may take its own generator off the list and bring another onto it: the step goes on
// over the generators it started with, none passed over and none that joined meanwhile.
TEST_F(ChipGeneratorTest, AStepAsksTheGeneratorsItStartedWithWhateverAChipsArrivalChanges) {
    Board(4, 1);
    const auto first = PlaceDefault(At(0, 0));
    PlaceDefault(At(1, 0));
    PlaceDefault(At(2, 0));
    std::shared_ptr<DefaultChipGenerator> joined;
    field->events->onGenerate.Add([&](std::shared_ptr<ChipGenerator> from, std::shared_ptr<Chip>) {
        // Acts once, on the first generator's chip. The list then goes from slots 0, 1, 2 to 1, 2,
        // 3 in mid-step: a walk by index over the live list would go on at position 1, which is
        // now slot 2, pass over slot 1 and reach slot 3 too early.
        if (from != first || joined) return;
        first->Kill();
        joined = PlaceDefault(At(3, 0));
    });
    EXPECT_TRUE(controller->Generate());
    EXPECT_TRUE(At(0, 0)->hasChip);
    EXPECT_TRUE(At(1, 0)->hasChip) << "the generator after the one that left is still asked";
    EXPECT_TRUE(At(2, 0)->hasChip);
    EXPECT_FALSE(At(3, 0)->hasChip) << "a generator that joined during the step waits for the next";
    EXPECT_TRUE(controller->Generate());
    EXPECT_TRUE(At(3, 0)->hasChip);
}

// Every generator slot of a design clones the default generator at a level start: field by field, and the clone is
// the one its text gives, down to the body colour, which the text keeps in steps of 1/255.
TEST_F(ChipGeneratorTest, TheDefaultGeneratorClonesFieldByFieldAsThroughItsText) {
    namespace Extensions = Korvane::Serialization::ISerializableExtensions;
    using Korvane::Serialization::FieldCopy;
    const auto prototype = LevelContent::GetItem<DefaultChipGenerator>("Default");
    ASSERT_TRUE(prototype);
    // Changes are made to a clone, so the prototype that the catalogue hands out keeps its colour.
    const auto generator = std::dynamic_pointer_cast<DefaultChipGenerator>(Extensions::CloneThroughText(*prototype));
    ASSERT_TRUE(generator);
    // Mostly values that lie between the steps: 0.3337 * 255 is about 85.09 and 0.999 * 255 about
    // 254.7. A copy that took the floats over as they are would differ from the clone made through
    // the text.
    generator->color = Engine::Color(0.3337f, 1.0f / 3.0f, 0.0001f, 0.999f);
    for (const auto& source : {prototype, generator}) {
        const auto fieldwise = std::dynamic_pointer_cast<DefaultChipGenerator>(FieldCopy::TryCopy(*source));
        const auto throughText = std::dynamic_pointer_cast<DefaultChipGenerator>(Extensions::CloneThroughText(*source));
        ASSERT_TRUE(fieldwise && throughText);
        EXPECT_EQ(BoardTest::Text(*fieldwise), BoardTest::Text(*throughText));
        EXPECT_EQ(fieldwise->ID(), source->ID());
        // The channels are compared as exact floats besides the text, because the text rounds and
        // would hide a copy that had kept the finer value.
        EXPECT_EQ(fieldwise->color.r, throughText->color.r);
        EXPECT_EQ(fieldwise->color.g, throughText->color.g);
        EXPECT_EQ(fieldwise->color.b, throughText->color.b);
        EXPECT_EQ(fieldwise->color.a, throughText->color.a);
    }
    // A colour its text cannot write is left to the text.
    generator->color.g = std::numeric_limits<float>::quiet_NaN();
    // A null result is how the field copy declines. CloneObject must still give a clone then, and
    // it is compared by its text, since a NaN never equals itself.
    EXPECT_FALSE(FieldCopy::TryCopy(*generator));
    const auto cloned = Extensions::CloneObject(*generator);
    ASSERT_TRUE(cloned);
    EXPECT_EQ(BoardTest::Text(*cloned), BoardTest::Text(*Extensions::CloneThroughText(*generator)));
}

} // namespace
