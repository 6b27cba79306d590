#include "tests/game/screens/ScreenFixture.h"

#include "engine/display/Display.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/render/Renderer.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/TextLayout.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/composed/ComposedPage.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/board/events/LevelEvents.h"
#include "game/board/field/Field.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/boosters/FieldBooster.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/gameplay/score/Score.h"
#include "game/levelscripts/guidedswap/HelperHand.h"
#include "game/levelscripts/guidedswap/SwapHelpDimmedBody.h"
#include "game/levelscripts/tutorial/Dialogue.h"
#include "game/levelscripts/tutorial/DialogueViews.h"
#include "game/meta/lives/LifePopups.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/Inventory.h"
#include "game/render/background/SlotRenderer.h"
#include "game/screens/boosters/InGameBoosterContainer.h"
#include "game/screens/boosters/InGameBoosterIcon.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace ScreensTest {
namespace {

using KMatchThree::Core::HelperHand;
using KMatchThree::Core::PuzzleRun;
using Korvane::Dialogues::Dialogue;

// The first level as a player meets it on the level screen: the owl, a box with its line, and a hand
// sliding between the two chips of the one swap the board takes.
class TutorialLevelsTest : public ScreenFixture {
protected:
    static std::shared_ptr<Dialogue> RunDialogue() { return Run().space->context()->Get<Dialogue>(); }
    static std::shared_ptr<HelperHand> Hand() {
        return Run().space->context()->Get<HelperHand>(
            [](const std::shared_ptr<HelperHand>& hand) { return !hand->killed(); });
    }
    void Drag(int ax, int ay, int bx, int by) {
        finger.Drag(ScreenOf(*SlotAt(ax, ay)), ScreenOf(*SlotAt(bx, by)));
        Frames(40);
    }
    static std::shared_ptr<KMatchThree::Core::SlotContent> ContentAt(int x, int y) {
        return SlotAt(x, y)->currentContent;
    }
    // The board's slots whose piece plays the guide's flashing, in the registry's order.
    static std::vector<Korvane::Utilities::int2> Flashing() {
        std::vector<Korvane::Utilities::int2> found;
        for (const auto& [coordinate, slot] : Run().Gameplay()->slots->all)
            if (slot && slot->currentContent && slot->currentContent->flashingAnimationLayer)
                found.push_back(coordinate);
        return found;
    }
    // Open level 1 and wait until the box and the hand are shown.
    // A guide's line as the box shows it: "[nl]" breaks the line.
public:
    static std::string LineBreaks(std::string text) {
        for (std::size_t at = text.find("[nl]"); at != std::string::npos; at = text.find("[nl]", at))
            text.replace(at, 4, "\n");
        return text;
    }

protected:
    void OpenFirstLevel() {
        Open("1");
        ASSERT_TRUE(FramesUntil([] { return Hand() && RunDialogue() && RunDialogue()->dialogueBox; }, 600));
        Frames(30);
    }
    // Open level 6 and make the striped chip's lesson's move, which ends that lesson and gives the hammer.
    void ReachTheHammerLesson() {
        Open("6");
        ASSERT_TRUE(FramesUntil([] { return Hand() && RunDialogue() && RunDialogue()->dialogueBox; }, 600));
        Frames(30);
        const auto gameplay = Run().Gameplay();
        Drag(3, 1, 3, 2);
        ASSERT_TRUE(FramesUntil([&] { return gameplay->turns == 1; }, 300));
        ASSERT_TRUE(PlayUntil([] { return !KMatchThree::Core::LevelBooster::infiniteBoosterIDs.empty(); }, 6000));
    }
};

// Whether any of the hand's pictures draws.
bool HandDrawn(const HelperHand& hand) {
    for (const auto& renderer : hand.gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
        if (renderer->enabled()) return true;
    return false;
}

// A popup over the level covers the guide: its hand is not drawn over the popup's buttons while it is up.
TEST_F(TutorialLevelsTest, TheHandHidesWhileAPopupIsOverTheLevel) {
    OpenFirstLevel();
    const auto hand = Hand();
    ASSERT_TRUE(HandDrawn(*hand));
    Press("FieldPanel/TopBar/Pause");
    Frames(30);
    const auto pause = Korvane::PopupPages::PopupPage::ByID("PausePopup");
    ASSERT_TRUE(pause && pause->IsShown());
    EXPECT_FALSE(HandDrawn(*hand)) << "the pause popup";
    pause->Close(true);
    Frames(3);
    EXPECT_TRUE(HandDrawn(*hand)) << "back once the popup closed";

    const auto host = Korvane::ComposedPages::ComposedPage::ByID("Popup");
    ASSERT_TRUE(host);
    host->Show(std::make_shared<Korvane::Features::LoseLifePopup>());
    Frames(30);
    ASSERT_TRUE(host->IsShown());
    EXPECT_FALSE(HandDrawn(*hand)) << "the lose-life warning";
    host->Close();
    Frames(30);
    EXPECT_TRUE(HandDrawn(*hand));
    EXPECT_EQ(Hand(), hand) << "the guide goes on";
}

TEST_F(TutorialLevelsTest, TheFirstLevelTakesOnlyTheGuidedSwapWhileTheHandShows) {
    OpenFirstLevel();
    const auto dialogue = RunDialogue();
    ASSERT_TRUE(dialogue->characters.count(Dialogue::Side::Left));
    EXPECT_EQ(dialogue->characters[Dialogue::Side::Left]->characterID, "owl");
    const auto box = dialogue->dialogueBox;
    EXPECT_EQ(box->transform()->parent(), screen->Part("TutorialPanel/BoxUp")->transform());
    ASSERT_TRUE(box->label);
    EXPECT_EQ(box->label->text(),
              LineBreaks(Korvane::Localizations::Localization::localized("dialogue/first_swap/swap")));

    // The hand keeps to the line between the two slots of the guided swap.
    const auto hand = Hand();
    const Engine::Vector2 a = KMatchThree::Core::Slot::PositionOf({2, 1});
    const Engine::Vector2 b = KMatchThree::Core::Slot::PositionOf({3, 1});
    float leftmost = 1e9f, rightmost = -1e9f;
    for (int frame = 0; frame < 60; ++frame) {
        const Engine::Vector3 at = hand->transform()->localPosition();
        EXPECT_NEAR(at.y, a.y, 1e-4f);
        EXPECT_GE(at.x, a.x - 1e-4f);
        EXPECT_LE(at.x, b.x + 1e-4f);
        leftmost = std::min(leftmost, at.x);
        rightmost = std::max(rightmost, at.x);
        Frames(1);
    }
    EXPECT_GT(rightmost - leftmost, (b.x - a.x) * 0.9f) << "it slides the whole way";
    // The pieces of the coming line flash: the two reds already in the row and the one the swap brings in.
    EXPECT_EQ(Flashing().size(), 3u);

    // Another swap that would match is refused through the pointer: nothing moves, no turn counts.
    const auto gameplay = Run().Gameplay();
    const auto before = ContentAt(3, 2);
    Drag(3, 2, 4, 2);
    EXPECT_EQ(gameplay->turns, 0);
    EXPECT_EQ(ContentAt(3, 2), before);
    EXPECT_TRUE(Hand());

    Drag(3, 1, 2, 1);
    ASSERT_TRUE(FramesUntil([&] { return gameplay->turns == 1; }, 300));
    ASSERT_TRUE(FramesUntil([] { return !Hand(); }, 300)) << "the hand goes with the swap";
    EXPECT_FALSE(Run().Board()->interactionLayer);
    EXPECT_TRUE(PuzzleRun::swapHelpEnd);
    ASSERT_TRUE(FramesUntil([&] { return !dialogue->dialogueBox; }, 300)) << "the box waited for the swap";

    ASSERT_TRUE(PlayToTheEnd(20000));
    EXPECT_EQ(CurrentPage(), "LevelComplete") << "the greedy bot wins the first level";
    EXPECT_FALSE(RunDialogue()) << "the last step clears the dialogue";
}

// The skip button of the box ends the guided swap at once: the hand goes, every swap is taken again,
// and the later steps show nothing and leave nothing on the screen.

// The keys of the lines the shipped level scripts say in a bubble; every other guide line shows in a box.
std::set<std::string> BubbleKeys() {
    std::set<std::string> said;
    const auto folder = Engine::ApplicationPaths::ContentFolder() / "LevelScriptOrdered";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string type = "\"type\":\"Korvane.Dialogues.SayInstruction\"";
        for (std::size_t at = text.find(type); at != std::string::npos; at = text.find(type, at + 1)) {
            const std::string block = text.substr(at, text.find('}', at) - at);
            const std::string opening = "\"localizationKey\":\"";
            const std::size_t key = block.find(opening);
            if (key == std::string::npos) continue;
            const std::size_t start = key + opening.size();
            said.insert("dialogue/" + block.substr(start, block.find('"', start) - start));
        }
    }
    return said;
}

// A line fits the label: no more lines than it holds, and no part between two breaks wraps with a lone word on its
// last line (a line break written too late for the label).
void ExpectFits(const Engine::UI::Label& label, const std::string& key, const std::string& text, bool breaks) {
    const Engine::Rect rect = label.GetPixelAdjustedRect();
    const auto lay = [&](const std::string& part) {
        return Engine::UI::LayoutText(*label.font(), {Engine::UI::TextSpan{part, true, false, {}, 1}}, label.fontSize(),
                                      label.lineSpacing(), rect.width);
    };
    EXPECT_LE(lay(breaks ? TutorialLevelsTest::LineBreaks(text) : text).height, rect.height + 0.5f)
        << key << " does not fit: " << text;
    std::size_t from = 0;
    for (std::size_t to = 0; to != std::string::npos; from = to + 4) {
        to = breaks ? text.find("[nl]", from) : std::string::npos;
        const auto layout = lay(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (layout.lines.size() < 2) continue;
        std::string last;
        for (const auto& run : layout.lines.back().runs) last += run.text;
        const auto start = last.find_first_not_of(' ');
        EXPECT_TRUE(start != std::string::npos && last.find(' ', start) != std::string::npos &&
                    last.find_first_not_of(' ', last.find(' ', start)) != std::string::npos)
            << key << " leaves \"" << last << "\" alone on a line: " << text;
    }
}

// Every guide's line in every shipped language fits the box it is shown in.
TEST_F(TutorialLevelsTest, EveryGuideLineFitsTheBoxWithoutALoneWord) {
    using Korvane::Localizations::Language;
    using Korvane::Localizations::LanguageContent;
    OpenFirstLevel();
    const auto label = RunDialogue()->dialogueBox->label;
    ASSERT_TRUE(label);
    const auto bubbles = BubbleKeys();
    for (const Language language : {Language::English, Language::German}) {
        const auto table = LanguageContent::LoadFast(language, false);
        ASSERT_TRUE(table);
        int lines = 0;
        for (const auto& [key, text] : *table) {
            if (key.rfind("dialogue/", 0) != 0 || bubbles.count(key)) continue;
            ++lines;
            ExpectFits(*label, key, text, true);
        }
        EXPECT_GT(lines, 0) << "no guide lines read";
        // The box's buttons shrink their word to their width rather than cut it ("Überspringen").
        const auto box = RunDialogue()->dialogueBox;
        const std::vector<std::pair<std::shared_ptr<Engine::GameObject>, std::string>> buttons = {
            {box->goSkip, "tutorial/skip"},      {box->goNext, "tutorial/next"},
            {box->goDone, "tutorial/done"},      {box->goSkip_Down, "tutorial/skip"},
            {box->goNext_Down, "tutorial/next"}, {box->goDone_Down, "tutorial/done"}};
        for (const auto& [button, key] : buttons) {
            ASSERT_TRUE(button) << key;
            const auto word = button->GetComponentInChildren<Engine::UI::Label>(true);
            ASSERT_TRUE(word) << key;
            word->SetText((*table)[key]);
            const float width =
                Engine::UI::LayoutText(*word->font(), {Engine::UI::TextSpan{word->text(), true, false, {}, 1}},
                                       word->fontSizeUsedForBestFit(), word->lineSpacing(), std::nullopt)
                    .width;
            EXPECT_LE(width, word->GetPixelAdjustedRect().width + 0.5f) << key << ": " << word->text();
        }
    }
}

// A bubble shows its line as it stands, so a line said in a bubble holds no "[nl]" (the player would read the mark)
// and fits the bubble as it wraps there.
TEST_F(TutorialLevelsTest, EveryLineSaidInABubbleFitsItAndHoldsNoLineBreakMark) {
    using Korvane::Localizations::Language;
    using Korvane::Localizations::LanguageContent;
    OpenFirstLevel();
    Drag(3, 1, 2, 1);
    const auto dialogue = RunDialogue();
    ASSERT_TRUE(FramesUntil([&] { return dialogue->bubble && dialogue->bubble->label; }, 600));
    const auto label = dialogue->bubble->label;
    // The owl praises the swap with the line as it stands.
    EXPECT_EQ(label->text(), Korvane::Localizations::Localization::localized("dialogue/first_swap/well_done"));
    const auto said = BubbleKeys();
    ASSERT_TRUE(said.count("dialogue/first_swap/well_done")) << "the first level's praise is read";
    for (const Language language : {Language::English, Language::German}) {
        const auto table = LanguageContent::LoadFast(language, false);
        ASSERT_TRUE(table);
        for (const auto& key : said) {
            ASSERT_TRUE(table->HasKey(key)) << key;
            EXPECT_EQ((*table)[key].find("[nl]"), std::string::npos) << key << ": " << (*table)[key];
            ExpectFits(*label, key, (*table)[key], false);
        }
    }
}

TEST_F(TutorialLevelsTest, SkippingTheFirstLevelsTutorialGivesTheBoardBack) {
    OpenFirstLevel();
    ASSERT_TRUE(screen->Part("TutorialPanel/BoxUp/DialogueBox/SkipDown")->activeInHierarchy());
    Press("TutorialPanel/BoxUp/DialogueBox/SkipDown");
    ASSERT_TRUE(FramesUntil([] { return PuzzleRun::skipTutorial; }, 60)) << "the click runs once its clip has played";
    ASSERT_TRUE(FramesUntil([] { return !Hand(); }, 300));
    EXPECT_FALSE(Run().Board()->interactionLayer);
    EXPECT_TRUE(Flashing().empty()) << "the guide's pieces stop flashing with the skip";
    const auto gameplay = Run().Gameplay();
    ASSERT_TRUE(FramesUntil([] { return WaitsForMove(); }, 300));
    Drag(3, 2, 4, 2);
    ASSERT_TRUE(FramesUntil([&] { return gameplay->turns == 1; }, 300)) << "a swap away from the guide counts";
    ASSERT_TRUE(FramesUntil([] { return !RunDialogue(); }, 600)) << "the clearing step still ran";
    EXPECT_FALSE(screen->Part("TutorialPanel/TapToContinue")->activeSelf());
}

// Level 6, where the hammer opens: after the striped chip's lesson the owl gives a free hammer and points at
// its button; once it is picked up only the chip to hit stays bright, with a tapping hand on it.
TEST_F(TutorialLevelsTest, TheHammerOpensOnLevelSixWithAFreeOneAndAGuideToItsTarget) {
    using KMatchThree::Core::SwapHelpDimmedBody;
    // Any move ends the striped chip's lesson, and the hammer is given.
    ReachTheHammerLesson();
    if (HasFatalFailure()) return;
    const auto gameplay = Run().Gameplay();

    const auto popup = Korvane::Utilities::ObjectTag::Get("HighlightPopup");
    ASSERT_TRUE(popup);
    ASSERT_TRUE(FramesUntil([&] { return popup->activeInHierarchy(); }, 600));
    EXPECT_EQ(KMatchThree::Core::LevelBooster::infiniteBoosterIDs, std::vector<std::string>{"Ingame_HammerBooster"});
    ASSERT_TRUE(popup->transform()->Find("Boosters")->gameObject()->activeSelf()) << "the popup frames the booster bar";
    std::shared_ptr<KMatchThree::InGameBoosterIcon> hammer;
    for (const auto& bar : KMatchThree::InGameBoosterContainer::All())
        for (const auto& icon : bar->items)
            if (icon->mBooster && icon->mBooster->ID() == "Ingame_HammerBooster") hammer = icon;
    ASSERT_TRUE(hammer);
    EXPECT_FALSE(hammer->IsLock) << "the hammer opens on this level";
    Frames(40);
    // The bar answers once the board waits for a move again and no page is coming in; the guide waits for
    // the tap once its words are out.
    const auto events = Run().Board()->events;
    ASSERT_TRUE(FramesUntil(
        [&] {
            return hammer->mBooster->CanClick() && events->onBoosterClick.Count() > 0 &&
                   !Korvane::UI::Page::IsAnimating();
        },
        600));
    finger.Tap(ScreenOfObject(hammer->gameObject()));
    Frames(40);
    EXPECT_TRUE(hammer->mBooster->IsWorking()) << "the tap picked the hammer up";

    // Picked up: the popup goes, every slot but the target is dimmed and a hand taps the target.
    const auto context = Run().space->context();
    ASSERT_TRUE(FramesUntil(
        [&] {
            const auto dimming = SwapHelpDimmedBody::Find(context);
            return dimming && dimming->view && Hand();
        },
        300));
    EXPECT_FALSE(popup->activeInHierarchy());
    const auto veil =
        SwapHelpDimmedBody::Find(context)->view->GetComponentInChildren<KMatchThree::Core::SlotRenderer>();
    ASSERT_TRUE(veil) << "the dimming has its view";
    const auto& dimmed = veil->GetSlots();
    EXPECT_EQ(dimmed.size(), gameplay->slots->all.size() - 1);
    EXPECT_EQ(std::count(dimmed.begin(), dimmed.end(), Korvane::Utilities::int2(3, 3)), 0);
    const Engine::Vector2 target = KMatchThree::Core::Slot::PositionOf({3, 3});
    Frames(20);
    const Engine::Vector3 hand = Hand()->transform()->localPosition();
    EXPECT_NEAR(hand.x, target.x, 0.5f);
    EXPECT_NEAR(hand.y, target.y, 0.5f);
    Engine::Display::SaveScreenshot(std::string(KMT_BINARY_DIR) + "/tutorial-hammer-target.png");

    const auto scoreBefore = gameplay->score->value;
    finger.Tap(ScreenOf(*SlotAt(3, 3)));
    ASSERT_TRUE(FramesUntil([&] { return !SwapHelpDimmedBody::Find(context); }, 600)) << "the target was taken";
    ASSERT_TRUE(FramesUntil([] { return !RunDialogue(); }, 600)) << "the guide ends";
    EXPECT_GT(gameplay->score->value, scoreBefore) << "the hammer hit the target";
    EXPECT_EQ(KMatchThree::Meta::PlayerData::inventory()->GetItemCount("Ingame_HammerBooster"), 0)
        << "the tutorial's hammer is free";
    EXPECT_FALSE(Run().Board()->highlightedLayer);
    ASSERT_TRUE(PlayToTheEnd(20000));
    EXPECT_EQ(CurrentPage(), "LevelComplete");
}

// A player quick to tap picks the hammer up while the guide's words are still coming: the guide takes that
// tap as the one it asks for and goes on to the target instead of waiting for another.
TEST_F(TutorialLevelsTest, AHammerPickedUpBeforeTheGuideListensStillLeadsToItsTarget) {
    using KMatchThree::Core::SwapHelpDimmedBody;
    ReachTheHammerLesson();
    if (HasFatalFailure()) return;
    std::shared_ptr<KMatchThree::InGameBoosterIcon> hammer;
    ASSERT_TRUE(FramesUntil(
        [&] {
            for (const auto& bar : KMatchThree::InGameBoosterContainer::All())
                for (const auto& icon : bar->items)
                    if (icon->mBooster && icon->mBooster->ID() == "Ingame_HammerBooster") hammer = icon;
            return hammer && hammer->mBooster->CanClick() && !Korvane::UI::Page::IsAnimating();
        },
        600));
    // The tap comes at the first frame the bar takes a press, which on this board can be before the guide
    // listens.
    finger.Tap(ScreenOfObject(hammer->gameObject()));
    const auto context = Run().space->context();
    ASSERT_TRUE(FramesUntil(
        [&] {
            const auto dimming = SwapHelpDimmedBody::Find(context);
            return dimming && dimming->view && Hand();
        },
        900))
        << "the guide goes on to the hammer's target";
    Frames(20);
    finger.Tap(ScreenOf(*SlotAt(3, 3)));
    ASSERT_TRUE(FramesUntil([] { return !RunDialogue(); }, 600)) << "the guide ends";
    ASSERT_TRUE(PlayToTheEnd(20000));
}

} // namespace
} // namespace ScreensTest
