#pragma once

#include "tests/game/screens/GameLibraries.h"

#include "engine/display/Display.h"
#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/GameSettings.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/ui/App.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/autoplay/bots/MoveSearch.h"
#include "game/autoplay/launch/LevelLaunch.h"
#include "game/autoplay/run/Finger.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/chain/MatchChainGameplay.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/meta/player/PlayerData.h"
#include "game/screens/level/LevelScreen.h"
#include "game/screens/pass/PassTemplates.h"
#include "game/screens/rewards/RewardTemplates.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ScreensTest {

/// The game as its executable starts it, headless, with the build's content: the launch, the
/// templates, the display; then a level screen on a shipped level, played by a finger made of the
/// engine's pointer events.
class ScreenFixture : public ::testing::Test {
public:
    /// The run the screen shows now.
    static KMatchThree::Autoplay::OpenLevel Run() {
        KMatchThree::Autoplay::OpenLevel run;
        run.space = KMatchThree::Core::PuzzleSpace::Current();
        return run;
    }

protected:
    static constexpr float frameStep = 1.0f / 60;

    void SetUp() override {
        Engine::MainThread::Record();
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        // The player's save of a test stays in a folder of its own.
        dataFolder =
            std::filesystem::temp_directory_path() / ("kmt-screens-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dataFolder);
        Engine::ApplicationPaths::SetDataFolder(dataFolder);
        Fresh();
        RegisterGameLibraries();
        // As the executable reads them: the reward popups and the pass screens stay out of the asset list.
        KMatchThree::Screens::RewardTemplates::Load();
        KMatchThree::Screens::PassTemplates::Load();
        // One test, one game: the main generator otherwise starts from the clock, and the level's
        // colours and draws with it.
        Korvane::Utilities::KRandom::main()->last(1);
        Engine::Display::Open({true, 540, 960, "KMatchThree"});
        // As the executable does, the screen is opened at once after the launch call: launch steps
        // that need a frame run after its panels exist.
        Korvane::Utilities::OnLaunchAttribute::Launch();
    }
    void TearDown() override {
        screen.reset();
        Frames(1);
        Fresh();
        Korvane::Utilities::OnLaunchAttribute::Reset();
        // The behaviour registry outlives a test: the popups it holds must go while their views still can.
        Korvane::Behaviour::ResetContext();
        Engine::Display::Close();
        Engine::ApplicationPaths::SetDataFolder({});
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }
    std::filesystem::path dataFolder;
    // What a new process starts with.
    static void Fresh() {
        Korvane::Spaces::Space::DestroyAll();
        KMatchThree::Core::PuzzleRun::Reset();
        Korvane::UI::Page::Reset();
        Korvane::PopupPages::PopupPage::ResetRegistry();
        Engine::Input::Reset();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Korvane::Core::App::Reset();
        KMatchThree::Meta::PlayerData::Reset();
        Korvane::Serialization::GameSettings::Reset();
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
        Engine::Application::Reset();
        Korvane::Utilities::OnceAccess::Reset();
        Korvane::Utilities::SecretSettings::Reload();
    }

    /// The shipped level of that ID, read completely.
    static std::shared_ptr<KMatchThree::Core::LevelScriptBase> Shipped(const std::string& id) {
        const auto file = KMatchThree::Core::LevelFiles::LevelFile("LevelScriptOrdered", id);
        if (!file) return nullptr;
        const auto text =
            Korvane::Serialization::TextData::LoadText(*file, Korvane::Serialization::TextCatalog::StreamingAssets);
        return text ? KMatchThree::Core::LevelScriptBase::LoadScript(*text, false) : nullptr;
    }

    /// Opens the level screen on the shipped level and runs it until the board waits for a move.
    void Open(const std::string& id, bool fast = false) {
        const auto script = Shipped(id);
        ASSERT_TRUE(script) << "level " << id;
        screen = std::make_unique<KMatchThree::LevelScreen>(script, fast);
        ASSERT_TRUE(FramesUntil([this] { return WaitsForMove(); }, 3000))
            << "level " << id << " never waits for a move";
    }

public:
    /// Frames of the game, the wall clock moving with them.
    void Step(int count) { Frames(count); }

protected:
    /// Frames of the game, the wall clock moving with them.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            if (finger.Busy()) finger.Step();
            Engine::PlayerLoop::RunFrame(frameStep);
            clock.AdvanceSeconds(frameStep);
        }
    }
    /// Frames until the condition holds, at most that many; whether it held.
    bool FramesUntil(const std::function<bool()>& condition, int most) {
        for (int frame = 0; frame < most; ++frame) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    static std::string CurrentPage() {
        const auto page = Korvane::UI::Page::GetCurrent();
        return page ? page->ID() : std::string();
    }
    static bool WaitsForMove() {
        const auto gameplay = Run().Gameplay();
        if (!gameplay || !gameplay->IsWaitingForPlayerTurn() || CurrentPage() != "Field") return false;
        const auto swap = std::dynamic_pointer_cast<KMatchThree::Core::MatchThreeGameplay>(gameplay);
        return !swap || !swap->swapping;
    }

public:
    static std::shared_ptr<KMatchThree::Core::Slot> SlotAt(int x, int y) {
        const auto gameplay = Run().Gameplay();
        return gameplay && gameplay->slots ? gameplay->slots->FindSlot({x, y}) : nullptr;
    }

    /// Where a slot is on the screen, as the finger touches it.
    static Engine::Vector2 ScreenOf(const KMatchThree::Core::Slot& slot) {
        const auto run = Run();
        const Engine::Vector2 world = run.space->clickables.GetWorldPoint(slot.position());
        const auto camera = run.Camera();
        const Engine::Vector3 point = camera ? camera->WorldToScreenPoint({world.x, world.y, 0}) : Engine::Vector3{};
        return {point.x, point.y};
    }

protected:
    /// The middle of a part of the screen's interface on the screen.
    Engine::Vector2 ScreenOf(const std::string& path) const {
        const auto part = screen ? screen->Part(path) : nullptr;
        const auto rect = part ? std::dynamic_pointer_cast<Engine::RectTransform>(part->transform()) : nullptr;
        if (!rect) return {};
        const auto corners = rect->GetWorldCorners();
        const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        // Between two runs there is no level camera: the canvas falls back to the overlay, whose
        // world is the screen's pixels.
        const auto camera = Run().Camera();
        if (!camera) return {middle.x, middle.y};
        const Engine::Vector3 point = camera->WorldToScreenPoint(middle);
        return {point.x, point.y};
    }

    /// The middle of an object of the interface on the screen.
    static Engine::Vector2 ScreenOfObject(const std::shared_ptr<Engine::GameObject>& object) {
        const auto rect = object ? std::dynamic_pointer_cast<Engine::RectTransform>(object->transform()) : nullptr;
        const auto camera = Run().Camera();
        if (!rect || !camera) return {};
        const auto corners = rect->GetWorldCorners();
        const Engine::Vector3 point = camera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        return {point.x, point.y};
    }

    /// Presses and releases a button of the screen's interface through the pointer, as a person does
    /// once the card has come in.
    void Press(const std::string& path) {
        Frames(60);
        finger.Tap(ScreenOf(path));
        Frames(3);
    }

    /// Plays the board with the greedy choice until the level ends or offers a continue, or the frames
    /// run out; whether it ended.
    bool PlayToTheEnd(int most) {
        return PlayUntil(
            [] {
                const std::string page = CurrentPage();
                return page == "LevelComplete" || page == "LevelFailed" || page == "LevelContinue";
            },
            most);
    }
    /// Plays the board with the greedy choice until the condition holds or the frames run out; whether it held.
    bool PlayUntil(const std::function<bool()>& done, int most) {
        int sinceMove = 100;
        for (int frame = 0; frame < most; ++frame) {
            if (done()) return true;
            ++sinceMove;
            if (!finger.Busy() && sinceMove > 6 && WaitsForMove()) {
                const auto gameplay = Run().Gameplay();
                const auto moves = KMatchThree::Autoplay::MoveSearch::Find(*gameplay);
                std::optional<std::size_t> best;
                for (std::size_t index = 0; index < moves.size(); ++index)
                    if (!best || moves[index].rating > moves[*best].rating) best = index;
                if (best) {
                    std::vector<Engine::Vector2> stops;
                    for (const auto& coordinate : moves[*best].move.slots)
                        stops.push_back(ScreenOf(*gameplay->slots->FindSlot(coordinate)));
                    if (stops.size() == 1)
                        finger.Tap(stops.front());
                    else
                        finger.Follow(stops, KMatchThree::Autoplay::Finger::chainFrames);
                    sinceMove = 0;
                }
            }
            Frames(1);
        }
        return false;
    }

    std::unique_ptr<KMatchThree::LevelScreen> screen;
    KMatchThree::Autoplay::Finger finger;
    Engine::ManualWallClock clock;
};

} // namespace ScreensTest
