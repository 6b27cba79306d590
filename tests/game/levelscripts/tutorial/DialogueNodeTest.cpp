#include "tests/game/levelscripts/tutorial/TutorialFixture.h"

#include "engine/ui/text/Label.h"
#include "framework/analytics/Analytic.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "game/levelscripts/tutorial/DialogueViews.h"
#include "game/levelscripts/tutorial/Instructions.h"

#include <gtest/gtest.h>

namespace TutorialTest {
namespace {

using namespace Korvane::Dialogues;

std::shared_ptr<CharacterShowInstruction> ShowOwl(Dialogue::Side side = Dialogue::Side::Left,
                                                  std::string name = "Owl") {
    auto show = std::make_shared<CharacterShowInstruction>();
    show->side = side;
    show->characterName = std::move(name);
    return show;
}

std::shared_ptr<SayInstruction> Say(std::string text, Dialogue::Side side = Dialogue::Side::Left) {
    auto say = std::make_shared<SayInstruction>();
    say->side = side;
    say->line.text = std::move(text);
    return say;
}

std::shared_ptr<BoxInstruction> Box(std::string text, bool next = false, bool done = false, bool checkEndSwap = false) {
    auto box = std::make_shared<BoxInstruction>();
    box->side = Dialogue::BoxSide::Down;
    box->line.text = std::move(text);
    box->skipButton = true;
    box->nextButton = next;
    box->doneButton = done;
    box->checkEndSwap = checkEndSwap;
    return box;
}

std::string LabelText(const std::shared_ptr<Engine::UI::Label>& label) { return label ? label->text() : "(none)"; }

class EventSink final : public Korvane::Analytics::IAnalyticSink {
public:
    bool TracksAllEvents() const override { return true; }
    void Event(std::string_view name) override { events.emplace_back(name); }
    std::vector<std::string> events;
};

class DialogueNodeTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        OpenPlay();
        ASSERT_TRUE(Waiting());
    }
    GraphBuilder builder;
};

// A step of a show, a say and a tap: the owl stands at the left, its line is in the bubble, and the
// step holds the flow until the player taps the screen; the characters and the bubble stay on screen
// into the next step.
TEST_F(DialogueNodeTest, AStepWaitsForTheTapAndLeavesItsDialogueOnScreen) {
    const auto node = Step(builder, {ShowOwl(), Say("Hello there"), std::make_shared<TapToContinueInstruction>()});
    Trigger(*node, LevelScriptNode::With(field));
    Frames(90);
    const auto dialogue = RunDialogue();
    ASSERT_TRUE(dialogue);
    EXPECT_TRUE(received->empty()) << "no tap yet";
    ASSERT_TRUE(dialogue->characters.count(Dialogue::Side::Left));
    EXPECT_EQ(dialogue->characters[Dialogue::Side::Left]->characterID, "owl");
    EXPECT_EQ(dialogue->characters[Dialogue::Side::Left]->parent, Find("TutorialPanel/CharacterLeft")->transform());
    ASSERT_TRUE(dialogue->bubble);
    EXPECT_EQ(LabelText(dialogue->bubble->label), "Hello there");
    EXPECT_EQ(dialogue->bubble->character, dialogue->characters[Dialogue::Side::Left]);
    const auto tap = Find("TutorialPanel/TapToContinue");
    ASSERT_TRUE(tap->activeSelf());

    TapOn(tap);
    ASSERT_EQ(received->size(), 1u);
    EXPECT_EQ(LevelScriptNode::FindField(received->front()), field);
    EXPECT_FALSE(tap->activeSelf());
    EXPECT_FALSE(dialogue->IsActing());
    EXPECT_TRUE(dialogue->IsAlive());
    EXPECT_TRUE(dialogue->bubble) << "the bubble stays until an instruction clears it";
}

