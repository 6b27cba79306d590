/*
 * Runs the level tools from text source to finished file and compares what comes out with texts
 * spelled out here. LevelSourceReader turns a source text into a LevelSource, LevelFileWriter
 * turns that into the level file or a catalogue entry, and LevelMaker wraps both behind
 * command-line arguments and an exit code. The reader and writer tests work on strings in memory;
 * the LevelMaker tests go through real files in a folder of their own. The last test reads the
 * sources and level files of the source tree itself, so it depends on the state of the content and
 * not just on the code.
 */
#include "tools/levels/LevelMaker.h"
#include "tools/levels/LevelFileWriter.h"
#include "tools/levels/LevelSource.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace KMatchThree::Tools;
namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk, so the result can be compared byte for byte. A
// file that can't be opened gives an empty string and no exception, so the comparison at the
// caller is what fails.
std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A source that touches many branches in few lines. The name holds bare quotes, which must come
// out escaped in the file. There is no "order" line, so the expected file takes the order from the
// ID, 7. On the board "-" means no slot at all, while "_" is a slot with empty content; neither
// needs a legend line.
const std::string small = "id: 7\n"
                          "name: Two \"Rows\"\n"
                          "world: Meadow\n"
                          "stars: 10 20 30\n"
                          "colors: 5\n"
                          "seed: -3\n"
                          "moves: 12\n"
                          "complete: NoMoves\n"
                          "goal: CombinationsGoal colcount=4\n"
                          "legend:\n"
                          "G = ChipGenerator + SimpleChip color=random\n"
                          "1 = SimpleChip color=1\n"
                          "board:\n"
                          "G-G\n"
                          "1_1\n";

