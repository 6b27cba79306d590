#include "tests/game/screens/ScreenFixture.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/spaces/SpaceObject.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/audio/AudioSettings.h"
#include "framework/ui/shapes/KLine2D.h"
#include "game/board/chips/Chip.h"
#include "game/board/teleport/Teleport.h"
#include "game/gameplay/score/Score.h"
#include "game/gameplay/tap/MatchClickGameplay.h"
#include "game/levelscripts/views/GoalCounter.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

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

// The share of the won board's last picture, which stands where the board stood, under the result card, drawn in
// the pieces' strong bright colours; 0 while no picture shows.
double PiecesInTheStill() {
    for (const auto& root : Engine::Scene::RootObjects()) {
        if (!root || root->name() != "Board Still" || !root->activeInHierarchy()) continue;
        const auto renderer = root->GetComponent<Engine::SpriteRenderer>();
        const auto sprite = renderer ? renderer->sprite() : nullptr;
        const auto picture = sprite ? sprite->texture() : nullptr;
        if (!picture) return 0;
        int coloured = 0, all = 0;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x, ++all) {
                const Engine::Color32 p = picture->GetPixel(x, y);
                if (std::max({p.r, p.g, p.b}) > 150 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 100)
                    ++coloured;
            }
        return all ? static_cast<double>(coloured) / all : 0;
    }
    return 0;
}

// A person wins and goes on, or loses, gives up the continue and retries, any number of times: each
// end panel's button brings a whole board that waits for a move, through the pointer as a person
// presses them.
TEST_F(LevelScreenTest, NextAndRetryBringAPlayableBoardAnyNumberOfTimes) {
    Open("1", false);
    ASSERT_GT(ChipsOnTheBoard(), 0u);
    std::string expected = "1";
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(PlayToTheEnd(20000)) << "round " << round << " on level " << expected;
        const bool won = CurrentPage() == "LevelComplete";
        if (won) {
            if (round == 0) {
                Frames(60);
                EXPECT_GT(PiecesInTheStill(), 0.05) << "the won board stays under its card";
            }
            // The panel takes no input until its stars and gauge have played.
            ASSERT_TRUE(FramesUntil([this] { return !screen->Part("LevelCompletePanel/Mask")->activeSelf(); }, 600));
            Press("LevelCompletePanel/Card/Next");
            ASSERT_TRUE(FramesUntil([] { return CurrentPage() == "LevelSelected"; }, 600)) << "page " << CurrentPage();
            expected = std::to_string(std::stoi(expected) + 1);
            // Where the first pre-level booster opens, its tutorial taps every slot: one held none of offers
            // itself for coins over the panel, and the player declines.
            Frames(60);
            if (const auto buy = screen->Part("BuyBoosterPopup"); buy && buy->activeInHierarchy())
                Press("BuyBoosterPopup/Card/Close");
        } else {
            ASSERT_EQ(CurrentPage(), "LevelContinue");
            Press("ContinuePanel/Card/Refuse");
            ASSERT_TRUE(FramesUntil([] { return CurrentPage() == "LevelFailed"; }, 600)) << "page " << CurrentPage();
        }
        Press("ReadyLevelPanel/Play");
        ASSERT_TRUE(FramesUntil([] { return WaitsForMove(); }, 3000))
            << "round " << round << ": the board after " << (won ? "Next" : "Retry") << " waits for no move, page "
            << CurrentPage();
        EXPECT_EQ(ShownLevel(), expected);
        EXPECT_GT(ChipsOnTheBoard(), 0u);
        ASSERT_TRUE(screen->Part("FieldPanel") && screen->Part("FieldPanel")->activeInHierarchy());
    }
}