// The same character shown again on its side swaps without its show clip; a different one first hides
// the one standing there.
TEST_F(DialogueNodeTest, TheSameCharacterSpeaksAgainWithoutShowingAgain) {
    Frames(1);
    Trigger(*Step(builder, {ShowOwl(), Say("One")}), LevelScriptNode::With(field));
    Frames(90);
    ASSERT_EQ(received->size(), 1u);
    const auto dialogue = RunDialogue();
    const auto anchor = Find("TutorialPanel/CharacterLeft")->GetComponent<Korvane::ContentAnimator>();
    ASSERT_TRUE(anchor);

    Trigger(*Step(builder, {ShowOwl(), Say("Two")}), LevelScriptNode::With(field));
    Frames(1);
    EXPECT_FALSE(anchor->IsPlaying("Show")) << "the same owl does not come in again";
    EXPECT_FALSE(anchor->IsPlaying("Hide"));
    Frames(90);
    ASSERT_EQ(received->size(), 2u);
    // The pool may hand back the same component; it stands there again as a fresh instance.
    const auto second = dialogue->characters.at(Dialogue::Side::Left);
    EXPECT_FALSE(second->killed());
    EXPECT_EQ(second->characterID, "owl");
    EXPECT_EQ(LabelText(dialogue->bubble->label), "Two");
    EXPECT_EQ(dialogue->bubble->character, second);

    // A template of another character: the owl goes out with its hide clip before it comes in.
    const Engine::TemplateObject* owl = Engine::Templates::Find("Owl");
    ASSERT_TRUE(owl);
    Engine::TemplateObject fox = *owl;
    fox.name = "Fox";
    for (auto& component : fox.components)
        if (component.className == "Korvane.Dialogues.Character") component.fields.Set("characterID", "fox");
    Engine::Templates::Register("Fox", fox);
    Korvane::ContentManager::AssetManager::Reset(std::make_shared<Korvane::ContentManager::AssetManager>(
        std::vector<Korvane::ContentManager::AssetManager::Item>{{"Owl", ""}, {"Fox", ""}, {"SpeachBubble", ""}}));
    Trigger(*Step(builder, {ShowOwl(Dialogue::Side::Left, "Fox")}), LevelScriptNode::With(field));
    bool hid = false;
    for (int frame = 0; frame < 90; ++frame) {
        hid = hid || anchor->IsPlaying("Hide");
        Frames(1);
    }
    EXPECT_TRUE(hid) << "the owl went out first";
    EXPECT_EQ(dialogue->characters.at(Dialogue::Side::Left)->characterID, "fox");
    EXPECT_FALSE(dialogue->bubble) << "the owl's bubble went with it";
}

// "[nl]" is a line break in the box, and stays as it is in the bubble.
TEST_F(DialogueNodeTest, TheLineBreakMarkBreaksTheLineInTheBoxOnly) {
    Trigger(*Step(builder, {ShowOwl(), Say("Swap[nl]two")}), LevelScriptNode::With(field));
    Frames(90);
    const auto dialogue = RunDialogue();
    ASSERT_TRUE(dialogue->bubble);
    EXPECT_EQ(LabelText(dialogue->bubble->label), "Swap[nl]two");
    Trigger(*Step(builder, {Box("Swap[nl]two[nl]chips")}), LevelScriptNode::With(field));
    Frames(90);
    ASSERT_TRUE(dialogue->dialogueBox);
    EXPECT_EQ(LabelText(dialogue->dialogueBox->label), "Swap\ntwo\nchips");
    EXPECT_FALSE(dialogue->bubble) << "a box hides the bubble";
}

// A box with neither next nor done and no wait for the swap ends its step at once and stays on screen;
// a next button holds the step until it is pressed through the pointer, and a done button also clears
// the whole dialogue.
TEST_F(DialogueNodeTest, ABoxEndsAtOnceWithoutButtonsAndWaitsForItsNextOrDoneButton) {
    Trigger(*Step(builder, {Box("Look")}), LevelScriptNode::With(field));
    Frames(30);
    EXPECT_EQ(received->size(), 1u) << "no button, no wait beyond its show clip";
    const auto dialogue = RunDialogue();
    ASSERT_TRUE(dialogue->dialogueBox);
    EXPECT_EQ(LabelText(dialogue->dialogueBox->label), "Look");

    Trigger(*Step(builder, {ShowOwl(), Box("Next one", true)}), LevelScriptNode::With(field));
    Frames(120);
    EXPECT_EQ(received->size(), 1u);
    const auto box = dialogue->dialogueBox;
    ASSERT_TRUE(box && box->goNext_Down && box->goNext);
    EXPECT_TRUE(box->goNext->activeSelf()) << "a low box has its buttons beside the text";
    EXPECT_FALSE(box->goNext_Down->activeSelf());
    EXPECT_FALSE(box->goDone->activeSelf());
    TapOn(box->goNext);
    EXPECT_EQ(received->size(), 2u);
    EXPECT_TRUE(dialogue->IsAlive());

    Trigger(*Step(builder, {Box("Done now", false, true)}), LevelScriptNode::With(field));
    Frames(120);
    ASSERT_TRUE(dialogue->dialogueBox && dialogue->dialogueBox->goDone);
    TapOn(dialogue->dialogueBox->goDone);
    Frames(60);
    EXPECT_EQ(received->size(), 3u);
    EXPECT_FALSE(dialogue->IsAlive()) << "done clears and releases the dialogue";
    EXPECT_TRUE(dialogue->characters.empty());
    EXPECT_FALSE(RunDialogue());
}

