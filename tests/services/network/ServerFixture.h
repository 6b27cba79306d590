#pragma once

#include "engine/loop/PlayerLoop.h"
#include "engine/net/Reachability.h"
#include "services/network/NetworkMgr.h"
#include "tools/game_server/GameServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace KMatchThree::Services::Testing {

/// A test key, deliberately not the default one, so a client that ignores its settings fails.
inline const std::string serverKey = "testkey0123456789abcdefghijklmno";

/// A real game server on a free loopback port and a live client pointed at it, over the base fixture's set-up.
template <class Base = ::testing::Test> class BasicServerFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        folder =
            std::filesystem::temp_directory_path() / ("kmt-game-server-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        server = std::make_unique<Tools::GameServer>(serverKey, folder);
        ASSERT_NE(server->Start(0), 0);
        Engine::Reachability::Set(Engine::NetworkReachability::ReachableViaLocalArea);
        manager = NetworkMgr::Create(Settings());
        manager->versionName = "1.0.12";
    }

    void TearDown() override {
        NetworkMgr::Destroy();
        server->Stop();
        Engine::Reachability::Set(Engine::NetworkReachability::ReachableViaLocalArea);
        std::filesystem::remove_all(folder);
        Base::TearDown();
    }

    NetworkSettings Settings() const {
        NetworkSettings settings;
        settings.serverUrl = "http://127.0.0.1:" + std::to_string(server->Port());
        settings.aes256Key = serverKey;
        return settings;
    }

    /// Runs frames until the condition holds; the server answers in real time, so frames are a few
    /// milliseconds apart, and a bound keeps a broken client from hanging the test.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    /// Runs frames until no request is in flight.
    bool RunUntilIdle() {
        return RunUntil([this] { return manager->InFlight() == 0; });
    }

    std::filesystem::path folder;
    std::unique_ptr<Tools::GameServer> server;
    std::shared_ptr<NetworkMgr> manager;
};

/// The server and client alone.
using ServerFixture = BasicServerFixture<>;

/// Every outcome one request's callback saw.
struct Outcomes {
    std::vector<std::pair<std::string, bool>> calls;
    OnServerReturn Callback() {
        return [this](const std::string& text, bool succeeded) { calls.emplace_back(text, succeeded); };
    }
};

} // namespace KMatchThree::Services::Testing
