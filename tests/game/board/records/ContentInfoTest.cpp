/*
 * Checks the records that name a prototype by its ID and carry variables to configure a clone of
 * it. The fixture writes a catalogue with one piece and one limiter, and the tests read records
 * from text against it or make them straight from a prototype. Results are compared through the
 * written text, the list of variables and copies of the record. A read record gets its variables
 * at once, while a made one gets them when they are first asked for, so the moment of asking
 * decides what is written. Reading leans on the catalogue for the prototype and on the type
 * registry for the variables' classes, so both have to be filled first.
 */
#include "game/board/records/ContentInfo.h"

#include "tests/game/board/BoardFixture.h"

#include "framework/serialization/text/FieldCopy.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/records/CaseVariables.h"
#include "game/board/records/ContentVariables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace KMatchThree::Core;
using BoardTest::TestLimiter;
using BoardTest::TestPiece;
using BoardTest::Text;
using Korvane::Serialization::Reader;
using Korvane::Serialization::Serializator;

class ContentInfoTest : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        auto piece = std::make_shared<TestPiece>();
        piece->ID("Piece");
        auto limiter = std::make_shared<TestLimiter>();
        limiter->ID("Limit");
        // The catalogue is written before any record is read, because an ID it does not hold gives
        // a record without prototype and variables.
        WriteCatalogue({piece, limiter});
    }
    // Builds the whole record around the given keys. The type key and a comma go in front, so the
    // argument has to hold at least one key and no outer braces.
    static std::shared_ptr<ContentInfo> Record(const std::string& inner) {
        return Serializator::FromTextData<ContentInfo>("{\"type\":\"KMatchThree.Core.ContentInfo\"," + inner + "}");
    }
};

TEST_F(ContentInfoTest, ARecordOfOnlyAnIDTakesThePrototypesVariablesWithTheirDefaults) {
    const auto record = Record(R"("ID":"Piece")");
    ASSERT_TRUE(record && record->Reference);
    EXPECT_EQ(record->ID(), "Piece");
    EXPECT_EQ(record->BaseType, std::type_index(typeid(TestPiece)));
    ASSERT_EQ(record->Variables().size(), 2u);
    EXPECT_EQ(record->GetVariable<ColoredVariable>()->info, ItemColorInfo::Unknown);
    // The 1000 is the default of the variable and not taken from the prototype, whose own layers
    // are 0.
    EXPECT_EQ(record->GetVariable<LayeredVariable>()->layers, 1000);
    EXPECT_EQ(record->GetVariable<CountVariable>(), nullptr) << "a class the prototype does not declare";
    // The whole string is compared, so a change in key order, spaces or tabs fails as well.
    EXPECT_EQ(Text(*record),
              " \"ID\":\"Piece\", \"info\":{\n\t\"type\":\"KMatchThree.Core.ItemColorInfo\",\n\t\"t\":\"0\"\n}, "
              "\"layers\":\"1000\"");
}

TEST_F(ContentInfoTest, AppliedVariablesConfigureTheCloneInRecordOrder) {
    const auto record =
        Record(R"("ID":"Piece","info":{"type":"KMatchThree.Core.ItemColorInfo","t":"1","ID":"3"},"layers":"2")");
    // The design goes to a clone because the record only points at its prototype, and copies of
    // the record point at the same one. Applied to the prototype itself, the 2 layers would show
    // up wherever it is used next.
    const auto clone =
        Korvane::Serialization::ISerializableExtensions::Clone(std::static_pointer_cast<TestPiece>(record->Reference));
    clone->ApplyDesign(*record);
    EXPECT_EQ(clone->colorInfo, ItemColorInfo::ByID(3));
    EXPECT_EQ(clone->layers, 2);
    EXPECT_EQ(clone->applied, (std::vector<std::type_index>{typeid(ColoredVariable), typeid(LayeredVariable)}));
    const auto prototype = std::static_pointer_cast<TestPiece>(record->Reference);
    EXPECT_EQ(prototype->layers, 0) << "the prototype is never changed";
}

TEST_F(ContentInfoTest, AnUnknownIDReadsWithoutPrototypeOrVariables) {
    // The text does hold layers, but without a prototype there is no variable to take the 4, so it
    // is dropped and does not come back when the record is written.
    const auto record = Record(R"("ID":"Nothing","layers":"4")");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Reference, nullptr);
    EXPECT_FALSE(record->BaseType);
    EXPECT_FALSE(record->ID());
    EXPECT_TRUE(record->Variables().empty());
    EXPECT_EQ(Text(*record), " \"ID\":\"\"");
}