// The skip button ends every wait the tutorial holds at once; later steps pass without showing
// anything, but a step that clears still runs, so nothing of the tutorial is left on the screen. The
// tutorial's begin is reported once in the run.
TEST_F(DialogueNodeTest, SkipEndsEveryWaitAndOnlyAClearingStepRunsAfterIt) {
    const auto sink = std::make_shared<EventSink>();
    Korvane::Analytics::Analytic::AddSink(sink);
    Trigger(*Step(builder, {ShowOwl(), Box("Skip me", true)}), LevelScriptNode::With(field));
    Trigger(*Step(builder, {std::make_shared<TapToContinueInstruction>()}), LevelScriptNode::With(field));
    Frames(120);
    EXPECT_TRUE(received->empty());
    const auto dialogue = RunDialogue();
    ASSERT_TRUE(dialogue && dialogue->dialogueBox && dialogue->dialogueBox->goSkip);
    TapOn(dialogue->dialogueBox->goSkip);
    Frames(30);
    EXPECT_TRUE(PuzzleRun::skipTutorial);
    EXPECT_EQ(received->size(), 2u) << "both waits ended";
    EXPECT_FALSE(Find("TutorialPanel/TapToContinue")->activeSelf());

    Trigger(*Step(builder, {Say("Never said")}), LevelScriptNode::With(field));
    EXPECT_EQ(received->size(), 3u) << "a skipped step passes inside its push";
    EXPECT_FALSE(dialogue->bubble);

    Trigger(*Step(builder, {std::make_shared<ClearInstruction>()}), LevelScriptNode::With(field));
    Frames(90);
    EXPECT_EQ(received->size(), 4u);
    EXPECT_FALSE(dialogue->IsAlive());
    EXPECT_FALSE(RunDialogue());
    EXPECT_EQ(sink->events, std::vector<std::string>{"tutorial_begin"});
    Korvane::Analytics::Analytic::RemoveSink(sink);
}

TEST_F(DialogueNodeTest, ADialogueActedOnTwiceRefusesTheSecond) {
    Dialogue dialogue;
    dialogue.Act();
    try {
        dialogue.Act();
        FAIL() << "a second Act must throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "It already acting!");
    }
    dialogue.Dispose();
    EXPECT_NO_THROW(dialogue.Act());
}

// A line is written either as its text or as its language key, never both, and comes back the same;
// the summaries the editing tools show name the key in brackets or the text, cut at 12 characters.
// The types of the text form and of the level scripts, registered as for every level-script test.
class DialogueInstructions : public LevelScriptFixture {};

TEST_F(DialogueInstructions, ALineIsWrittenAsTextOrAsLanguageKeyOnly) {
    struct Case {
        bool localized;
        std::string value;
        std::string present, absent, summary;
    };
    const std::vector<Case> cases = {
        {false, "Swap two chips now", "\"text\":\"Swap two chips now\"", "localizationKey",
         "Say Left: Swap two chi..."},
        {true, "first_swap/swap", "\"localizationKey\":\"first_swap/swap\"", "\"text\"", "Say Left: {first_swap/..."},
        {false, "Short", "\"text\":\"Short\"", "localizationKey", "Say Left: Short"},
    };
    for (const Case& c : cases) {
        SayInstruction say;
        say.line.localized = c.localized;
        (c.localized ? say.line.localizationKey : say.line.text) = c.value;
        const std::string text = Korvane::Serialization::Serializator::ToTextData(say);
        EXPECT_NE(text.find(c.present), std::string::npos) << text;
        EXPECT_EQ(text.find(c.absent), std::string::npos) << text;
        EXPECT_EQ(say.GetShortDetails(), c.summary);
        const auto read = std::dynamic_pointer_cast<SayInstruction>(
            Korvane::Serialization::Serializator::FromTextData<Korvane::Serialization::ISerializable>(text));
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->line.localized, c.localized);
        EXPECT_EQ(read->line.localized ? read->line.localizationKey : read->line.text, c.value);
        EXPECT_EQ(say.GetLocalizationKeys().size(), c.localized ? 1u : 0u);
    }
    DialogueNode node;
    auto box = std::make_shared<BoxInstruction>();
    box->line.localized = true;
    box->line.localizationKey = "first_mix/mix";
    node.instructions = {std::make_shared<ClearInstruction>(), box};
    EXPECT_EQ(node.GetLocalizationKeys(KMatchThree::Core::LevelScriptOrdered()),
              std::vector<std::string>{"dialogue/first_mix/mix"});
    const auto copy = std::dynamic_pointer_cast<DialogueNode>(
        Korvane::Serialization::Serializator::FromTextData<Korvane::Serialization::ISerializable>(
            Korvane::Serialization::Serializator::ToTextData(node)));
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->instructions.size(), 2u);
    EXPECT_TRUE(copy->HasClear());
    EXPECT_EQ(copy->instructions[1]->GetShortDetails(), "Show DialogueBox : {first_mix/m...");
}

} // namespace
} // namespace TutorialTest