// The whole file, byte for byte: the reader of the game and the shipped files depend on this form.
const std::string smallFile =
    " {\n"
    "\t\"type\":\"KMatchThree.Core.LevelScriptOrdered\",\n"
    "\t\"world\":\"Meadow\",\n\t\"path\":\"\",\n\t\"order\":\"7\",\n\t\"id\":\"7\",\n"
    "\t\"name\":\"Two \\\"Rows\\\"\",\n"
    "\t\"stars\":{\n\t\t\"type\":\"KMatchThree.Core.LevelStars\",\n\t\t\"1\":\"10\",\n\t\t\"2\":\"20\",\n"
    "\t\t\"3\":\"30\"\n\t},\n"
    "\t\"colorSettings\":{\n\t\t\"type\":\"KMatchThree.Core.FixedSizeColorSettings\",\n\t\t\"count\":\"5\"\n\t},\n"
    "\t\"localizationKey\":\"\",\n\t\"difficulty\":\"0\",\n\t\"chipBody\":\"\",\n"
    "\t\"extensions\":{\n\t\t{\n\t\t\t\"type\":\"KMatchThree.Core.ContentInfo\",\n\t\t\t\"ID\":\"LevelMovements\",\n"
    "\t\t\t\"count\":\"12\"\n\t\t}\n\t},\n"
    "\t\"nodes\":{\n"
    "\t\t{\n\t\t\t\"type\":\"KMatchThree.Core.LevelStartNode\",\n\t\t\t\"ID\":\"1\"\n\t\t},\n"
    "\t\t{\n\t\t\t\"type\":\"KMatchThree.Core.BuildLevelNode\",\n\t\t\t\"ID\":\"2\",\n"
    "\t\t\t\"level\":{\n\t\t\t\t\"type\":\"KMatchThree.Core.Level\",\n\t\t\t\t\"size\":\"3x2\",\n"
    "\t\t\t\t\"gamePlay\":\"MatchThreeGameplay\",\n\t\t\t\t\"physic\":\"StraightChipPhysic\",\n"
    "\t\t\t\t\"seed\":\"-3\",\n\t\t\t\t\"nullSlotBlockingType\":\"0\",\n"
    "\t\t\t\t\"layers\":{\n\t\t\t\t\t{\n\t\t\t\t\t\t\"type\":\"KMatchThree.Core.AllSlotsLayer\",\n"
    "\t\t\t\t\t\t\"ID\":\"Main\",\n\t\t\t\t\t\t\"default\":\"1\"\n\t\t\t\t\t}\n\t\t\t\t},\n"
    "\t\t\t\t\"slots\":{\n"
    "\t\t\t\t\t{\n\t\t\t\t\t\t\"type\":\"KMatchThree.Core.SlotInfo\",\n\t\t\t\t\t\t\"coordinate\":\"0x0\",\n"
    "\t\t\t\t\t\t\"content\":{\n\t\t\t\t\t\t\t{\n\t\t\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ContentInfo\",\n"
    "\t\t\t\t\t\t\t\t\"ID\":\"SimpleChip\",\n\t\t\t\t\t\t\t\t\"info\":{\n"
    "\t\t\t\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ItemColorInfo\",\n\t\t\t\t\t\t\t\t\t\"t\":\"1\",\n"
    "\t\t\t\t\t\t\t\t\t\"ID\":\"1\"\n\t\t\t\t\t\t\t\t}\n\t\t\t\t\t\t\t}\n\t\t\t\t\t\t}\n\t\t\t\t\t},\n"
    "\t\t\t\t\t{\n\t\t\t\t\t\t\"type\":\"KMatchThree.Core.SlotInfo\",\n\t\t\t\t\t\t\"coordinate\":\"1x0\",\n"
    "\t\t\t\t\t\t\"content\":{\n\t\t\t\t\t\t\t\n\t\t\t\t\t\t}\n\t\t\t\t\t},\n"
    "\t\t\t\t\t{\n\t\t\t\t\t\t\"type\":\"KMatchThree.Core.SlotInfo\",\n\t\t\t\t\t\t\"coordinate\":\"2x0\",\n"
    "\t\t\t\t\t\t\"content\":{\n\t\t\t\t\t\t\t{\n\t\t\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ContentInfo\",\n"
    "\t\t\t\t\t\t\t\t\"ID\":\"SimpleChip\",\n\t\t\t\t\t\t\t\t\"info\":{\n"
    "\t\t\t\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ItemColorInfo\",\n\t\t\t\t\t\t\t\t\t\"t\":\"1\",\n"
    "\t\t\t\t\t\t\t\t\t\"ID\":\"1\"\n\t\t\t\t\t\t\t\t}\n\t\t\t\t\t\t\t}\n\t\t\t\t\t\t}\n\t\t\t\t\t},\n"
    "\t\t\t\t\t{\n\t\t\t\t\t\t\"type\":\"KMatchThree.Core.SlotInfo\",\n\t\t\t\t\t\t\"coordinate\":\"0x1\",\n"
    "\t\t\t\t\t\t\"content\":{\n\t\t\t\t\t\t\t{\n\t\t\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ContentInfo\",\n"
    "\t\t\t\t\t\t\t\t\"ID\":\"ChipGenerator\"\n\t\t\t\t\t\t\t},\n"
    "\t\t\t\t\t\t\t{\n\t\t\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ContentInfo\",\n"
    "\t\t\t\t\t\t\t\t\"ID\":\"SimpleChip\",\n\t\t\t\t\t\t\t\t\"info\":{\n"
    "\t\t\t\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ItemColorInfo\",\n\t\t\t\t\t\t\t\t\t\"t\":\"0\"\n"
    "\t\t\t\t\t\t\t\t}\n\t\t\t\t\t\t\t}\n\t\t\t\t\t\t}\n\t\t\t\t\t},\n"
    "\t\t\t\t\t{\n\t\t\t\t\t\t\"type\":\"KMatchThree.Core.SlotInfo\",\n\t\t\t\t\t\t\"coordinate\":\"2x1\",\n"
    "\t\t\t\t\t\t\"content\":{\n\t\t\t\t\t\t\t{\n\t\t\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ContentInfo\",\n"
    "\t\t\t\t\t\t\t\t\"ID\":\"ChipGenerator\"\n\t\t\t\t\t\t\t},\n"
    "\t\t\t\t\t\t\t{\n\t\t\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ContentInfo\",\n"
    "\t\t\t\t\t\t\t\t\"ID\":\"SimpleChip\",\n\t\t\t\t\t\t\t\t\"info\":{\n"
    "\t\t\t\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ItemColorInfo\",\n\t\t\t\t\t\t\t\t\t\"t\":\"0\"\n"
    "\t\t\t\t\t\t\t\t}\n\t\t\t\t\t\t\t}\n\t\t\t\t\t\t}\n\t\t\t\t\t}\n"
    "\t\t\t\t},\n"
    "\t\t\t\t\"slotBlockingTypes\":{\n\t\t\t\t\t\n\t\t\t\t},\n"
    "\t\t\t\t\"extensions\":{\n\t\t\t\t\t{\n\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ContentInfo\",\n"
    "\t\t\t\t\t\t\"ID\":\"CombinationsGoal\",\n\t\t\t\t\t\t\"colcount\":\"4\"\n\t\t\t\t\t}\n\t\t\t\t}\n"
    "\t\t\t}\n\t\t},\n"
    "\t\t{\n\t\t\t\"type\":\"KMatchThree.Core.LevelCompleteNode\",\n\t\t\t\"ID\":\"3\",\n\t\t\t\"bonus\":\"\",\n"
    "\t\t\t\"completeType\":\"1\"\n\t\t}\n"
    "\t},\n"
    "\t\"connections\":{\n\t\t\"(1, 0)-(2, 0)\",\n\t\t\"(2, 1)-(3, 0)\"\n\t}\n"
    "}";

