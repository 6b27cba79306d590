/*
 * Follows a piece of level content from its text form, through lookup and cloning, to its life on
 * a field. Reading and writing need no field, while the later cases call OpenField() first and
 * then add content, which takes its event hubs, play mode and animator from the space as it
 * enters. Hiding runs as a routine, so those cases step frames before they look at the result. The
 * vibration backend, the platform, the effect emitter and the kind orders are static state, and
 * the cases that set them put them back or clear them at their end.
 */
#include "game/board/content/LevelContent.h"

#include "engine/platform/Application.h"

#include "tests/game/board/BoardFixture.h"

#include "engine/render/TextRenderer.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/vibration/Vibrator.h"
#include "game/board/animation/LevelContentAnimator.h"
#include "game/board/content/BaseContentOrderAttribute.h"
#include "game/board/content/ContentEffects.h"
#include "game/board/events/LevelScriptEvents.h"
#include "game/board/events/PuzzleSimulation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace KMatchThree::Core;
using BoardTest::TestBigPiece;
using BoardTest::TestGameplay;
using BoardTest::TestPiece;
using BoardTest::Text;
using Korvane::Serialization::Reader;
using Korvane::Serialization::ISerializableExtensions::Clone;

class LevelContentTest : public BoardTest::BoardFixture {};

TEST_F(LevelContentTest, TheWrittenFormHoldsTheIDTwiceAndOnlyTheSpatialKeysThatDifferFromTheirDefaults) {
    // A new piece writes no name, body, size, position or direction, as these still hold their
    // defaults, but the flags are written even when they are 0.
    TestPiece piece;
    piece.ID("Red");
    EXPECT_EQ(Text(piece), " \"ID\":\"Red\", \"storageElementFlags\":\"0\", \"ID\":\"Red\"");
    piece.name = "chip";
    piece.bodyName("Chip");
    piece.size(1.5f);
    piece.position({0.35f, 1.05f});
    piece.direction(90);
    piece.storageElementFlags(Korvane::GameEntity::defaultElementFlag);
    // The keys come in a fixed order, not in the order of the setters: the name was set after the
    // ID and is still written first. The second ID closes the text after the spatial keys.
    EXPECT_EQ(Text(piece), " \"name\":\"chip\", \"ID\":\"Red\", \"storageElementFlags\":\"2\", \"body\":\"Chip\", "
                           "\"size\":\"1.5\", \"position\":\"0.35x1.05\", \"direction\":\"90\", \"ID\":\"Red\"");
}

TEST_F(LevelContentTest, ABlockWithTheIDTwiceReadsIntoOneContentAndAMissingIDIsNone) {
    TestPiece piece;
    // Both ID entries hold the same value, so the result does not depend on which of them is kept.
    // The flag value 2 is the one defaultElementFlag is written as, hence IsDefault() below.
    piece.Deserialize(Reader(R"({"ID":"Blue","storageElementFlags":"2","body":"Chip","ID":"Blue"})"));
    EXPECT_EQ(piece.ID(), "Blue");
    EXPECT_TRUE(piece.IsDefault());
    // Keys missing from the text leave the defaults: the zero position and a size of 1, not 0.
    EXPECT_EQ(piece.position(), Engine::Vector2::zero());
    EXPECT_EQ(piece.size(), 1);
    TestPiece bare;
    bare.Deserialize(Reader(R"({"body":"Chip"})"));
    EXPECT_EQ(bare.ID(), "");
    EXPECT_EQ(bare.bodyName(), "Chip");
}

TEST_F(LevelContentTest, GetItemGivesTheFirstPrototypeOfTheClassInCatalogueOrder) {
    // Two prototypes share an ID, and the subclass comes first in the catalogue. A lookup by the
    // base class accepts a subclass, so the position in the catalogue alone decides which of the
    // two is found.
    auto big = std::make_shared<TestBigPiece>();
    big->ID("Same");
    auto piece = std::make_shared<TestPiece>();
    piece->ID("Same");
    auto other = std::make_shared<TestPiece>();
    other->ID("Other");
    WriteCatalogue({big, piece, other, Palette("Colors", 3)});
    EXPECT_TRUE(std::dynamic_pointer_cast<TestBigPiece>(LevelContent::GetItem<TestPiece>("Same")))
        << "the earlier prototype of a subclass wins";
    EXPECT_FALSE(std::dynamic_pointer_cast<TestBigPiece>(LevelContent::GetItem<TestPiece>("Other")));
    EXPECT_EQ(LevelContent::GetItem<TestPiece>("same"), nullptr) << "IDs compare exactly";
    // The ID exists, but no palette carries it: the class and the ID have to match in the same
    // prototype.
    EXPECT_EQ(LevelContent::GetItem<ItemColorPalette>("Same"), nullptr);
    // Without an ID the first prototype of the class is given, and a class with no prototype gives
    // null.
    EXPECT_EQ(LevelContent::GetItem<ItemColorPalette>()->ID(), "Colors");
    EXPECT_EQ(LevelContent::GetItem<TestGameplay>(), nullptr);
    // The keys are not the list of IDs: four prototypes are stored here and there is still no key.
    EXPECT_TRUE(LevelContent::GetKeys().empty());
}

