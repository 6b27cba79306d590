#pragma once

#include "tests/framework/serialization/FolderFixture.h"
#include "tests/game/screens/GameLibraries.h"

#include "engine/display/Display.h"
#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/analytics/Analytic.h"
#include "framework/core/behaviours/MarkedBehaviours.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/GameSettings.h"
#include "framework/ui/App.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/advertising/Adverts.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/player/PlayerData.h"
#include "game/screens/rewards/RewardLogSender.h"
#include "game/screens/rewards/RewardTemplates.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ScreensTest {

/// The reward log as a test sees it: every log opened, the items it was told and whether it went out.
class RecordingRewardLog final : public KMatchThree::Screens::IRewardLogSender {
public:
    struct Log {
        std::int32_t rewardIndex = 0;
        std::vector<std::pair<std::string, std::int32_t>> items;
        bool sent = false;
    };
    std::vector<Log> logs;

    void Open(std::int32_t rewardIndex) override {
        pending = true;
        logs.push_back({rewardIndex, {}, false});
    }
    void SetItem(std::string_view itemID, std::int32_t count) override {
        if (pending) logs.back().items.emplace_back(std::string(itemID), count);
    }
    bool IsPending() const override { return pending; }
    void Send() override {
        if (!pending) return;
        pending = false;
        logs.back().sent = true;
    }
    std::size_t Sent() const {
        std::size_t count = 0;
        for (const auto& log : logs) count += log.sent ? 1 : 0;
        return count;
    }

private:
    bool pending = false;
};

/// Every analytics event with its first segment's text.
class RecordingAnalytics final : public Korvane::Analytics::IAnalyticSink {
public:
    std::vector<std::pair<std::string, std::string>> events;
    bool TracksAllEvents() const override { return true; }
    void Event(std::string_view name) override { events.emplace_back(std::string(name), std::string()); }
    void Event(std::string_view name, const std::vector<Korvane::Analytics::Segment>& segments) override {
        events.emplace_back(std::string(name),
                            segments.empty() ? std::string() : segments.front().ID + "=" + segments.front().value);
    }
};

/// The game launched headless with the build's content over a data folder of its own, in a time zone nine hours
/// east of UTC, with a hand-moved wall clock from 2026-01-01 09:00 local; the reward and daily popups made from
/// their templates on an interface canvas, pressed through the pointer as a person presses them.
class RewardScreenFixture : public FolderFixture {
protected:
    static constexpr float frameStep = 1.0f / 60;

