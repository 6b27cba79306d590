#include "game/autoplay/launch/LevelLaunch.h"

#include "tests/game/autoplay/AutoplayFixture.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/core/camera/SpaceCamera.h"
#include "game/board/events/PuzzleSimulation.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"

#include <utility>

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

// Entities of classes that are neither a board nor a camera: more classes than the watch passes over unasked.
template <int Kind> struct Plain : Korvane::GameEntity {};

void AddPlains(Korvane::Spaces::Space& space) {
    []<int... Kinds>(Korvane::Spaces::Space & where, std::integer_sequence<int, Kinds...>) {
        (where.AddItem(std::make_shared<Plain<Kinds>>()), ...);
    }
    (space, std::make_integer_sequence<int, 6>{});
}

bool PlaysFast(const KMatchThree::Field& board) {
    return std::dynamic_pointer_cast<KMatchThree::Core::FastForwardSimulation>(board.simulation) != nullptr;
}

// Whether an added entity is a board or a camera is asked of its class, and classes that were neither are passed
// over: every board and every camera of the space is still taken, however many other entities came before it.
TEST_F(AutoplayFixture, TheWatchTakesEveryBoardAndCameraAmongOtherEntities) {
    const auto space = Korvane::Spaces::Space::Create<BareSpace>();
    space->enabled(true);
    LevelLaunch::Watch(space, true);
    std::vector<std::shared_ptr<KMatchThree::Field>> boards;
    std::vector<std::shared_ptr<Korvane::Spaces::SpaceCamera>> cameras;
    const auto addCamera = [&] {
        cameras.push_back(std::make_shared<Korvane::Spaces::SpaceCamera>());
        space->AddItem(cameras.back());
    };
    AddPlains(*space);
    boards.push_back(AddBoard(space));
    boards.push_back(AddBoard(space));
    space->AddItem(std::make_shared<Plain<0>>());
    boards.push_back(AddBoard(space));
    addCamera();
    addCamera();
    AddPlains(*space);
    addCamera();
    space->AddItem(std::make_shared<Plain<1>>());
    boards.push_back(AddBoard(space));
    for (std::size_t index = 0; index < boards.size(); ++index)
        EXPECT_TRUE(PlaysFast(*boards[index])) << "board " << index;
    for (std::size_t index = 0; index < cameras.size(); ++index)
        EXPECT_TRUE(Engine::IsAlive(cameras[index]->camera)) << "camera " << index;
    space->Destroy();
}

} // namespace
} // namespace AutoplayTest
