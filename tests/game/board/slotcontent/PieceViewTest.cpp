/*
 * Checks that a piece with a body has its colour and layers shown when it enters the board, and
 * its remaining layers after a hit. The installed hooks turn each request into a line of text in
 * one list, so both the requests and their order can be compared.
 */
#include "game/board/slotcontent/PieceView.h"

#include "tests/game/board/SlotFixture.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

using namespace SlotTest;

/// Pieces with bodies enter the board and are hit; the installed view entry points log what they
/// are asked to show.
class PieceViewTest : public SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        Board(2, 1);
        MatchingPool::Get(field->fieldContext)->Open();
        // The body has to be known before a piece that names it enters the board.
        RegisterBodies({Body("Look")});
        PieceView::Hooks hooks;
        hooks.layers = [this](const std::shared_ptr<Engine::GameObject>& object, std::int32_t count) {
            shown.push_back(object->name() + " layers " + std::to_string(count));
        };
        hooks.repaint = [this](const std::shared_ptr<Engine::GameObject>& object, std::int32_t colour) {
            shown.push_back(object->name() + " colour " + std::to_string(colour));
        };
        PieceView::Install(std::move(hooks));
    }
    void TearDown() override {
        // The hooks hold this fixture's address, so they are replaced by an empty set before it
        // goes; a later piece would otherwise write into a list that no longer exists.
        PieceView::Install({});
        SlotFixture::TearDown();
    }
    template <class T> std::shared_ptr<T> PutWithBody(const std::shared_ptr<Slot>& slot, std::int32_t layers = 1) {
        auto piece = std::make_shared<T>();
        // Body, layers and colour are set before the field takes the piece, since entering the
        // board is what shows them.
        piece->bodyName("Look");
        if constexpr (std::is_base_of_v<ILayered, T>) piece->layer = piece->layersCount = layers;
        if constexpr (std::is_base_of_v<Chip, T>) piece->SetColorInfo(ItemColorInfo::ByID(3));
        field->AddContent(piece);
        slot->AddContent(piece);
        return piece;
    }
    std::vector<std::string> shown;
};

TEST_F(PieceViewTest, EnteringShowsColourAndLayersAndAHitShowsTheLayersLeft) {
    PutWithBody<TestChip>(At(0, 0));
    const auto block = PutWithBody<TestBlock>(At(1, 0), 3);
    EXPECT_EQ(shown, (std::vector<std::string>{"Look colour 3", "Look layers 3"}));
    shown.clear();
    At(1, 0)->Hit(HitOf({At(1, 0)}, HitReason::Matching));
    EXPECT_EQ(shown, (std::vector<std::string>{"Look layers 2"}));

    shown.clear();
    Put<TestBlock>(At(0, 0), 2);
    EXPECT_TRUE(shown.empty()) << "a piece without a body shows nothing";
}

} // namespace