    void SetUp() override {
        FolderFixture::SetUp();
        const char* zone = std::getenv("TZ");
        savedZone = zone ? std::optional<std::string>(zone) : std::nullopt;
        ::setenv("TZ", "KST-9", 1);
        ::tzset();
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        Fresh();
        RegisterGameLibraries();
        ASSERT_GE(KMatchThree::Screens::RewardTemplates::Load(), 7u);
        // KMT_SCREENS_WINDOW=1 shows the popups in a window (under xvfb-run, say) instead of headless.
        Engine::Display::Open({std::getenv("KMT_SCREENS_WINDOW") == nullptr, 540, 960, "KMatchThree"});
        Korvane::Utilities::OnLaunchAttribute::Launch();
        log = std::make_shared<RecordingRewardLog>();
        KMatchThree::Screens::RewardLogs::SetSender(log);
        analytics = std::make_shared<RecordingAnalytics>();
        Korvane::Analytics::Analytic::AddSink(analytics);
        BuildInterface();
        Frames(30);
    }
    void TearDown() override {
        Korvane::Analytics::Analytic::RemoveSink(analytics);
        KMatchThree::Screens::RewardLogs::SetSender(nullptr);
        Korvane::Adverts::Clear();
        Frames(1);
        Fresh();
        Korvane::Utilities::OnLaunchAttribute::Reset();
        Engine::Display::Close();
        if (savedZone)
            ::setenv("TZ", savedZone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
        Engine::Debug::SetEchoToStandardError(true);
        FolderFixture::TearDown();
    }
    // What a new process starts with.
    static void Fresh() {
        Korvane::Spaces::Space::DestroyAll();
        Korvane::UI::Page::Reset();
        Korvane::PopupPages::PopupPage::ResetRegistry();
        Engine::Input::Reset();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Korvane::Core::App::Reset();
        Korvane::Serialization::GameSettings::Reset();
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
        Engine::Application::Reset();
        Korvane::Utilities::OnceAccess::Reset();
        Korvane::Utilities::SecretSettings::Reload();
        Korvane::UI::UIRefresh::Reset();
        KMatchThree::Meta::PlayerData::Reset();
        Korvane::Store::StoreItem::ResetStorage();
    }

    /// The popups on one interface canvas over the whole screen, registered as a launch registers a scene.
    void BuildInterface() {
        root = Engine::GameObject::CreateWithRectTransform("RewardInterface");
        const auto canvas = root->AddComponent<Engine::Canvas>();
        canvas->SetReferenceResolution({1080, 1920});
        canvas->SetMatchWidthOrHeight(0.5f);
        if (!Engine::UI::EventSystem::current())
            Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        for (const char* name :
             {"DailyRewardPopup", "DailyRewardInfo", "DailyFreePopup", "ChestRewardPopup", "RewardPopup"})
            EXPECT_TRUE(Engine::Templates::Instantiate(name, root->transform())) << name;
        for (const auto& tag : root->GetComponentsInChildren<Korvane::Utilities::ObjectTag>(true)) tag->Add();
        Korvane::RegisterMarkedBehaviours({root});
        Korvane::UI::Page::RegisterPanels();
    }

    /// Frames of the game, the wall clock moving with them.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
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
    /// Moves the wall clock to a local date and time of January 2026 (day, hour, minute); days past 31 run on
    /// into February.
    void SetClock(int day, int hour, int minute = 0) {
        using namespace std::chrono;
        const auto target = sys_days{year{2026} / 1 / 1} + days{day - 1} + hours{hour} + minutes{minute} - hours{9};
        clock.Advance(duration_cast<microseconds>(target - clock.Now()));
    }

    /// The object at a path below the interface's root ("DailyRewardPopup/Card/Open"); none when absent.
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const {
        return root ? Engine::ObjectReference::Find(*root, path) : nullptr;
    }
    /// Whether the part exists and shows.
    bool Shown(const std::string& path) const {
        const auto part = Part(path);
        return part && part->activeInHierarchy();
    }
    /// Presses and releases the part through the pointer at its middle, as a person taps it.
    void Press(const std::string& path) {
        const auto part = Part(path);
        ASSERT_TRUE(part) << path;
        ASSERT_TRUE(part->activeInHierarchy()) << path << " is hidden";
        const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(part->transform());
        ASSERT_TRUE(rect) << path;
        const auto corners = rect->GetWorldCorners();
        const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        const Engine::Vector2 at{middle.x, middle.y};
        Engine::Input::InjectMouseMove(at);
        Engine::Input::InjectMouseButton(0, true);
        Frames(1);
        Engine::Input::InjectMouseButton(0, false);
        Frames(1);
        // A button acts once its click has played.
        const auto button = part->GetComponent<Korvane::Button>();
        for (int frame = 0; frame < 60 && button && button->isPressing(); ++frame) Frames(1);
        Frames(1);
    }

    /// Saves the screen under the build's "screenshots" folder and gives the share of its pixels within the
    /// 1080x1920 layout's rectangle (from the top-left) that are strongly coloured: a drawn popup, not a flat fill.
    static double ColouredShare(const std::string& name, int left, int top, int width, int height) {
        const auto folder = std::filesystem::path(KMT_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / name).string();
        if (!Engine::Display::SaveScreenshot(path)) return 0;
        const auto picture = Engine::Texture::LoadPNG(path);
        if (!picture) return 0;
        const float scale = static_cast<float>(picture->width()) / 1080;
        int coloured = 0, all = 0;
        for (int y = static_cast<int>(top * scale); y < static_cast<int>((top + height) * scale); ++y)
            for (int x = static_cast<int>(left * scale); x < static_cast<int>((left + width) * scale); ++x, ++all) {
                const Engine::Color32 p = picture->GetPixel(x, y);
                if (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60) ++coloured;
            }
        return all ? static_cast<double>(coloured) / all : 0;
    }

    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<RecordingRewardLog> log;
    std::shared_ptr<RecordingAnalytics> analytics;
    Engine::ManualWallClock clock;

private:
    std::optional<std::string> savedZone;
};

} // namespace ScreensTest
