#include "tests/game/screens/ScreenFixture.h"

#include "framework/core/contexts/LiveContext.h"
#include "game/board/chips/Chip.h"

namespace ScreensTest {
namespace {

using KMatchThree::Core::LevelScriptBase;

std::string ShownLevel() {
    const auto run = ScreenFixture::Run();
    const auto script = run.space ? run.space->context()->GetArgument<LevelScriptBase>() : nullptr;
    return script && script->ID ? *script->ID : std::string();
}

std::size_t ChipsOnTheBoard() {
    const auto gameplay = ScreenFixture::Run().Gameplay();
    std::size_t chips = 0;
    if (gameplay && gameplay->slots)
        for (const auto& [coordinate, slot] : gameplay->slots->all)
            if (slot && std::dynamic_pointer_cast<KMatchThree::Core::Chip>(slot->currentContent)) ++chips;
    return chips;
}

using LevelScreenTest = ScreenFixture;

// A person wins, plays again, wins, goes on, and goes on or again after every end: each button brings a
// whole board that waits for a move, through the pointer as a person presses them.
TEST_F(LevelScreenTest, NextAndAgainBringAPlayableBoardAnyNumberOfTimes) {
    Open("1", false);
    const std::size_t fullBoard = ChipsOnTheBoard();
    ASSERT_GT(fullBoard, 0u);
    std::string expected = "1";
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(PlayToTheEnd(20000)) << "round " << round << " on level " << expected;
        const bool won = CurrentPage() == "LevelComplete";
        // The first win is played again; later wins go on.
        const bool next = won && round > 0;
        const std::string panel = won ? "LevelCompletePanel" : "LevelFailedPanel";
        Press(panel + "/Card/" + (next ? "Next" : "Restart"));
        if (next) expected = std::to_string(std::stoi(expected) + 1);
        ASSERT_TRUE(FramesUntil([] { return WaitsForMove(); }, 3000))
            << "round " << round << ": the board after " << (next ? "Next" : "Again") << " waits for no move, page "
            << CurrentPage();
        EXPECT_EQ(ShownLevel(), expected);
        EXPECT_GT(ChipsOnTheBoard(), 0u);
        if (expected == "1") {
            EXPECT_EQ(ChipsOnTheBoard(), fullBoard);
        }
        ASSERT_TRUE(screen->Part("FieldPanel") && screen->Part("FieldPanel")->activeInHierarchy());
    }
}

} // namespace
} // namespace ScreensTest
