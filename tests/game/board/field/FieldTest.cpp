/*
 * Exercises a board opened on a level space: how it hands out random generators, which arguments
 * it gives its context, and how a change of simulation reaches contents, animators and sounds.
 * Each test calls OpenField itself before it adds contents, since the field, space and context it
 * reads come from there. Bodies are registered before a piece that names one is added.
 */
#include "game/board/field/Field.h"

#include "tests/game/board/BoardFixture.h"

#include "game/board/animation/LevelContentAnimator.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;
using BoardTest::TestPiece;

class FieldTest : public BoardTest::BoardFixture {};

// Records the modes it is told of.
class ModeRecorder final : public TestPiece {
public:
    // The base call keeps the piece's own handling of the change; the test reads the simulation of
    // the piece and of its animator as well as this list.
    void OnChangeSimulation(const std::shared_ptr<PuzzleSimulation>& mode) override {
        TestPiece::OnChangeSimulation(mode);
        told.push_back(mode);
    }
    std::vector<std::shared_ptr<PuzzleSimulation>> told;
};

TEST_F(FieldTest, EachContentsGeneratorIsTheNextDerivationOfTheFieldsSeed) {
    OpenField(12345);
    std::vector<std::shared_ptr<TestPiece>> pieces;
    for (int index = 0; index < 3; ++index) {
        pieces.push_back(std::make_shared<TestPiece>());
        field->AddContent(pieces.back());
    }
    // The twin starts from the same seed and derives one generator per piece in the order they
    // were added, so one draw too many or too few in AddContent shifts the comparisons after it.
    Korvane::Utilities::KRandom twin(12345);
    for (const auto& piece : pieces) {
        const auto expected = twin.NewRandom();
        EXPECT_EQ(piece->random()->seed(), expected->seed());
        EXPECT_EQ(piece->random()->last(), expected->last());
    }
    field->AddContent(pieces[0]);
    EXPECT_EQ(field->fieldContext->GetAll<TestPiece>().size(), 3u) << "a content already on the board is left alone";
    EXPECT_EQ(field->random()->last(), twin.last()) << "and takes no draw";
}

TEST_F(FieldTest, ASeedOfZeroIsDrawnFromTheMainGenerator) {
    OpenField(0);
    EXPECT_NE(field->seed(), 0);
    EXPECT_EQ(field->random()->seed(), field->seed());
    EXPECT_EQ(field->fieldContext->Name(), "LevelField");
    EXPECT_EQ(field->fieldContext->GetArgument<KMatchThree::Field>(), field);
    EXPECT_EQ(field->fieldContext->GetArgument<KMatchThree::LevelEvents>(), field->events);
    EXPECT_EQ(field->fieldContext->GetArgument<Korvane::Spaces::Space>(), space);
    EXPECT_TRUE(std::dynamic_pointer_cast<GeneralPuzzleSimulation>(field->simulation));
}

TEST_F(FieldTest, ChangingTheModeTellsEveryContentAndTheirAnimators) {
    OpenField();
    auto piece = std::make_shared<ModeRecorder>();
    field->AddContent(piece);
    ASSERT_EQ(piece->told.size(), 1u) << "told the current mode before entering";
    EXPECT_EQ(piece->told[0], field->simulation);
    const auto fast = std::make_shared<FastForwardSimulation>();
    field->SetSimulation(fast);
    ASSERT_EQ(piece->told.size(), 2u);
    EXPECT_EQ(piece->simulation, fast);
    EXPECT_EQ(piece->lcAnimator->simulation, fast);
}

TEST_F(FieldTest, RemovingAContentOfAnotherSpaceDoesNothing) {
    OpenField();
    // The stranger lives in another space with its own context; had the field acted on it, its
    // space or its entry in that context would be gone.
    auto other = Korvane::Spaces::Space::Create<BoardTest::TestLevelSpace>();
    auto stranger = std::make_shared<TestPiece>();
    other->AddItem(stranger);
    field->RemoveContent(stranger);
    EXPECT_EQ(stranger->space(), other);
    EXPECT_TRUE(other->context()->Contains<TestPiece>());

    auto piece = std::make_shared<TestPiece>();
    field->AddContent(piece);
    field->RemoveContent(piece);
    EXPECT_FALSE(piece->enabled());
    EXPECT_EQ(piece->space(), nullptr);
    EXPECT_EQ(piece->field(), nullptr);
    EXPECT_FALSE(field->fieldContext->Contains<TestPiece>());
    // Removal clears the space, the field and the context entry but does not kill, so a piece can
    // outlive its stay on the board.
    EXPECT_TRUE(piece->IsAlive());
}

TEST_F(FieldTest, BodiesHangUnderTheBoardsRoot) {
    RegisterBodies({Body("Piece")});
    OpenField();
    auto piece = std::make_shared<TestPiece>();
    piece->bodyName("Piece");
    field->AddContent(piece);
    ASSERT_TRUE(piece->body);
    EXPECT_EQ(piece->body->transform()->parent(), field->root);
    EXPECT_TRUE(piece->body->gameObject()->activeSelf());
    // Kept in a local so that the object can still be asked about after the kill. A frame runs
    // before the check, so the test does not claim that the object dies at once.
    const auto body = piece->body->gameObject();
    piece->Kill();
    Frame();
    EXPECT_FALSE(Engine::IsAlive(body));
}

TEST_F(FieldTest, TheFastForwardModeSilencesEverySound) {
    std::vector<std::string> played;
    Korvane::ContentSound::SetOutput({[] { return 1.0f; }, [&](const std::string& id) { played.push_back(id); }});
    RegisterBodies({Body("Piece", {{"Awake", "ChipAwake"}, {"Pop", "ChipPop"}})});
    OpenField();
    auto piece = std::make_shared<TestPiece>();
    piece->bodyName("Piece");
    field->AddContent(piece);
    ASSERT_TRUE(piece->lcAnimator->sound);
    piece->lcAnimator->PlaySound("Pop");
    EXPECT_EQ(played, std::vector<std::string>{"ChipPop"});
    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    Frame();
    // Neither call may add to the list: it still holds the one ChipPop from before the switch,
    // although the body maps Awake to ChipAwake.
    piece->lcAnimator->PlaySound("Awake");
    piece->lcAnimator->PlayClip("Awake");
    EXPECT_EQ(played, std::vector<std::string>{"ChipPop"});
}

} // namespace