TEST_F(ContentInfoTest, ARecordMadeFromAPrototypeWritesOnlyItsIDUntilItsVariablesAreAsked) {
    ContentInfo record(LevelContent::GetItem<TestLimiter>("Limit"));
    EXPECT_EQ(Text(record), " \"ID\":\"Limit\"");
    // The call is made for its effect alone: asking builds the variables, and from then on they
    // are part of the text.
    record.Variables();
    // The limiter's id has no value yet, so its key stands with nothing after the colon.
    EXPECT_EQ(Text(record), " \"ID\":\"Limit\", \"id\":, \"count\":\"1\"")
        << "the limiter's variables in declaration order; a class that is no variable is left out";
    // The variables were asked for before the copy, so a clone that lost them would write only its
    // ID and fail the comparison.
    const auto clone = Korvane::Serialization::ISerializableExtensions::Clone(std::make_shared<ContentInfo>(record));
    EXPECT_EQ(Text(*clone), Text(record));
}

TEST_F(ContentInfoTest, ScalarVariablesWriteTheirKeysAndReadTheirDefaults) {
    struct Case {
        std::shared_ptr<ContentInfoVariable> variable;
        std::string written;
    };
    auto all = std::make_shared<CollectionSizeVariable>();
    all->colall = true;
    auto coordinate = std::make_shared<CoordinateVariable>();
    coordinate->value = {2, 3};
    auto scrolled = std::make_shared<ScrolledVariable>();
    scrolled->info = ItemScrollInfo(Korvane::Utilities::Side::Left, 4);
    // A collection size writes its count only while colall is off, so the second row has one key
    // where the first has two. The coordinate (2, 3) is joined with an x to 2x3, and the scroll
    // info for the left side and 4 comes out as sd 2 and sc 4.
    const Case cases[] = {
        {std::make_shared<CollectionSizeVariable>(), " \"colall\":\"0\", \"colcount\":\"10\""},
        {all, " \"colall\":\"1\""},
        {std::make_shared<CountVariable>(), " \"count\":\"1\""},
        {std::make_shared<ContentIDVariable>(), " \"id\":"},
        {coordinate, " \"value\":\"2x3\""},
        {std::make_shared<GeneratorIndexVariable>(), " \"index\":\"0\", \"random\":\"0\""},
        {scrolled, " \"info\":{\n\t\"type\":\"KMatchThree.Core.ItemScrollInfo\",\n\t\"sd\":\"2\",\n\t\"sc\":\"4\"\n}"},
    };
    for (const Case& test : cases) EXPECT_EQ(Text(*test.variable), test.written);

    CollectionSizeVariable read;
    // The text offers a count of 3, so a 10 afterwards is the default that was there from
    // construction.
    read.Deserialize(Reader(R"({"colall":"1","colcount":"3"})"));
    EXPECT_TRUE(read.colall);
    EXPECT_EQ(read.colcount, 10) << "the count is not read when all are collected";
    ScrolledVariable noInfo;
    noInfo.Deserialize(Reader("{}"));
    EXPECT_EQ(noInfo.info, ItemScrollInfo());
}

TEST_F(ContentInfoTest, ACoordinateFollowsMovedSlotsAndForgetsRemovedOnes) {
    CoordinateVariable variable;
    variable.value = {1, 1};
    // A move names the old and the new place of one slot. The value (1, 1) ignores the move of (0,
    // 0) and follows the next one, which starts at (1, 1), to (4, 2).
    variable.MoveSlot({0, 0}, {5, 5});
    EXPECT_EQ(variable.value, Korvane::Utilities::int2(1, 1));
    variable.MoveSlot({1, 1}, {4, 2});
    EXPECT_EQ(variable.value, Korvane::Utilities::int2(4, 2));
    variable.RemoveSlot({4, 2});
    EXPECT_TRUE(variable.value.IsNull());
}