// A next level whose file was damaged after the game started is refused with its faults, naming the
// file; the run that cannot start closes instead of leaving the player on a loading page.
TEST_F(LevelScreenTest, NextToADamagedLevelFileNamesTheFileAndClosesTheRun) {
    Open("1", true);
    ASSERT_TRUE(PlayToTheEnd(20000));
    ASSERT_EQ(CurrentPage(), "LevelComplete") << "the greedy bot wins level 1";
    Frames(60);

    const std::filesystem::path shipped = Engine::ApplicationPaths::ContentFolder();
    const std::filesystem::path damaged = std::filesystem::path(KMT_BINARY_DIR) / "damaged-next-content";
    std::filesystem::remove_all(damaged);
    std::filesystem::create_directories(damaged / "LevelScriptOrdered");
    // The level list stays whole: only the next level's file is damaged.
    std::filesystem::copy_file(shipped / "LevelScriptOrdered/LevelsPreview.ks",
                               damaged / "LevelScriptOrdered/LevelsPreview.ks");
    const std::string text = *Korvane::Serialization::TextData::LoadText(
        "LevelScriptOrdered/level_2.ks", Korvane::Serialization::TextCatalog::StreamingAssets);
    std::ofstream(damaged / "LevelScriptOrdered/level_2.ks", std::ios::binary) << text.substr(0, text.size() / 2);
    Engine::ApplicationPaths::SetContentFolder(damaged);

    Engine::LogCapture log;
    ASSERT_TRUE(FramesUntil([this] { return !screen->Part("LevelCompletePanel/Mask")->activeSelf(); }, 600));
    Press("LevelCompletePanel/Card/Next");
    FramesUntil([] { return CurrentPage() == "LevelSelected"; }, 600);
    if (CurrentPage() == "LevelSelected") Press("ReadyLevelPanel/Play");
    Frames(240);
    Engine::ApplicationPaths::SetContentFolder(shipped);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "LevelScriptOrdered/level_2.ks"));
    EXPECT_NE(CurrentPage(), "Loading");
    EXPECT_FALSE(KMatchThree::Core::PuzzleSpace::Current()) << "no run is left waiting for a board";
    std::filesystem::remove_all(damaged);
}

} // namespace
} // namespace ScreensTest

namespace ScreensTest {
namespace {

using KMatchThree::Core::MatchChainGameplay;

// The finger goes down on the first slot and slides through the others, and stays down.
void HoldThrough(ScreenFixture& fixture, const std::vector<std::pair<int, int>>& path) {
    const auto first = ScreenFixture::SlotAt(path.front().first, path.front().second);
    ASSERT_TRUE(first);
    Engine::Input::InjectMouseMove(ScreenFixture::ScreenOf(*first));
    Engine::Input::InjectMouseButton(0, true);
    fixture.Step(2);
    for (std::size_t index = 1; index < path.size(); ++index) {
        const auto slot = ScreenFixture::SlotAt(path[index].first, path[index].second);
        ASSERT_TRUE(slot);
        Engine::Input::InjectMouseMove(ScreenFixture::ScreenOf(*slot));
        fixture.Step(3);
    }
}

// While the finger draws, the line runs through the chosen slots above the chips and each chosen
// chip glows; the release resolves the path and takes both away.
TEST_F(LevelScreenTest, AChainBeingDrawnShowsItsLineAndItsChips) {
    Open("26");
    const auto chain = std::dynamic_pointer_cast<MatchChainGameplay>(Run().Gameplay());
    ASSERT_TRUE(chain && chain->line);
    HoldThrough(*this, {{2, 3}, {2, 2}, {3, 2}});
    ASSERT_EQ(chain->selectedSlots().size(), 3u);
    const auto renderer = chain->line->shapeRenderer();
    ASSERT_TRUE(renderer && renderer->mesh());
    EXPECT_GT(renderer->mesh()->vertexCount(), 0) << "the line is drawn while the finger is down";
    const auto bounds = renderer->WorldBounds();
    ASSERT_TRUE(bounds);
    for (const auto& [x, y] : {std::pair{2, 3}, std::pair{3, 2}}) {
        const Engine::Vector2 at = Run().space->clickables.GetWorldPoint(SlotAt(x, y)->position());
        EXPECT_TRUE(bounds->xMin() <= at.x + 0.01f && at.x - 0.01f <= bounds->xMax() &&
                    bounds->yMin() <= at.y + 0.01f && at.y - 0.01f <= bounds->yMax())
            << "the line reaches the slot " << x << " " << y;
    }
    const auto chip = SlotAt(2, 3)->currentContent;
    ASSERT_TRUE(chip && chip->body);
    for (const auto& part : chip->body->gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>())
        EXPECT_GT(renderer->sortingOrder(), part->sortingOrder()) << "the line is drawn over the chips";
    EXPECT_EQ(screen->ChosenCount(), 3u);
    Engine::Display::SaveScreenshot(std::string(KMT_BINARY_DIR) + "/chain-drawn.png");

    Engine::Input::InjectMouseButton(0, false);
    Frames(2);
    EXPECT_EQ(screen->ChosenCount(), 0u);
    ASSERT_TRUE(FramesUntil([] { return WaitsForMove(); }, 600));
    EXPECT_EQ(chain->turns, 1);
    EXPECT_EQ(renderer->mesh()->vertexCount(), 0) << "the line goes with the path";
}

} // namespace
} // namespace ScreensTest