// The board is read top row first but written with y counted from the bottom. So "1_1", the last
// row of the text, becomes 0x0, 1x0 and 2x0, and "G-G" becomes 0x1 and 2x1, with no 1x1 because of
// the "-". A random colour is written as "t" 0 without an ID, colour 1 as "t" 1 with ID 1.
TEST(LevelFileWriterTest, WritesTheLevelFileWithItsGraphAndTheBottomRowFirst) {
    // Both halves are compared at once, so a change in the defaults, the key order or the
    // indentation of either one fails here. An intended change of the format has to be made in
    // smallFile too.
    EXPECT_EQ(LevelFileWriter::LevelFile(LevelSourceReader::Read(small)), smallFile);
}

// Variables stay in the order of the source, which is why the checks can go by index. That order
// also reaches the written file, so it is part of what the reader promises.
TEST(LevelSourceReaderTest, ReadsRecordsWithBlocksQuotedTextsAndColours) {
    // The quoted text holds spaces and a "+", and the block holds another block. A reader that
    // simply split at spaces or at "+" would break this record apart.
    const SourceRecord record =
        LevelSourceReader::ReadRecord("Box layers=2 name=\"a + b\" at={Test.Pair x=1 y={Test.Inner z=-4}} color=3", 1);
    EXPECT_EQ(record.ID, "Box");
    // ASSERT and not EXPECT: the lines below index into the vector, and carrying on with too few
    // entries would read past its end.
    ASSERT_EQ(record.variables.size(), 4u);
    EXPECT_EQ(record.variables[0].second.text, "2");
    EXPECT_EQ(record.variables[1].second.text, "a + b");
    // A block is a value with a type, its first word, and entries of its own. The same form
    // repeats inside, so "y" is again a value with type "Test.Inner" and one entry.
    const SourceValue& pair = record.variables[2].second;
    EXPECT_EQ(pair.type, "Test.Pair");
    ASSERT_EQ(pair.entries.size(), 2u);
    EXPECT_EQ(pair.entries[1].second.type, "Test.Inner");
    EXPECT_EQ(pair.entries[1].second.entries[0].second.text, "-4");
    // "color" is a shorthand: the reader replaces it in its place with an "info" block. The second
    // entry of that block carries the palette number, here 3.
    EXPECT_EQ(record.variables[3].first, "info");
    EXPECT_EQ(record.variables[3].second.entries[1].second.text, "3");

    // The same question one level up: a "+" between records splits a legend line, a "+" inside
    // quotes does not. Two records must come out, A and B, not three pieces.
    const LevelSource level = LevelSourceReader::Read("id: a\nlegend:\nx = A name=\"1 + 2\" + B\nboard:\nx\n");
    ASSERT_EQ(level.legend.at('x').size(), 2u);
    EXPECT_EQ(level.legend.at('x')[1].ID, "B");
}

