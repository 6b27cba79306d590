// One request to the local game server from start to callback, and the cloud save's zip and unzip.
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Debug.h"
#include "services/cloudsave/MyConverter.h"
#include "services/network/NetworkMgr.h"
#include "tools/game_server/GameServer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using KMatchThree::Services::MyConverter;
using KMatchThree::Services::NetworkMgr;

const std::string key = "benchkey0123456789abcdefghijklmn";

void BM_RequestRoundTrip(benchmark::State& state) {
    Engine::Debug::SetEchoToStandardError(false);
    auto folder = std::filesystem::temp_directory_path() / "kmt-bench-game-server";
    KMatchThree::Tools::GameServer server(key, folder);
    const int port = server.Start(0);
    KMatchThree::Services::NetworkSettings settings;
    settings.serverUrl = "http://127.0.0.1:" + std::to_string(port);
    settings.aes256Key = key;
    auto manager = NetworkMgr::Create(settings);
    for (auto _ : state) {
        bool done = false;
        manager->SendData(1110, false, [&done](const std::string&, bool) { done = true; });
        // Frames back to back: the time is the request's, not a frame rate's.
        while (!done) Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    }
    NetworkMgr::Destroy();
    server.Stop();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RequestRoundTrip)->Unit(benchmark::kMicrosecond);

// A save-like text: keys and numbers, compressible but not trivially so.
std::string SaveText(std::size_t size) {
    std::string text;
    for (int i = 0; text.size() < size; ++i)
        text += "level" + std::to_string(i) + "=" + std::to_string(i * 7919 % 1000) + "\n";
    text.resize(size);
    return text;
}

void BM_CloudSaveZip(benchmark::State& state) {
    const std::string text = SaveText(64 * 1024);
    for (auto _ : state) benchmark::DoNotOptimize(MyConverter::Pack(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_CloudSaveZip);

void BM_CloudSaveUnzip(benchmark::State& state) {
    const std::string payload = MyConverter::Pack(SaveText(64 * 1024));
    for (auto _ : state) benchmark::DoNotOptimize(MyConverter::Unpack(payload));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 64 * 1024);
}
BENCHMARK(BM_CloudSaveUnzip);

} // namespace