namespace ScreensTest {
namespace {

// Every sprite drawn under the board now, by name.
std::vector<std::string> DrawnSprites() {
    std::vector<std::string> names;
    const auto field = ScreenFixture::Run().Board();
    if (!field || !field->root) return names;
    for (const auto& renderer : field->root->gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>())
        if (renderer->enabled() && renderer->gameObject()->activeInHierarchy() && renderer->sprite())
            names.push_back(renderer->sprite()->name());
    return names;
}

std::size_t CountOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
}

// What makes a board fall another way shows on it: teleport ends, walls, generators' spouts and
// arrows where pieces do not fall down.
TEST_F(LevelScreenTest, TeleportEndsAndGeneratorsHavePictures) {
    Open("24");
    const auto teleports = Run().Board()->fieldContext->GetAll<KMatchThree::Core::Teleport>();
    ASSERT_FALSE(teleports.empty());
    const auto drawn = DrawnSprites();
    EXPECT_EQ(CountOf(drawn, "teleport_out"), teleports.size()) << "every exit shows";
    EXPECT_EQ(CountOf(drawn, "teleport_in"), teleports.size()) << "every entry shows";
    for (const auto& teleport : teleports)
        EXPECT_TRUE(teleport->targetSlot.lock()) << "a teleport knows where it leads";
    EXPECT_GT(CountOf(drawn, "generator"), 0u);
}

TEST_F(LevelScreenTest, WallsAndSidewaysGravityHavePictures) {
    Open("29");
    const auto drawn = DrawnSprites();
    EXPECT_GT(CountOf(drawn, "wall_v") + CountOf(drawn, "wall_h"), 0u) << "the walls show";
    std::size_t sideways = 0;
    for (const auto& [coordinate, slot] : Run().Gameplay()->slots->all)
        if (slot && !slot->Falling().empty() && slot->Falling().front().first != Korvane::Utilities::Side::Bottom)
            ++sideways;
    ASSERT_GT(sideways, 0u);
    EXPECT_EQ(CountOf(drawn, "gravity"), sideways) << "an arrow on every slot whose pieces do not fall down";
}

} // namespace
} // namespace ScreensTest