// A list value sets isList and keeps its members in items, while a block uses type and entries.
// Members may be words, blocks or further lists, separated by spaces.
TEST(LevelSourceReaderTest, ReadsListsOfWordsBlocksAndLists) {
    const SourceRecord record = LevelSourceReader::ReadRecord(
        "ChipGeneratorCharge chipsCharge=[{KMatchThree.Core.ContentInfo ID=Coconut} {T ID=SimpleChip color=2}] "
        "keys=[1x2 3x4] nested=[[a] []]",
        1);
    ASSERT_EQ(record.variables.size(), 3u);
    const SourceValue& charge = record.variables[0].second;
    ASSERT_TRUE(charge.isList);
    ASSERT_EQ(charge.items.size(), 2u);
    EXPECT_EQ(charge.items[0].type, "KMatchThree.Core.ContentInfo");
    // Index 1 because "ID" comes first in the block and the expanded colour keeps its place after
    // it.
    EXPECT_EQ(charge.items[1].entries[1].first, "info") << "a colour inside a list's block is expanded too";
    const SourceValue& keys = record.variables[1].second;
    ASSERT_EQ(keys.items.size(), 2u);
    EXPECT_EQ(keys.items[1].text, "3x4");
    const SourceValue& nested = record.variables[2].second;
    ASSERT_EQ(nested.items.size(), 2u);
    EXPECT_EQ(nested.items[0].items[0].text, "a");
    // An empty list must still be marked as a list. With no items to show for it, isList is all
    // that tells "[]" apart from an empty word.
    EXPECT_TRUE(nested.items[1].isList);
    EXPECT_TRUE(nested.items[1].items.empty());
}

