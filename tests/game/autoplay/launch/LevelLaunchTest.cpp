#include "game/autoplay/launch/LevelLaunch.h"

#include "tests/game/autoplay/AutoplayFixture.h"

#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"

namespace AutoplayTest {
namespace {

// A level space that builds nothing.
struct BareSpace : Korvane::Spaces::Space {
    Korvane::Enumerator Complete() override { co_return; }
};

std::shared_ptr<KMatchThree::Field> AddBoard(const std::shared_ptr<Korvane::Spaces::Space>& space) {
    auto board = KMatchThree::Field::Create(std::make_shared<KMatchThree::Core::Level>(), space);
    space->AddItem(board);
    return board;
}

// The run's board is asked every frame and answered from the board found before: the answer follows the
// space as boards come and go, and as the space itself goes.
TEST_F(AutoplayFixture, TheRunsBoardIsTheFirstLivingBoardOfItsSpace) {
    const auto space = Korvane::Spaces::Space::Create<BareSpace>();
    space->enabled(true);
    const OpenLevel run{space, nullptr};
    EXPECT_FALSE(run.Board());
    const auto first = AddBoard(space);
    EXPECT_EQ(run.Board(), first);
    const auto second = AddBoard(space);
    EXPECT_EQ(run.Board(), first) << "a later board stands after the first";
    space->RemoveItem(first);
    EXPECT_EQ(run.Board(), second) << "a board that left is not kept";
    second->Kill();
    EXPECT_FALSE(run.Board()) << "nor a dead one";
    const auto third = AddBoard(space);
    EXPECT_EQ(run.Board(), third);

    const auto other = Korvane::Spaces::Space::Create<BareSpace>();
    other->enabled(true);
    const auto elsewhere = AddBoard(other);
    OpenLevel moved = run;
    moved.space = other;
    EXPECT_EQ(moved.Board(), elsewhere) << "the board kept for one space is no answer for another";
    EXPECT_EQ(run.Board(), third);
    space->Destroy();
    EXPECT_FALSE(run.Board());
}

} // namespace
} // namespace AutoplayTest
