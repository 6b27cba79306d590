#include "tests/game/autoplay/AutoplayFixture.h"

#include "game/board/field/Field.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <fstream>
#include <sstream>

namespace AutoplayTest {
namespace {

std::string PieceRecord(const std::string& id, int colour) {
    return "{\"type\":\"KMatchThree.Core.ContentInfo\",\"ID\":\"" + id +
           "\",\"info\":{\"type\":\"KMatchThree.Core.ItemColorInfo\",\"t\":\"1\",\"ID\":\"" + std::to_string(colour) +
           "\"}}";
}

// The records of one slot of a fixed board: "r", "g", "b" and "y" plain chips of the colours 0 to 3, "A" a
// red radius bomb, "G" a generator over a yellow chip.
std::string SlotRecords(char letter) {
    static const std::string colours = "rgby";
    if (letter == 'A') return PieceRecord("RadiusBomb", 0);
    if (letter == 'G')
        return "{\"type\":\"KMatchThree.Core.ContentInfo\",\"ID\":\"ChipGenerator\"}," + PieceRecord("SimpleChip", 3);
    return PieceRecord("SimpleChip", static_cast<int>(colours.find(letter)));
}

// Level 26 (the chain mode, a goal of blue chips) with its board replaced by the rows, the top row first.
std::shared_ptr<KMatchThree::Core::LevelScriptBase> ChainLevel(const std::vector<std::string>& rows) {
    std::ifstream file(std::string(KMT_SOURCE_DIR) + "/content/LevelScriptOrdered/level_26.ks");
    std::ostringstream read;
    read << file.rdbuf();
    std::string text = read.str();
    const std::string key = "\"slots\":{";
    if (text.find(key) == std::string::npos) return nullptr;
    const auto begin = text.find(key) + key.size();
    auto end = begin;
    for (int depth = 1; depth > 0; ++end) depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
    std::string slots;
    const int height = static_cast<int>(rows.size());
    for (int row = 0; row < height; ++row)
        for (std::size_t x = 0; x < rows[row].size(); ++x) {
            if (!slots.empty()) slots += ",";
            slots += "{\"type\":\"KMatchThree.Core.SlotInfo\",\"coordinate\":\"" + std::to_string(x) + "x" +
                     std::to_string(height - 1 - row) + "\",\"content\":{" + SlotRecords(rows[row][x]) + "}}";
        }
    text.replace(begin, end - 1 - begin, slots);
    return KMatchThree::Core::LevelScriptBase::LoadScript(text, false);
}

// Every slot's piece, column by column, as the run leaves the board.
std::string BoardOfTheRun() {
    std::string board;
    for (const auto& space : Korvane::Spaces::Space::all()) {
        const auto field = OpenLevel{space, nullptr}.Board();
        if (!field || !field->slots) continue;
        for (const auto& [at, slot] : field->slots->all) {
            const auto content = slot ? slot->currentContent : nullptr;
            board += content ? content->ID() + ":" + std::to_string(content->colorInfo().ID) + " " : "- ";
        }
    }
    return board;
}

// The power-up a chain makes belongs to that chain only: the next chain sets it off, whether it is drawn
// through the power-up or ends on a radius bomb whose blast reaches it, and in both simulations alike. The
// chain mode once counted the next match only after its last hit, so its own hits passed over the power-up
// as the chain before's, and so did a blast that the general simulation, hitting the chain's slots 0.05 s
// apart, landed before that last hit; without waits the blast always landed after it.
TEST_F(AutoplayFixture, TheNextChainSetsOffThePowerUpAChainMadeInBothSimulations) {
    struct Case {
        std::string what;
        std::vector<std::string> rows;
        std::string moves;
    };
    // The green row makes a horizontal line bomb at (1, 0); the columns above the rest of the row fall.
    const std::vector<Case> cases = {
        {"the reds end on the radius bomb beside it",
         {"GGGGGGG", "ygygygy", "gygygyg", "ygygrry", "gyArrrg", "yryyyyy", "ygggggy"},
         "1 0 2 0 3 0 4 0 5 0\n4 2 5 2 5 1 4 1 3 1 2 1\n"},
        {"the greens run through it",
         {"GGGGGGG", "ygygygy", "gygygyg", "ygygyry", "gyyryrg", "yrggyyy", "ygggggy"},
         "1 0 2 0 3 0 4 0 5 0\n1 0 2 0 3 0\n"},
    };
    for (const Case& chains : cases) {
        SCOPED_TRACE(chains.what);
        std::string boards[2];
        std::string lines[2];
        for (const bool fast : {false, true}) {
            Fresh();
            AutoplayOptions options;
            options.seed = 4;
            options.fast = fast;
            options.frameLimit = 20000;
            options.replay = MovesFile::Read(chains.moves);
            std::string& board = boards[fast ? 1 : 0];
            options.atEnd = [&board] { board = BoardOfTheRun(); };
            const auto script = ChainLevel(chains.rows);
            ASSERT_TRUE(script) << "level 26 has no board to replace";
            const AutoplayResult result = LevelAutoplay::Play(script, options);
            EXPECT_EQ(result.stopReason, "the replayed moves are used up");
            EXPECT_EQ(result.moves, 2);
            lines[fast ? 1 : 0] = result.FinalLine().substr(0, result.FinalLine().find(" frames="));
            EXPECT_EQ(board.find("HorizontalLineBomb:1"), std::string::npos)
                << (fast ? "fast" : "general") << ": the green line bomb is still there\n"
                << board;
        }
        EXPECT_EQ(lines[1], lines[0]);
        EXPECT_EQ(boards[1], boards[0]);
    }
}

} // namespace
} // namespace AutoplayTest