// Lists are written as blocks of values without keys; the gravity and walls rows become the design's
// "Gravitation" and "Walls" records, bottom row first, with an entry only where a character means something.
TEST(LevelFileWriterTest, WritesListsAndTheBoardsGravityAndWalls) {
    // The gravity rows have the shape of the board, so each character belongs to the coordinate at
    // the same place. The top right corner has no slot, and its gravity must be "-" or "."; the
    // walls row does put "_" there, and that is accepted.
    const LevelSource level = LevelSourceReader::Read("id: g\n"
                                                      "design: Limit cases=[{Case n=1} x]\n"
                                                      "legend:\n"
                                                      ". = SimpleChip\n"
                                                      "board:\n"
                                                      "..-\n"
                                                      "...\n"
                                                      "gravity:\n"
                                                      ">v-\n"
                                                      "c.^\n"
                                                      "walls:\n"
                                                      ".|_\n"
                                                      "L..\n");
    const std::string file = LevelFileWriter::LevelFile(level);
    // Keys and values are two lists that belong together by position. Gravity "c.^" is the bottom
    // row: "c" is a hexadecimal digit and gives 0x0 the value 12, "." gives nothing, "^" gives 2x0
    // the value 4. The top row ">v-" then adds 1 for 0x1 and 8 for 1x1. For the walls "L" gives 6,
    // "|" 2 and "_" 4. The design's own "Limit" comes before both.
    const std::string extensions =
        "\t\t\t\t\"extensions\":{\n"
        "\t\t\t\t\t{\n\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ContentInfo\",\n\t\t\t\t\t\t\"ID\":\"Limit\",\n"
        "\t\t\t\t\t\t\"cases\":{\n\t\t\t\t\t\t\t{\n\t\t\t\t\t\t\t\t\"type\":\"Case\",\n"
        "\t\t\t\t\t\t\t\t\"n\":\"1\"\n\t\t\t\t\t\t\t},\n\t\t\t\t\t\t\t\"x\"\n\t\t\t\t\t\t}\n"
        "\t\t\t\t\t},\n"
        "\t\t\t\t\t{\n\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ContentInfo\",\n"
        "\t\t\t\t\t\t\"ID\":\"Gravitation\",\n"
        "\t\t\t\t\t\t\"directionKeys\":{\n\t\t\t\t\t\t\t\"0x0\",\n\t\t\t\t\t\t\t\"2x0\",\n"
        "\t\t\t\t\t\t\t\"0x1\",\n\t\t\t\t\t\t\t\"1x1\"\n\t\t\t\t\t\t},\n"
        "\t\t\t\t\t\t\"directionValues\":{\n\t\t\t\t\t\t\t\"12\",\n\t\t\t\t\t\t\t\"4\",\n"
        "\t\t\t\t\t\t\t\"1\",\n\t\t\t\t\t\t\t\"8\"\n\t\t\t\t\t\t}\n"
        "\t\t\t\t\t},\n"
        "\t\t\t\t\t{\n\t\t\t\t\t\t\"type\":\"KMatchThree.Core.ContentInfo\",\n\t\t\t\t\t\t\"ID\":\"Walls\",\n"
        "\t\t\t\t\t\t\"orientationKeys\":{\n\t\t\t\t\t\t\t\"0x0\",\n\t\t\t\t\t\t\t\"1x1\",\n"
        "\t\t\t\t\t\t\t\"2x1\"\n\t\t\t\t\t\t},\n"
        "\t\t\t\t\t\t\"orientationValues\":{\n\t\t\t\t\t\t\t\"6\",\n\t\t\t\t\t\t\t\"2\",\n"
        "\t\t\t\t\t\t\t\"4\"\n\t\t\t\t\t\t}\n"
        "\t\t\t\t\t}\n"
        "\t\t\t\t}\n";
    // Only this part is searched for, so the rest of the file may change without touching this
    // test. The whole file is printed on a failure because a failed search alone doesn't show
    // where the texts part.
    EXPECT_NE(file.find(extensions), std::string::npos) << file;

    // The opposite case: a level without these rows must not get empty records in their place.
    const LevelSource plain = LevelSourceReader::Read("id: p\nlegend:\n. = SimpleChip\nboard:\n.\n");
    const std::string plainFile = LevelFileWriter::LevelFile(plain);
    EXPECT_EQ(plainFile.find("Gravitation"), std::string::npos) << "no gravity rows, no extension";
    EXPECT_EQ(plainFile.find("Walls"), std::string::npos);
}

