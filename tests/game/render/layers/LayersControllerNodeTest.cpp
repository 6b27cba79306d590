/*
 * Runs LayersControllerNode on a small live board and checks what it does to the slot registry,
 * the drawn bodies and the gameplay locks. The fixture fills a design with layers, registers a
 * body template with animated clips and bakes the bottom row. A test then builds a node from a
 * list of layer actions, triggers it and steps frames until its push shows up in received. After
 * that it compares the live and hidden slots, the slots the body draws and the tasks in trace,
 * where gravity has to come first.
 */
#include "game/render/layers/LayersControllerNode.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "engine/animation/AnimationClips.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/levels/Level.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/render/background/SlotRenderer.h"
#include "game/render/body/SlotsBody.h"
#include "game/render/registration/RenderTypes.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;
using Korvane::Utilities::int2;
using State = LayersControllerNode::LayerState;

/// A running board of a 4x2 design: the bottom row is live; layer "top" is the upper row, layer
/// "left" the left column. The board body's show and hide clips last a quarter of a second.
class LayersControllerNodeTest : public LevelScriptFixture {
protected:
    std::shared_ptr<Slots> registry;
    std::shared_ptr<Level> design;

    void SetUp() override {
        LevelScriptFixture::SetUp();
        KMatchThree::RegisterRenderTypes();
        received->clear();
        OpenPlay();
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->SetLength(0.25f);
        // Both keys hold 0, so the clip moves nothing; it only gives the show and hide animations
        // a length that the node has to wait for.
        clip->AddCurve("", "position.z",
                       Engine::AnimationCurve({{0, 0, 0, 0, Engine::KeyInterpolation::Linear},
                                               {0.25f, 0, 0, 0, Engine::KeyInterpolation::Linear}}));
        Engine::AnimationClips::Register("BoardFade", clip);
        Engine::TemplateObject background;
        background.name = "Background";
        background.components.push_back({"KMatchThree.Core.SlotRenderer", {}});
        Engine::TemplateObject body;
        body.name = "SlotsBody";
        body.components.push_back(
            {"Korvane.ContentAnimator", {{"clips", R"({ { "name":"Show", "clip":"BoardFade" } { "name":"Hide",
                                        "clip":"BoardFade" } })"}}});
        // The slotRenderer value is the name of the child object added just below, so the two
        // strings have to stay equal.
        body.components.push_back({"KMatchThree.Core.SlotsBody", {{"slotRenderer", "Background"}}});
        body.children.push_back(background);
        RegisterBodies({body});

        design = std::make_shared<Level>();
        design->width(4);
        design->height(2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) design->slots.push_back(std::make_shared<SlotInfo>(int2(x, y)));
        // The layers overlap on purpose: "top" and "left" share (0, 1), "left" and "corner" share
        // (0, 0). Only the bottom row gets live slots, so "top" starts with none, "left" with one
        // of its two and "corner" with its only one.
        AddLayer("top", {{0, 1}, {1, 1}, {2, 1}, {3, 1}});
        AddLayer("left", {{0, 0}, {0, 1}});
        AddLayer("corner", {{0, 0}});
        field->fieldContext->SetArgument<Level>(design);

        registry = std::make_shared<Slots>();
        registry->bodyName("SlotsBody");
        field->AddContent(registry);
        field->fieldContext->SetArgument<Slots>(registry);
        field->slots = registry;
        for (int x = 0; x < 4; ++x) AddSlot({x, 0});
        registry->FirstBake();
        // The board body starts out drawing exactly the four live slots, which is the old shape
        // the tests compare against.
        Body()->Rebuild(Live());
        // Tasks traced during the setup are dropped, so trace.front() in a test is the first task
        // that ran after it.
        trace.clear();
    }
    void TearDown() override {
        registry.reset();
        design.reset();
        LevelScriptFixture::TearDown();
    }

    // Initialize gets the design as it stands at the call, so SetUp adds the layers only after the
    // size and all eight slot infos are in place.
    void AddLayer(const std::string& id, std::vector<int2> coordinates) {
        auto layer = std::make_shared<SlotLayer>();
        layer->ID = id;
        layer->coordinates = std::move(coordinates);
        layer->Initialize(*design);
        design->layers.push_back(layer);
    }
    // Writes the slot straight into the registry and the field without baking. The caller bakes
    // afterwards: SetUp with FirstBake, a test that adds a slot later with Bake(false).
    std::shared_ptr<Slot> AddSlot(int2 at) {
        auto slot = std::make_shared<Slot>();
        slot->coordinate = at;
        slot->position(Slot::PositionOf(at));
        registry->all[at] = slot;
        field->AddContent(slot);
        return slot;
    }
    std::shared_ptr<SlotsBody> Body() const { return std::dynamic_pointer_cast<SlotsBody>(registry->body); }
    // The coordinates come in the registry's own order, by x and then by y, so the expected lists
    // must be written that way: (0, 0), (0, 1), (1, 0).
    std::vector<int2> Live() const {
        std::vector<int2> live;
        for (const auto& [at, slot] : registry->all) live.push_back(at);
        return live;
    }
    std::vector<int2> Hidden() const {
        std::vector<int2> hidden;
        for (const auto& [at, slot] : registry->hidden) hidden.push_back(at);
        return hidden;
    }
    std::vector<std::shared_ptr<SlotsBody>> BodiesInContext() const { return field->fieldContext->GetAll<SlotsBody>(); }
    // The actions keep the order they are given in, which matters because each one works on the
    // result of those before it.
    std::shared_ptr<LayersControllerNode> Node(GraphBuilder& builder,
                                               std::vector<std::pair<std::string, State>> actions) {
        auto node = NodeWithOutput<LayersControllerNode>(builder);
        for (auto& [id, state] : actions) {
            auto action = std::make_shared<LayersControllerNode::LayerAction>();
            action->layerID = id;
            action->state = state;
            node->layers.push_back(action);
        }
        return node;
    }
    /// Triggers the node and steps until it has pushed (or the frames run out).
    void Run(const std::shared_ptr<LayersControllerNode>& node, int frames = 150) {
        Trigger(*node, LevelScriptNode::With(field));
        for (int frame = 0; frame < frames && received->empty(); ++frame) Frame();
    }
};

TEST_F(LayersControllerNodeTest, ShowingALayerAnimatesItsSlotsInThenRedrawsTheBoardAndLetsChipsFall) {
    GraphBuilder builder;
    const auto node = Node(builder, {{"top", State::Show}});
    const auto board = Body();
    Trigger(*node, LevelScriptNode::With(field));
    Frames(2);
    // The node owns the board: the new slots are live, a second body shows them while the board's own
    // body still draws the old shape.
    EXPECT_EQ(Live().size(), 8u);
    EXPECT_EQ(board->slotRenderer->GetSlots().size(), 4u);
    const auto bodies = BodiesInContext();
    ASSERT_EQ(bodies.size(), 2u);
    // The order of the bodies in the context is not relied on; the temporary body is whichever of
    // the two is not the board's.
    const auto shown = bodies[0] == board ? bodies[1] : bodies[0];
    EXPECT_TRUE(shown->animate());
    EXPECT_EQ(shown->slotRenderer->GetSlots(), (std::vector<int2>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    // The temporary body is a sibling of the board's body, so both place their slots in the same
    // parent space.
    EXPECT_EQ(shown->transform()->parent(), board->transform()->parent());
    EXPECT_TRUE(received->empty());
    EXPECT_TRUE(trace.empty()) << "the pipeline waits";

    for (int frame = 0; frame < 150 && received->empty(); ++frame) Frame();
    ASSERT_EQ(received->size(), 1u);
    EXPECT_EQ(board->slotRenderer->GetSlots().size(), 8u);
    // By the time of the push the temporary body has left the context and the board's own body
    // draws all eight slots.
    EXPECT_EQ(BodiesInContext(), (std::vector<std::shared_ptr<SlotsBody>>{board}));
    EXPECT_TRUE(gameplay->shuffleLockers.empty());
    // The neighbours know the new slots.
    EXPECT_EQ(registry->FindSlot({0, 0})->operator[](Korvane::Utilities::Side::Top), registry->FindSlot({0, 1}));
    Frames(3);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "GravityTask");
    EXPECT_TRUE(gameplay->externalTasks.empty());
}

TEST_F(LayersControllerNodeTest, AHiddenLayerComesBackAsTheSameSlotsWithTheirContent) {
    // Only one of the four "top" slots exists before the hide. The hide therefore moves just (2,
    // 1) to the hidden set, and the later show brings it back and creates the other three: 4 + 1 +
    // 3 = 8 live slots.
    const auto extra = AddSlot({2, 1});
    const auto chip = std::make_shared<ScriptChip>();
    field->AddContent(chip);
    extra->AddContent(chip);
    registry->Bake(false);
    GraphBuilder hideGraph;
    Run(Node(hideGraph, {{"top", State::Hide}}));
    ASSERT_EQ(received->size(), 1u);
    EXPECT_EQ(Live(), (std::vector<int2>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(Hidden(), (std::vector<int2>{{2, 1}}));
    EXPECT_EQ(Body()->slotRenderer->GetSlots().size(), 4u);

    // Run stops stepping once received holds something, so the first push has to be cleared or the
    // second run would not step a single frame.
    received->clear();
    Frames(5);
    GraphBuilder showGraph;
    Run(Node(showGraph, {{"top", State::Show}}));
    ASSERT_EQ(received->size(), 1u);
    // Compares pointers: the slot must be the very object that was hidden, not a new one at the
    // same coordinate, or its chip would be lost.
    EXPECT_EQ(registry->FindSlot({2, 1}), extra);
    EXPECT_EQ(extra->GetAllContent(), (std::vector<std::shared_ptr<SlotContent>>{chip}));
    EXPECT_TRUE(extra->enabled());
    EXPECT_TRUE(registry->hidden.empty());
    EXPECT_EQ(Live().size(), 8u);
}

TEST_F(LayersControllerNodeTest, ActionsWorkOnTheSetsEarlierActionsLeft) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, State>> actions;
        std::vector<int2> live;
        std::vector<int2> hidden;
    };
    const std::vector<Case> cases = {
        // Only the left column stays: the bottom row's others go, (0, 1) comes; the show before it is dropped.
        {"only this", {{"top", State::Show}, {"left", State::OnlyThis}}, {{0, 0}, {0, 1}}, {{1, 0}, {2, 0}, {3, 0}}},
        // The hide keeps the live slot in the slots to hide, and the show adds nothing for it.
        {"hide then show", {{"corner", State::Hide}, {"corner", State::Show}}, {{1, 0}, {2, 0}, {3, 0}}, {{0, 0}}},
        // Only the coordinates that are not live are added.
        {"overlapping show", {{"left", State::Show}}, {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {3, 0}}, {}},
        // An unknown layer is skipped; the node still redraws, bakes, queues gravity and pushes.
        {"unknown layer", {{"middle", State::Hide}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes the registry, so it gets a fresh board. The calls still pair up with
        // the framework's own: its SetUp is undone by the first TearDown here, and the last SetUp
        // by its TearDown.
        TearDown();
        SetUp();
        GraphBuilder builder;
        Run(Node(builder, c.actions));
        ASSERT_EQ(received->size(), 1u);
        EXPECT_EQ(Live(), c.live);
        EXPECT_EQ(Hidden(), c.hidden);
        // The body has to draw the live slots and nothing else, whatever path the actions took to
        // reach that set.
        EXPECT_EQ(Body()->slotRenderer->GetSlots(), c.live);
        EXPECT_EQ(BodiesInContext().size(), 1u) << "the temporary bodies are gone";
        Frames(3);
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.front(), "GravityTask");
    }
}

TEST_F(LayersControllerNodeTest, AStoppedNodeGivesTheBoardBackAndUnlocksTheShuffle) {
    GraphBuilder builder;
    const auto node = Node(builder, {{"top", State::Show}});
    node->context = nullptr;
    // The logic is run directly on the space's coroutine rather than through Trigger, so the test
    // holds the handle it needs to stop the routine halfway through the animation.
    auto logic = node->Logic(LevelScriptNode::With(field));
    auto routine = space->coroutine->Run(logic);
    Frames(2);
    // Shows that the node really holds the turn and the shuffle at this point; without it the
    // checks after the stop could pass on a node that never took them.
    ASSERT_FALSE(gameplay->IsWaitingForPlayerTurn());
    EXPECT_FALSE(gameplay->shuffleLockers.empty());
    space->coroutine->StopAll(logic);
    // Both handles are dropped as well as stopped, so the test itself keeps nothing of the routine
    // alive while the next frames run.
    logic = Korvane::Enumerator();
    routine.reset();
    Frames(3);
    EXPECT_TRUE(gameplay->shuffleLockers.empty());
    EXPECT_TRUE(gameplay->IsWaitingForPlayerTurn()) << "the external task was disposed with the routine";
    EXPECT_TRUE(received->empty());
}

TEST_F(LayersControllerNodeTest, WithoutALiveFieldNothingHappensAndTheActionsRoundTrip) {
    GraphBuilder builder;
    const auto node = Node(builder, {{"top", State::OnlyThis}, {"left", State::Hide}});
    // The arguments carry no field, so the node has no board to work on: it neither pushes, nor
    // changes a slot, nor takes the turn.
    Trigger(*node, {});
    Frames(5);
    EXPECT_TRUE(received->empty());
    EXPECT_EQ(Live().size(), 4u);
    EXPECT_TRUE(gameplay->IsWaitingForPlayerTurn());

    const std::string text = Korvane::Serialization::Serializator::ToRaw(node);
    EXPECT_NE(text.find(R"("ID":"top")"), std::string::npos) << text;
    // The state is stored as its number, 2 for OnlyThis, and the layer's name under "ID".
    // Reordering the enum or renaming the key would change what saved graphs mean.
    EXPECT_NE(text.find(R"("state":"2")"), std::string::npos) << text;
    const auto read = Korvane::Serialization::Serializator::FromTextData<LayersControllerNode>(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->layers.size(), 2u) << text;
    // The second entry is checked, so the order of the actions has to survive the round trip too.
    EXPECT_EQ(read->layers[1]->layerID, "left");
    EXPECT_EQ(read->layers[1]->state, State::Hide);
}

} // namespace
