#pragma once

#include "tests/framework/serialization/FolderFixture.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/WallClock.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/flow/launch/FrameworkTypes.h"
#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/ui/App.h"
#include "framework/ui/UIRefresh.h"
#include "game/levelscripts/registration/PuzzleTypes.h"
#include "game/meta/player/ICloudSaveSender.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/registration/MetaTypes.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The game-server client's side of the save loop as a test sees it: a switch for the local-area network and every
/// save request that went out, with the save it carried.
class RecordingSaveSender final : public KMatchThree::Meta::ICloudSaveSender {
public:
    struct Request {
        bool wifiOnly = false;
        std::string save;
    };

    bool onLocalNetwork = true;
    std::vector<Request> requests;

    bool IsWifiReachability() const override { return onLocalNetwork; }
    void SendSave(bool wifiOnly) override { requests.push_back({wifiOnly, Korvane::Core::App::data()->GetRawData()}); }
};

/// A fresh process over a data folder of its own, in a time zone nine hours east of UTC (so local days and universal
/// days differ), with a hand-moved wall clock that starts at 2026-01-01 00:00 UTC (09:00 local) and the player save
/// store loaded.
class MetaFixture : public FolderFixture {
protected:
    static constexpr std::string_view passPhrase = "Qe7VpLw3Hb9ZtRc";

    void SetUp() override {
        FolderFixture::SetUp();
        const char* zone = std::getenv("TZ");
        savedZone = zone ? std::optional<std::string>(zone) : std::nullopt;
        ::setenv("TZ", "KST-9", 1);
        ::tzset();
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
        // No board render: the meta library stands on the level scripts alone, and its tests link no render.
        Korvane::RegisterFrameworkTypes();
        KMatchThree::RegisterPuzzleTypes();
        KMatchThree::RegisterMetaTypes();
        Fresh();
        Launch();
    }
    void TearDown() override {
        Fresh();
        if (savedZone)
            ::setenv("TZ", savedZone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
        Engine::Debug::SetEchoToStandardError(true);
        FolderFixture::TearDown();
    }
    /// What a new process starts with; the data folder stays.
    static void Fresh() {
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Korvane::Core::App::Reset();
        Engine::PlayerLoop::Reset();
        Engine::Application::Reset();
        Korvane::Utilities::OnceAccess::Reset();
        Korvane::Utilities::SecretSettings::Reload();
        Korvane::UI::UIRefresh::Reset();
        KMatchThree::Meta::PlayerData::Reset();
        Korvane::Coroutines::GlobalCoroutine::Instance();
    }
    /// The lowest launch step: the player save store "Player" created and loaded from the data folder.
    static void Launch() {
        using Korvane::Coroutines::CoroutineCore;
        CoroutineCore::Routine::Create(Korvane::Core::App::StartLaunch(),
                                       Korvane::Coroutines::CoroutineOptions::Default, CoroutineCore::Loop::Update, 0)
            ->Complete();
    }
    /// The store written to its file, then a new process that loads it again.
    static void Restart() {
        Korvane::Core::App::data()->Flush();
        Fresh();
        Launch();
    }
    /// One frame of that many seconds.
    static void Frame(float seconds = 0.25f) { Engine::PlayerLoop::RunFrame(seconds); }
    /// Frames of a quarter second until that many seconds passed.
    static void Seconds(float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.25f) Frame();
    }
    /// Moves the wall clock to a local date and time of January 2026 in the fixture's zone (day, hour, minute).
    void SetClock(int day, int hour, int minute = 0) {
        using namespace std::chrono;
        const auto target = sys_days{year{2026} / 1 / day} + hours{hour} + minutes{minute} - hours{9};
        clock.Advance(duration_cast<microseconds>(target - clock.Now()));
    }
    /// The decrypted text of the player save file.
    std::string PlayerText() const {
        return Korvane::Utilities::CryptUtils::Decrypt(ReadFile(data / "Data/Player.ks"), passPhrase);
    }

    Engine::ManualWallClock clock;

private:
    std::optional<std::string> savedZone;
};