// The messages are compared as whole texts, since they are what the writer of a level gets to see.
// Rewording one in the reader means changing it here as well.
TEST(LevelSourceReaderTest, NamesTheFaultAndItsLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Faults in a single line name that line, counted from 1 over the whole source. Faults in the
    // shape of the board, gravity or walls name the row instead, counted from the top of its
    // section. Several sources with a faulty line also lack a board, yet the line is what must be
    // reported: the reader has to throw at the line, before it checks the level as a whole.
    const std::vector<Case> cases = {
        {"name: x\nlegend:\n. = A\nboard:\n.\n", "the level has no \"id\""},
        {"id: 1\n", "the level has no board"},
        {"id: 1\nstars: 1 2\nboard:\n_\n", "line 2: \"stars\" needs three whole numbers"},
        {"id: 1\ncolours: 4\n", "line 2: unknown key \"colours\""},
        {"id: 1\nmoves: ten\n", "line 2: \"moves\" needs a whole number"},
        {"id: ../x\n", "line 1: the level ID may hold only letters, digits, \"-\" and \"_\""},
        {"id: 1\ncomplete: Sometimes\n", "line 2: \"complete\" is ReachGoals, NoMoves or Force, not \"Sometimes\""},
        {"id: 1\nlegend:\n. = A\n. = B\n", "line 4: the legend names '.' twice"},
        {"id: 1\nlegend:\n. = A color=red\n",
         "line 3: a colour is a palette number, \"random\" or \"universal\", not \"red\" in \"A color=red\""},
        {"id: 1\nlegend:\n. = A at={T x=1\n", "line 3: a block is not closed with \"}\" in \"A at={T x=1\""},
        {"id: 1\nlegend:\n. = A layers\n", "line 3: \"layers\" needs \"=\" and a value in \"A layers\""},
        {"id: 1\nlegend:\n. = A\nboard:\n..\n.\n", "board row 2 is 1 wide, the first row 2"},
        {"id: 1\nlegend:\n. = A\nboard:\n.x\n", "board row 1 uses 'x', which the legend does not name"},
        {"id: 1\nlegend:\n. = A keys=[1x2\n", "line 3: a list is not closed with \"]\" in \"A keys=[1x2\""},
        {"id: 1\nlegend:\n. = A\nboard:\n..\n..\ngravity:\nvv\n", "the gravity needs 2 rows like the board, not 1"},
        {"id: 1\nlegend:\n. = A\nboard:\n..\ngravity:\nv\n", "gravity row 1 is 1 wide, the board 2"},
        {"id: 1\nlegend:\n. = A\nboard:\n..\ngravity:\nvx\n",
         "gravity row 1 uses 'x', which is none of \"v^<>.-123456789abcdef\""},
        {"id: 1\nlegend:\n. = A\nboard:\n.-\ngravity:\nvv\n",
         "gravity row 1 gives a direction to a coordinate without a slot"},
        {"id: 1\nlegend:\n. = A\nboard:\n..\nwalls:\n|v\n", "walls row 1 uses 'v', which is none of \"|_L.-\""},
        {"id: 1\nlegend:\n. = A\nboard:\n..\nwalls:\n..\nwalls:\n..\n",
         "line 8: the level has a second \"walls:\" section"},
    };
    // The loop goes on after a failed case, so one run shows all the messages that are off. Each
    // failure prints its source text, as the cases have no names.
    for (const Case& fault : cases) {
        try {
            LevelSourceReader::Read(fault.text);
            // Reached only when Read returns normally; without it, a fault that goes unnoticed
            // would pass the test.
            ADD_FAILURE() << "no fault found in: " << fault.text;
        } catch (const LevelSourceError& error) {
            EXPECT_EQ(error.what(), fault.message) << fault.text;
        }
    }
}

// WithPreview takes the catalogue's text and returns the new text, so the calls are chained by
// hand. Entries are sorted by order and recognised by ID.
TEST(LevelFileWriterTest, PutsCatalogueEntriesInOrderAndReplacesTheirOwn) {
    // The smallest level that can be read: "_" needs no legend, so a board of one empty slot is
    // enough.
    const auto level = [](const std::string& id, const std::string& order, const std::string& name) {
        return LevelSourceReader::Read("id: " + id + "\norder: " + order + "\nname: " + name + "\nboard:\n_\n");
    };
    // An empty text stands for a catalogue that doesn't exist yet. The levels arrive with the
    // orders 5, 2 and 9, so b has to move in front of a, and neither the order of arrival nor the
    // alphabet gives the right result.
    std::string catalogue = LevelFileWriter::WithPreview("", level("a", "5", "A"));
    catalogue = LevelFileWriter::WithPreview(catalogue, level("b", "2", "B"));
    catalogue = LevelFileWriter::WithPreview(catalogue, level("c", "9", "C"));
    // The same ID a second time must replace the first entry, not add another beside it.
    catalogue = LevelFileWriter::WithPreview(catalogue, level("a", "5", "A again"));
    const auto at = [&](const std::string& text) { return catalogue.find(text); };
    // rfind with position 0 can match only at the very start, so this asks whether the catalogue
    // begins with the header.
    EXPECT_EQ(catalogue.rfind(" {\n\t\"type\":\"KMatchThree.Core.LevelScriptOrderedPreviews\",\n\t\"scripts\":{", 0),
              0u);
    EXPECT_LT(at("\"id\":\"b\""), at("\"id\":\"a\""));
    EXPECT_LT(at("\"id\":\"a\""), at("\"id\":\"c\""));
    EXPECT_NE(at("\"A again\""), std::string::npos);
    // The closing quote is part of the search text, so "A again" doesn't count as a match for the
    // old name.
    EXPECT_EQ(at("\"name\":\"A\""), std::string::npos);
}