namespace ScreensTest {
namespace {

using KMatchThree::Core::Chip;
using KMatchThree::Core::MatchThreeGameplay;

// A swap that makes no line is refused: the player sees both pictures go
// all the way over and come back, frame by frame, and the move does not count.
TEST_F(LevelScreenTest, ARefusedSwapIsSeenGoingThereAndBack) {
    // Level 2: the first level's tutorial holds its board to one guided swap and refuses the rest outright.
    Open("2");
    const auto mode = std::dynamic_pointer_cast<MatchThreeGameplay>(Run().Gameplay());
    ASSERT_TRUE(mode);
    // Two chips side by side that the swap mode's own search does not offer: their swap makes nothing.
    const auto offered = KMatchThree::Autoplay::MoveSearch::Swaps(*mode);
    const auto isOffered = [&offered](Korvane::Utilities::int2 p, Korvane::Utilities::int2 q) {
        return std::any_of(offered.begin(), offered.end(), [&](const auto& candidate) {
            const auto& slots = candidate.move.slots;
            return slots.size() == 2 && ((slots[0] == p && slots[1] == q) || (slots[0] == q && slots[1] == p));
        });
    };
    std::shared_ptr<KMatchThree::Core::Slot> a, b;
    for (const auto& [coordinate, slot] : mode->slots->all) {
        const auto right = SlotAt(coordinate.X() + 1, coordinate.Y());
        const auto first = slot ? std::dynamic_pointer_cast<Chip>(slot->currentContent) : nullptr;
        const auto second = right ? std::dynamic_pointer_cast<Chip>(right->currentContent) : nullptr;
        if (first && second && !isOffered(coordinate, right->coordinate)) {
            a = slot;
            b = right;
            break;
        }
    }
    ASSERT_TRUE(a && b) << "two chips side by side whose swap makes nothing";
    const auto chipA = std::dynamic_pointer_cast<Chip>(a->currentContent);
    const auto chipB = std::dynamic_pointer_cast<Chip>(b->currentContent);
    ASSERT_TRUE(chipA->body && chipB->body);
    const auto world = [](Engine::Vector2 board) { return Run().space->clickables.GetWorldPoint(board); };
    const Engine::Vector2 from = world(a->position()), to = world(b->position());
    const auto along = [&](const std::shared_ptr<Chip>& chip) {
        const Engine::Vector3 shown = chip->body->transform()->position();
        const Engine::Vector2 way = to - from;
        return Engine::Vector2::Dot(Engine::Vector2(shown.x, shown.y) - from, way) / Engine::Vector2::Dot(way, way);
    };

    finger.Drag(ScreenOf(*a), ScreenOf(*b));
    std::vector<float> pathA, pathB;
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        pathA.push_back(along(chipA));
        pathB.push_back(along(chipB));
    }
    const auto peak = std::max_element(pathA.begin(), pathA.end());
    EXPECT_GT(*peak, 0.95f) << "chip A's picture reaches the other slot";
    EXPECT_LT(*std::min_element(pathB.begin(), pathB.end()), 0.05f) << "chip B's picture reaches the first slot";
    EXPECT_TRUE(std::is_sorted(pathA.begin(), peak)) << "it goes there without turning";
    EXPECT_TRUE(std::is_sorted(peak, pathA.end(), std::greater<>())) << "and comes back without turning";
    const auto away = std::count_if(pathA.begin(), pathA.end(), [](float share) { return share > 0.001f; });
    const int oneWay = static_cast<int>(mode->swapDuration * 60);
    EXPECT_GE(away, 2 * oneWay - 2) << "the way back takes about as long as the way there";
    EXPECT_EQ(pathA.back(), 0.0f) << "chip A's picture ends exactly on its own slot";
    EXPECT_EQ(pathB.back(), 1.0f) << "chip B's picture ends exactly on its own slot";
    EXPECT_EQ(a->currentContent, chipA);
    EXPECT_EQ(b->currentContent, chipB);
    EXPECT_EQ(mode->turns, 0) << "a refused swap is no move";
}

} // namespace
} // namespace ScreensTest