TEST_F(ContentInfoTest, CaseListsRoundTripAndAMissingKeyEmptiesTheList) {
    ECGCasesVariable cases;
    auto first = std::make_shared<ExtendedChipGeneratorCase>();
    first->info = std::make_shared<ContentInfo>(LevelContent::GetItem<TestPiece>("Piece"));
    first->weight = 2.5f;
    // The second case stays untouched, so the list also covers a case without a record and with
    // the default weight of 1.
    cases.cases = {first, std::make_shared<ExtendedChipGeneratorCase>()};
    const std::string text = Text(cases);
    ECGCasesVariable read;
    // The text of a variable comes without outer braces, so they are added before it is read.
    read.Deserialize(Reader("{" + text + "}"));
    ASSERT_EQ(read.cases.size(), 2u);
    ASSERT_TRUE(read.cases[0]->info);
    EXPECT_EQ(read.cases[0]->info->ID(), "Piece");
    EXPECT_EQ(read.cases[0]->weight, 2.5f);
    EXPECT_TRUE(read.cases[0]->enabled);
    EXPECT_EQ(read.cases[1]->info, nullptr);
    EXPECT_EQ(read.cases[1]->weight, 1);
    EXPECT_TRUE(read.cases[0]->info->HasVariables()) << "a read record has every variable of its prototype";
    ECGCasesVariable again;
    // The first text is no measure for this comparison. It came from a made record that was never
    // asked for its variables and so wrote only its ID, while the read record writes them all.
    // From the second trip on, the text has to stay the same.
    again.Deserialize(Reader("{" + Text(read) + "}"));
    EXPECT_EQ(Text(again), Text(read));
    // The list still holds two cases at this point, so the empty result shows that reading
    // replaces the list and does not add to it.
    read.Deserialize(Reader("{}"));
    EXPECT_TRUE(read.cases.empty());

    CCLCasesVariable limits;
    auto limit = std::make_shared<ChipCountLimiterCase>();
    limit->chipID = "Piece";
    limit->max = 4;
    limits.cases = {limit};
    // Fields left alone are written too: count, active and min come out as 0 beside the chipID and
    // max set above.
    EXPECT_EQ(Text(limits),
              " \"CCLCase\":{\n\t{\n\t\t\"type\":\"KMatchThree.Core.ChipCountLimiter+CCLCase\",\n\t\t\"chipID\":"
              "\"Piece\",\n\t\t\"count\":\"0\",\n\t\t\"active\":\"0\",\n\t\t\"max\":\"4\",\n\t\t\"min\":\"0\"\n\t}\n}");
}

TEST_F(ContentInfoTest, ACopyOfARecordGivesWhatItsTextGivesAndOwnsItsVariables) {
    // Read and made records are both needed, since the first kind already holds its variables and
    // the second does not.
    std::vector<std::pair<std::string, std::shared_ptr<ContentInfo>>> records = {
        {"read, defaults", Record(R"("ID":"Piece")")},
        {"read, set", Record(R"("ID":"Piece","info":{"type":"KMatchThree.Core.ItemColorInfo","t":"1","ID":"3"},)"
                             R"("layers":"2")")},
        // The limiter declares a class that is no variable beside two that are.
        {"read limiter", Record(R"("ID":"Limit","id":"Piece","count":"4")")},
        {"made, never asked", std::make_shared<ContentInfo>(LevelContent::GetItem<LevelContent>("Piece"))},
        {"made limiter, never asked", std::make_shared<ContentInfo>(LevelContent::GetItem<LevelContent>("Limit"))},
    };
    for (const auto& [what, record] : records) {
        ASSERT_TRUE(record && record->Reference) << what;
        const auto copy = std::dynamic_pointer_cast<ContentInfo>(
            Korvane::Serialization::ISerializableExtensions::CloneObject(*record));
        // The trip through text is the yardstick: the direct copy has to write exactly what this
        // one writes.
        const auto throughText = Korvane::Serialization::ISerializableExtensions::CloneThroughText(*record);
        ASSERT_TRUE(copy && throughText) << what;
        EXPECT_EQ(Text(*copy), Text(*throughText)) << what;
        EXPECT_EQ(copy->Reference, record->Reference) << what;
        // The variables are asked for only after the texts were compared, because asking a made
        // record changes what it writes.
        const auto& mine = copy->Variables();
        const auto& theirs = record->Variables();
        // The loop below indexes both lists with one counter, so unequal sizes have to end the
        // test here.
        ASSERT_EQ(mine.size(), theirs.size()) << what;
        for (std::size_t index = 0; index < mine.size(); ++index)
            EXPECT_NE(mine[index], theirs[index]) << what << ": a variable shared with the source";
    }
}

TEST_F(ContentInfoTest, ACopyOfARecordFollowsTheRegistryBetweenCopies) {
    using Korvane::Serialization::FieldCopy;
    const auto record = Record(R"("ID":"Piece","layers":"2")");
    ASSERT_TRUE(record && record->Reference);
    ASSERT_TRUE(FieldCopy::TryCopy(*record)) << "copied field by field while its variables' classes are registered";
    // Without its variables' classes the record's text cannot be read back, and the copy leaves it to the text.
    Korvane::TypeRegistry::Instance().Clear();
    // An answer remembered from the first copy would still succeed here, so this shows that the
    // registry's present state is what counts.
    EXPECT_FALSE(FieldCopy::TryCopy(*record)) << "a copy made as the registry was before";
    // The registry is shared by the whole process, so the types have to come back for later tests
    // as well. The check above does not end the test when it fails, so this line is still reached.
    BoardTest::RegisterBoardTestTypes();
    const auto copy = FieldCopy::TryCopy(*record);
    ASSERT_TRUE(copy) << "copied field by field again once they are back";
    EXPECT_EQ(Text(*copy), Text(*Korvane::Serialization::ISerializableExtensions::CloneThroughText(*record)));
}

} // namespace