// Gives each test a folder of its own and calls LevelMaker in the same process, with string
// streams in place of the console.
class LevelMakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process ID and the test's name together keep tests that run at the same time out of
        // each other's folder.
        folder = fs::temp_directory_path() / ("level-maker-test-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    int Run(const std::vector<std::string>& arguments) {
        // Both streams are emptied first, so err holds the messages of the latest run only and a
        // search in it can't find text from an earlier one.
        out.str({});
        err.str({});
        return LevelMaker::Run(arguments, out, err);
    }
    fs::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

// The runs build on each other in one folder, so their order matters. The exit codes expected are
// 0 for success, 1 for a faulty source or a file that differs, and 2 for a missing source or an
// unknown option.
TEST_F(LevelMakerTest, WritesFilesThenChecksThemAndKeepsGoodFilesWhenASourceIsFaulty) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Run reads it.
    std::ofstream(folder / "small.level") << small;
    std::ofstream(folder / "broken.level") << "id: 8\nmoves: x\n";
    ASSERT_EQ(Run({"--out", folder.string(), (folder / "small.level").string()}), 0) << err.str();
    EXPECT_EQ(Contents(folder / "level_7.ks"), smallFile);
    EXPECT_NE(Contents(folder / "LevelsPreview.ks").find("\"id\":\"7\""), std::string::npos);
    EXPECT_EQ(Run({"--out", folder.string(), "--check", (folder / "small.level").string()}), 0) << err.str();

    // Opening the file for writing drops its old content, so what is left differs from what the
    // source gives, and the next check has to report it.
    std::ofstream(folder / "level_7.ks") << "changed by hand";
    EXPECT_EQ(Run({"--out", folder.string(), "--check", (folder / "small.level").string()}), 1);
    EXPECT_NE(err.str().find("level_7.ks differs from"), std::string::npos);

    EXPECT_EQ(Run({"--out", folder.string(), (folder / "broken.level").string()}), 1);
    EXPECT_NE(err.str().find("broken.level: line 2: \"moves\" needs a whole number"), std::string::npos);
    // A source that can't be read must not leave a file behind, not even a partial one. Its ID, 8,
    // was read before the fault, so the name of the file was already known.
    EXPECT_FALSE(fs::exists(folder / "level_8.ks"));

    EXPECT_EQ(Run({"--out", folder.string(), (folder / "missing.level").string()}), 2);
    EXPECT_EQ(Run({"--bogus"}), 2);
}

// The shipped level files are made from their sources: a hand edit of one, or a source changed without
// running the maker, shows here.
TEST_F(LevelMakerTest, TheShippedLevelsMatchTheirSources) {
    // "--check" matters here: "--out" names the content folder of the source tree, which a test
    // must compare and not rewrite.
    std::vector<std::string> arguments{"--check", "--out", std::string(KMT_SOURCE_DIR) + "/content/LevelScriptOrdered"};
    std::vector<std::string> sources;
    for (const auto& entry : fs::directory_iterator(fs::path(KMT_SOURCE_DIR) / "tools/levels/sources"))
        if (entry.path().extension() == ".level") sources.push_back(entry.path().string());
    // A directory is listed in no particular order; sorting makes the arguments, and with them the
    // messages, the same on every machine.
    std::sort(sources.begin(), sources.end());
    // Without sources there would be nothing to compare, so a moved or emptied folder has to fail
    // here.
    ASSERT_FALSE(sources.empty());
    arguments.insert(arguments.end(), sources.begin(), sources.end());
    EXPECT_EQ(Run(arguments), 0) << err.str();
}

} // namespace