TEST_F(LevelContentTest, ACloneThroughTextKeepsTheIDAndWritesThePrototypesText) {
    auto piece = std::make_shared<TestPiece>();
    piece->ID("Red");
    piece->bodyName("Chip");
    piece->position({1, 2});
    const auto clone = Clone(piece);
    ASSERT_TRUE(clone);
    // Compares the pointers, so a clone that merely handed back its source would fail although all
    // the texts agree.
    EXPECT_NE(clone, piece);
    EXPECT_EQ(clone->ID(), "Red");
    EXPECT_EQ(Text(*clone), Text(*piece));
    EXPECT_EQ(clone->lcAnimator, nullptr) << "the animator comes with the space";
}

TEST_F(LevelContentTest, EmittedVariablesFollowTheDeclaredClassesAndSkipOthers) {
    BoardTest::TestLimiter limiter;
    const auto variables = limiter.EmitVariables();
    // The limiter names three classes but emits two variables, because one of the three is not a
    // variable class. The emitted ones keep the order in which they were named.
    ASSERT_EQ(variables.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ContentIDVariable>(variables[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<CountVariable>(variables[1]));
    EXPECT_EQ(limiter.GetVariables().size(), 3u);
    EXPECT_TRUE(limiter.IsUnique());
    // A limiter and a script extension report the same base kind, LevelExtension, not their own
    // classes.
    EXPECT_EQ(limiter.GetContentBaseType(), std::type_index(typeid(LevelExtension)));
    EXPECT_EQ(BoardTest::TestScriptExtension().GetContentBaseType(), std::type_index(typeid(LevelExtension)));
}

TEST_F(LevelContentTest, EnteringTheFieldPicksUpTheHubsThePlayModeAndTheMode) {
    OpenField();
    auto scriptEvents = std::make_shared<KMatchThree::LevelScriptEvents>();
    // The script events and the play mode have to be in place before the piece enters, as the
    // piece looks them up at that moment.
    space->context()->SetArgument(scriptEvents);
    auto gameplay = std::make_shared<TestGameplay>();
    field->AddContent(gameplay);
    auto piece = std::make_shared<TestPiece>();
    std::vector<std::string> order;
    // The handler notes the piece's state at the time of the event; reading enabled() after
    // AddContent() could not show which of the two came first.
    space->onAddItem.Add([&](const std::shared_ptr<Korvane::GameEntity>& entity) {
        if (entity == piece) order.push_back(piece->enabled() ? "added enabled" : "added");
    });
    field->AddContent(piece);
    EXPECT_EQ(order, std::vector<std::string>{"added"}) << "the item-added event comes before enabling";
    EXPECT_EQ(piece->events, field->events);
    EXPECT_EQ(piece->scriptEvents, scriptEvents);
    EXPECT_EQ(piece->gameplay(), gameplay);
    EXPECT_EQ(piece->field(), field);
    EXPECT_EQ(piece->space(), space);
    EXPECT_EQ(piece->simulation, field->simulation);
    // An assertion, since the next line reads through the animator.
    ASSERT_TRUE(piece->lcAnimator);
    EXPECT_EQ(piece->lcAnimator->simulation, field->simulation);
    EXPECT_TRUE(piece->enabled());
    EXPECT_TRUE(piece->visible());
    EXPECT_TRUE(field->fieldContext->Contains<TestPiece>());
}

TEST_F(LevelContentTest, ALevelScriptExtensionInTheSpaceHasNoFieldHubOrPlayMode) {
    OpenField();
    auto extension = std::make_shared<BoardTest::TestScriptExtension>();
    // Added to the space directly and not through the field, so nothing ties the extension to the
    // field although one is open.
    space->AddItem(extension);
    EXPECT_EQ(extension->events, nullptr);
    EXPECT_EQ(extension->gameplay(), nullptr);
    EXPECT_EQ(extension->field(), nullptr);
    EXPECT_TRUE(extension->enabled());
    // Hiding needs the field to run its routine on, so this call leaves the extension alive.
    // Kill() needs no routine and takes effect at once.
    extension->HideAndKill();
    EXPECT_TRUE(extension->IsAlive()) << "without a field there is no routine core to hide on";
    extension->Kill();
    EXPECT_FALSE(space->context()->Contains<BoardTest::TestScriptExtension>());
}

TEST_F(LevelContentTest, KillingLeavesTheFieldAndHidingADeadContentDoesNothing) {
    OpenField();
    auto piece = std::make_shared<TestPiece>();
    field->AddContent(piece);
    piece->Kill();
    EXPECT_FALSE(field->fieldContext->Contains<TestPiece>());
    EXPECT_EQ(piece->field(), nullptr);
    EXPECT_EQ(piece->space(), nullptr);
    EXPECT_FALSE(piece->enabled());
    // The routine is still handed out for a dead piece, but its first step reports the end, so a
    // caller waiting on it is not held up.
    Korvane::Enumerator hiding = piece->Hiding();
    EXPECT_FALSE(hiding.MoveNext()) << "ends at once";
    // Both calls are repeated on a piece that has already lost its space and field, and they have
    // to cope with both being null.
    piece->HideAndKill();
    piece->Kill();
    EXPECT_FALSE(piece->IsAlive());
}

TEST_F(LevelContentTest, HideDisablesAfterTheHideClipAndShowEnablesAgain) {
    OpenField();
    auto piece = std::make_shared<TestPiece>();
    field->AddContent(piece);
    // Hide() only starts the routine. The piece is checked after two frames, and by then it is
    // disabled but still alive and on the field.
    piece->Hide();
    Frame();
    Frame();
    EXPECT_FALSE(piece->enabled());
    EXPECT_TRUE(piece->IsAlive());
    piece->Hide();
    Frame();
    // Showing takes effect within the call, with no frame in between, even after a second Hide()
    // on a piece that was already hidden.
    piece->Show();
    EXPECT_TRUE(piece->enabled());
    piece->HideAndKill();
    // The kill comes at the end of the hiding routine, so the piece leaves the field context only
    // after some frames have passed.
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_FALSE(piece->IsAlive());
    EXPECT_FALSE(field->fieldContext->Contains<TestPiece>());
}

TEST_F(LevelContentTest, VibrationAsksForAPeekFromPowerSevenTenths) {
    std::vector<Korvane::Vibrator::IOSVibrationType> ios;
    Korvane::Vibrator::Backend backend;
    // The backend writes into a local vector by reference, so it has to be replaced before this
    // test returns.
    backend.iOSVibrate = [&](Korvane::Vibrator::IOSVibrationType type) { ios.push_back(type); };
    Korvane::Vibrator::SetBackend(backend);
    // The pulse kinds are iOS's own; on other platforms nothing is asked of that backend.
    const auto platform = Engine::Application::platform();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    // The limit itself belongs to the stronger pulse: 0.7 gives Peek and 0.69 gives Pop. The float
    // 0.7f is slightly below the double 0.7, so a comparison made in double would move the first
    // case to Pop.
    const std::pair<float, Korvane::Vibrator::IOSVibrationType> cases[] = {
        {0.7f, Korvane::Vibrator::IOSVibrationType::Peek},
        {1.0f, Korvane::Vibrator::IOSVibrationType::Peek},
        {0.69f, Korvane::Vibrator::IOSVibrationType::Pop},
        {0.0f, Korvane::Vibrator::IOSVibrationType::Pop},
    };
    for (const auto& [power, type] : cases) {
        LevelContent::VibrateWithPower(power);
        // Guards back(), which must not be called on an empty vector.
        ASSERT_FALSE(ios.empty());
        EXPECT_EQ(ios.back(), type) << power;
    }
    // Four calls gave four pulses, so no call asked for two.
    EXPECT_EQ(ios.size(), 4u);
    Engine::Application::SetPlatform(platform);
    Korvane::Vibrator::SetBackend({});
}

TEST_F(LevelContentTest, TheScorePopupShowsThePointsOnlyWhenThePlayModeNamesAnEffect) {
    OpenField();
    auto gameplay = std::make_shared<TestGameplay>();
    field->AddContent(gameplay);
    auto piece = std::make_shared<TestPiece>();
    piece->position({0.35f, 1.05f});
    field->AddContent(piece);
    std::vector<std::string> emitted;
    std::shared_ptr<Engine::GameObject> popup;
    // Stands in for the effect factory: it records each request and builds a popup for one name
    // only. A null result plays the part of an effect that cannot be made, which ShowScoreEffect()
    // has to accept.
    ContentEffects::SetTintedEmitter([&](const std::shared_ptr<KMatchThree::Field>& into, const std::string& name,
                                         Engine::Vector2 at, const ItemColorInfo& color) {
        EXPECT_EQ(into, field);
        // std::to_string writes six decimals, so the x of 0.35 is recorded as 0.350000.
        emitted.push_back(name + " " + std::to_string(at.x) + " " + color.ToString());
        if (name != "ScorePopup") return std::shared_ptr<Engine::GameObject>();
        popup = Engine::GameObject::Create("ScorePopup");
        const auto label = Engine::GameObject::Create("Label");
        // The text component sits on a child, so the points have to be written by searching below
        // the popup's root.
        label->transform()->SetParent(popup->transform(), false);
        label->AddComponent<Engine::TextRenderer>();
        return popup;
    });
    // The play mode has no effect name yet, so the call returns without reaching the emitter.
    piece->ShowScoreEffect(60, ItemColorInfo::ByID(2));
    EXPECT_TRUE(emitted.empty()) << "no effect name";
    gameplay->effect = "Missing";
    piece->ShowScoreEffect(60, ItemColorInfo::ByID(2));
    gameplay->effect = "ScorePopup";
    piece->ShowScoreEffect(120, ItemColorInfo::ByID(2));
    EXPECT_EQ(emitted, (std::vector<std::string>{"Missing 0.350000 Known_2", "ScorePopup 0.350000 Known_2"}));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetComponentInChildren<Engine::TextRenderer>(true)->text(), "120");
    // A simulation without effects never sees the popup, so none is made.
    piece->OnChangeSimulation(std::make_shared<FastForwardSimulation>());
    piece->ShowScoreEffect(180, ItemColorInfo::ByID(2));
    EXPECT_EQ(emitted.size(), 2u);
    // Back in a simulation that shows effects, the same piece asks for a popup again, so the
    // earlier silence came from the simulation alone.
    piece->OnChangeSimulation(std::make_shared<GeneralPuzzleSimulation>());
    piece->ShowScoreEffect(240, ItemColorInfo::ByID(2));
    EXPECT_EQ(emitted.size(), 3u);
    // The emitter made a new object for this call, so popup now points to the second one and not
    // to the one showing 120.
    EXPECT_EQ(popup->GetComponentInChildren<Engine::TextRenderer>(true)->text(), "240");
    // The emitter refers to locals of this test and must not outlive them.
    ContentEffects::SetTintedEmitter({});
}

TEST_F(LevelContentTest, BaseKindOrdersAreInheritedAndUnorderedClassesComeLast) {
    // Starts from an empty table, so orders registered elsewhere cannot rank the classes used
    // here.
    BaseContentOrderAttribute::Clear();
    BaseContentOrderAttribute::Register<TestPiece>(1);
    BaseContentOrderAttribute::Register<LevelExtension>(5);
    // Neither of these two classes is registered itself. The big piece takes 1 from TestPiece and
    // the limiter takes 5 from LevelExtension, while the play mode has no ranked base and gets
    // noOrder.
    EXPECT_EQ(BaseContentOrderAttribute::GetOrder(typeid(TestBigPiece)), 1);
    EXPECT_EQ(BaseContentOrderAttribute::GetOrder(typeid(BoardTest::TestLimiter)), 5);
    EXPECT_EQ(BaseContentOrderAttribute::GetOrder(typeid(TestGameplay)), BaseContentOrderAttribute::noOrder);
    // The orders of this list are noOrder, 5, 1, 1. Sorted they give big piece, piece, limiter,
    // play mode: noOrder ranks behind every registered number, and the two equal ones keep their
    // places only because the sort is stable.
    std::vector<std::shared_ptr<LevelContent>> prototypes = {
        std::make_shared<TestGameplay>(), std::make_shared<BoardTest::TestLimiter>(), std::make_shared<TestBigPiece>(),
        std::make_shared<TestPiece>()};
    std::stable_sort(prototypes.begin(), prototypes.end(), [](const auto& left, const auto& right) {
        // typeid needs the dereferenced object to give its real class; on the pointer each element
        // would have the same type.
        return BaseContentOrderAttribute::GetOrder(typeid(*left)) < BaseContentOrderAttribute::GetOrder(typeid(*right));
    });
    EXPECT_TRUE(std::dynamic_pointer_cast<TestBigPiece>(prototypes[0])) << "equal orders keep catalogue order";
    EXPECT_FALSE(std::dynamic_pointer_cast<TestBigPiece>(prototypes[1]));
    EXPECT_TRUE(std::dynamic_pointer_cast<BoardTest::TestLimiter>(prototypes[2]));
    EXPECT_TRUE(std::dynamic_pointer_cast<TestGameplay>(prototypes[3]));
    BaseContentOrderAttribute::Clear();
}

} // namespace