namespace ScreensTest {
namespace {

std::vector<std::string> GoalIcons(const KMatchThree::LevelScreen& screen) {
    std::vector<std::string> names;
    const auto goals = screen.Part("FieldPanel/TopBar/Goals");
    if (!goals) return names;
    for (const auto& counter : goals->GetComponentsInChildren<KMatchThree::Core::GoalCounter>())
        if (counter->gameObject()->activeInHierarchy())
            names.push_back(counter->icon && counter->icon->sprite() ? counter->icon->sprite()->name() : "");
    return names;
}

// Each goal shows the piece it counts: a colour's chip, and for power-ups and mystery chips a
// picture of that piece, not a blank disc.
TEST_F(LevelScreenTest, EveryGoalShowsThePictureOfThePieceItCounts) {
    Open("6");
    EXPECT_EQ(GoalIcons(*screen), (std::vector<std::string>{"chip_red", "goal_line_v"}));
}

TEST_F(LevelScreenTest, AMysteryChipGoalShowsAMysteryChip) {
    Open("29");
    EXPECT_EQ(GoalIcons(*screen), (std::vector<std::string>{"goal_mystery", "chip_red"}));
}

std::string Text(const KMatchThree::LevelScreen& screen, const std::string& path) {
    const auto part = screen.Part(path);
    const auto label = part ? part->GetComponent<Engine::UI::Label>() : nullptr;
    return label ? label->text() : std::string("(none)");
}

// The start card tells how this level is played, and the score under the gauge counts up to the
// points a move made, as the gauge does.
TEST_F(LevelScreenTest, TheStartCardSaysHowToPlayAndTheScoreCountsUp) {
    Open("25");
    EXPECT_EQ(Text(*screen, "ShowGoalPanel/Card/Hint"), "Tap two or more touching chips of one colour");
    EXPECT_EQ(Text(*screen, "FieldPanel/Score"), "Score 0");
    const auto gameplay = Run().Gameplay();
    const auto moves = KMatchThree::Autoplay::MoveSearch::Find(*gameplay);
    ASSERT_FALSE(moves.empty());
    finger.Tap(ScreenOf(*gameplay->slots->FindSlot(moves.front().move.slots.front())));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 400 && (shown.size() < 2 || !WaitsForMove()); ++frame) {
        Frames(1);
        const std::string text = Text(*screen, "FieldPanel/Score");
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    const auto score = Run().space->context()->Get<KMatchThree::Core::Score>();
    ASSERT_TRUE(score && score->value > 0);
    FramesUntil([&] { return Text(*screen, "FieldPanel/Score") == "Score " + std::to_string(score->value); }, 300);
    EXPECT_EQ(Text(*screen, "FieldPanel/Score"), "Score " + std::to_string(score->value));
    EXPECT_GT(shown.size(), 2u) << "the number passes through values between 0 and the score";
}

TEST_F(LevelScreenTest, EachPlayModeHasItsOwnStartHint) {
    Open("26");
    EXPECT_EQ(Text(*screen, "ShowGoalPanel/Card/Hint"), "Draw a line through chips of one colour");
}

// The top bar names the level in the player's language; a level the language files do not know keeps the
// name its file gives.
TEST_F(LevelScreenTest, TheTopBarNamesTheLevelInThePlayersLanguage) {
    using Korvane::Localizations::Language;
    using Korvane::Localizations::LanguageContent;
    using Korvane::Localizations::Localization;
    const auto english = Localization::content();
    Open("5");
    EXPECT_EQ(Text(*screen, "FieldPanel/TopBar/Title"), "Level 5 \u2014 Wide Field");
    Localization::content(LanguageContent::LoadFast(Language::German, false));
    screen.reset();
    Frames(2);
    Open("5");
    EXPECT_EQ(Text(*screen, "FieldPanel/TopBar/Title"), "Stufe 5 \u2014 Weites Feld");
    auto unknown = Shipped("5");
    ASSERT_TRUE(unknown);
    unknown->ID = "made-in-the-editor";
    unknown->name = "Handmade";
    screen.reset();
    Frames(2);
    screen = std::make_unique<KMatchThree::LevelScreen>(unknown, false);
    EXPECT_EQ(Text(*screen, "FieldPanel/TopBar/Title"), "Stufe made-in-the-editor \u2014 Handmade");
    Localization::content(english);
}

} // namespace
} // namespace ScreensTest

