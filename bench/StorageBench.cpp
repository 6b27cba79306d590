// The cost of one save write: the whole save converted to text, encrypted and written atomically.

#include "engine/platform/ApplicationPaths.h"
#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/stores/TextData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The length is checked before a block is added, so the text ends up longer than asked by less
// than one block plus the four closing characters. If the opening alone reaches the size, no block
// is added.
std::string SaveText(std::size_t bytes) {
    std::string text = " {\n\t\"type\":\"Korvane.Serialization.GameData\",\n\t\"modules\":{\n";
    while (text.size() < bytes)
        text += "\t\t{\n\t\t\t\"type\":\"KMatchThree.Meta.LevelProgressModule\",\n\t\t\t\"stars\":\"3\"\n\t\t},\n";
    return text + "\t}\n}";
}

void EncryptSave(benchmark::State& state) {
    const std::string text = SaveText(static_cast<std::size_t>(state.range(0)));
    // The key is obtained before the loop, so its cost stays out of the timing.
    const auto key = Korvane::Utilities::CryptKey::Get("benchmark pass phrase");
    for (auto _ : state) benchmark::DoNotOptimize(Korvane::Utilities::CryptUtils::Encrypt(text, key));
    // Counts the bytes of plain text, not those of the encrypted result.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
// The arguments are sizes in bytes: 4 << 10 is 4096 and 64 << 10 is 65536.
BENCHMARK(EncryptSave)->Arg(4 << 10)->Arg(64 << 10);

void DecryptSave(benchmark::State& state) {
    const auto key = Korvane::Utilities::CryptKey::Get("benchmark pass phrase");
    // Encrypting is setup here; the loop times decryption alone.
    const std::string encrypted =
        Korvane::Utilities::CryptUtils::Encrypt(SaveText(static_cast<std::size_t>(state.range(0))), key);
    for (auto _ : state) benchmark::DoNotOptimize(Korvane::Utilities::CryptUtils::Decrypt(encrypted, key));
}
BENCHMARK(DecryptSave)->Arg(4 << 10)->Arg(64 << 10);

// Includes both flushes to disk: the price of a save that survives a crash.
void AtomicSaveWrite(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("kmt-bench-" + std::to_string(::getpid()));
    Engine::ApplicationPaths::SetDataFolder(folder);
    const auto key = Korvane::Utilities::CryptKey::Get("benchmark pass phrase");
    const std::string text = SaveText(static_cast<std::size_t>(state.range(0)));
    // Encryption sits inside the timed statement together with the write, while the text and the
    // key are prepared once above.
    for (auto _ : state)
        Korvane::Serialization::TextData::SaveText("Data/Player.ks", Korvane::Utilities::CryptUtils::Encrypt(text, key),
                                                   Korvane::Serialization::TextCatalog::Persistent);
    std::filesystem::remove_all(folder);
}
BENCHMARK(AtomicSaveWrite)->Arg(4 << 10)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

} // namespace