namespace ScreensTest {
namespace {

// Between moves every group that would leave a power-up wears its picture; the group under a resting
// finger glows, and lets go of the glow with the finger.
TEST_F(LevelScreenTest, ATapLevelPreviewsItsPowerUpsAndTheGroupUnderTheFinger) {
    Open("25");
    const auto tap = std::dynamic_pointer_cast<KMatchThree::Core::MatchClickGameplay>(Run().Gameplay());
    ASSERT_TRUE(tap);
    const auto drawn = DrawnSprites();
    const std::size_t previews = CountOf(drawn, "line_h") + CountOf(drawn, "line_v") + CountOf(drawn, "bomb") +
                                 CountOf(drawn, "colorbomb") + CountOf(drawn, "jump");
    EXPECT_GT(previews, 0u) << "a group that makes a power-up shows it";
    const auto groups = tap->FindMoves();
    ASSERT_FALSE(groups.empty());
    Engine::Input::InjectMouseMove(ScreenOf(*groups.front().front()));
    Engine::Input::InjectMouseButton(0, true);
    Frames(3);
    EXPECT_EQ(screen->ChosenCount(), groups.front().size());
    Engine::Input::InjectMouseButton(0, false);
    Frames(2);
    EXPECT_EQ(screen->ChosenCount(), 0u);
}

// The top bar's pause button opens the level's pause popup: its switches turn the sounds and the music off and on
// with their marks, a press beside the card or its close button closes it, and leaving closes it and the level.
TEST_F(LevelScreenTest, ThePauseButtonsPopupSwitchesTheSoundsClosesAndLeavesTheLevel) {
    Open("2", true);
    ASSERT_TRUE(FramesUntil([] { return WaitsForMove(); }, 3000));
    const auto shown = [this](const std::string& path) {
        const auto part = screen->Part(path);
        return part && part->activeInHierarchy();
    };
    const auto audio = Korvane::Audio::AudioSettings::Current();
    ASSERT_TRUE(audio);
    const float sounds = audio->SoundVolume(), music = audio->MusicVolume();
    ASSERT_GT(sounds, 0);
    Press("FieldPanel/TopBar/Pause");
    ASSERT_TRUE(FramesUntil([&] { return shown("PausePopup/Card"); }, 120)) << "the pause button opens the popup";
    const std::pair<std::string, std::function<float()>> switches[] = {{"Sound", [&] { return audio->SoundVolume(); }},
                                                                       {"Music", [&] { return audio->MusicVolume(); }}};
    for (const auto& [part, volume] : switches) {
        const std::string button = "PausePopup/Card/" + part;
        EXPECT_FALSE(shown(button + "/Off")) << part;
        Press(button);
        EXPECT_TRUE(FramesUntil([&] { return volume() == 0; }, 60)) << part;
        EXPECT_TRUE(shown(button + "/Off")) << part;
        Press(button);
        EXPECT_TRUE(FramesUntil([&] { return volume() == 1; }, 60)) << part;
        EXPECT_FALSE(shown(button + "/Off")) << part;
    }

    Press("PausePopup/Card/Close");
    EXPECT_TRUE(FramesUntil([&] { return !shown("PausePopup/Card"); }, 120));
    EXPECT_TRUE(WaitsForMove()) << "the level goes on";
    Press("FieldPanel/TopBar/Pause");
    ASSERT_TRUE(FramesUntil([&] { return shown("PausePopup/Card"); }, 120));
    // Beside the card, on the dim.
    finger.Tap({5, 5});
    EXPECT_TRUE(FramesUntil([&] { return !shown("PausePopup/Card"); }, 120)) << "a press beside the card closes it";

    Press("FieldPanel/TopBar/Pause");
    ASSERT_TRUE(FramesUntil([&] { return shown("PausePopup/Card"); }, 120));
    Press("PausePopup/Card/Exit");
    EXPECT_TRUE(FramesUntil([] { return !KMatchThree::Core::PuzzleSpace::Current(); }, 600)) << "the level closes";
    Frames(30);
    EXPECT_FALSE(shown("PausePopup/Card")) << "and the popup with it";
    audio->SoundVolume(sounds);
    audio->MusicVolume(music);
}

} // namespace
} // namespace ScreensTest
